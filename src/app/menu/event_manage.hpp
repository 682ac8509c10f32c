#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"

/// The main menu's controller, made anew on every visit.
class EventManage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, loadingScreen)
    SCENE_REF(QQuickItem, totalcoinTxt)
    SCENE_REF(QQuickItem, leveltxt)
    SCENE_REF_AS(QQuickItem, ExitScreen, exitScreen)
    SCENE_REF(AudioSource, eventSound)
    SCENE_OPTIONAL(QQuickItem, onlinePlayerSearchingScreen)
    SCENE_OPTIONAL_AS(QQuickItem, PlayWithFriendsScreen, playWithFriendsScreen)

public:
    /// Null outside the menu.
    static EventManage* SharedInstance() { return World::current().find<EventManage>(); }

    void showLoadingScreen(bool isShow) { setActive(loadingScreen, isShow); }
    Q_INVOKABLE void buttonClick();
    /// Shows the coin total in the counter and, when that is open, on the tables screen.
    void showWallet();
    Q_INVOKABLE void answerExit(bool leaves);

    void disableAllComputerScreens();
    void DisabledAllFriendsScreen() {}

private:
    void onWake() override;
    void onStart() override;
};
