#pragma once

#include "engine/scene/behaviour.hpp"
#include "match/app_state/match_records.hpp"

/// What an online seat shows of its player: who it is, the time, the lives and the chat bubble.
class SeatPanel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, userName)
    SCENE_REF(QQuickItem, level)
    SCENE_REF(QQuickItem, flag)
    SCENE_REF(QQuickItem, photo)
    SCENE_REF(QQuickItem, timerBar)
    SCENE_REF(QQuickItem, redOverlay)
    SCENE_LIST(QQuickItem, lifeIcons)
    SCENE_REF(QQuickItem, connectionText)
    SCENE_REF(QQuickItem, messageBox)
    SCENE_REF(QQuickItem, messageText)

public:
    void showPlayer(const PlayerDetails& player);
    void showLives(int count);
    /// Shows the bar running down from `remaining`.
    void runBar(Seconds remaining);
    void hideBar();
    /// A second line starts the bubble afresh.
    void showMessage(const QString& text);

private:
    Task drainBar(Seconds remaining);
    Task showBubble();
};

// Names of pictures come from peers, so anything that is not shipped gives the default.
QString avatarOf(const PlayerDetails& player);
/// Empty for an unknown country.
QString flagOf(const PlayerDetails& player);
