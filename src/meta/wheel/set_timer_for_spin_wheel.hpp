#pragma once

#include <QQuickItem>

class SetTimerForSpinWheel {
public:
    static SetTimerForSpinWheel* instance() { return nullptr; }

    void StartTimer(int /*timeToSet*/) {}
    void CheckGray() {}

    QQuickItem* parentAnimator = nullptr;
    QQuickItem* timerObj = nullptr;
    bool isWatchVideo = false;
};
