#pragma once

#include "engine/scene/behaviour.hpp"

#include <QDateTime>

/// The wheel's cool-down, on a clock that the player cannot set, and its countdown.
class SetTimerForSpinWheel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, timerText)
    SCENE_REF(QQuickItem, timertxt2)
    SCENE_REF(QQuickItem, timerObj)
    SCENE_REF(QQuickItem, txtspinAgain)
    SCENE_REF(QQuickItem, txtfreeSpin)

public:
    static constexpr int FreeSpinDurationSec = 86400;

    /// Null outside the menu.
    static SetTimerForSpinWheel* instance() { return World::current().find<SetTimerForSpinWheel>(); }

    /// In seconds. -1 is the full cool-down, any other negative value the length that was started last.
    void StartTimer(int timeToSet);
    /// Brings the wheel's controls into line with the cool-down, one frame later.
    void CheckGray();
    qint64 remainingSeconds() const;
    bool isCoolingDown() const { return remainingSeconds() > 0; }
    /// Shows the spin-again caption, or else the free-spin one.
    void showSpinAgainCaption(bool isSpinAgain);

    bool isWatchVideo = false; ///< The countdown stays in view.

private:
    void onWake() override;
    void onStart() override;
    void onPause(bool paused) override;
    void onQuit() override;

    void restartTick();
    Task tick();
    void showCoolDown();
    void endCoolDown();
    void updateWheel();

    QDateTime unbiasedTimerEndTimestamp;
    int totalSec = 0;
};
