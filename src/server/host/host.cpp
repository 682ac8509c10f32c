/*
 * Runs the game server's network side on a thread of its own for as long as a `Host` lives.
 * `Running` builds the server, the site and the acceptor, queues the first accept and only then
 * starts the thread. Each connection asks the site for a place, and is served with it or turned
 * away with a 503. Shutting down goes the other way: the I/O thread ends first, then the two
 * workers are joined.
 */
#include "server/host/host.hpp"

#include "server/host/site.hpp"

#include <boost/asio/steady_timer.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <thread>

namespace server {
namespace {

using asio::ip::tcp;

class Machine final : public Environment {
public:
    // The steady clock is not moved when somebody sets the system time, unlike the clock behind
    // `date`.
    Uptime uptime() const override {
        return std::chrono::duration_cast<Uptime>(std::chrono::steady_clock::now().time_since_epoch());
    }

    std::chrono::sys_seconds date() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }

    std::uint64_t random() override {
        std::uint64_t bits = 0;
        // Throws on failure, because the zero bits that would otherwise be returned are easy to
        // guess.
        if (getentropy(&bits, sizeof bits) != 0)
            throw std::system_error(errno, std::generic_category(), "getentropy");
        return bits;
    }
};

// Takes the first result; `resolve` throws when the address cannot be resolved.
tcp::endpoint endpointOf(asio::io_context& io, const HostOptions& options) {
    return *tcp::resolver(io)
                .resolve(options.address, std::to_string(options.port), tcp::resolver::passive)
                .begin();
}

/// Connections leave the reserve to the database and the content, or half of all when there are fewer.
std::size_t maxConnections(const Limits& limits) {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::size_t>::max();
    const auto reserve = static_cast<rlim_t>(limits.descriptorReserve);
    // With a reserve of 100, a limit of 1024 leaves 924 connections, and a limit of 150 leaves 75.
    // At exactly 200 both rules give 100.
    return descriptors.rlim_cur > 2 * reserve ? descriptors.rlim_cur - reserve : descriptors.rlim_cur / 2;
}

/// Says why, as far as the socket takes it without waiting, and hangs up.
void turnAway(TcpSocket socket) {
    // The Content-Length is the size of the JSON body, 49 bytes, and must change with the message.
    constexpr std::string_view answer = "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\n"
                                        "Content-Type: application/json\r\nContent-Length: 49\r\n\r\n"
                                        R"({"status":false,"message":"Too many connections"})";
    ErrorCode ignored;
    // Without this a client that does not read could hold up the I/O thread, which serves all the
    // others.
    socket.non_blocking(true, ignored);
    socket.write_some(asio::buffer(answer), ignored);
    socket.shutdown(tcp::socket::shutdown_send, ignored);
}

} // namespace

class Host::Running {
public:
    explicit Running(const HostOptions& options)
        : server_({.dataFolder = options.dataFolder, .limits = options.limits}, machine_),
          site_(server_, io_, options.transferTime, maxConnections(server_.limits()),
                options.isLoopbackExempt),
          acceptor_(io_, endpointOf(io_, options)), endpoint_(acceptor_.local_endpoint()) {
        // Must come before the thread starts: `run` on an io_context without work returns at once
        // and leaves it stopped.
        accept();
        thread_ = std::thread([this] { run(); });
    }

    ~Running() {
        // A moment's grace, for what a client sent just before: the game's last upload as it quits.
        asio::steady_timer grace(io_, 30ms);
        // The timer is a local, but the join below keeps it alive until the I/O thread has ended.
        grace.async_wait([this](ErrorCode) { io_.stop(); });
        thread_.join();
        // Joined once the I/O thread has ended, so its handlers give them no more work, and while
        // the server and the site still exist.
        site_.workerOf(Lane::Quick).join();
        site_.workerOf(Lane::Slow).join();
    }

    const tcp::endpoint& endpoint() const { return endpoint_; }

private:
    // An exception from a handler leaves `run` without stopping the io_context, so the loop enters
    // it again, and a failed handler does not end the service.
    void run() {
        while (!io_.stopped()) {
            try {
                io_.run();
            } catch (const std::exception& error) {
                std::cerr << "ludo-server: " << error.what() << '\n';
            }
        }
    }

    void accept() {
        acceptor_.async_accept([this](ErrorCode error, TcpSocket socket) {
            if (error) {
                // Most likely out of descriptors, which only time can mend.
                acceptPause_.expires_after(100ms);
                return acceptPause_.async_wait([this](ErrorCode) { accept(); });
            }
            // Queued before this socket is dealt with, so that an exception further down cannot
            // end the accepting.
            accept();
            auto place = site_.enter(socket.remote_endpoint(error).address());
            // `remote_endpoint` fails when the client has already gone; the error is looked at
            // only here, after `enter`.
            if (error || !place)
                return turnAway(std::move(socket));
            socket.set_option(tcp::no_delay(true), error);
            serveHttp(std::move(socket), site_, std::move(*place));
        });
    }

    // Members are built in this order and destroyed in reverse: the server needs the machine, and
    // the site needs the server and the io_context.
    Machine machine_;
    Server server_;
    asio::io_context io_{1};
    Site site_;
    asio::basic_socket_acceptor<tcp, TcpSocket::executor_type> acceptor_;
    // Read back from the acceptor, so it holds the real port even when port 0 let the system
    // choose one.
    tcp::endpoint endpoint_;
    asio::steady_timer acceptPause_{io_};
    std::thread thread_;
};

Host::Host(const HostOptions& options) : running_(std::make_unique<Running>(options)) {}

// Defined here, where `Running` is complete, as the unique_ptr needs in order to delete it.
Host::~Host() = default;

std::string Host::url() const {
    std::ostringstream url;
    url << "http://" << running_->endpoint();
    return url.str();
}

} // namespace server
