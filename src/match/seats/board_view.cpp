/*
 * Turns seats and board positions into the corners, colours and pixels that this player sees.
 */
#include "match/seats/board_view.hpp"

#include "engine/scene/scenes.hpp"

#include <QLineF>

void BoardView::turnTo(Colour seat, Colour shownAs) {
    lowerLeft_ = seat;
    // The steps from `seat` to `shownAs`; `shownColour` adds them to any seat, so all colours
    // shift alike.
    colourShift_ = rules::cornerOf(shownAs, seat);
    emit turned();
}

QPointF BoardView::pointOf(rules::PawnId pawn, int position) const {
    return pointOf(pawn, position, {}, position == rules::yard ? 1 : rules::normalPawnScale);
}

QPointF BoardView::pointOf(rules::PawnId pawn, int position, rules::Point offset, double scale) const {
    const rules::Point square = rules::pointOf(cornerOf(pawn.seat), position, pawn.index);
    return toPixels(rules::keptOnBoard({square.x + offset.x, square.y + offset.y}, scale));
}

Seconds BoardView::travelTime(QPointF from, QPointF to, double speed) const {
    // Pixels become cells, then board units, then seconds, so a walk takes equally long at any
    // cell size.
    return Seconds(QLineF(from, to).length() / cellSize * rules::unitsPerCell / speed);
}

void BoardView::showStepEffect(QPointF point, Colour seat) {
    constexpr Seconds lifetime = 500ms;
    if (!world().scenes().isDrawn())
        return;
    // The pointer clears itself if the effect is destroyed before its time is up.
    const QPointer effect = world().scenes().instantiate(
        stepEffect, effectLayer, {{"x", point.x()}, {"y", point.y()}, {"colour", nameOf(shownColour(seat))}});
    invoke({}, lifetime, [effect] { destroyItem(effect); });
}
