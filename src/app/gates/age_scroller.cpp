/*
 * Turns a wheel of years into the player's age. Waking builds the ring with the dash in the
 * centre, a held button moves the centre through a task, and selecting passes the age to the
 * preferences, the ads and the analytics. The captions and canSelect are read again on the signal
 * scrolled, so a change of the centre has to be followed by it.
 */
#include "app/gates/age_scroller.hpp"

#include "app/gates/age_gate_manager.hpp"
#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/ads/vx_ad_mediation_manager.hpp"
#include "platform/system/url_opener.hpp"

#include <QMetaMethod>

namespace AgeGate {

namespace {

constexpr auto holdTask = "scrollWhileHeld";

} // namespace

void AgeScroller::onWake() {
    if (webSync && world().network().isReachable()) {
        dashAfterAge = AgeGateManager::remoteLegalAge().value_or(dashAfterAge);
        AgeGateManager::setLegalAge(dashAfterAge);
    }
    // In 2024 with a legal age of 13 the dash takes the value 2012. The value above it, 2013, then
    // stands for the year 2012 and age 12, and the one below, 2011, for age 13. The centre is read
    // again because the dash may have moved.
    years_ = YearRing(world().localTime().date().year(), dashAfterAge);
    centre_ = years_.dash();
    emit scrolled(0);
}

void AgeScroller::onPause(bool paused) {
    paused ? tapSfx->pause() : tapSfx->unpause();
}

QStringList AgeScroller::captions() const {
    QStringList cells;
    // The top cell is the latest year. With the dash at 2012 in the centre, the cells read 2013,
    // 2012, dash, 2011, 2010.
    for (const int offset : {2, 1, 0, -1, -2})
        cells.append(years_.GetCellCaption(years_.step(centre_, offset)));
    return cells;
}

void AgeScroller::ButtonDown(int down) {
    // A second press without a release in between replaces the running scroll instead of adding
    // another.
    stopTask(holdTask);
    startTask(holdTask, scrollWhileHeld(down));
}

void AgeScroller::ButtonReleased() {
    stopTask(holdTask);
}

Task AgeScroller::scrollWhileHeld(int dir) {
    // The wait sits in the loop's step, so the first move comes at once and the others every 200
    // ms.
    for (;; co_await wait(200ms)) {
        playTap();
        centre_ = years_.step(centre_, dir);
        emit scrolled(dir);
    }
}

void AgeScroller::playTap() {
    if (prefs().getInt(pref::sound, 1) != 0)
        tapSfx->play();
}

void AgeScroller::SelectAge() {
    playTap();
    OnSelectAgeAndroidPermission();
    setActive(item(), false);
}

void AgeScroller::OnSelectAgeAndroidPermission() {
    const int age = years_.ageAt(centre_);
    // The age and the remote legal age are both stored before isMinor, which reads them back from
    // the preferences.
    AgeGateManager::setAge(age);
    VXAdMediationManager::Initialize(age);
    AgeGateManager::adoptRemoteLegalAge();
    const bool isMinor = AgeGateManager::isMinor();
    FireBaseAnalyticsIntegration::LogFirebaseEvent(
        analytics::User_Age,
        {{analytics::Age, QString::number(age)}, {analytics::Is_Minor, isMinor ? "True" : "False"}});

    // With no listener for the signal, a minor goes on to the next test, which refuses minors, and
    // so ends at the log line.
    if (isMinor && isSignalConnected(QMetaMethod::fromSignal(&AgeScroller::minorAgeSelected)))
        emit minorAgeSelected();
    else if (AgeGateManager::mayAskPermissions())
        AgeGateManager::askPermissions([](bool) {});
    else
        LogHandller::printErrorText("Zaper disable dont ask permission" + QString::number(age));
}

void AgeScroller::OnHyperlinBtnClick(const QString& link) {
    playTap();
    urlOpener().open(link);
}

} // namespace AgeGate
