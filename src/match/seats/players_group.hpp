#pragma once

#include "app_state/match_records.hpp"
#include "engine/scene/behaviour.hpp"
#include "match/rules/weighted_dice.hpp"

#include <map>

struct ChatLine;
class ColourDice;
class GameManager;
class Player;
class SeatPanel;

/// One colour's seat: its pawns, its die and its part in the turn. It is in play while its item is active.
class PlayersGroup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("match/dice/colour_dice.hpp")
    Q_MOC_INCLUDE("match/seats/player.hpp")
    Q_MOC_INCLUDE("match/seats/seat_panel.hpp")
    Q_MOC_INCLUDE("match/turns/game_manager.hpp")
    Q_PROPERTY(QString winnerName MEMBER winnerName NOTIFY changed)
    Q_PROPERTY(bool isOutOfMatch READ isOutOfMatch NOTIFY changed)
    Q_PROPERTY(int drawingLayer MEMBER drawingLayer_ NOTIFY drawingLayerChanged)
    SCENE_REF(GameManager, manager)
    /// The seat's index: its colour and its place in the turn order.
    SCENE_VALUE(int, indexNumber)
    SCENE_LIST(Player, playerScript)
    SCENE_REF(ColourDice, die)
    SCENE_REF(QQuickItem, frames)
    SCENE_REF_AS(QQuickItem, Dice, dice)
    SCENE_REF_AS(QQuickItem, Arrow, arrow)
    SCENE_REF_AS(QQuickItem, DiceBg, diceBg)
    SCENE_REF(QQuickItem, winBadge)
    SCENE_REF(QQuickItem, leftImage)
    /// Online only.
    SCENE_OPTIONAL(SeatPanel, panel)

public:
    static constexpr Seconds ONLINE_PLAYER_WAITING_TIME = 20s;
    /// After another seat's turn has run out here, this client waits so long, then counts down as many
    /// seconds more, before it takes a life from that seat.
    static constexpr Seconds missedTurnPatience = 5s;
    static constexpr int missedTurnCount = 5;
    static constexpr int fullLives = 3;

    /// Back to front.
    enum class Layer { Waiting, InTurn, Walking };

    Colour colour() const { return allColours.at(indexNumber); }
    bool isInPlay() const;
    bool isWin() const { return isPassed; }
    bool isOutOfMatch() const { return isPassed || isConnectionLost; }
    bool isActiveComputer() const { return isComputerPlayer; }
    /// The online seat of this client's player.
    bool isOwn() const;
    /// Whether somebody at this device taps for the seat.
    bool isPlayedByHand() const { return !isComputerPlayer && !isOnlinePlayer; }
    /// The human's seat in a match against the computer.
    bool isPlayersSeat() const;

    /// Never null: a seat without a participant has an empty record.
    PlayerDetailsPtr userDetails = std::make_shared<PlayerDetails>();
    QString winnerName;
    bool isComputerPlayer = false;
    bool isOnlinePlayer = false; ///< Played from another client, or a bot.
    bool isBot = false;
    bool isConnectionLost = false; ///< The player has left or was taken out.

    // The turn: players_group_turn.cpp

    void GetChance();
    void HandleDiceValue(int face);
    void OnFinishPlayerMove();
    /// Does now what the end of a move is waiting to do.
    void hurryEndOfMove();
    /// Drops what the seat was about to do in its turn.
    void stopTurnTasks();
    /// The same, and drops its roll and its walk too.
    void cancelTurn();
    void stopPlaying();
    void DeactivateAll();
    void ToggleFrames(bool showFrame) { setActive(frames, showFrame); }
    /// A pawn of the seat has finished a move since its turn began.
    bool isPlyerPlayed() const { return isPlayed; }
    /// Sixes in a row handed to this seat, as the match state counts them; not reset when the turn passes.
    int sixCounts() const;
    /// Whether the rules let that pawn move for the seat's last roll, as the match state has it.
    bool isMovable(int pawnNumber) const;
    void setPlayerPlayed(bool isPlay);

    bool isFinishPlaying = true; ///< A pawn was picked, or the board was set idle.
    bool isTokenMoved = false;   ///< The pawn hint waits for the first move.

    // Rolling and the computer player: players_group_computer.cpp

    /// The face index, 0 to 5, of the seat's next roll.
    int getRandomNumber();

    // Finishing and leaving: players_group_finish.cpp

    bool IsAllPlayerPass();
    void Finish();
    /// Finished by another client's word.
    void makeThisPlayerWin();
    /// `place` counts from 1.
    void showRank(int place);
    /// Pass-and-play: the player is taken out.
    void ShowRunAway();

    // Stacks: players_group_layout.cpp

    /// Lays out the seat's pawns on the ordinary squares, so that each can be seen.
    void adjustATPosition();
    /// Lines its stacks up across the seat's home column, or along it.
    void SetPosVer();
    void SetPosHor();
    void setLayer(Layer layer);

    // Online: players_group_online.cpp and players_group_timer.cpp

    void setUserData(PlayerDetailsPtr details);
    void changePawnColorTo(Colour shown);
    /// `pawnNumber` is the index 0 to 3; a move that cannot be is ignored.
    void moveOnlinePlayersPawn(int diceValue, int pawnNumber, int currentPawnPosition);
    void validatePositions(const PlayerRecords& playerRecords);
    void receiveMessage(const ChatLine& line, int from);
    void startTimer() { runTimer(ONLINE_PLAYER_WAITING_TIME); }
    void stopTimer();
    void updateTimer(Seconds remaining);
    Seconds getTimer() const;
    bool isRunTimer() const;
    /// Whether the countdown after another player's time-out runs.
    bool isRoutineRunning() const;
    void stopTimerAndRoutine(bool isValidatePos);
    void removeLife(const QString& caller);
    /// Takes over the count of the participant's record, when that is lower.
    void validateLife();
    void connectionLost();

    int lifeCount = fullLives;

signals:
    void changed();
    void drawingLayerChanged();

private slots:
    void readActive();

private:
    /// Starts to follow the item's `active` through its change signal: the turn asks for it all the time.
    void followActive();
    /// The pawns that move for no face: on their way back to the yard, or off the board.
    std::array<bool, rules::pawnsPerSeat> heldPawns() const;
    static constexpr auto endOfMoveTask = "WaitforDiceChance";
    /// What the computer or a bot is about to do.
    static constexpr auto thinkingTask = "thinking";

    void onStart() override { readDiceVariables(); }

    void readDiceVariables();
    bool isTutorialDue(const char* doneKey) const;
    /// The pawns that may move for the seat's last roll, as the match state has them.
    const std::vector<int>& movablePawns() const;
    /// Where the seat's pawns count as standing.
    rules::Pawns pawns() const;
    void AutoMovePlayer();
    Task WaitforDiceChance(Seconds delay);
    Task HandleComputerDice();
    Task waitMove();

    /// The pawns that rest on ordinary squares, by position.
    std::map<int, std::vector<Player*>> stacks() const;
    void SetNonSafeHousePosition();
    void lineUpStacks(bool isVertical);

    void showFinished();
    void finishOnline();
    void takePawnsOffBoard();
    void markGone();

    void runTimer(Seconds remaining);
    Task countDown();
    void timeOver();
    Task reduceLife();
    void updateLife(int life, const QString& reason);
    Task waitAndSendRequestForDiceRoll();

    rules::WeightedDice generator_;
    Seconds turnDeadline_{};
    int drawingLayer_ = 0;
    int diceResult = 0;
    bool isPlayed = false;
    bool isPassed = false;
    bool isInPlay_ = false; ///< The item's `active`, while `isFollowingActive_`.
    bool isFollowingActive_ = false;
    bool hasTriedFollowing_ = false;
};
