/*
 * Plays a network within the process: requests and socket messages are closures that a `Link`
 * schedules on the `MemoryInternet`'s clock, each after a random delay drawn from the client's
 * seed. The two directions are separate queues, and each keeps its order. The two ends of a socket
 * share a `Connection`, which holds the listeners of both. Closing empties an end's listeners, so
 * whatever arrives later finds nobody to call.
 */
#include "engine/net/memory_network.hpp"

#include <deque>

namespace {

const QString brokenLink = QStringLiteral("The connection broke");
const QString refused = QStringLiteral("Connection refused");

} // namespace

/// Shared with what is under way, which may outlive the client.
struct MemoryNetwork::Link : std::enable_shared_from_this<Link> {
    enum Way { ToHost, ToClient };

    Link(MemoryInternet& internet, std::uint64_t seed) : internet(internet), random(seed) {}

    // Never schedules an arrival before the previous one in the same direction. With the default
    // delays, a message sent at 0 ms that draws 18 ms arrives at 18 ms; one sent at 2 ms that
    // draws 6 ms would be due at 8 ms but also waits until 18 ms.
    void carry(Way way, std::function<void()> arrive) {
        const Ticks sent = internet.clock().now();
        lastArrival[way] =
            std::max(lastArrival[way], sent + toTicks(Seconds(random.real(least.count(), most.count()))));
        underWay[way].push_back(std::move(arrive));
        deliverAt(lastArrival[way], way);
    }

    void deliverAt(Ticks time, Way way) {
        // The timer is detached, so it can fire after the client and its sockets have gone; the
        // message is then dropped. Locking also keeps the link alive while `arrive` runs.
        const auto deliver = [weak = weak_from_this(), way] {
            const auto link = weak.lock();
            if (!link)
                return;
            if (link->internet.clock().now() < link->stalledUntil)
                return link->deliverAt(link->stalledUntil, way);
            // A timer stands for one arrival, not for a particular message: it takes the oldest
            // one waiting, so the order holds even when a stall moves many timers to the same
            // moment.
            const auto arrive = std::move(link->underWay[way].front());
            link->underWay[way].pop_front();
            arrive();
        };
        internet.clock().callAt(time, deliver).detach();
    }

    const MemoryInternet::Host* hostOf(const QUrl& url) const {
        // Looked up by host name alone; port and path play no part. An unknown host and an
        // unreachable network both give null, so callers refuse both alike.
        const auto found = internet.hosts_.find(url.host());
        return isReachable && found != internet.hosts_.end() ? &found->second : nullptr;
    }

    // An empty result means that the host leaves the request unanswered, which differs from the
    // failure given when there is no host to ask.
    std::optional<HttpResponse> answer(const HttpRequest& request) const {
        const auto* host = hostOf(QUrl(request.url));
        return host && host->answer ? host->answer(request) : HttpResponse::failure(refused);
    }

    MemoryInternet& internet;
    Random random;
    Seconds least = 5ms;
    Seconds most = 20ms;
    Ticks stalledUntil{};
    std::array<Ticks, 2> lastArrival{};
    std::array<std::deque<std::function<void()>>, 2> underWay;
    bool isReachable = true;
};

/// An end's events are emptied once it has closed or heard of the close.
struct MemoryInternet::Connection {
    static void receive(const Socket::Events& end, const QString& text) {
        // Called through a copy, because the listener may close its own end, which empties `end`
        // while the call is still running.
        if (const auto received = end.received)
            received(text);
        else if (const auto receivedUtf8 = end.receivedUtf8)
            receivedUtf8(text.toUtf8());
    }

    static void receive(const Socket::Events& end, const QByteArray& utf8) {
        if (const auto receivedUtf8 = end.receivedUtf8)
            receivedUtf8(utf8);
        else if (const auto received = end.received)
            received(QString::fromUtf8(utf8));
    }

    static void close(Socket::Events& end, const QString& error) {
        // Emptied before the call, so an end hears of its close once at most, however many closes
        // reach it.
        if (const auto closed = std::exchange(end, {}).closed)
            closed(error);
    }

    /// Both ends hear of it at once, outside the caller's stack; what is under way is lost.
    static void sever(const std::shared_ptr<Connection>& connection, Clock& clock) {
        connection->isSevered = true;
        // An opening still under way then passes without effect, and `isOpen` stays false.
        connection->client.opened = nullptr;
        connection->client.received = connection->host.received = nullptr;
        clock
            .callAfter(0s,
                       [connection] {
                           close(connection->host, brokenLink);
                           close(connection->client, brokenLink);
                       })
            .detach();
    }

    // Only compared, to tell which client the connection belongs to.
    const void* link;
    QString hostName;
    Socket::Events client;
    Socket::Events host;
    bool isOpen = false;
    bool isSevered = false;
};

void MemoryInternet::addHost(const QString& name, Host host) {
    hosts_[name] = std::move(host);
}

void MemoryInternet::removeHost(const QString& name) {
    hosts_.erase(name);
    for (const auto& weak : std::vector(connections_)) {
        if (const auto connection = weak.lock(); connection && connection->hostName == name) {
            // The removed host is not told; only the client hears that the connection broke.
            connection->host = {};
            Connection::sever(connection, clock_);
        }
    }
}

class MemoryNetwork::ClientSocket final : public Socket {
    using Connection = MemoryInternet::Connection;

public:
    ClientSocket(std::shared_ptr<Link> link, const QUrl& url, Events events)
        : link_(std::move(link)),
          connection_(std::make_shared<Connection>(Connection{link_.get(), url.host(), std::move(events)})) {
        // Registered before the host has accepted, so that a break also reaches a socket that is
        // still connecting. Expired entries are cleared out here, which keeps the list from
        // growing with each socket opened.
        auto& known = link_->internet.connections_;
        std::erase_if(known, [](const auto& connection) { return connection.expired(); });
        known.push_back(connection_);
        // The closure waits in the link's own queue, so a shared pointer to the link would keep it
        // alive in a cycle.
        link_->carry(Link::ToHost, [link = link_.get(), connection = connection_, url] {
            connect(*link, connection, url);
        });
    }

    ~ClientSocket() override {
        // The owner hears nothing from here on. The host hears of the close after all that was
        // sent before it, since both travel the same queue.
        connection_->client = {};
        link_->carry(Link::ToHost, [connection = connection_] { Connection::close(connection->host, {}); });
    }

    void send(const QString& text) override {
        // Text sent before `opened` has reached the client is dropped, not kept for later.
        if (connection_->isOpen)
            link_->carry(Link::ToHost,
                         [connection = connection_, text] { Connection::receive(connection->host, text); });
    }

    void sendUtf8(const QByteArray& utf8) override {
        if (connection_->isOpen)
            link_->carry(Link::ToHost,
                         [connection = connection_, utf8] { Connection::receive(connection->host, utf8); });
    }

private:
    static void connect(Link& link, const std::shared_ptr<Connection>& connection, const QUrl& url) {
        const auto* host = link.hostOf(url);
        // Judged when the attempt reaches the host, not when the socket is made. The refusal then
        // takes a trip of its own, so with the default delays and no stall the client hears it 10
        // to 40 ms after opening.
        if (connection->isSevered || !host || !host->accept)
            return link.carry(Link::ToClient,
                              [connection] { Connection::close(connection->client, refused); });

        // Sent first, so that it precedes whatever the host says while it accepts.
        link.carry(Link::ToClient, [connection] {
            if (const auto opened = connection->client.opened) {
                // Set before the call, so that the client can send from within `opened`.
                connection->isOpen = true;
                opened();
            }
        });
        if (auto events = host->accept(url, peerOf(link, connection))) {
            connection->host = std::move(*events);
        } else {
            // The opening is already on its way; without its listener it does nothing, and the
            // refusal follows behind it.
            connection->client.opened = nullptr;
            link.carry(Link::ToClient, [connection] { Connection::close(connection->client, refused); });
        }
    }

    static MemoryInternet::Peer peerOf(Link& link, const std::shared_ptr<Connection>& connection) {
        // Weak, so that a host which keeps its `Peer` does not keep the connection or the link
        // alive; once either is gone, the peer's functions send nothing.
        const auto toClient = [weakLink = link.weak_from_this(),
                               weak = std::weak_ptr(connection)](auto arrive) {
            const auto link = weakLink.lock();
            if (const auto connection = weak.lock(); connection && link)
                link->carry(Link::ToClient, [connection, arrive] { arrive(*connection); });
        };
        const auto send = [toClient](const QString& text) {
            toClient([text](Connection& connection) { Connection::receive(connection.client, text); });
        };
        const auto sendUtf8 = [toClient](const QByteArray& utf8) {
            toClient([utf8](Connection& connection) { Connection::receive(connection.client, utf8); });
        };
        const auto close = [toClient, weak = std::weak_ptr(connection)] {
            // The host's end is emptied at once, while the client first receives what the host
            // sent earlier.
            if (const auto connection = weak.lock())
                connection->host = {};
            toClient([](Connection& connection) { Connection::close(connection.client, {}); });
        };
        return {send, close, sendUtf8};
    }

    std::shared_ptr<Link> link_;
    std::shared_ptr<Connection> connection_;
};

MemoryNetwork::MemoryNetwork(MemoryInternet& internet, std::uint64_t seed)
    : link_(std::make_shared<Link>(internet, seed)) {}

// Sockets share the link and can outlive the client, so they are told of the break.
MemoryNetwork::~MemoryNetwork() {
    breakSockets();
}

void MemoryNetwork::setDelay(Seconds least, Seconds most) {
    link_->least = least;
    link_->most = most;
}

void MemoryNetwork::setReachable(bool reachable) {
    link_->isReachable = reachable;
    if (!reachable)
        breakSockets();
}

void MemoryNetwork::breakSockets() {
    // The list holds the sockets of all clients on this internet, hence the comparison with this
    // link.
    for (const auto& weak : std::vector(link_->internet.connections_))
        if (const auto connection = weak.lock(); connection && connection->link == link_.get())
            MemoryInternet::Connection::sever(connection, link_->internet.clock());
}

void MemoryNetwork::stall(Seconds time) {
    // Counted from now and replacing any earlier end: 10 s set at 0 s, then 3 s set at 2 s, leaves
    // `stalledUntil` at 5 s.
    link_->stalledUntil = link_->internet.clock().now() + toTicks(time);
}

bool MemoryNetwork::isReachable() const {
    return link_->isReachable;
}

Subscription MemoryNetwork::send(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    // Shared with the returned subscription, which cancels by emptying it. The request still
    // reaches the host; only the answer goes unheard.
    const auto waiting = std::make_shared<std::function<void(HttpResponse)>>(std::move(done));
    link_->carry(Link::ToHost, [link = link_.get(), request, waiting] {
        if (const auto response = link->answer(request))
            link->carry(Link::ToClient, [link, response, waiting] {
                // Taken out before the call, because `done` may drop the subscription, which
                // empties `waiting`. Reachability is checked again here, so an answer that comes
                // back after the network went down turns into a failure.
                if (const auto done = std::exchange(*waiting, nullptr))
                    done(link->isReachable ? *response : HttpResponse::failure(brokenLink));
            });
    });
    return Subscription([waiting] { *waiting = nullptr; });
}

HttpResponse MemoryNetwork::sendBlocking(const HttpRequest& request) {
    // Asks the host directly, with no delay or stall; a request left unanswered counts as timed
    // out at once.
    return link_->answer(request).value_or(HttpResponse::failure("Timed out"));
}

std::unique_ptr<Socket> MemoryNetwork::open(const QString& url, Socket::Events events) {
    return std::make_unique<ClientSocket>(link_, QUrl(url), std::move(events));
}
