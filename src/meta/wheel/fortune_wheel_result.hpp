#pragma once

#include <QQuickItem>

class FortuneWheelResult {
public:
    static FortuneWheelResult* instance() { return nullptr; }

    QQuickItem* spinButton = nullptr;
    QQuickItem* animSpinClick = nullptr;
    bool isSpinning = false;
    bool isSpinDone = false;
    bool isSpinActive = false;
};
