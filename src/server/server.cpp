#include "server/server.hpp"

#include "server/content/live_ops.hpp"

#include <array>
#include <ctime>

namespace server {
namespace {

/// By hand, because `strftime` follows the locale, which the game sets.
std::string httpDate(std::chrono::sys_seconds date) {
    constexpr std::array days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t time = date.time_since_epoch().count();
    std::tm utc{};
    gmtime_r(&time, &utc);
    std::array<char, 80> text{};
    std::snprintf(text.data(), text.size(), "%s, %02d %s %d %02d:%02d:%02d GMT", days[utc.tm_wday],
                  utc.tm_mday, months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text.data();
}

} // namespace

Server::Server(const ServerOptions& options, Environment& environment)
    : environment_(environment), limits_(options.limits ? *options.limits : Limits::read(options.dataFolder)),
      database_(options.dataFolder / "ludo.sqlite", environment.date()),
      content_(options.dataFolder / "content"),
      economy_(Economy::parse(content_.read(Economy::fileName).value_or(""))),
      identities_(database_, environment, options.passphraseCost, limits_) {
    router_.get("/", [](const Request&) { return Response::of("text/plain", "Brightreel Ludo server\n"); });
    identities_.addRoutes(router_);
    accounts_.addRoutes(router_);
    lobby_.addRoutes(router_);
    addLiveOpsRoutes(router_, content_);
}

Response Server::answer(const Request& request) const {
    Response response = router_.answer(request);
    response.headers.emplace_back("Date", httpDate(environment_.date()));
    return response;
}

} // namespace server
