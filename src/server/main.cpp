/*
 * Runs the server as a process: reads the options, raises the descriptor limit and keeps a `Host`
 * alive until SIGINT or SIGTERM. The exit status is 2 for a wrong command line, 1 for an exception
 * and 0 for `--help` or a stop by signal.
 */
#include "server/host/host.hpp"

#include <sys/resource.h>

#include <charconv>
#include <csignal>
#include <iostream>
#include <optional>
#include <span>

namespace {

constexpr std::uint16_t defaultPort = 8085;
constexpr const char* usage = "Usage: ludo-server [--listen HOST:PORT] --data-dir DIR\n"
                              "  --listen    where to listen (127.0.0.1:8085); port 0 takes any free one\n"
                              "  --data-dir  the folder of the database and the editable content\n";

bool readAddress(std::string_view text, server::HostOptions& options) {
    // The last colon is the one before the port, as an IPv6 host has colons of its own:
    // "[::1]:8085" gives the host "::1" and the port 8085.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    const std::string_view host = text.substr(0, colon);
    options.address = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
    const auto [end, error] = std::from_chars(text.begin() + colon + 1, text.end(), options.port);
    return error == std::errc() && end == text.end();
}

std::optional<server::HostOptions> readOptions(std::span<char*> arguments) {
    server::HostOptions options{.port = defaultPort};
    // Takes a name and its value at a time. A name left without a value ends the loop with one
    // argument over, which the return refuses.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (name == "--data-dir")
            options.dataFolder = arguments[1];
        else if (name != "--listen" || !readAddress(arguments[1], options))
            return std::nullopt;
    }
    return arguments.empty() && !options.dataFolder.empty() ? std::optional(options) : std::nullopt;
}

void allowAllDescriptors() {
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the old limit stays and the server starts all the same.
    if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void serveUntilStopped(const server::HostOptions& options) {
    // Threads inherit the mask, so it is set before the host starts any.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::Host host(options);
    // The flush of `endl` matters when the output is a pipe: the line would otherwise sit in the
    // buffer while the server waits.
    std::cout << "Listening on " << host.url() << std::endl;
    int received = 0;
    // Being blocked, a stop signal stays pending until it is taken here. The function then returns
    // and destroys the host in the normal way, where the signal's default action would have ended
    // the process at once.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << usage;
        return 0;
    }
    const auto options = readOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << usage;
        return 2;
    }
    allowAllDescriptors();
    serveUntilStopped(*options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "ludo-server: " << error.what() << '\n';
    return 1;
}
