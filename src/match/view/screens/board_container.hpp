#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"

/// What every board scene has: the click sound, and the buttons of its result screen.
class BoardContainer : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(AudioSource, eventSound)

public:
    static constexpr auto eventClip = "click";

    Q_INVOKABLE void buttonClick();
    Q_INVOKABLE void doubleUpCoinsWin(QQuickItem* doubleupButton);
    Q_INVOKABLE void handleSharingbutton();
    Q_INVOKABLE void handleSoundButton();

private:
    void onPause(bool /*paused*/) override { eventSound->stop(); }
    void onQuit() override { eventSound->stop(); }
    virtual bool overlapsClicks() const = 0;
};

/// The container of an offline board.
class MatchContainer : public BoardContainer {
    Q_OBJECT
    QML_ELEMENT

public:
    static MatchContainer* SharedInstance() { return World::current().find<MatchContainer>(); }

    Q_INVOKABLE void replayMatch();

private:
    void onStart() override;
    bool overlapsClicks() const override { return true; }
};

/// The container of the online board.
class HandleCanvas : public BoardContainer {
    Q_OBJECT
    QML_ELEMENT
    /// Counts down while a hand-over is overdue.
    SCENE_REF(QQuickItem, finishCountdown)

public:
    static HandleCanvas* instance() { return World::current().find<HandleCanvas>(); }

private:
    bool overlapsClicks() const override { return false; }
};
