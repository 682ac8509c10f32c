#pragma once

#include "server/http/message.hpp"

#include <functional>

namespace server {

/// Slow routes run on a thread of their own, so that they hold up no other. The routes of one lane never run
/// at the same time.
enum class Lane { Quick, Slow };

/// Finds the handler of a request. A path that ends in "*" stands for all that begin so; the first match
/// wins.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Also answers HEAD.
    void get(std::string path, Handler handler);
    void post(std::string path, Handler handler, Lane lane = Lane::Quick);

    Lane laneOf(const Request& request) const;
    /// A `Refusal` becomes its answer; any other exception is a defect, and passes.
    Response answer(const Request& request) const;

private:
    struct Route {
        bool covers(std::string_view requestPath) const;

        std::string_view method;
        std::string path;
        Handler handler;
        Lane lane;
    };

    const Route* find(const Request& request) const;

    std::vector<Route> routes_;
};

} // namespace server
