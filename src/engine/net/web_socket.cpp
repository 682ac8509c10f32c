/*
 * Passes a network socket's events on to game code through the `World`. `deliver` posts each event
 * and counts it until it runs, while closing, failure, time-out and overflow all meet in `end`.
 */
#include "engine/net/web_socket.hpp"

#include "engine/world.hpp"

namespace {

constexpr int maxWaitingEvents = 4096;

} // namespace

WebSocket::WebSocket(const QString& url, Socket::Events events, Seconds connectTimeout)
    : world_(World::current()), events_(std::move(events)) {
    Socket::Events fromNetwork;
    fromNetwork.opened = [this] {
        connectTimeout_.reset();
        isOpen_ = true;
        deliver(events_.opened);
    };
    fromNetwork.received = [this](const QString& text) {
        // Events pile up while the `World` holds them back; with 4096 waiting, the next text ends
        // the socket instead of joining them.
        if (waitingEvents_ >= maxWaitingEvents)
            end("Too many unread messages");
        else if (events_.received)
            deliver(std::bind_front(events_.received, text));
    };
    fromNetwork.closed = [this](const QString& error) { end(error); };
    socket_ = world_.network().open(url, std::move(fromNetwork));
    connectTimeout_ = world_.clock().callAfter(connectTimeout, [this] { end("Timed out"); });
}

void WebSocket::send(const QString& text) {
    if (isOpen_)
        socket_->send(text);
}

void WebSocket::deliver(std::function<void()> event) {
    ++waitingEvents_;
    world_.post(this, [this, event = std::move(event)] {
        --waitingEvents_;
        if (event)
            event();
    });
}

void WebSocket::end(const QString& error) {
    // A null `socket_` marks the end, so `closed` is posted once however many causes follow.
    if (!socket_)
        return;
    isOpen_ = false;
    if (events_.closed)
        deliver(std::bind_front(events_.closed, error));
    connectTimeout_.reset();
    socket_.reset();
}
