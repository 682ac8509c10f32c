#pragma once

#include "engine/time/timer_queue.hpp"

#include <QDateTime>
#include <QTimer>

/// The machine's time. Its callbacks come outside any frame and also while the game is paused, so they are
/// for what lies under the game (links, notifications); game code waits through its `Behaviour`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the clock was made. It never jumps.
    virtual Ticks now() const = 0;
    /// The date and time that the player sees and can change, with its offset from UTC.
    virtual QDateTime localTime() const = 0;

    virtual Subscription callAt(Ticks time, TimerQueue::Callback callback) = 0;
    Subscription callAfter(Seconds delay, TimerQueue::Callback callback) {
        return callAt(now() + toTicks(delay), std::move(callback));
    }
};

/// Runs on Qt's event loop.
class RealClock final : public Clock {
public:
    RealClock();

    Ticks now() const override;
    QDateTime localTime() const override { return QDateTime::currentDateTime(); }
    Subscription callAt(Ticks time, TimerQueue::Callback callback) override;

private:
    void arm();

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    TimerQueue timers_;
    QTimer timer_;
};

/// Moves only when told to, straight from one due callback to the next.
class VirtualClock final : public Clock {
public:
    Ticks now() const override { return now_; }
    QDateTime localTime() const override;
    Subscription callAt(Ticks time, TimerQueue::Callback callback) override;

    void advance(Seconds time);
    /// Advances until the condition holds; false when `limit` passed first.
    bool advanceUntil(const std::function<bool()>& condition, Seconds limit);
    /// Sets the date as a player would; `now` is not affected.
    void setLocalTime(const QDateTime& time);

private:
    Ticks now_{};
    QDateTime localStart_{QDate(2025, 3, 3), QTime(10, 0), Qt::OffsetFromUTC, 5 * 3600 + 1800};
    TimerQueue timers_;
};
