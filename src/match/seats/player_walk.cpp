/*
 * Walks a pawn square by square and carries the result of the move into the turn. move starts the
 * walk task, which ends in stopMoving; that reports the move, and 100 ms later setState settles
 * captures, another roll and the end of the seat's move. Captured pawns go back through goToHell
 * under the same task name, so stopping walkTask ends either kind of walk. isMove covers the
 * forward walk alone, while playerState asks the manager's match state.
 */
#include "app_state/game_controler.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time/tween.hpp"
#include "match/rules/turn.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_link.hpp"
#include "match/turns/match_log.hpp"

namespace {

constexpr auto walkTask = "walk";
constexpr auto pawnDecision = "takeDicision";

// In board units a second.
constexpr double movingSpeed = 4.2;
constexpr double cheatSpeed = 100;
// The farther a captured pawn has come, the faster it goes back: from 45 at 20 board units a
// second, from 30 at 15, from 12 at 10.
constexpr double reverseMovingSpeed(int position) {
    return position >= 40 ? 20 : position >= 27 ? 15 : 10;
}

Seconds inWholeFixedSteps(Seconds time) {
    // Rounds up by adding just under one step before the whole-number division: if a step were 20
    // ms, 41 ms would become 60 ms and 40 ms would stay.
    return FrameLoop::fixedStep * ((toTicks(time) + FrameLoop::fixedStep - 1us) / FrameLoop::fixedStep);
}

} // namespace

const char* nameOf(PlayerState state) {
    // The names must stand in the order of the enumerators' values; at() throws for a value beyond
    // the list.
    return std::array{"OUT", "PASS", "MOVING", "IDLE", "STOP"}.at(static_cast<std::size_t>(state));
}

PlayerState Player::playerState() const {
    if (playerGroupScript->manager->state().isMoving(id()))
        return PlayerState::MOVING;
    // Asked before isOnBoard, so a pawn that got home still counts as PASS after it has been taken
    // off the board.
    if (currentPosition == rules::home)
        return PlayerState::PASS;
    if (currentPosition == rules::yard || !isOnBoard())
        return PlayerState::OUT;
    return rules::isSafe(currentPosition) ? PlayerState::STOP : PlayerState::IDLE;
}

void Player::move(int steps) {
    PlayersGroup& seat = *playerGroupScript;
    GameManager& manager = *seat.manager;
    // Comes before the checks, so the pawns are deactivated even when the move is refused.
    seat.DeactivateAll();
    LogHandller::printNormalText(
        QString("inter in move dice value = %1current pos = %2").arg(steps).arg(currentPosition));
    // The last square needs an exact roll: two short of home, a 2 is accepted and a 3 refused.
    if (rules::home - currentPosition < steps)
        return LogHandller::printErrorText("steps is > remaining");
    if (playerState() == PlayerState::MOVING)
        return LogHandller::printErrorText("Already Moving");

    manager.link().setPawnWalking(true);
    seat.ToggleFrames(false);
    seat.stopTimer();
    manager.MovingSetGroup();
    // Read before the start of the move is recorded, while the state still tells what kind of
    // square the pawn rests on.
    if (playerState() == PlayerState::IDLE)
        manager.AgainSetAllPos();
    isMove = true;
    manager.recordMoveStart(id());
    // Kept for the report in stopMoving, since currentPosition changes with each step of the walk.
    moveOrigin_ = currentPosition;
    moveTarget_ = manager.CheatTowin ? rules::home : rules::destination(currentPosition, steps);
    startTask(walkTask, walk(moveTarget_));
}

Task Player::walk(int target) {
    GameManager& manager = *playerGroupScript->manager;
    // Fixed before the loop changes the position: a pawn coming out of the yard neither hops nor
    // leaves a step effect.
    const bool isincrease = currentPosition != rules::yard;
    const Seconds pause = FrameLoop::fixedStep * (manager.CheatTowin ? 2 : 5);
    const double speed = manager.CheatTowin ? cheatSpeed : movingSpeed;

    while (currentPosition < target) {
        const QPointF from = pointOf(currentPosition);
        // The position advances before the glide, so a walk broken off between two squares leaves
        // the pawn on the one it was heading for.
        const QPointF to = pointOf(++currentPosition);
        record();
        if (isincrease)
            manager.board->showStepEffect(from, id().seat);
        co_await wait(pause);
        leaveStopPoint();
        manager.playPawnSound(GameControler::playerMoveClip);
        co_await glideTo(to, inWholeFixedSteps(manager.board->travelTime(from, to, speed)),
                         isincrease ? manager.board->cellSize / 3 : 0);
    }
    stopMoving();
}

Task Player::glideTo(QPointF target, Seconds duration, double hopHeight) {
    const auto place = [this, origin = item()->position(), target, hopHeight](double progress) {
        item()->setPosition(origin + (target - origin) * progress);
        // A parabola that is 0 at both ends and reaches hopHeight at half way: progress 0.25 gives
        // 4 * 0.25 * 0.75, three quarters of it. The minus sign lifts the image, as y grows
        // downwards.
        imgPlayerObj->setY(-4 * hopHeight * progress * (1 - progress));
    };
    // Without drawing, the same time still passes, so the match keeps its pace.
    if (world().scenes().isDrawn())
        co_await tween(duration, place, QEasingCurve::Linear);
    else
        co_await wait(duration);
    // Puts the pawn exactly on the target, which the undrawn branch has not touched.
    place(1);
}

void Player::stopPlayerMovement() {
    if (!isMove)
        return;
    // Cuts the walk short but treats it as arrived: the move is reported and settled from the
    // square reached. cancelMove drops it instead.
    stopTask(walkTask);
    stopMoving();
}

void Player::cancelMove() {
    // Asked before recordMoveEnd, while the match state can still have the pawn as moving.
    if (playerState() == PlayerState::MOVING)
        playerGroupScript->manager->link().setPawnWalking(false);
    // Between stopMoving and setState isMove is already false, so the pending decision is dropped
    // ahead of the test below; otherwise it would settle a cancelled move.
    cancelInvoke(pawnDecision);
    playerGroupScript->manager->recordMoveEnd(id());
    if (!std::exchange(isMove, false))
        return;
    stopTask(walkTask);
    standAt();
    updateStopPoint();
}

void Player::stopMoving() {
    GameManager& manager = *playerGroupScript->manager;
    isMove = false;
    standAt();
    updateStopPoint();
    MatchEvents::instance().moved(id(), moveOrigin_, currentPosition);
    playerGroupScript->setPlayerPlayed(true);
    // The manager's record of the move stays open for these 100 ms, until settle closes it.
    invoke(pawnDecision, 100ms, [this] { setState(); });

    if (currentPosition == rules::home)
        manager.playPawnSound(GameControler::playerAtHome);
    else if (stopPoint_ && currentPosition != rules::start)
        manager.playPawnSound(GameControler::playerAtStopClip);
    settleOnSquare();
    passDataToServer(Report::Position);
}

void Player::setState() {
    PlayersGroup& seat = *playerGroupScript;
    // Collected before anything below can send a pawn back or pass the turn.
    const auto victims = rules::victimsAt(seat.manager->positions(), seat.colour(), currentPosition);
    LogHandller::printNormalText(
        QString("setState 2  -- Other Player = %1  Stop point = %2 State =  %3")
            .arg(logged(!victims.empty()), logged(stopPoint_ != nullptr), nameOf(playerState())));
    seat.manager->link().setPawnWalking(false);
    const bool reachedHome = currentPosition == rules::home;
    const rules::MoveOutcome outcome{.captured = !victims.empty(),
                                     .reachedHome = reachedHome,
                                     .finishedSeat = reachedHome && seat.IsAllPlayerPass()};
    // A finished seat takes neither a capture nor another roll from this move, and
    // OnFinishPlayerMove is not called for it.
    if (outcome.finishedSeat) {
        seat.Finish();
        return settle();
    }

    if (outcome.captured)
        capture(victims);
    if (rules::rollsAgain(outcome))
        seat.manager->getAgainChance();
    seat.OnFinishPlayerMove();
    settle();
}

void Player::settle() {
    GameManager& manager = *playerGroupScript->manager;
    // What the move earned is decided; unless a new move has begun meanwhile, this one is over.
    if (!isMove)
        manager.recordMoveEnd(id());
    manager.checkState("a move");
}

void Player::capture(const std::vector<rules::PawnId>& victims) {
    GameManager& manager = *playerGroupScript->manager;
    LogHandller::printNormalText("Enter in Go to Hell");
    if (manager.isOnline())
        manager.startWaitingForPlayerOutAnimation();
    Seconds delay{};
    for (const rules::PawnId id : victims) {
        Player& victim = *manager.seat(id.seat).playerScript[id.index];
        victim.isMoveReverse = true;
        // Recorded with the flag up and before the walk back starts, so the match state does not
        // wait for the animation.
        victim.record();
        // The delay grows with each victim, so they set off one after another: at 100 ms, 200 ms
        // and so on.
        victim.startTask(walkTask, victim.goToHell(delay += 100ms));
        MatchEvents::instance().captured(id);
    }
}

Task Player::goToHell(Seconds delay) {
    GameManager& manager = *playerGroupScript->manager;
    co_await wait(delay);
    LogHandller::printNormalText("Player Out " + item()->objectName());
    LogHandller::printNormalText("Enter home");
    manager.isIgnoreOnceValueUpdatation = true;
    manager.playPawnSound(GameControler::playerdie);
    scaleTo(rules::normalPawnScale, 0s);

    // Chosen once from the square of the capture; the pawn does not slow down as it nears the
    // yard.
    const double speed = reverseMovingSpeed(currentPosition);
    // currentPosition keeps its old value during this walk, and putOn sets it to the yard at the
    // end.
    for (int position = currentPosition; position > rules::yard; --position) {
        const QPointF to = pointOf(position - 1);
        co_await glideTo(to, manager.board->travelTime(pointOf(position), to, speed), 0);
    }
    playerAtHome();
}

int Player::countedPosition() const {
    // A pawn off the board counts as in the yard, unless it had got home.
    return isOnBoard() || currentPosition == rules::home ? effectivePosition() : rules::yard;
}

void Player::record() {
    playerGroupScript->manager->recordPawn(id(), countedPosition());
}

void Player::playerAtHome() {
    // The pawn ends on rules::yard here, not on rules::home.
    putOn(rules::yard);
    passDataToServer(Report::YardReturn);
}

void Player::putOn(int position) {
    // Has to come before the new position is set, since it may stand the pawn on its current
    // square.
    cancelMove();
    // cancelMove stops the task only when isMove is set, which a walk back to the yard does not
    // do.
    stopTask(walkTask);
    isMoveReverse = false;
    currentPosition = position;
    record();
    standAt();
    updateStopPoint();
    scaleTo(position == rules::yard ? 1 : rules::normalPawnScale, 0s);
}
