/*
 * Runs callbacks from a `TimerQueue`, either by one Qt timer set for the earliest of them or by
 * moving a virtual time by hand.
 */
#include "engine/time/clock.hpp"

using std::chrono::milliseconds;

RealClock::RealClock() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] {
        // The time is read once, so callbacks added meanwhile wait for another timeout.
        for (const Ticks time = now(); timers_.isDueBy(time);)
            timers_.takeNext()();
        arm();
    });
}

Ticks RealClock::now() const {
    return std::chrono::floor<Ticks>(std::chrono::steady_clock::now() - start_);
}

Subscription RealClock::callAt(Ticks time, TimerQueue::Callback callback) {
    // Never in the past, so a callback that keeps asking for more cannot starve the event loop.
    Subscription subscription = timers_.add(std::max(time, now() + 1us), std::move(callback));
    arm();
    return subscription;
}

void RealClock::arm() {
    // Rounded up, because waking early would find nothing due: 1.2 ms left gives 2 ms. After the
    // limit of an hour the timer just arms itself again.
    if (const auto due = timers_.nextDue())
        timer_.start(std::clamp<milliseconds>(std::chrono::ceil<milliseconds>(*due - now()), 0ms, 1h));
}

QDateTime VirtualClock::localTime() const {
    return localStart_.addMSecs(std::chrono::floor<milliseconds>(now_).count());
}

void VirtualClock::setLocalTime(const QDateTime& time) {
    // Stored as the date at tick zero, to which localTime() adds `now_`.
    localStart_ = time.addMSecs(-std::chrono::floor<milliseconds>(now_).count());
}

Subscription VirtualClock::callAt(Ticks time, TimerQueue::Callback callback) {
    return timers_.add(std::max(time, now_), std::move(callback));
}

void VirtualClock::advance(Seconds time) {
    advanceUntil([] { return false; }, time);
}

// The condition is tested before each callback. With timers at 1 s and 3 s and a limit of 2 s, the
// first runs and the clock stops at 2 s.
bool VirtualClock::advanceUntil(const std::function<bool()>& condition, Seconds limit) {
    const Ticks end = now_ + toTicks(limit);
    while (!condition()) {
        if (!timers_.isDueBy(end)) {
            now_ = std::max(now_, end);
            return condition();
        }
        now_ = *timers_.nextDue();
        timers_.takeNext()();
    }
    return true;
}
