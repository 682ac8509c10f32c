/*
 * Keeps the moment at which the next free spin is due, and brings the wheel into line with it.
 * That moment is stored when a cool-down starts and when the app pauses or quits, and is read back
 * on waking and resuming. One task, `tick`, refreshes the countdown and calls `endCoolDown` when
 * the time is up. `updateWheel` may be called at any time: it works out from the clock whether to
 * show the countdown or offer the spin.
 */
#include "meta/wheel/set_timer_for_spin_wheel.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/meta_host.hpp"
#include "meta/wheel/fortune_wheel_result.hpp"
#include "meta/wheel/stored_timestamp.hpp"
#include "meta/wheel/wheel_keys.hpp"
#include "platform/time/unbiased_time.hpp"

namespace {

// Without a wheel nothing is stored either. The preference is written first, because
// `UpdateBtnStates` reads it.
void offerFreeSpin(bool isOffered) {
    if (FortuneWheelResult* wheel = FortuneWheelResult::instance()) {
        prefs().setInt(pref::FreeSpin, isOffered);
        wheel->UpdateBtnStates();
    }
}

} // namespace

void SetTimerForSpinWheel::onWake() {
    if (!prefs().has(pref::CompleteWatchAd))
        prefs().setInt(pref::CompleteWatchAd, 0);
    // With nothing stored the end is now, so the spin is free at once.
    unbiasedTimerEndTimestamp = ReadTimestamp(pref::unbiasedTimer, unbiasedNow());
}

void SetTimerForSpinWheel::onStart() {
    CheckGray();
    isWatchVideo = prefs().getInt(pref::isTime) == 1;
    if (isWatchVideo || prefs().getInt(pref::CompleteWatchAd) == 1)
        showSpinAgainCaption(false);
    if (isWatchVideo)
        setActive(timerObj, true);
    invoke("showCountdown", 2s, [this] { setActive(timerObj, isCoolingDown()); });
}

void SetTimerForSpinWheel::onPause(bool paused) {
    if (paused)
        return onQuit();
    // Here an unreadable end gives a wait of a minute, not a free spin at once as in `onWake`.
    unbiasedTimerEndTimestamp = ReadTimestamp(pref::unbiasedTimer, unbiasedNow().addSecs(60));
    restartTick();
}

void SetTimerForSpinWheel::onQuit() {
    WriteTimestamp(pref::unbiasedTimer, unbiasedTimerEndTimestamp);
}

qint64 SetTimerForSpinWheel::remainingSeconds() const {
    // Part seconds are cut off, so with 999 ms left the cool-down already counts as over. An end
    // in the past gives 0.
    return std::max<qint64>(unbiasedNow().msecsTo(unbiasedTimerEndTimestamp) / 1000, 0);
}

void SetTimerForSpinWheel::showSpinAgainCaption(bool isSpinAgain) {
    setActive(txtspinAgain, isSpinAgain);
    setActive(txtfreeSpin, !isSpinAgain);
}

void SetTimerForSpinWheel::StartTimer(int timeToSet) {
    // -1 gives 86400 and 0 ends the cool-down now. A value such as -2 keeps `totalSec`, which is 0
    // until a first length was set.
    if (timeToSet >= -1)
        totalSec = timeToSet == -1 ? FreeSpinDurationSec : timeToSet;
    // The server may know of a spin that this device does not. One that a video has granted since stays.
    if (!isCoolingDown() && totalSec > 0)
        offerFreeSpin(false);
    // Set only after the check above, which asks about the cool-down before this one.
    unbiasedTimerEndTimestamp = unbiasedNow().addSecs(totalSec);
    WriteTimestamp(pref::unbiasedTimer, unbiasedTimerEndTimestamp);
    restartTick();
    updateWheel();
}

void SetTimerForSpinWheel::CheckGray() {
    restartTick();
    world().post(this, [this] {
        updateWheel();
        if (isCoolingDown() || appState().isTimeFromServerZero || prefs().getInt(pref::isClickYes) == 0)
            MetaHost::get().hideLoadingScreen();
    });
}

void SetTimerForSpinWheel::updateWheel() {
    const bool isWaiting = isCoolingDown();
    setActive(timerObj, isWaiting);
    isWaiting ? showCoolDown() : offerFreeSpin(true);
    if (FortuneWheelResult* wheel = FortuneWheelResult::instance(); wheel && wheel->isActiveAndEnabled()) {
        // A cool-down that ends during a spin must not free the hub while the wheel turns.
        // `checkAdAvailable` comes second because it reads the hub.
        wheel->spinButton->setEnabled(!isWaiting && !wheel->isSpinning);
        wheel->checkAdAvailable();
    }
}

// Stopping the old task first keeps a single countdown running.
void SetTimerForSpinWheel::restartTick() {
    stopTask("tick");
    startTask("tick", tick());
}

Task SetTimerForSpinWheel::tick() {
    co_await wait(100ms);
    while (isCoolingDown()) {
        showCoolDown();
        // While nobody sees the countdown, only its end matters. Opening the wheel starts this anew.
        const FortuneWheelResult* wheel = FortuneWheelResult::instance();
        const bool isWatched = wheel && wheel->isActiveAndEnabled();
        // With 90.4 s left and the wheel closed this waits 90 s; the 0.4 s then left counts as 0
        // and the loop ends.
        co_await wait(
            std::chrono::seconds(isWatched ? 1 : std::min<qint64>(remainingSeconds(), FreeSpinDurationSec)));
    }
    endCoolDown();
}

void SetTimerForSpinWheel::showCoolDown() {
    if (FortuneWheelResult* wheel = FortuneWheelResult::instance()) {
        wheel->spinButton->setEnabled(false);
        wheel->isSpinDone = true;
    }
    if (isWatchVideo)
        setActive(timerObj, true);
    // A whole day reads as 23:59:59, since the labels have no place for days.
    const qint64 seconds = remainingSeconds();
    // 86400 becomes 86399 and reads 23:59:59. Longer times lose their whole days: 90000 leaves
    // 3600, shown as 1:00:00.
    const auto dayPart =
        static_cast<int>((seconds == FreeSpinDurationSec ? seconds - 1 : seconds) % FreeSpinDurationSec);
    const QString text = QTime(0, 0).addSecs(dayPart).toString("H:mm:ss");
    setText(timerText, text);
    setText(timertxt2, text);
}

// `tick` also comes here when no cool-down was running, for instance 100 ms after a start, so it
// must be harmless to repeat. The flags of a video's spin are cleared, and the hub is stored as
// on.
void SetTimerForSpinWheel::endCoolDown() {
    prefs().setInt(pref::CompleteWatchAd, 0);
    prefs().setInt(pref::isSpin, 2);
    prefs().setInt(pref::isTime, 2);
    isWatchVideo = false;
    setText(timerText, "End");
    updateWheel();
    // `updateWheel` skips a wheel that is not on screen; this frees its hub too, unless it is
    // turning.
    if (FortuneWheelResult* wheel = FortuneWheelResult::instance(); wheel && !wheel->isSpinning)
        wheel->spinButton->setEnabled(true);
}
