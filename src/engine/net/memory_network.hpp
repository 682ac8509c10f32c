#pragma once

#include "engine/net/network.hpp"
#include "engine/random.hpp"
#include "engine/time/clock.hpp"

#include <QUrl>

/// The machines that simulated clients can reach, by host name.
class MemoryInternet {
public:
    /// The host's end of a WebSocket.
    struct Peer {
        std::function<void(const QString& text)> send;
        std::function<void()> close;
        /// The same as `send` for a text in UTF-8, handed to a `receivedUtf8` as it is.
        std::function<void(const QByteArray& utf8)> sendUtf8;
    };

    struct Host {
        /// No answer leaves the client waiting.
        std::function<std::optional<HttpResponse>(const HttpRequest& request)> answer;
        /// Takes a WebSocket and gives its `received` and `closed`; nothing refuses it.
        std::function<std::optional<Socket::Events>(const QUrl& url, Peer peer)> accept;
    };

    explicit MemoryInternet(Clock& clock) : clock_(clock) {}

    Clock& clock() const { return clock_; }
    void addHost(const QString& name, Host host);
    /// Takes the host down: its sockets break, and it hears nothing more.
    void removeHost(const QString& name);

private:
    friend class MemoryNetwork;
    struct Connection;

    Clock& clock_;
    std::map<QString, Host> hosts_;
    std::vector<std::weak_ptr<Connection>> connections_;
};

/// One client's link to a `MemoryInternet`, with seeded delay and faults on demand. It keeps its traffic in
/// order.
class MemoryNetwork final : public Network {
public:
    MemoryNetwork(MemoryInternet& internet, std::uint64_t seed);
    ~MemoryNetwork() override;

    /// Each way takes between these times.
    void setDelay(Seconds least, Seconds most);
    /// Going offline breaks every socket, loses what is under way, and fails what comes after.
    void setReachable(bool reachable);
    /// Breaks every socket; new ones can be opened at once.
    void breakSockets();
    /// Holds all traffic back for a while, losing none of it.
    void stall(Seconds time);

    bool isReachable() const override;
    Subscription send(const HttpRequest& request, std::function<void(HttpResponse)> done) override;
    HttpResponse sendBlocking(const HttpRequest& request) override;
    std::unique_ptr<Socket> open(const QString& url, Socket::Events events) override;

private:
    friend class MemoryInternet;
    struct Link;
    class ClientSocket;

    std::shared_ptr<Link> link_;
};
