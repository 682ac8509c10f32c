#pragma once

#include "engine/scene/behaviour.hpp"

#include <QStringList>

class PlayersGroup;

/// A seat's die: `seat.die`. It works in face indices, 0 to 5.
class ColourDice : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("match/seats/players_group.hpp")
    SCENE_REF(PlayersGroup, playerGroupScript)
    SCENE_REF(QQuickItem, diceObj)
    /// Online skins come from the mirrored set.
    Q_PROPERTY(bool useMirror MEMBER UseMirror)

public:
    Q_INVOKABLE void tap();
    /// A request to roll; ignored while any die rolls.
    void diceRolling();
    /// Plays a roll whose face is already decided. One out of range is clamped.
    void rollOpponentDiceValue(int diceValue);
    /// Shows the face that any die rolled last.
    void showLastFace();
    /// Cuts a roll short and reports its face.
    void finishRoll();
    void cancelRoll();
    void clearFlags() { isRollingDice = isIgnore_Dice = false; }
    bool isRolling() const;

    int onlinePlayerId = 0;

private:
    void onStart() override;
    void onKey(Qt::Key key) override;

    void setColors();
    void rollDiceInOnlineMultiplayer();
    void play(int faceIndex);
    Task RollDice();

    QString folder_;
    /// The roll's frame sprites for `framesFolder_`, named once rather than at every frame.
    QStringList frames_;
    QString framesFolder_;
    const QString& frameSprite(int frame);
    std::optional<int> forcedFace_;
    int diceValue = 0;
    bool UseMirror = false;
    bool isRollingDice = false;
    bool isIgnore_Dice = false; ///< Online: from a request until shortly after its result.
};
