#pragma once

#include "engine/net/network.hpp"

#include <QObject>

class World;

/// A WebSocket of the current `World`. Its events come within frames, in order; those of a pause come after
/// it. Destroying it closes it, and no event follows.
class WebSocket final : QObject {
public:
    WebSocket(const QString& url, Socket::Events events, Seconds connectTimeout = 10s);

    bool isOpen() const { return isOpen_; }
    void send(const QString& text);
    /// Closes the socket; `closed` follows.
    void close() { end({}); }

private:
    void deliver(std::function<void()> event);
    void end(const QString& error);

    World& world_;
    Socket::Events events_;
    std::unique_ptr<Socket> socket_;
    Subscription connectTimeout_;
    int waitingEvents_ = 0;
    bool isOpen_ = false;
};
