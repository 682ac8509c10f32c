#pragma once

#include "app_state/game_states.hpp"
#include "engine/scene/behaviour.hpp"

struct BetTable;
class OnlineHost;

/// The way from the menu into an online match: the bet tables, the friends rooms and the search screen that
/// both lead to. It lives in the menu and asks it through `OnlineHost`, for itself and for online's pages.
/// Each group below has a source file of its own.
class OnlineEntry : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The menu's set-up, which the friends screen shows.
    Q_PROPERTY(int playerCount READ playerCount NOTIFY setUpChanged)
    Q_PROPERTY(QString markedColour READ markedColour NOTIFY setUpChanged)

public:
    /// Null outside the menu.
    static OnlineEntry* instance() { return World::current().find<OnlineEntry>(); }

    // What online's pages ask of the menu: tables/online_entry_tables.cpp

    Q_INVOKABLE void goBack();
    Q_INVOKABLE void shareInvite();
    Q_INVOKABLE void choosePlayerCount(int players);
    Q_INVOKABLE void chooseColour(const QString& colour);
    int playerCount() const;
    QString markedColour() const;

signals:
    void setUpChanged();

public:
    // The way to a random match, and what friends rooms share with it: tables/online_entry_tables.cpp

    SCENE_REF(QQuickItem, batingScreen)
    SCENE_REF(QQuickItem, txtAvailable_Coins)
    SCENE_REF(QQuickItem, notEnoughCoinPanel)
    SCENE_REF(QQuickItem, onlinePlayerSearchingScreen)
    SCENE_REF(QQuickItem, backButtonInSearchingScreen)

public:
    Q_INVOKABLE void OnlinePlayer();
    void goForBating();
    /// Takes the table's stakes and opens the search. The fee is paid only when the match begins.
    void handleBatings(const BetTable& room);
    Q_INVOKABLE void showNotEnoughCoinPanel(bool isShow);
    Q_INVOKABLE void gotoMainMenu();
    Task leaveCurrentRoom();
    /// Connects to the real-time service for a random match, and then goes on as the colour's choice does.
    void startRandomMatchEntry();
    void cancelOnlineEntry();

private:
    /// The connecting, creating or joining that is under way. Leaving the online screens ends it.
    static constexpr auto onlineEntryTask = "onlineEntry";

    /// The menu that this sits in.
    static OnlineHost& menu();

    void onWake() override;

    bool InitializeOnlineMultiplayer();
    void enterOnlineMode(GameMode mode);
    void startOnlineEntry(Task steps);
    Task WaitForPhotonServer();
    /// False, with a popup shown, when the real-time service was not reached.
    TaskOf<bool> connectToRooms(QString region);
    void showPlayerSearchingScreen();
    void UpdateAllCoinText();
    /// Shows what would be left after paying `coin`.
    void updateCoinTextOnBattingScreen(int coin);

    // The friends screens: friends/online_entry_friends.cpp

    SCENE_REF_AS(QQuickItem, PlayWithFriendsScreen, playWithFriendsScreen)
    SCENE_REF(QQuickItem, frdCreateRoom)
    SCENE_REF(QQuickItem, frdJoinRoom)
    SCENE_REF(QQuickItem, frdPlayerSelection)
    SCENE_REF(QQuickItem, frdPrivateRoom)
    SCENE_REF(QQuickItem, frdRoomMatchDetails)
    SCENE_REF(QQuickItem, frdAddCoinsBtn)
    SCENE_REF(QQuickItem, frdStartBtn)
    /// The form that creates a room makes its fee, its limits and their buttons at its first showing, and
    /// hands them in then.
    SCENE_OPTIONAL_AS(QQuickItem, TxtFrdCreateEntryFee, txtFrdCreateEntryFee)
    SCENE_OPTIONAL(QQuickItem, friendsLimitText)
    SCENE_OPTIONAL(QQuickItem, minus_button)
    SCENE_OPTIONAL(QQuickItem, plus_button)
    /// The join form makes its field at its first showing and hands it in then.
    SCENE_OPTIONAL(QQuickItem, roomCodeInput)
    SCENE_REF(QQuickItem, comfirmationScreen)

public:
    Q_INVOKABLE void FriendsPlayer();
    void DisabledAllFriendsScreen();
    /// Closes the friends screen with all its panels.
    void hideFriendsScreens();
    Q_INVOKABLE void GoToCreateRoom();
    void GoToJoinRoom();
    Q_INVOKABLE void PlusAmount();
    Q_INVOKABLE void MinusAmount();
    QString enteredFriendsAmount() const { return textOf(TxtFrdCreateEntryFee); }
    void showFriendsLimits();
    Q_INVOKABLE void firstJoinClick();
    Q_INVOKABLE void OnEditting();
    Q_INVOKABLE void pasteRoomCode();
    Q_INVOKABLE void copyRoomCode();
    /// After a resume: puts the typed room code back into the join screen.
    void restoreRoomCode();
    Q_INVOKABLE static int GetFriendsWinningPrize(int players, int entryFee);
    static void SetFriendsBettingPrize(int players, int entryFee);
    void showComfirmationMessage(bool isShow);
    Q_INVOKABLE void CancleRoomLeaving();
    Q_INVOKABLE void exitFromRoomCodeScreen();

    bool isJoiningRoom = false;
    /// A room is being made, so the back key asks before it leaves.
    bool isSubmited = false;

private:
    void OnlineFriendsMultiPlayer();
    void showFriendsForm(QQuickItem* form);
    void UpdateAmount();
    void SetInputText();
    void ShowMatchDetailsScreen();
    void InsufficientCoinsPopUp();

    int amountIndex = 0; ///< Into `friendsFees`.
    QString roomCodeEntered;

    // Creating, joining and starting a friends room: friends/online_entry_rooms.cpp

public:
    Q_INVOKABLE void CreateRoomClick();
    /// Joins the room of the typed code; after creating one, goes on to its prizes.
    Q_INVOKABLE void secondJoinClick();
    /// The match server has named the new room.
    void setRoomID();
    /// The room's fee is known: asks for its prizes.
    void showRoomValue();
    /// The prizes are known: on to the search screen.
    void showBatingPrice();
    /// The start is announced: the match is for those who are there.
    void SetFriendPlayerCount();
    /// The master starts before the room is full.
    Q_INVOKABLE void StartFriendMatch();

private:
    Task PhotonCreateRoom();
    Task requestForRoomCode();
    void requestToJoin(const QString& roomName);
    Task PhotonJoinRoom(QString roomName);
    bool turnAwayForLackOfCoins();
    void StartJoining();
    void takePlayerCount(int players);
    Task PhotonForceStartMatch();
};
