#pragma once

#include "app_state/match_records.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"

/// What an online seat shows of its player: who it is, the time, the lives and the chat bubble.
class SeatPanel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, userName)
    SCENE_REF(QQuickItem, level)
    SCENE_REF(QQuickItem, flag)
    SCENE_REF(QQuickItem, photo)
    SCENE_REF(QQuickItem, userId)
    /// Shown at a table for two, where there is room for it.
    SCENE_REF(QQuickItem, pawnImage)
    /// Has a `fillAmount` from 0 to 1.
    SCENE_REF(QQuickItem, timerBar)
    SCENE_REF(QQuickItem, redOverlay)
    SCENE_LIST(QQuickItem, lifeIcons)
    SCENE_REF(QQuickItem, connectionText)
    SCENE_REF(QQuickItem, messageBox)
    SCENE_REF(QQuickItem, messageText)

public:
    // With this much of the turn left, the bar turns red, and is empty.
    static constexpr Seconds redFrom = 8s;
    static constexpr Seconds emptyFrom = 600ms;

    void showPlayer(const PlayerDetails& player);
    void showLives(int count);
    /// Shows the bar running down from `remaining`.
    void runBar(Seconds remaining);
    void showHurry(bool isAloud);
    void hideBar();
    /// An empty text hides the label.
    void showWaiting(const QString& text);
    /// A second line starts the bubble afresh.
    void showMessage(const QString& text);

private:
    Task drainBar(Seconds remaining);
    Task showBubble();

    AudioSource sound_;
};

/// The name of a picture comes from a peer, so any that is not shipped gives the default.
QString avatarOf(const PlayerDetails& player);
