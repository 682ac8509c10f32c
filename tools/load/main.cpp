/*
 * Reads a LoadPlan from the command line, runs it and prints the result as one line of JSON on
 * standard output, apart from the messages on the error stream. The exit code is 0 when nothing
 * was lost or reordered, 1 when something was or an exception ended the run, and 2 for wrong
 * usage.
 */
#include "load/load_run.hpp"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <charconv>
#include <iostream>
#include <optional>
#include <span>

namespace {

constexpr auto usage = "Usage: ludo-load --server http://HOST:PORT --rooms N --seconds S\n"
                       "It leaves four accounts a room on the server.\n";

// The whole text must be a number from 1 to 100000: "12x" is refused because parsing stops before
// its end.
bool readCount(std::string_view text, int& count) {
    constexpr int most = 100'000;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    return error == std::errc() && end == text.end() && count > 0 && count <= most;
}

// Once the scheme is gone, "HOST:8080/x" gives the host HOST and the port 8080, and "HOST" alone
// gets port 80. A find without a match makes substr take all the rest.
bool readServer(std::string_view url, LoadPlan& plan) {
    constexpr std::string_view scheme = "http://";
    if (!url.starts_with(scheme))
        return false;
    url.remove_prefix(scheme.size());
    url = url.substr(0, url.find('/'));
    plan.host = url.substr(0, url.find(':'));
    plan.port = plan.host.size() < url.size() ? url.substr(plan.host.size() + 1) : "80";
    return true;
}

// Takes the arguments in pairs, in any order, a later one replacing an earlier one of the same
// name. A word without a partner stays in the span and makes the result empty.
std::optional<LoadPlan> readPlan(std::span<char*> arguments) {
    LoadPlan plan;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (!(name == "--server" && readServer(arguments[1], plan)) &&
            !(name == "--rooms" && readCount(arguments[1], plan.rooms)) &&
            !(name == "--seconds" && readCount(arguments[1], plan.seconds)))
            return std::nullopt;
    }
    return arguments.empty() && !plan.host.empty() && plan.rooms > 0 && plan.seconds > 0 ? std::optional(plan)
                                                                                         : std::nullopt;
}

} // namespace

int main(int argc, char** argv) try {
    const auto plan = readPlan(std::span(argv, argc).subspan(1));
    if (!plan) {
        std::cerr << usage;
        return 2;
    }
    // Each player holds a socket, so many rooms can exceed the usual soft limit. If raising it
    // fails the run goes on, and a connection that can't be opened throws.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    const LoadResult result = runLoad(*plan);
    std::cout << nlohmann::ordered_json{{"connections", result.connections},
                                        {"delivered", result.delivered},
                                        {"lost", result.lost},
                                        {"reordered", result.reordered},
                                        {"p99_ms", result.p99Milliseconds}}
              << '\n';
    return result.lost == 0 && result.reordered == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "ludo-load: " << error.what() << '\n';
    return 1;
}
