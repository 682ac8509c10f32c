#pragma once

#include "engine/time/clock.hpp"

enum class TimeBase {
    Game, ///< Follows the time scale and stands still during a pause.
    Real,
};

/// A `World`'s time, and its frames. A frame runs only when something is due.
///
/// While a timer fires, the time reads as the moment it was due, so a chain of waits does not drift.
class FrameLoop {
public:
    using Callback = TimerQueue::Callback;

    static constexpr Ticks fixedStep = 20ms;
    static constexpr Ticks frameInterval = 16'667us;

    /// What the loop drives.
    struct Host {
        virtual ~Host() = default;
        virtual void runFrame() = 0;
        virtual void run(const Callback& callback) = 0;
        virtual void runFixedStep() = 0;
        virtual bool wantsFrames() const = 0;
        virtual bool wantsFixedSteps() const = 0;
    };

    FrameLoop(Clock& clock, Host& host);

    Ticks now(TimeBase base) const;
    void setTimeScale(double scale);
    /// How far the game time is between the last fixed step and the next, from 0 to 1.
    double fixedStepFraction() const;

    /// A delay of zero or less means the next frame.
    Subscription after(Seconds delay, TimeBase base, Callback callback);
    Subscription nextFrame(Callback callback);
    void requestFrame();
    /// To be called when the host starts to want frames or fixed steps.
    void schedule();

    bool isPaused() const { return isPaused_; }
    void setPaused(bool paused);
    /// Drops every callback and runs no further frame.
    void stop();

    /// The part of a frame that belongs to the loop: timers, fixed steps, then those who wait for a frame.
    void runDueCallbacks();

private:
    void frame();
    void synchronise();
    std::optional<Ticks> nextFrameTime() const;

    Clock& clock_;
    Host& host_;
    const Ticks start_;
    Ticks real_{};
    Ticks game_{};
    Ticks lastFrame_ = -frameInterval;
    Ticks frameNumber_{};
    double timeScale_ = 1;
    bool isInFrame_ = false;
    bool isFrameRequested_ = false;
    bool isPaused_ = false;
    Ticks steppedUntil_{};
    TimerQueue realTimers_;
    TimerQueue gameTimers_;
    TimerQueue frameWaiters_; ///< Keyed by frame number.
    std::optional<Ticks> alarmTime_;
    Subscription alarm_;
};
