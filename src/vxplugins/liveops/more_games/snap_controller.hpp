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
    /// A fling has settled when its speed changes by less than this in a frame.
    Q_PROPERTY(double diffX MEMBER DiffX)

public:
    /// Takes the strip's active children for its cards.
    void Setup();
    /// Null without cards.
    QQuickItem* FirstObj() const { return m_gobArr.value(0); }
    QQuickItem* LasttObj() const { return m_gobArr.value(cardCount() - 1); }
    int CurrentSelectedIndex() const { return m_minObjNum; }
    /// An index beyond the cards means the first.
    void setCurrentSelectedIndex(int index) { m_minObjNum = index >= 0 && index < cardCount() ? index : 0; }
    bool bIsSnapOver() const { return !isTaskRunning(motionTask); }

    /// Jumps to the card.
    void scrollToIndex(int index);
    /// Glides to the neighbouring card, wrapping around at the ends.
    void ScrollToNext(bool moveLeft) { release(moveLeft, false); }
    /// Takes the second card for the centred one, without moving or telling anybody.
    void ForceOnDrag();
    /// These two travel to the card at an even pace: 200 units a frame, or in the given time. A first time
    /// makes only the last step.
    void SnapToHorzontail(int index, bool isFirstTime);
    void SnapToHorzontailInTime(int index, Seconds time);

    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void dragBy(double distance);
    Q_INVOKABLE void endDrag();

    Event<QQuickItem*> OnCenterScelect;
    Event<int> OnCenterIndex;

private:
    static constexpr auto motionTask = "motion";

    int cardCount() const { return static_cast<int>(m_gobArr.size()); }
    double restingX(int index) const;
    int nearestCard() const;
    void release(bool moveLeft, bool stopsAtEnds);
    void centreTarget();
    void announceTarget();
    void startMotion(Task motion);
    Task LerpToObj(double goal);
    Task coast();
    Task travel(double goal, double step);

    double DiffX = 2;
    QList<QPointer<QQuickItem>> m_gobArr;
    int m_minObjNum = 0;
    std::optional<int> m_preObjNum;
    double velocity_ = 0; ///< Units a second, positive to the right.
    Ticks lastDragTime_{};
};

} // namespace VXMoreGames
