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

// The constructor leaves optionals to these two: clang-tidy 16 crashes when it follows one through the
// constructor's member initialisers.

/// Those of the options, or else those of the data folder.
Limits limitsOf(const ServerOptions& options) {
    return options.limits ? *options.limits : Limits::read(options.dataFolder);
}

/// The content folder's. Throws, naming the fault, when the folder has none or one that clients could not
/// use.
Economy economyOf(const ContentFolder& content) {
    return Economy::parse(content.read(Economy::fileName).value_or(""));
}

} // namespace

Server::Server(const ServerOptions& options, Environment& environment)
    : environment_(environment), limits_(limitsOf(options)),
      database_(options.dataFolder / "ludo.sqlite", environment.date()),
      content_(options.dataFolder / "content"), economy_(economyOf(content_)),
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

std::optional<Response> Server::answerAtOnce(const Request& request) const {
    std::optional<Response> response = identities_.answerAtOnce(request);
    if (response)
        response->headers.emplace_back("Date", httpDate(environment_.date()));
    return response;
}

} // namespace server
