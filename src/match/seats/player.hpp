#pragma once

#include "engine/scene/behaviour.hpp"
#include "match/rules/geometry.hpp"
#include "match/seats/stop_point.hpp"

class PlayersGroup;

enum class PlayerState { OUT, PASS, MOVING, IDLE, STOP };

const char* nameOf(PlayerState state);

/// One pawn. Its item is a point in the board's pawn layer.
class Player : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("match/seats/players_group.hpp")
    Q_PROPERTY(int sortingOrder MEMBER sortingOrder_ NOTIFY sortingOrderChanged)
    SCENE_REF(PlayersGroup, playerGroupScript)
    SCENE_VALUE(int, pawnNumber)
    SCENE_REF(QQuickItem, blinkObj)
    /// All that is drawn of the pawn, and inside it the part that hops.
    SCENE_REF(QQuickItem, picture)
    SCENE_REF(QQuickItem, imgPlayerObj)
    SCENE_REF(QQuickItem, boxCollider)

public:
    rules::PawnId id() const;
    PlayerState playerState() const;
    /// Where the pawn counts as standing: in its yard from the moment that it is captured.
    int effectivePosition() const { return isMoveReverse ? rules::yard : currentPosition; }
    bool isOnBoard() const { return !isOffBoard_; }
    /// Where the rules count the pawn: as `effectivePosition`, and in its yard once it is off the board,
    /// unless it is home.
    int countedPosition() const;
    bool isWalking() const { return isMove || isMoveReverse; }
    /// Where the pawn stands once the move that it walks has ended: the others have heard of the move, so
    /// that is where a report places it.
    int landingPosition() const { return isMove ? moveTarget_ : effectivePosition(); }
    /// Captured, and on its way back to the yard.
    bool isReturning() const { return isMoveReverse; }

    /// While the pawn walks, the position that it is stepping to.
    int currentPosition = rules::yard;

    // Choosing: player_choice.cpp

    void SetInteractable(int dicevalue);
    void Blink(bool isblink);
    /// What the rules say of the seat's last roll; the blink only shows it.
    bool isPlayerMovable() const;
    Q_INVOKABLE void OnClickEvent();
    void CompMove();
    /// Online: reports the bot's move, which is walked when it comes back.
    void autoMoveBot();
    void moveAsOnLinePlayer(int diceValue);

    // Walking and capturing: player_walk.cpp

    /// Ends a walk at once, on the square that the pawn is stepping to.
    void stopPlayerMovement();
    /// Drops a move and all that would follow from it.
    void cancelMove();

    // Standing: player_place.cpp

    /// Stands in a stack's slot, or alone on its square with the default one; drawn at `scale`, all of it on
    /// the board.
    void standAt(rules::Point offset = {}, double scale = rules::normalPawnScale);
    void scaleTo(double scale, Seconds duration);
    void setSortingOrder(int order);
    void BringDownInteractivePawns();
    /// Lays out the pawn and those it stands with, after a walk or a time-out.
    void settleOnSquare();
    /// Takes the pawn off the board for good.
    void AfterConnectionLost();

    // Online reports and corrections: player_online.cpp

    void validatePositions(int pos);

    // A developer's aids, which the game does not call: player_developer.cpp

    /// The square as it would be numbered if the own colour were blue; `noSquare` off the loop.
    int getVisualPosition() const;
    void moveAt(int index) {
        currentPosition = index;
        record();
    }
    /// Walks ten squares.
    void temp();
    /// Orders the pawn among its siblings by how far it has come.
    void SetSiblingNumber();

signals:
    void sortingOrderChanged();

private:
    /// Tells the match where the pawn now counts as standing.
    void record();
    void onStart() override;

    void move(int steps);
    Task walk(int target);
    Task glideTo(QPointF target, Seconds duration, double hopHeight);
    void stopMoving();
    void setState();
    /// The move is over, unless another has begun: the match state says so, and is checked.
    void settle();
    void capture(const std::vector<rules::PawnId>& victims);
    Task goToHell(Seconds delay);
    void playerAtHome();
    void putOn(int position);

    /// Enters or leaves a safe square, as the position asks.
    void updateStopPoint();
    void leaveStopPoint();
    void BringUpInteractivePawns();
    QPointF pointOf(int position) const;

    enum class Report { Move, Position, YardReturn };
    void passDataToServer(Report report);
    void applyServiceCheat();

    StopPoint* stopPoint_ = nullptr;
    int currentDiceValue = 0;
    int ind_num = 0;
    int moveOrigin_ = rules::yard;
    int moveTarget_ = rules::yard;
    int sortingOrder_ = StopPoint::PAWN_START_LAYERORDER;
    bool isMovable = false;     ///< The blink shows; whether the pawn may move is the match state's.
    bool isMove = false;        ///< The walk runs; whether a move is under way is the match state's.
    bool isMoveReverse = false; ///< Captured, and not yet back in the yard.
    bool isInteractivePawnUpOrder = false;
    bool isOffBoard_ = false;
};
