/*
 * Keeps the routes in the order of their registration and answers a request with the first one
 * whose method and path both fit. `laneOf` and `answer` share that look-up, so a request is put in
 * the lane of the very route whose handler answers it.
 */
#include "server/http/router.hpp"

#include <algorithm>

namespace server {

bool Router::Route::covers(std::string_view requestPath) const {
    return path.ends_with('*') ? requestPath.starts_with(std::string_view(path).substr(0, path.size() - 1))
                               : requestPath == path;
}

void Router::get(std::string path, Handler handler) {
    routes_.push_back({"GET", std::move(path), std::move(handler), Lane::Quick});
}

void Router::post(std::string path, Handler handler, Lane lane) {
    routes_.push_back({"POST", std::move(path), std::move(handler), lane});
}

const Router::Route* Router::find(const Request& request) const {
    const std::string_view method = request.method == "HEAD" ? "GET" : std::string_view(request.method);
    const auto found = std::ranges::find_if(
        routes_, [&](const Route& route) { return route.method == method && route.covers(request.path()); });
    return found == routes_.end() ? nullptr : &*found;
}

Lane Router::laneOf(const Request& request) const {
    const Route* route = find(request);
    return route ? route->lane : Lane::Quick;
}

Response Router::answer(const Request& request) const try {
    if (request.body.size() > Request::maxBodySize)
        return Response::failure(413, "The body is too large");
    if (const Route* route = find(request))
        return route->handler(request);
    // No route had both method and path, so one that covers the path alone must be for another
    // method: 405 instead of 404.
    if (std::ranges::any_of(routes_, [&](const Route& route) { return route.covers(request.path()); }))
        return Response::failure(405, "Method not allowed");
    return Response::failure(404, "Not found");
} catch (const Refusal& refusal) {
    return Response::failure(refusal.status, refusal.what());
}

} // namespace server
