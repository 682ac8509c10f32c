#pragma once

#include "engine/world.hpp"

#include <deque>

/// One connection to the relay. It keeps itself alive, also while the game is paused, and hands over what
/// arrives from the frame loop, in order. It may be destroyed inside either callback.
class RelayLink final : QObject {
public:
    struct Callbacks {
        std::function<void(const QByteArray& frame)> received;
        /// The last call, also when the link never opened.
        std::function<void(const QString& cause)> ended;
    };

    /// Says `hello` as soon as the socket opens.
    RelayLink(World& world, QByteArray hello, Seconds keepAliveInBackground, Callbacks callbacks);

    /// False once the link has ended, even though `ended` is still to come.
    bool send(const QByteArray& frame);
    /// Says goodbye and drops what has not been handed over yet; `ended` follows.
    void close();
    /// The number of the last notice that has arrived, whether handed over or not.
    quint64 seen() const { return seen_; }

private:
    void take(const QByteArray& frame);
    void watch();
    void sayGoodbye(const QString& cause);
    void end(const QString& cause);
    void requestDelivery();
    void deliver();

    World& world_;
    const Seconds keepAliveInBackground_;
    Callbacks callbacks_;
    std::unique_ptr<Socket> socket_;
    Subscription watch_;
    Ticks lastSent_;
    Ticks lastHeard_;
    Ticks lastInForeground_;
    quint64 seen_ = 0;
    std::deque<QByteArray> waiting_;
    qsizetype waitingBytes_ = 0;
    std::optional<QString> endCause_;
    bool isDeliveryDue_ = false;
};
