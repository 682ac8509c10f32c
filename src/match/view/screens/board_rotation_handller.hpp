#pragma once

#include "engine/localisation.hpp"
#include "engine/scene/behaviour.hpp"

class GameManager;
class PlayersGroup;

/// The online board's screen: its orientation, its overlays and its buttons. It decides no turn and no
/// result.
class BoardRotationHandller : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("match/seats/players_group.hpp")
    Q_MOC_INCLUDE("match/turns/game_manager.hpp")
    Q_PROPERTY(bool isDeveloperAccount READ isDeveloperAccount CONSTANT)
    SCENE_REF(GameManager, manager)
    /// The overlay that the transport shows and hides by itself.
    SCENE_REF(QQuickItem, reconnectScreen)
    SCENE_REF(QQuickItem, reconnectLoadingScreen)
    SCENE_REF(QQuickItem, connectionLostPanel)
    SCENE_REF(QQuickItem, connectionLostHeading)
    // These are made as their dialogs first show, and are null until then.
    SCENE_OPTIONAL(QQuickItem, connectionLostText)
    SCENE_REF(QQuickItem, dummyText)
    SCENE_REF(QQuickItem, leftMessagePanel)
    SCENE_REF_AS(QQuickItem, MatchNumber, matchNumber)
    SCENE_REF(QQuickItem, userProfilePanel)
    SCENE_REF_AS(QQuickItem, ReportMatchScreen, reportMatchScreen)
    SCENE_OPTIONAL_AS(QQuickItem, MatchNumber_ReportMatchScreen, reportMatchNumber)
    SCENE_OPTIONAL_AS(QQuickItem, UserID_ReportMatchScreen, reportUserId)
    SCENE_OPTIONAL_AS(QQuickItem, Msg_inpute, reportMessage)
    SCENE_REF(QQmlComponent, troubleShootingPanel)
    SCENE_REF(QQuickItem, testText)

public:
    /// Null outside the online board.
    static BoardRotationHandller* instance() { return World::current().find<BoardRotationHandller>(); }

    // Overlays: board_rotation_handller.cpp

    /// The first reason stays. An empty heading leaves the heading as it is.
    void connectionLost(const QString& reason, const QString& heading);
    void connectionLost(TextKey reason, TextKey heading) {
        connectionLost(localised(reason), localised(heading));
    }
    void closeConnectionLostPanel();
    /// An overlay that stays up too long asks the transport for the match state, until it is hidden.
    void toggleReconnectScreen(bool isShow);
    bool isReconnectionScreenIsOn() const { return isShowing(reconnectLoadingScreen); }
    void showMessageString(const QString& str);
    void showLeftPlayer(const QString& playername);

    // Buttons: board_rotation_handller_buttons.cpp

    Q_INVOKABLE void handleBackButton();
    /// The connection-lost panel's way out.
    Q_INVOKABLE void handleCompleteMenu();
    Q_INVOKABLE void handleWinMenu();
    /// The quit dialog's answers: "back" and "mainmenu".
    Q_INVOKABLE void handleEvents(const QString& eventName);
    Q_INVOKABLE void handleChating();

    // Popups: board_rotation_handller_popups.cpp

    Q_INVOKABLE void showUserDetails(PlayersGroup* seat);
    Q_INVOKABLE void closeUserProfile();
    Q_INVOKABLE void openReportMatchScreen();
    Q_INVOKABLE void closeReportMatchScreen();
    Q_INVOKABLE void sendReport();

    // The developers' aids: board_rotation_handller_popups.cpp

    static bool isDeveloperAccount();
    /// Shows for the developers' accounts only.
    Q_INVOKABLE void showTroubleShootingPanel(const QString& str);
    /// What this board believes of the turn, in the words of the match messages.
    Q_INVOKABLE QString describeTurn() const;
    /// Shows the last message sent, for a while.
    Q_INVOKABLE void ShowText();

private:
    void onWake() override;
    void onStart() override;
    void onBackKey() override;

    void rotateBoardTo();
    void checkNetworkConnection();
    void showNotice(QQuickItem* notice, const QString& text);
    void goBack(bool mayLeaveResult);
    void leaveBoard();

    int failedNetworkCount = 0;
};
