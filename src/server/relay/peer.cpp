/*
 * Meters what a client sends as a debt that drains with time, and keeps the shared player counts
 * in step with each peer's login, seat and link. A peer counts only while it has both an account
 * and a link.
 */
#include "server/relay/peer.hpp"

#include "shared/relay_words.hpp"

namespace server {

namespace {

constexpr std::int64_t bytesPerMillisecond = 16;
constexpr std::int64_t burst = 192 << 10;

} // namespace

std::int64_t Allowance::owed(Uptime now) const {
    return std::max<std::int64_t>(spent_ - (now - last_).count() * bytesPerMillisecond, 0);
}

bool Allowance::spend(std::size_t cost, Uptime now) {
    // The cost is booked even when the answer is false. A full burst of 196608 bytes drains in
    // 12288 ms.
    spent_ = owed(now) + static_cast<std::int64_t>(cost);
    last_ = now;
    return spent_ <= burst;
}

bool Allowance::isWhole(Uptime now) const {
    return owed(now) == 0;
}

void Peer::count(int step) {
    if (account_ == 0 || isGone())
        return;
    (room_ ? counts_.inRooms : counts_.outsideRooms) += step;
    counts_.connections.add(account_, step);
}

Peer::~Peer() {
    counts_.texts.add(*addressGroup_, -1);
    if (realm_ != &noRealm)
        counts_.texts.add(*realm_, -1);
}

void Peer::logIn(int account, const std::string& realm) {
    account_ = account;
    realm_ = &counts_.texts.hold(realm);
    count(+1);
}

void Peer::sit(Room* room, int actor) {
    count(-1);
    room_ = room;
    actor_ = actor;
    count(+1);
}

void Peer::send(const Frame& frame) const {
    if (!isGone())
        link_.send(frame);
}

void Peer::dismiss(std::string_view cause) {
    send(makeFrame(relay::tell::closing, cause));
    if (!isGone())
        link_.close();
    forget();
}

void Peer::forget() {
    // Must precede clearing the link, as `count` skips a peer that is gone; a second call thus
    // changes nothing.
    count(-1);
    link_ = {};
}

} // namespace server
