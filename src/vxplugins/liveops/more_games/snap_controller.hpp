#pragma once

#include "engine/scene/behaviour.hpp"

namespace VXMoreGames {

/// Moves a strip of equally wide cards behind a window, so that one card comes to rest in the middle.
class SnapController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, m_panel)
    SCENE_REF(QQuickItem, m_viewPort)
    SCENE_VALUE(double, cardPitch)
    /// A release with less than this of the strip left in the window goes to the card at that end.
    SCENE_VALUE(double, m_OffSetX)
    /// The share of the remaining way that a glide covers in a frame.
    SCENE_VALUE(double, m_lerp)
    /// Whether a release coasts and then takes the nearest card, or moves exactly one.
    SCENE_VALUE(bool, m_findMin)

public:
    void Setup(int cardCount) { cardCount_ = cardCount; }
    int CurrentSelectedIndex() const { return m_minObjNum; }
    /// An index beyond the cards means the first.
    void setCurrentSelectedIndex(int index) { m_minObjNum = index >= 0 && index < cardCount_ ? index : 0; }
    bool bIsSnapOver() const { return !isTaskRunning(motionTask); }

    /// Jumps to the card.
    void scrollToIndex(int index);
    /// Glides to the neighbouring card, wrapping around at the ends.
    void ScrollToNext(bool moveLeft) { release(moveLeft, false); }
    /// These two travel to the card at an even pace: 200 units a frame, or in the given time.
    void SnapToHorzontail(int index);
    void SnapToHorzontailInTime(int index, Seconds time);

    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void dragBy(double distance);
    Q_INVOKABLE void endDrag();

    Event<int> OnCenterIndex;

private:
    static constexpr auto motionTask = "motion";

    double restingX(int index) const;
    int nearestCard() const;
    void release(bool moveLeft, bool stopsAtEnds);
    void centreTarget();
    void startMotion(Task motion);
    Task LerpToObj(double goal);
    Task coast();
    Task travel(double goal, double step);

    int cardCount_ = 0;
    int m_minObjNum = 0;
    std::optional<int> m_preObjNum;
    double velocity_ = 0; ///< Units a second, positive to the right.
    Ticks lastDragTime_{};
};

} // namespace VXMoreGames
