/*
 * Runs a spin from the button to the collected coins. `TurnWheel` locks the controls and draws a
 * sector, `rotate` turns the face to it, `GiveAwardByAngle` reads the prize from the label there,
 * and `WinCoin` shows the result until `CollectCoinMenu` closes it. Progress is kept in
 * preferences shared with `SetTimerForSpinWheel`: `FreeSpin` is 1 while a spin is to be had,
 * `CompleteWatchAd` is 1 for a spin that a video granted, and `isSpin` holds the hub's state. A
 * free spin starts the cool-down; a video's spin leaves it running.
 */
#include "meta/wheel/fortune_wheel_result.hpp"

#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/time/tween.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "meta/decorations/coin_collect.hpp"
#include "meta/menu_popups.hpp"
#include "meta/meta_host.hpp"
#include "meta/wheel/set_timer_for_spin_wheel.hpp"
#include "meta/wheel/wheel_keys.hpp"
#include "texts/rewards.hpp"

namespace {

/// Angles count anticlockwise. They are uneven, and the drawing of the wheel follows them.
struct Sector {
    // Seven turns less the sector's offset. For `stopAngle` -44 this is -2476, which rests at
    // -316. `rotate` negates it, so the face stands 316 degrees clockwise and the label 44 degrees
    // past the pointer has come round to it.
    int finalAngle() const { return -(stopAngle + 7 * 360); }
    int restingAngle() const { return finalAngle() % 360; }

    int stopAngle;
    int label;
};

// The order is only that of the draw; `label` is what ties an entry to its text item and, less
// one, to its stored prize. Each label from 1 to 8 must occur once, since `labelAngles` uses it as
// an index.
constexpr std::array<Sector, 8> sectors{
    {{0, 6}, {-44, 4}, {-275, 2}, {-88, 5}, {-136, 8}, {-319, 1}, {-182, 7}, {-229, 3}}};
constexpr Seconds spinTime = 6s;
constexpr auto spinPlacement = VXAdSupportManager::PLACEMENT_FREE_SPIN_WHEEL;

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with no speed at either end, so the wheel starts and stops
// softly.
double smootherStep(double t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

QQuickItem* labelOf(QQuickItem* circle, const Sector& sector) {
    return findItem(circle, "Text" + QString::number(sector.label));
}

// The timer must exist, so this is for use inside the menu only.
SetTimerForSpinWheel& coolDown() {
    return *SetTimerForSpinWheel::instance();
}

bool wasGrantedByVideo() {
    return prefs().getInt(pref::CompleteWatchAd) == 1;
}

} // namespace

bool FortuneWheelResult::IsFreeSpinAvailable() {
    return prefs().getInt(pref::FreeSpin, 1) == 1;
}

QList<int> FortuneWheelResult::labelAngles() {
    QList<int> angles(sectors.size());
    for (const Sector& sector : sectors)
        angles[sector.label - 1] = sector.restingAngle();
    return angles;
}

void FortuneWheelResult::onEnable() {
    isSpinDone = false;
    // 1 is a hub that is off and 2 one that is on; any other value leaves the hub as the scene has
    // it. This comes before `checkAdAvailable`, which reads the hub's state.
    if (const int hub = prefs().getInt(pref::isSpin); hub == 1 || hub == 2)
        spinButton->setEnabled(hub == 2);
    updateValues();
    setLocked(false);
    checkAdAvailable();
    UpdateBtnStates();
}

void FortuneWheelResult::onDisable() {
    appState().isSpinReward = false;
    // `CollectCoinMenu` takes the banner away itself; this covers leaving while the result is
    // still up.
    if (isActive(resultPanel))
        VXAdmobManager::Instance().DestroyBannerAd();
}

void FortuneWheelResult::updateValues() {
    for (const Sector& sector : sectors)
        setText(labelOf(Circle, sector), prefs().getInt(pref::numbered(pref::spin, sector.label - 1)));
}

void FortuneWheelResult::UpdateBtnStates() {
    const bool hasSpin = IsFreeSpinAvailable();
    setActive(ButtonSpin, hasSpin);
    // A spin during the cool-down is one that a video bought.
    showText(spinHint, hasSpin && coolDown().isCoolingDown() ? textkey::wheelHintVideo : textkey::wheelHint);
    setActive(ButtonWatchAd, !hasSpin);
    setActive(TimerContainer, !hasSpin);
}

// Leaves the hub alone: its state also depends on the cool-down, so callers set it themselves.
void FortuneWheelResult::setLocked(bool isLocked) {
    isSpinning = isLocked;
    setActive(backbtn, !isLocked);
    ButtonSpin->setEnabled(!isLocked);
    isLocked ? lights->startLight() : lights->stopLight();
}

void FortuneWheelResult::spin() {
    coolDown().isCoolingDown() ? Activebtn() : TurnWheel();
}

void FortuneWheelResult::TurnWheel() {
    if (isSpinning)
        return;
    MetaHost::get().playClick();
    setLocked(true);
    spinButton->setEnabled(false);
    isSpinDone = false;
    // Every spin begins as a free one. `FreeSpin` is left at 1 until `WinCoin`, so a spin without
    // a prize does not use it up.
    prefs().setInt(pref::CompleteWatchAd, 0);
    prefs().setInt(pref::isSpin, 1);
    startTask(bendSpinSound());
    startTask(rotate(world().random().range(0, sectors.size())));
}

void FortuneWheelResult::Activebtn() {
    setActive(wheelPanel, true);
    appState().isrewardFreespinSeen = true;
    TurnWheel();
    // Must follow `TurnWheel`, which clears the flag. It is read only when the wheel has stopped,
    // seconds later.
    prefs().setInt(pref::CompleteWatchAd, 1);
    coolDown().showSpinAgainCaption(false);
}

Task FortuneWheelResult::rotate(int sector) {
    // The start is above -360 and the end at most -2201, so the face always turns the same way, by
    // more than five turns. The tween is linear because `smootherStep` does the easing.
    const auto turn = [this, from = _startAngle, to = sectors.at(sector).finalAngle()](double time) {
        Circle->setRotation(-std::lerp(from, to, smootherStep(time)));
    };
    co_await tween(spinTime, turn, QEasingCurve::Linear);
    // Equal to the final angle but for whole turns, so the next spin starts without a jump and the
    // numbers do not grow.
    _startAngle = sectors.at(sector).restingAngle();
    spinSound->stop();
    if (appState().isMusicOn)
        MetaHost::get().setMenuMusicPlaying(true);
    GiveAwardByAngle(sector);
}

// Follows the six seconds of `rotate`: the sound starts low at 0.5 s, has its normal pitch from 1
// s, and sinks at 5 s and again at 6 s, when `rotate` stops it. A change to `spinTime` needs these
// waits changed too.
Task FortuneWheelResult::bendSpinSound() {
    spinSound->setPitch(0.8);
    co_await wait(500ms);
    PlaySpinSound();
    co_await wait(500ms);
    spinSound->setPitch(1);
    co_await wait(4s);
    spinSound->setPitch(0.7);
    co_await wait(1s);
    spinSound->setPitch(0.6);
}

void FortuneWheelResult::PlaySpinSound() {
    if (appState().isMusicOn)
        MetaHost::get().setMenuMusicPlaying(false);
    appState().isSoundOn ? spinSound->play() : spinSound->stop();
}

void FortuneWheelResult::GiveAwardByAngle(int sector) {
    // The prize is the number on show, which `updateValues` wrote from the preferences. A label
    // that is no number counts as 0.
    const int prize = textOf(labelOf(Circle, sectors.at(sector))).toInt();
    setLocked(false);
    if (prize <= 0) {
        // The spin is not used up.
        const bool isHubFree = !coolDown().isCoolingDown();
        prefs().setInt(pref::isSpin, isHubFree ? 2 : 1);
        return spinButton->setEnabled(isHubFree);
    }
    appState().isSpinReward = true;
    // The prize is booked here, before the result shows. Collecting it later only plays the
    // count-up and closes the panel.
    appState().UpdateCoin(prize, analytics::Free_Spin);
    WinCoin(prize);
}

void FortuneWheelResult::WinCoin(int prize) {
    VXAdmobManager::Instance().ShowAdMobBanner("Banner_freeSpin", AdPosition::Bottom);
    setText(txtWinCoin, prize);
    showResult(true);
    isSpinDone = true;
    // Has to be stored before `UpdateBtnStates`, which reads it to choose between the spin button
    // and the video's.
    prefs().setInt(pref::FreeSpin, 0);
    prefs().setInt(pref::gettingCoin, prize);
    UpdateBtnStates();
    setActive(coolDown().timerObj, true);
    // Only a free spin starts the full cool-down, so a video's spin does not put off the next free
    // one.
    if (!wasGrantedByVideo()) {
        if (VXAdSupportManager::IsVideoAdAvailable(spinPlacement))
            coolDown().showSpinAgainCaption(true);
        coolDown().StartTimer(-1);
    }
    checkAdAvailable();
}

void FortuneWheelResult::showResult(bool isShown) {
    setActive(wheelPanel, !isShown);
    setActive(resultPanel, isShown);
}

void FortuneWheelResult::CollectCoinMenu() {
    // A second tap within the 200 ms before the panel closes is ignored.
    if (isInvoking("collect"))
        return;
    MetaHost::get().playClick();
    if (wasGrantedByVideo()) {
        // Stored as well as set below, so that the countdown stays in view after a restart, until
        // the cool-down ends.
        prefs().setInt(pref::isTime, 1);
        setActive(coolDown().timerObj, true);
        coolDown().showSpinAgainCaption(false);
    }
    VXAdmobManager::Instance().DestroyBannerAd();
    invoke("collect", 200ms, [this] {
        appState().isSpinReward = false;
        CoinCollect::countUp(prefs().getInt(pref::gettingCoin));
        showResult(false);
        if (prefs().getInt(pref::isTime) == 1)
            coolDown().isWatchVideo = true;
    });
}

bool FortuneWheelResult::checkIfAdAvailable() {
    return VXAdSupportManager::IsVideoAdAvailable(spinPlacement) &&
           VXAdSupportManager::state().Free_Spin_cap_value > 0;
}

// The video is offered only while the hub is off, so call this after each change to the hub.
void FortuneWheelResult::checkAdAvailable() {
    setActive(btnwatchVideo, !spinButton->isEnabled() && checkIfAdAvailable());
}

void FortuneWheelResult::BtnClickWatchVideo() {
    MetaHost::get().playClick();
    // Being offline is the better explanation, and no network has a video then.
    if (checkIfAdAvailable() || !isNetworkUp())
        WatchVideo();
    else if (MessageScript* popup = MessageScript::SharedInstance())
        popup->showConnectionMessage(localised(textkey::Novideoavailable), " ");
}

void FortuneWheelResult::WatchVideo() {
    if (isSpinning || !isOnlineOrComplain())
        return;
    coolDown().showSpinAgainCaption(true);
    VXAdSupportManager::ShowVideoRewardAd(spinPlacement);
    if (VXAdSupportManager::state().Free_Spin_cap_value < 1)
        setActive(btnwatchVideo, false);
}

void FortuneWheelResult::WatchAdSuccess() {
    // The cool-down keeps running, so the hub stays off and `spin` takes the way through
    // `Activebtn`.
    prefs().setInt(pref::FreeSpin, 1);
    setActive(wheelPanel, true);
    appState().isrewardFreespinSeen = true;
    UpdateBtnStates();
}
