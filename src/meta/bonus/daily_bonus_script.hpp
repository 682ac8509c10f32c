#pragma once

#include "engine/scene/behaviour.hpp"

/// The card with the coins that the server grants for today's visit.
class DailyBonusScript : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, txtDay)
    SCENE_REF(QQuickItem, txtReward)
    SCENE_REF(QQuickItem, doubleUpButton)

public:
    /// Null outside the menu.
    static DailyBonusScript* instance() { return World::current().find<DailyBonusScript>(); }

    /// Fills in the one card that there is.
    void InstantiateDailyBonus();
    Q_INVOKABLE void DoubleUpCoinsWin();
    /// Doubles the bonus on the card, or pays it doubled when the card has gone.
    static void OnSuccessDoubleUp();
    Q_INVOKABLE void claimDailyBonus();

private:
    /// The server will not grant the bonus again.
    void onQuit() override { claimDailyBonus(); }

    bool bDoubleUp = false;
};
