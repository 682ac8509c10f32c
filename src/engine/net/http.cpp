/*
 * Wraps the current `World`'s callback network in an awaitable that ends with the answer or a
 * time-out, whichever comes first.
 */
#include "engine/net/http.hpp"

#include "engine/parse.hpp"
#include "engine/world.hpp"

namespace {

struct Exchange {
    Subscription answer;
    Subscription timeout;
    Subscription delivery;
};

} // namespace

Await<HttpResponse> fetch(const HttpRequest& request) {
    return Await<HttpResponse>([request](Await<HttpResponse>::Done done) {
        World& world = World::current();
        auto exchange = std::make_shared<Exchange>();
        // A plain pointer, because the exchange's own subscriptions are made with `finish`, and a
        // shared one could keep the exchange alive in a cycle. The subscription returned below
        // owns it.
        const auto finish = [&world, state = exchange.get(), done = std::move(done)](HttpResponse response) {
            if (response.failed() && response.error.isEmpty())
                response.error = "HTTP " + QString::number(response.status);
            // Queued first, while `done` is at hand; then the time-out and the request are both
            // dropped, so the loser cannot finish a second time.
            state->delivery = world.loop().nextFrame([done, response] { done(response); });
            state->timeout.reset();
            state->answer.reset();
        };
        if (parseWebAddress(request.url)) {
            exchange->answer = world.network().send(request, finish);
            exchange->timeout = world.clock().callAfter(
                request.timeout, [finish] { finish(HttpResponse::failure("Timed out")); });
        } else {
            finish(HttpResponse::failure("Not an http or https address"));
        }
        return Subscription([exchange] { *exchange = {}; });
    });
}
