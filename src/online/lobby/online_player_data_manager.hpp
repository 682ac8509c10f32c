#pragma once

#include "app_state/match_records.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/json.hpp"
#include "engine/localisation.hpp"
#include "engine/scene/behaviour.hpp"

/// The search screen of a random match and of a friends room: it joins, counts down, shows who has come, and
/// hands the match over to the board. It sits inside the screen, so whoever hides that ends the search.
class OnlinePlayerDataManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, onlineMultiplyerPanel)
    /// The player's own first.
    SCENE_LIST(QQuickItem, seatSlots)
    SCENE_REF(QQuickItem, txtconnection)
    SCENE_REF(QQuickItem, timerObj)
    SCENE_REF(QQuickItem, timerText)
    SCENE_REF(QQuickItem, txtplayer)
    SCENE_REF(QQuickItem, lblTimeOut)
    SCENE_REF(QQuickItem, frdEntryAmount)
    SCENE_REF(QQuickItem, frdWinningPrize)
    SCENE_REF(QQuickItem, frdWillStartGame)
    SCENE_REF(AudioSource, foundSound)

public:
    /// Null outside the menu.
    static OnlinePlayerDataManager* instance() { return World::current().find<OnlinePlayerDataManager>(); }

    // Opening, the seats and the end: online_player_data_manager.cpp

    /// Opens the screen and joins a random match.
    void startSearchingPlayers();
    /// Opens the screen for the friends room that the player is in.
    void connectWithFriends();
    bool isPanelShowing() const { return isShowing(onlineMultiplyerPanel); }
    void ShowOppoentRecords(const std::vector<PlayerDetailsPtr>& list);
    void updateNumberOnlinePlayers();
    /// Says so, and goes back to the menu a second later. Nothing happens once the match is handed over.
    void connectionLost();
    void closeSocket();
    /// Forgets the last search.
    void Reset();

    // The countdown: online_player_data_manager_countdown.cpp

    /// The seconds left; 0 unless the countdown runs.
    int CurrentTime() const;
    /// The start is announced: the roster now has a limited time to call `startMatch`.
    void pauseTimer();
    /// These take a broadcast of the room's master.
    void SyncCurrentTime(const QString& serverResponse);
    void SyncAmount(const QString& serverResponse);

    // The hand-off: online_player_data_manager_start.cpp

    /// Seats the participants, and loads the board two seconds later.
    void startMatch(const std::vector<PlayerDetailsPtr>& playerDetailsList);

private:
    static constexpr auto joinTask = "join";
    static constexpr auto countdownTask = "countdown";
    static constexpr auto rosterTask = "waitForRoster";
    static constexpr auto timeOutTask = "timeisOver";

    static bool isFriendsRoom();

    // online_player_data_manager.cpp
    void onEnable() override;
    void onDisable() override;
    void activateSearchingScreen(const QString& roomCode);
    Task PhotonJoinRoom();
    Task connectToSocket();
    /// False, with the popup shown, when there is no network.
    TaskOf<bool> prepareToJoin();
    void showStatus(TextKey status);
    void showStakes(int entryFee, int firstPrize);
    void showPlayersOnline(const char* separator, int serverCount);
    void timeOver(TextKey reason);
    Task timeisOver();

    // online_player_data_manager_countdown.cpp
    void startTimer();
    Task countDown(Seconds firstTick);
    void showTime();
    void tickRandomMatch();
    void tickFriendsRoom();
    void showWhoStarts();
    void takeRemainingTime(const Json& broadcast);
    Task waitForRoster();

    // online_player_data_manager_start.cpp
    Task waitAndLoadScene();

    int currentTime = 0;
    int cachedCurrentTime = 0; ///< The master's time, when it came before the countdown began.
    bool isAllPlayersFound = false;
    bool isLoadingBoard_ = false;
};
