/*
 * Turns one alarm on the clock into frames, and keeps a real and a game time for them. `real_` and
 * `game_` form a pair taken at the same moment, from which now() works out the current game time
 * by the scale. Changes to timers, scale or pause end in schedule(), which sets the alarm for the
 * next thing due; frame() then lets the host run, and the host calls back into runDueCallbacks().
 */
#include "engine/time/frame_loop.hpp"

namespace {

// After a longer stall the missed time is dropped; catching up would replay it in one burst.
constexpr Ticks maxCatchUp = 250ms;

// Strictly after: 40 ms and 45 ms both give 60 ms.
Ticks nextFixedStepAfter(Ticks time) {
    return (time / FrameLoop::fixedStep + 1) * FrameLoop::fixedStep;
}

} // namespace

FrameLoop::FrameLoop(Clock& clock, Host& host) : clock_(clock), host_(host), start_(clock.now()) {}

Ticks FrameLoop::now(TimeBase base) const {
    const Ticks real = isInFrame_ ? real_ : clock_.now() - start_;
    if (base == TimeBase::Real)
        return real;
    if (isPaused_)
        return game_;
    // With the last pair at 900 ms and an alarm for 1000 ms that comes at 5000 ms, game time only
    // reaches 1250 ms at scale 1.
    const Ticks running = alarmTime_ ? std::min(real, *alarmTime_ + maxCatchUp) : real;
    return game_ + std::chrono::round<Ticks>(std::max(running - real_, 0us) * timeScale_);
}

void FrameLoop::synchronise() {
    // Game time goes first, because it is worked out from the old `real_`.
    game_ = now(TimeBase::Game);
    real_ = now(TimeBase::Real);
}

void FrameLoop::setTimeScale(double scale) {
    // Time passed so far still counts at the old scale.
    synchronise();
    timeScale_ = std::max(scale, 0.0);
    schedule();
}

void FrameLoop::setPaused(bool paused) {
    synchronise();
    isPaused_ = paused;
    schedule();
}

void FrameLoop::stop() {
    setPaused(true);
    realTimers_.clear();
    gameTimers_.clear();
    frameWaiters_.clear();
}

double FrameLoop::fixedStepFraction() const {
    return Seconds(now(TimeBase::Game) % fixedStep) / fixedStep;
}

Subscription FrameLoop::after(Seconds delay, TimeBase base, Callback callback) {
    const Ticks ticks = toTicks(delay);
    if (ticks <= 0us)
        return nextFrame(std::move(callback));
    TimerQueue& timers = base == TimeBase::Game ? gameTimers_ : realTimers_;
    Subscription subscription = timers.add(now(base) + ticks, std::move(callback));
    schedule();
    return subscription;
}

Subscription FrameLoop::nextFrame(Callback callback) {
    // The number of the next frame serves as the due time, so a callback that asks again cannot
    // run twice in one frame.
    Subscription subscription = frameWaiters_.add(frameNumber_ + 1us, std::move(callback));
    schedule();
    return subscription;
}

void FrameLoop::requestFrame() {
    isFrameRequested_ = true;
    schedule();
}

std::optional<Ticks> FrameLoop::nextFrameTime() const {
    if (isPaused_)
        return std::nullopt;
    if (isFrameRequested_ || host_.wantsFrames() || frameWaiters_.nextDue())
        return lastFrame_ + frameInterval;

    std::optional<Ticks> gameDue = gameTimers_.nextDue();
    if (host_.wantsFixedSteps())
        gameDue = std::min(gameDue.value_or(Ticks::max()), nextFixedStepAfter(steppedUntil_));
    std::optional<Ticks> due = realTimers_.nextDue();
    // At half speed, 30 ms of game time take 60 ms. Rounding up keeps the frame from coming before
    // the timer is due; at scale 0 game timers wait.
    if (gameDue && timeScale_ > 0)
        due = std::min(due.value_or(Ticks::max()),
                       real_ + std::chrono::ceil<Ticks>((*gameDue - game_) / timeScale_));
    return due;
}

void FrameLoop::schedule() {
    if (isInFrame_)
        return;
    // Fixed steps that nobody wanted at their time are not made up for.
    if (!host_.wantsFixedSteps())
        steppedUntil_ = now(TimeBase::Game);
    std::optional<Ticks> time = nextFrameTime();
    if (time)
        time = std::max(*time, now(TimeBase::Real));
    // An earlier alarm is kept: at worst its frame finds nothing due and schedules anew.
    if (time && alarmTime_ && *alarmTime_ <= *time)
        return;
    alarmTime_ = time;
    alarm_ = time ? clock_.callAt(start_ + *time, [this] { frame(); }) : Subscription();
}

void FrameLoop::frame() {
    // Comes before the alarm time is reset, which now() needs to recognise a stall.
    synchronise();
    alarmTime_.reset();
    if (!host_.wantsFixedSteps())
        steppedUntil_ = game_;
    lastFrame_ = real_;
    ++frameNumber_;
    isFrameRequested_ = false;
    isInFrame_ = true;
    host_.runFrame();
    isInFrame_ = false;
    // A frame that took long is a stall too.
    real_ = std::max(real_, clock_.now() - start_ - maxCatchUp);
    schedule();
}

void FrameLoop::runDueCallbacks() {
    const Ticks real = real_;
    while (true) {
        const std::optional<Ticks> due = realTimers_.nextDueBy(real);
        if (!due)
            break;
        // A callback due at 100 ms that waits 50 ms more is due at 150 ms, and still runs in this
        // frame if that has passed.
        real_ = std::max(*due, real - maxCatchUp);
        host_.run(realTimers_.takeNext());
    }
    real_ = real;

    const Ticks game = game_;
    while (true) {
        const Ticks step = host_.wantsFixedSteps() ? nextFixedStepAfter(steppedUntil_) : Ticks::max();
        // A fixed step goes before timers of the same moment. With a step at 40 ms and timers at
        // 35 and 40 ms, the order is 35, step, 40. The host is asked anew each round, as a
        // callback may change what it wants.
        if (const std::optional<Ticks> due = gameTimers_.nextDueBy(std::min(step - 1us, game))) {
            game_ = *due;
            if (!host_.wantsFixedSteps())
                steppedUntil_ = game_;
            host_.run(gameTimers_.takeNext());
        } else if (step <= game) {
            game_ = steppedUntil_ = step;
            host_.runFixedStep();
        } else {
            break;
        }
    }
    game_ = steppedUntil_ = game;

    while (frameWaiters_.isDueBy(frameNumber_))
        host_.run(frameWaiters_.takeNext());
}
