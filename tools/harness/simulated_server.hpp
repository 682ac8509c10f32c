#pragma once

#include "engine/net/memory_network.hpp"

namespace server {
class Server;
}

/// The real server's logic on a `MemoryInternet` and its clock. It starts with this object.
class SimulatedServer {
public:
    SimulatedServer(MemoryInternet& internet, QString hostName, QString dataFolder);
    ~SimulatedServer();

    /// Takes the server down: its sockets break and its rooms are gone.
    void stop();
    /// Brings it back on the same data.
    void start();

    /// Holds the database and the editable "content" folder.
    const QString& dataFolder() const { return dataFolder_; }
    /// Only while it runs.
    server::Server& logic() { return *logic_; }

    /// Sees each request first. An answer of its own stands in for the server's.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;

private:
    class Machine;

    HttpResponse answer(const HttpRequest& request) const;
    std::optional<Socket::Events> accept(const QUrl& url, const MemoryInternet::Peer& peer);
    void tick();

    MemoryInternet& internet_;
    QString hostName_;
    QString dataFolder_;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<server::Server> logic_;
    Subscription nextTick_;
    std::shared_ptr<const std::string> lastFrame_;
    QByteArray lastFrameBytes_;
};
