/*
 * Binds the items of the statistics screen and refreshes them whenever the behaviour is enabled,
 * so changes made while it was closed appear at the next opening.
 */
#pragma once

#include "engine/scene/behaviour.hpp"

/// Fills in the statistics screen each time it opens.
class StatisticsScript : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(QQuickItem, ImgCountry, imgCountry)
    SCENE_REF_AS(QQuickItem, ImgPlayer, imgPlayer)
    SCENE_REF(QQuickItem, txtComputerWin)
    SCENE_REF(QQuickItem, txtComputerLose)
    SCENE_REF(QQuickItem, txtMultiplayerWin)
    SCENE_REF(QQuickItem, txtMultiplayerLose)
    SCENE_REF(QQuickItem, txtCoin)
    SCENE_REF(QQuickItem, txtName)
    SCENE_REF(QQuickItem, txtLevel)
    SCENE_REF(QQuickItem, levelBar)
    SCENE_REF(QQuickItem, levelBarText)

public:
    // Keeps no values between calls, so it can be repeated at will.
    void updateStatistics();

private:
    void onEnable() override { updateStatistics(); }
};
