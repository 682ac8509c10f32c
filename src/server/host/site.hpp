#pragma once

#include "server/server.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/http/string_body.hpp>

#include <optional>
#include <set>

namespace server {

namespace asio = boost::asio;

/// With the concrete executor, which saves an indirect call and some memory on every operation.
using TcpSocket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;
using UpgradeRequest = boost::beast::http::request<boost::beast::http::string_body>;
using ErrorCode = boost::system::error_code;

/// The thread on which the requests of one `Lane` are answered, away from the sockets.
struct Worker {
    /// False when the queue, or this client's share of it, is full. Both run on the sockets' thread.
    bool admit(const std::string& client) {
        if (waiting.size() >= maxWaiting || (maxPerClient && waiting.count(client) >= *maxPerClient))
            return false;
        waiting.insert(client);
        return true;
    }
    void release(const std::string& client) { waiting.erase(waiting.find(client)); }

    std::size_t maxWaiting;
    std::optional<std::size_t> maxPerClient;
    std::multiset<std::string> waiting;
    asio::thread_pool thread{1};
};

/// What all connections of a host share.
class Site {
public:
    Site(Server& server, asio::io_context& io, std::chrono::milliseconds transferTime)
        : transferTime(transferTime), server_(server), ticker_(io) {}

    const Server& server() const { return server_; }
    Relay& relay() { return server_.relay(); }
    Worker& workerOf(Lane lane) { return lane == Lane::Slow ? slow_ : quick_; }
    /// Ticks the relay until it is idle again.
    void keepTicking();

    const std::chrono::milliseconds transferTime;

private:
    Server& server_;
    Worker quick_{.maxWaiting = 4096};
    Worker slow_{.maxWaiting = 16, .maxPerClient = 2};
    asio::steady_timer ticker_;
    bool isTicking_ = false;
};

/// Answers the requests of one connection until it ends, misbehaves or falls silent.
void serveHttp(TcpSocket socket, Site& site);
/// Completes the WebSocket handshake and connects the client to the relay.
void serveRelay(TcpSocket socket, const UpgradeRequest& request, Site& site);

} // namespace server
