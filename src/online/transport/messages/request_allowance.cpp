/*
 * A leaky bucket: each accepted request adds its UTF-8 size and an assumed answer size to a total
 * that drains by 3 KiB a second.
 */
#include "online/transport/messages/request_allowance.hpp"

#include "online/transport/photon_controller.hpp"

bool RequestAllowance::spend(int code, const QString& payload, Seconds now) {
    // In bytes. Three members together stay well inside what the relay allows the fourth.
    constexpr int burst = 40 << 10;
    constexpr int earnedPerSecond = 3 << 10;
    constexpr int maxRequestSize = 4 << 10;
    constexpr int rosterAnswerSize = 6 << 10;
    constexpr int plainAnswerSize = 1 << 10;

    using enum PhotonController::EventCode;
    // Six empty roster requests at once cost 36 KiB; a seventh would make 42 and is refused.
    const bool asksForRoster = code == SEND_BOT || code == WAITING_FOR_OPPONENT || code == MATCH_STARTS;
    const qsizetype size = payload.toUtf8().size();
    const auto cost = static_cast<double>(size + (asksForRoster ? rosterAnswerSize : plainAnswerSize));
    // A refused request still moves the clock, but adds no cost.
    spent_ = std::max(0.0, spent_ - (now - std::exchange(lastAsked_, now)).count() * earnedPerSecond);
    if (size > maxRequestSize || spent_ + cost > burst)
        return false;
    spent_ += cost;
    return true;
}
