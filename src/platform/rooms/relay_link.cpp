/*
 * Runs one socket to the relay. Arriving frames are queued by `take` and handed over later by
 * `deliver`, while `watch` checks once a second for silence, a long pause and the need for a ping.
 * An ending goes through `end` or `sayGoodbye`, which set `endCause_`; from then on nothing more
 * is sent or queued, and `deliver` reports the cause after the frames still waiting.
 */
#include "platform/rooms/relay_link.hpp"

#include "shared/relay_words.hpp"

namespace {

constexpr qsizetype maxWaitingBytes = 8 << 20;
// Counted on top of each frame's size, so that a flood of tiny frames also reaches the limit:
// 131072 empty ones fill the 8 MiB.
constexpr qsizetype bytesPerWaitingFrame = 64;

QString relayAddress(const QString& serverUrl) {
    return (serverUrl.startsWith("https:") ? "wss" : "ws") + serverUrl.mid(serverUrl.indexOf(':')) +
           relay::path;
}

bool isNumbered(std::string_view verb) {
    using namespace relay::tell;
    return verb == event || verb == entered || verb == gone || verb == expired || verb == master;
}

} // namespace

// The time of silence counts from construction, so a socket that never opens can still end as
// `TimedOut`.
RelayLink::RelayLink(World& world, QByteArray hello, Seconds keepAliveInBackground, Callbacks callbacks)
    : world_(world), keepAliveInBackground_(keepAliveInBackground), callbacks_(std::move(callbacks)),
      lastSent_(world.clock().now()), lastHeard_(lastSent_), lastInForeground_(lastSent_) {
    Socket::Events events;
    events.opened = [this, hello = std::move(hello)] { send(hello); };
    events.received = [this](const QString& text) { take(text.toUtf8()); };
    events.closed = [this](const QString&) { end("ConnectionLost"); };
    events.receivedUtf8 = [this](const QByteArray& frame) { take(frame); };
    socket_ = world.network().open(relayAddress(world.options().serverUrl), std::move(events));
    watch();
}

bool RelayLink::send(const QByteArray& frame) {
    if (endCause_)
        return false;
    lastSent_ = world_.clock().now();
    socket_->sendUtf8(frame);
    return true;
}

void RelayLink::close() {
    waiting_.clear();
    sayGoodbye("ClosedByPlayer");
}

/// The socket stays a while: closing it under frames that are still coming in could lose the goodbye.
void RelayLink::sayGoodbye(const QString& cause) {
    if (!send(relay::ask::bye))
        return;
    endCause_ = cause;
    requestDelivery();
    watch_ = world_.clock().callAfter(2s, [this] { socket_.reset(); });
}

void RelayLink::take(const QByteArray& frame) {
    if (endCause_)
        return;
    lastHeard_ = world_.clock().now();
    relay::FrameReader reader({frame.data(), frame.data() + frame.size()});
    const std::string_view verb = reader.word();
    if (verb == relay::tell::closing)
        return end(QString::fromUtf8(reader.rest().data(), std::ssize(reader.rest())));
    if (waitingBytes_ > maxWaitingBytes)
        return end(relay::cause::tooFarBehind);
    // The number counts on arrival, and an unreadable one leaves the old value.
    if (isNumbered(verb))
        seen_ = reader.number<quint64>().value_or(seen_);
    waitingBytes_ += bytesPerWaitingFrame + frame.size();
    waiting_.push_back(frame);
    requestDelivery();
}

void RelayLink::watch() {
    const Ticks now = world_.clock().now();
    if (!world_.isPaused())
        lastInForeground_ = now;
    if (now - lastHeard_ >= relay::silenceLimit)
        return end("TimedOut");
    if (now - lastInForeground_ > keepAliveInBackground_)
        return sayGoodbye("TooLongInBackground");
    // The older of the two times counts: after a recent send but a long silence from the relay a
    // ping still goes out, and it is repeated at each check until a frame arrives or the link
    // ends.
    if (now - std::min(lastSent_, lastHeard_) >= relay::pingInterval)
        send(relay::ask::ping + (' ' + QByteArray::number(seen_)));
    watch_ = world_.clock().callAfter(1s, [this] { watch(); });
}

void RelayLink::end(const QString& cause) {
    if (endCause_)
        return;
    endCause_ = cause;
    requestDelivery();
    watch_.reset();
    socket_.reset();
}

void RelayLink::requestDelivery() {
    // The flag stays set while the loop in `deliver` runs, so a request from inside `received`
    // posts nothing; the running delivery picks up the new state.
    if (!std::exchange(isDeliveryDue_, true))
        world_.post(this, [this] { deliver(); });
}

void RelayLink::deliver() {
    // A callback may destroy this link, so what the loop needs is copied to locals and `alive` is
    // tested before members are touched again.
    const QPointer<QObject> alive(this);
    const Callbacks callbacks = callbacks_;
    World& world = world_;
    while (alive && !waiting_.empty()) {
        const QByteArray frame = std::move(waiting_.front());
        waiting_.pop_front();
        world.guard([&] { callbacks.received(frame); });
    }
    if (!alive)
        return;
    waitingBytes_ = 0;
    isDeliveryDue_ = false;
    if (endCause_)
        callbacks.ended(QString(*endCause_));
}
