/*
 * Keeps a pawn's picture, drawing order and stop square in step with currentPosition. standAt
 * turns that position into a point and updateStopPoint into membership of a StopPoint, so code
 * that changes the position has to call both. Once a move has ended, settleOnSquare lays out the
 * square again together with the manager and the seat.
 */
#include "app_state/log_handller.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time/tween.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"

void Player::onStart() {
    if (playerGroupScript->manager->board->cornerOf(Colour::Blue) == 0)
        LogHandller::printNormalText("Stays same, user choose color = blue ");
    standAt();
}

QPointF Player::pointOf(int position) const {
    return playerGroupScript->manager->board->pointOf(id(), position);
}

void Player::standAt(rules::Point offset, double scale) {
    // The scale only goes into the choice of the point, and in the yard it counts as 1; the
    // picture's own size is set by scaleTo.
    if (currentPosition == rules::yard)
        scale = 1;
    item()->setPosition(playerGroupScript->manager->board->pointOf(id(), currentPosition, offset, scale));
    // Clears the lift of a hop, which a walk stopped halfway would leave on the image.
    imgPlayerObj->setY(0);
}

void Player::scaleTo(double scale, Seconds duration) {
    constexpr auto scaleTask = "scale";
    // A tween still running would go on writing the old target scale over the new one.
    stopTask(scaleTask);
    if (duration > 0s && world().scenes().isDrawn() && picture->scale() != scale)
        startTask(scaleTask, tweenProperty(picture, "scale", scale, duration));
    else
        picture->setScale(scale);
}

void Player::updateStopPoint() {
    StopPoint* square = playerGroupScript->manager->stopPointAt(id().seat, currentPosition);
    // Staying on the same square, or on none, must not enter it a second time.
    if (square == stopPoint_)
        return;
    leaveStopPoint();
    stopPoint_ = square;
    if (square)
        square->enter(*this);
}

void Player::leaveStopPoint() {
    // The pointer is cleared before the call, so leaving twice does nothing.
    if (StopPoint* square = std::exchange(stopPoint_, nullptr))
        square->leave(*this);
}

void Player::settleOnSquare() {
    GameManager& manager = *playerGroupScript->manager;
    // Queued ahead of the return, so it also runs for a pawn that walks on or is in the yard.
    invoke("Adjust", 300ms, [this] { playerGroupScript->adjustATPosition(); });
    if (isWalking() || currentPosition == rules::yard)
        return;
    if (stopPoint_) {
        manager.MaintainPlayerPos(*stopPoint_);
        invoke("WaitAgainSet", 200ms, [&manager] { manager.AgainSetAllPos(); });
    } else {
        manager.AgainSetAllPos();
        scaleTo(rules::normalPawnScale, 200ms);
    }
}

void Player::AfterConnectionLost() {
    Blink(false);
    putOn(effectivePosition());
    // putOn has entered the square again through updateStopPoint, so leaving has to come after it.
    leaveStopPoint();
    isOffBoard_ = true;
    record();
    setActive(picture, false);
}

void Player::setSortingOrder(int order) {
    // Orders below the pawns' first layer are ignored, and an unchanged order sends no signal.
    if (order >= StopPoint::PAWN_START_LAYERORDER && std::exchange(sortingOrder_, order) != order)
        emit sortingOrderChanged();
}

void Player::BringUpInteractivePawns() {
    // The flag lets the raise be added once, however often this is called, and
    // BringDownInteractivePawns takes the same amount off.
    if (isMovable && !std::exchange(isInteractivePawnUpOrder, true))
        setSortingOrder(sortingOrder_ + StopPoint::HIGHLIGHT_START_LAYERORDER);
}

void Player::BringDownInteractivePawns() {
    if (std::exchange(isInteractivePawnUpOrder, false))
        setSortingOrder(sortingOrder_ - StopPoint::HIGHLIGHT_START_LAYERORDER);
}
