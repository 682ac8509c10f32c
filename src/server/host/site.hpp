#pragma once

#include "server/server.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/buffered_read_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/string_body.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

namespace server {

namespace asio = boost::asio;

/// With the concrete executor, which saves an indirect call and some memory on every operation.
using TcpSocket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;
using UpgradeRequest = boost::beast::http::request<boost::beast::http::string_body>;
using ErrorCode = boost::system::error_code;

/// The thread on which the requests of one `Lane` are answered, away from the sockets. It takes the waiting
/// clients in turn, a request each, so that a client with many requests waiting holds up another by at most
/// one.
class Worker {
public:
    using Job = std::function<void()>;
    /// The requests that may wait at once from one group of each width of `AddressGroups`; none bounds a
    /// width without one.
    using Shares = std::array<std::optional<std::size_t>, widthCount>;

    Worker(std::size_t maxWaiting, Shares shares) : maxWaiting_(maxWaiting), shares_(shares) {}

    // These three run on the sockets' thread. A client is the groups of its address.
    /// False when this client's share of the queue at any width is full, or the queue is full and no network
    /// holds more of it than the client's would with this one. A client without a share of its own has none,
    /// and takes no place from others.
    bool admit(const AddressGroups& client, bool hasShare = true);
    /// Until its answer is back on the sockets' thread, a request counts as waiting.
    void release(const AddressGroups& client);
    /// Runs the job on this worker's thread in the turn of the client, by the narrowest group of its address.
    /// If a client of a network that holds fewer places takes the job's place before it starts, `refuse` runs
    /// instead, on the sockets' thread.
    void post(const AddressGroups& client, Job job, Job refuse = {});

    void join() { thread_.join(); }

private:
    struct Waiting {
        AddressGroups client;
        Job job;
        Job refuse;
    };

    /// The newest request of the network that holds the most places gives its place up, if that network holds
    /// more than the client's would with one more.
    bool takePlaceFor(const AddressGroups& client);
    void runNext();

    std::size_t maxWaiting_;
    Shares shares_;
    std::size_t waiting_ = 0;
    std::multiset<std::string> waitingByGroup_;

    std::mutex mutex_; ///< For the two below, which the worker's thread shares.
    std::map<std::string, std::deque<Waiting>, std::less<>> queues_;
    std::deque<std::string> turns_; ///< The clients with a queue, next first.
    asio::thread_pool thread_{1};
};

/// What all connections of a host share.
class Site {
public:
    /// A /56 has this many times the share of a /64 among the connections and on the accounts' lane, and a
    /// /48 or IPv4 /24 `widerShare(slash48)`: enough for a network's many users, and still few of all.
    static constexpr std::size_t widerShare(Width width) { return std::size_t{1} << width; }

    /// The connections that are open, in all and by address group of each width.
    struct Connections {
        /// `group` is the client's narrowest, from which its wider ones follow.
        void leave(const std::string& group);

        std::size_t total = 0;
        std::unordered_map<std::string, int> byGroup;
    };

    /// Holds a place among the open connections for as long as it lives, which may be longer than the site.
    class Place {
    public:
        Place(std::shared_ptr<Connections> connections, std::string group)
            : connections_(std::move(connections)), group_(std::move(group)) {}
        Place(Place&&) noexcept = default;
        Place& operator=(Place&&) = delete;
        ~Place() {
            if (connections_)
                connections_->leave(group_);
        }

    private:
        std::shared_ptr<Connections> connections_;
        std::string group_; ///< Only the narrowest, as a place lives as long as its connection.
    };

    /// `maxConnections` counts all, of any address; `connectionsPerAddress` bounds a /64 or IPv4 address, and
    /// `widerShare` times it the wider groups.
    Site(Server& server, asio::io_context& io, std::chrono::milliseconds transferTime,
         std::size_t maxConnections, bool isLoopbackExempt);

    const Server& server() const { return server_; }
    Relay& relay() { return server_.relay(); }
    Worker& workerOf(Lane lane) { return lane == Lane::Slow ? slow_ : quick_; }
    /// Whether the limits that count addresses pass over this machine's own.
    bool isExempt(std::string_view address) const;
    /// A place for a new connection from that address, if the host and the address have one left. Runs on
    /// the sockets' thread, like the place's end.
    std::optional<Place> enter(const asio::ip::address& peer);
    /// Ticks the relay until it is idle again.
    void keepTicking();

    const std::chrono::milliseconds transferTime;

private:
    Server& server_;
    const std::size_t maxConnections_;
    const bool isLoopbackExempt_;
    std::shared_ptr<Connections> connections_ = std::make_shared<Connections>();
    Worker quick_;
    /// A sign-in waits for at most one hash of each other client ahead of it, so the lane is long; wider
    /// groups have wider shares, so that a network's many addresses take no more than a few places.
    Worker slow_{64, {2, 3, 4}};
    asio::steady_timer ticker_;
    bool isTicking_ = false;
};

/// The bytes of a connection that its HTTP reading took in beyond the upgrade request come first.
using RelaySocket = boost::beast::buffered_read_stream<TcpSocket, boost::beast::flat_buffer>;

/// Answers the requests of one connection until it ends, misbehaves or falls silent.
void serveHttp(TcpSocket socket, Site& site, Site::Place place);
/// The client's address, as `forwardedClient` takes it from the socket and the last "X-Forwarded-For".
std::string clientAddress(const TcpSocket& socket, const UpgradeRequest& request);
/// Completes the WebSocket handshake and connects the client to the relay. `early` is what the client sent
/// after the request, which may be its first frames.
void serveRelay(TcpSocket socket, const UpgradeRequest& request, asio::const_buffer early, Site& site,
                Site::Place place);

} // namespace server
