#pragma once

#include "app_state/match_records.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"
#include "match/rules/match_state.hpp"
#include "match/seats/stop_point.hpp"
#include "match/turns/match_events.hpp"

class BoardContainer;
class BoardView;
class MatchHost;
class MatchLink;
class PlayersGroup;
class ResultScreen;

enum class GameState { IDLE, PLAY, MOVING, GAME_OVER, GAME_PAUSE };

/// The controller of one match: it owns the seats, the turn and the end. It starts last in its scene, after
/// every seat and die.
class GameManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("match/seats/board_view.hpp")
    Q_MOC_INCLUDE("match/seats/players_group.hpp")
    Q_MOC_INCLUDE("match/view/end/result_screen.hpp")
    Q_MOC_INCLUDE("match/view/screens/board_container.hpp")

    /// All four, in play or not: red, blue, yellow, green.
    SCENE_LIST(PlayersGroup, playerGroupScript)
    SCENE_REF(BoardView, board)
    SCENE_REF(BoardContainer, container)
    SCENE_REF(ResultScreen, result)
    SCENE_REF(AudioSource, diceAudio)
    SCENE_REF(AudioSource, playerSound)
    SCENE_REF_AS(QQuickItem, QuitScreen, quitScreen)
    /// Made as the quit screen first shows, and null until then.
    SCENE_OPTIONAL(QQuickItem, txtofflinequitGame)
    SCENE_REF_AS(QQuickItem, LoadingScreen, loadingScreen)
    /// The developer label.
    SCENE_REF(QQuickItem, stringtoPrint)
    // Online only
    SCENE_OPTIONAL(QQuickItem, waitingScreen)
    SCENE_OPTIONAL(QQuickItem, winnerScreen)
    // Offline only
    SCENE_OPTIONAL(QQuickItem, btnPlayerExit)
    SCENE_OPTIONAL(QQuickItem, btnPlayerRunAway)
    SCENE_OPTIONAL_AS(QQuickItem, RemovePlayerScreen, removePlayerScreen)
    SCENE_OPTIONAL(QQuickItem, removeChoice)
    SCENE_OPTIONAL(QQuickItem, removeConfirmation)

public:
    GameManager();
    /// Null outside the board scenes.
    static GameManager* SharedInstance() { return World::current().find<GameManager>(); }

    // Set-up and look-ups: game_manager_setup.cpp

    /// What the match asks of the network and of the app. The manager takes both from the `World` as the
    /// board is made, and the seats, pawns, dice and screens reach them through it.
    MatchLink& link() const;
    MatchHost& host() const;
    /// Set as the match starts, from the mode that the menu chose.
    bool isOnline() const { return isOnline_; }
    PlayersGroup& seat(Colour colour) const { return *playerGroupScript[indexOf(colour)]; }
    QList<PlayersGroup*> seatsInPlay() const;
    /// Null before the first turn.
    PlayersGroup* seatInTurn() const { return playerGroupScript.value(currentGroupID); }
    /// The seat in play of that online participant, or null.
    PlayersGroup* GetPlayerGroup(int id) const;
    /// The pawns of the seats in play. One that is captured, or off the board and not home, counts as in its
    /// yard.
    const rules::Positions& positions() const { return state_.positions; }
    /// The match as the rules see it. It changes only through the calls below, made by the same calls that
    /// move the pawns, hand on the turn and end a seat's play; the pawns show it.
    const rules::MatchState& state() const { return state_; }
    void recordPawn(rules::PawnId pawn, int position);
    void recordSixes(Colour seat, int inARow);
    /// The seat's turn begins.
    void recordTurn(Colour seat);
    /// All four of the seat's pawns are home.
    void recordFinish(Colour seat);
    /// The seat has left, or was taken out, before it finished.
    void recordLeaving(Colour seat);
    /// The pawns that the rules let move for the seat's last roll; none once a move begins or the turn ends.
    void recordMovable(Colour seat, std::vector<int> pawns);
    /// The pawn has begun to move.
    void recordMoveStart(rules::PawnId pawn);
    /// What the pawn's move earned is settled, or the move was dropped.
    void recordMoveEnd(rules::PawnId pawn);
    /// Where the world checks matches: reports the first invariant that the state breaks, or a pawn that does
    /// not show it. `after` says what has just happened.
    void checkState(const char* after) const;
    PlayerMatchDetails getCurrentMatchDetails() const;
    void showLoadingScreen(bool isShow) { setActive(LoadingScreen, isShow); }

    /// A developer's switch that the game never sets: every move goes straight home.
    bool CheatTowin = false;

    // Turns: game_manager_turns.cpp

    /// `isIgnoreID` false gives the turn to the participant that the transport names, true to the next seat.
    void getNextGroup(bool isIgnoreID);
    /// A tap on that seat's die.
    void RollDice(Colour colour);
    /// False once the match is over, and with a notice while the online board cannot send.
    bool acceptsTaps() const;
    /// The die of the seat in turn has begun to roll.
    void beginRoll();
    void diceResult(int face, int playerId);
    void getAgainChance() { isGetNextChance = true; }
    void OnFinishPlaying();
    void GroupPassed();
    void resetChance();
    /// Stops every activity of the turn.
    void changeStateToIdle();
    /// Ends at once the roll and the pauses that this board is still showing. Another client's message may
    /// come before they are over, and must find the board as its sender left it.
    void catchUp();
    void startWaitingForPlayerOutAnimation();

    int currentGroupID = -1;
    GameState gameState = GameState::IDLE;
    bool isGetNextChance = false;
    bool isStopDice = false;     ///< No die may start a roll.
    bool isPlayerPlayed = false; ///< Online: the own hand-over is due.
    bool isFinish = true;        ///< The next `GroupPassed` counts a finished seat.
    int TotalPassed = 0;

    // Taking a player out of a pass-and-play match: game_manager_remove.cpp

    Q_INVOKABLE void RunAwayFromLocalMultiplayer();
    void ShowRemovePlayerScreen(bool isShow);
    /// True asks for the confirmation; false closes the screen, and counts a removal when `isRemove` is set.
    void ShowCurrentPlayerRemove(bool isShow);
    /// Closes the screen without a removal. False when it was not open.
    bool cancelRemoval();
    void removeCurrentPlayer(Colour colour);

    bool isRemove = false;

    // Layers, safe squares and sounds: game_manager_presentation.cpp

    void SetGroup();
    void MovingSetGroup();
    /// Null for a position that is not safe.
    StopPoint* stopPointAt(Colour colour, int position);
    void MaintainPlayerPos(const StopPoint& square);
    void AgainSetAllPos();
    void playDiceSound();
    /// Plays a clip in place of the last sound of any pawn.
    void playPawnSound(const char* clip);
    /// Mutes the match while a dialog is up.
    void StopSoundIngame();
    void PlaySoundIngame();
    void PlayeventSound();

    // Analytics and banners: game_manager_reports.cpp

    /// "win", "lose", "drop" or "quit".
    void sendwinLoseEvent(const QString& isWin);
    void showInGameBanner() const;
    /// What analytics calls a prize of this match.
    QString rewardSource() const;

    // The end, offline: game_manager_offline_end.cpp

    /// Gives the seat the next place and its badge.
    void setRank(PlayersGroup& finisher);

    std::vector<Colour> finishingOrder;
    bool canPlayerExit = false; ///< The player has placed, and may leave with the prize.

    // The end, online: game_manager_online_end.cpp

    void checkIfWinner();
    void showWinnerScreen();
    /// Gives the seat the next place and its badge, unless it has one.
    void addWinner(PlayersGroup& winner);
    bool isPlayerWon(int id) const;

    // Leaving: game_manager_exits.cpp

    /// No turn runs any more, and nothing more is paid or counted.
    bool isMatchOver() const { return gameState == GameState::GAME_OVER; }
    /// Stops all turns and closes the dialogs. False when the match had ended before.
    bool endMatch();
    /// Tells `MatchEvents`, the first time only.
    void announceEnd(MatchOutcome outcome);
    void OnDoubleUp();
    void LoseMatchCount();
    Q_INVOKABLE void ExitFromGameAfterWin();
    void btnYesClick();
    void btnNoClick();
    void goToMainMenu();
    void ReplayMatch();
    /// Announces that a result is left, unless its double-up video was just watched: an interstitial follows.
    static void showResultInterstitial();
    /// The board's quit dialog, where a match runs that has not ended. `ProceedResultScreen` words it for a
    /// player who may leave with a prize.
    static void showQuitScreen(bool ProceedResultScreen, bool quitstate);
    /// Closes that dialog, where a board is.
    static void hideQuitScreen();

    QPointer<QQuickItem> btnDoubleUp;

    // Online turn sync: game_manager_sync.cpp

    /// One list for each participant, by `PlayerDetails::indexNumber`; those beyond the table's size are
    /// empty.
    using PawnLists = std::array<std::vector<PawnData>, 4>;

    void playerReady();
    /// The pawn lists of the next outgoing message.
    PawnLists updateRequestValues();
    QString getLife() const;
    QString getLifeInString() const;
    QString GetLeftPlayersIds() const;
    QString getCurrentPlayer() const;
    void validatePositions(const std::vector<PlayerRecords>& records, const QString& life);
    void checkWhoIsPlaying(int id);
    void CheckIfIamInGame(const QString& serverMessage);
    void showMessage(const QString& messageText, int playerID);
    void giveNextOpponentChance(int playerID, bool isReduceLife);
    /// Whether this client is the one that plays for the bots.
    bool canPlayForBot() const;
    void requestForBotDiceRoll(int userId);

    QString lastServerRequest;
    bool isIgnoreOnceValueUpdatation = false;
    bool isPlayerMissedChance = false;

    // Watchdogs, pause, reconnect and leavers: game_manager_watchdogs.cpp

    void startFinishResponseCount();
    void stopFinishResponseCount();
    /// The slow-network check.
    void toggleCoroutine(bool isStart);
    bool isLivePlayerAvailableInGame() const;
    bool playerCanPlay(bool isGamePause);
    void SyncDataAfterResumeWithBot();
    /// The own reconnect answer, from either transport; the lists may be empty. It turns sending on, hides
    /// the overlay and starts the finish watchdog when no turn runs.
    void SyncDataAfterReconnecting(const std::vector<PlayerRecords>& records, const std::vector<int>& winIds);
    /// The room reports that the player has left.
    void opponentLeft(int opponentId);
    /// A player whom this client has put out comes back into the room. The removal went round while it was
    /// away, and the master's record may not have it yet, so the player hears it again now.
    void opponentReturned(int opponentId);
    /// This client has put a seat out of the match by its own count of lives. Its report may be lost with
    /// the link, so whatever the others' departure decides waits until the report comes back.
    void awaitRemovalReport(int removedId);
    /// The room has heard of the removal, from this client or another.
    void confirmRemoval(int removedId);
    /// Once sending is back, since what went out before may have been lost.
    void reportRemovalsAgain();

private:
    // The pauses before a result.
    static constexpr auto offlineResultCall = "decideWinner";
    static constexpr auto onlineResultCall = "checkwin";

    void onStart() override;
    void onPause(bool paused) override;
    void onQuit() override;
    void onDestroy() override;

    void bindParticipants();
    void activateSeats();
    void assignComputerSeats();
    void changePawnColors();
    void reportMatchStart() const;

    Task sendFinishRequest();
    void decideNextTurn();
    void endOnlineTurn(PlayersGroup& current);
    Task provideChance();

    void stopMatchSounds();

    void leaveFor(const QString& sceneName);
    /// Settles now a result that is only waiting out its pause.
    void hurryResult();
    void finishOfflineMatch();
    void decideWinner();
    void settleComputerMatch();
    void settleLocalMatch();
    QString placeText(int place) const;
    QString prizeText(qint64 prize) const;
    void showResult(bool isWin, const QString& title);
    /// The finishers, then the one seat that is left, if only one is.
    std::vector<Colour> ranks() const;

    void checkisAllPlayersGone();
    void checkwin();
    void placeOwnSeat();
    void settleOnlineWin(int place);
    void settleOnlineLoss();
    int PlayersLeft() const;
    void logPlayersLeft() const;

    void waitForPlayers();
    void stopWaitingForPlayers();
    /// False when it has been taken before.
    bool takeEntryFee();
    /// Ranks those of the participants that are not ranked yet, and shows the result if it is due.
    void takeWinners(const std::vector<int>& ids);
    /// The same for those that the transport has heard of, in the order in which they finished.
    void takeReportedWinners();
    void takePositions(const std::vector<PlayerRecords>& records);
    void validateLife(const QString& life);
    PlayersGroup* ownSeat() const;
    Task waitForFinishResponse();
    void waitAndShowSlownetWorkConnection();
    void SendFinishPlayingResponseIfPlayingWithBot();

    MatchLink* link_;
    MatchHost* host_;
    bool isOnline_;
    rules::MatchState state_;
    std::array<StopPoint, rules::safeSquares.size()> stopPoints;
    bool istutorial = false;
    bool isCloseSoundIngame = false;
    bool isyouWin = false; ///< The player left a match against the computer after placing.
    bool isEndAnnounced_ = false;
    int removeCount = 0;

    bool isCoinDeducted = false; ///< The online match has begun, and its fee is taken.
    bool isChangeChance = false; ///< The player in turn has left, so the turn passes without a message.
    bool isFirstTimeUpdatingValues = true;
    bool isInTime = false; ///< The own seat had the turn when the app was paused.
    int leftCount = 0;
    std::vector<int> unconfirmedRemovals; ///< Seats put out here whose report has not come back.
    int failedNetworkCount = 0;
    Seconds maxTimeDelayToPlay{};
    Seconds timeBeforeGoingBackground{};
};
