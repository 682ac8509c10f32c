#pragma once

#include "engine/scene/behaviour.hpp"
#include "match/rules/geometry.hpp"

/// The board as this player sees it: who sits at the lower left, and where things are in the pawns' layer.
class BoardView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lowerLeftSeat READ lowerLeftSeat NOTIFY turned)
    Q_PROPERTY(int colourShift MEMBER colourShift_ NOTIFY turned)
    SCENE_VALUE(double, cellSize)
    /// Whether a seat's pawns on one ordinary square spread over it, or line up in a file.
    SCENE_VALUE(bool, spreadsStacks)
    SCENE_REF(QQuickItem, effectLayer)
    SCENE_REF(QQmlComponent, stepEffect)

public:
    /// Puts `seat` at the lower left, painted as `shownAs`; the other colours follow it round.
    void turnTo(Colour seat, Colour shownAs);
    Colour shownColour(Colour seat) const { return seat + colourShift_; }
    int cornerOf(Colour seat) const { return rules::cornerOf(seat, lowerLeft_); }

    /// Where the pawn stands on that square, at its usual size there.
    QPointF pointOf(rules::PawnId pawn, int position) const;
    /// Where the pawn stands at an offset from that square, drawn at `scale`; always within the board.
    QPointF pointOf(rules::PawnId pawn, int position, rules::Point offset, double scale) const;
    QPointF toPixels(rules::Point point) const { return QPointF(point.x, point.y) * cellSize; }
    /// How long a pawn takes between two points, at a speed in board units a second.
    Seconds travelTime(QPointF from, QPointF to, double speed) const;
    void showStepEffect(QPointF point, Colour seat);

signals:
    void turned();

private:
    int lowerLeftSeat() const { return indexOf(lowerLeft_); }

    Colour lowerLeft_ = Colour::Blue;
    int colourShift_ = 0;
};
