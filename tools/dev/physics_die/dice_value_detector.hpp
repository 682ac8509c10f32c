#pragma once

#include "dev/physics_die/die_body.hpp"

/// Throws the physics die at a target and reports the face that ends on top: to the match, when there is one.
class DiceValueDetector : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(DieBody, Dice, dice)
    SCENE_VALUE(QVector3D, target)

public:
    static DiceValueDetector* SharedInstance() { return World::current().find<DiceValueDetector>(); }

    Q_INVOKABLE void RollDice();
    Q_INVOKABLE void ResetDice();

    bool isRoll = false;     ///< The die is in flight.
    int ActualDiceValue = 0; ///< Kept from roll to roll; 0 before the first face has touched the floor.

signals:
    void submitted(int value);

private:
    void onStart() override;
    void readMarker(const QString& tag);
    Task fly();
    Task submit();

    static constexpr QVector3D originalPos{-231, 15, -341};
};
