/*
 * Moves the strip by writing its x, with a single named task doing whatever takes several frames.
 * A finished drag goes from endDrag() to release(), by way of coast() after a fling; release()
 * picks a card, and centreTarget() glides to it and tells the listeners if it is a new one.
 * Setup() has to come first, because ranges and wrapping rest on the cards it collects.
 */
#include "vxplugins/liveops/more_games/snap_controller.hpp"

#include <cmath>

namespace VXMoreGames {

namespace {

constexpr double glideTolerance = 5;
constexpr double leastFlingSpeed = 5;
constexpr double speedLeftAfterASecond = 0.135;

} // namespace

void SnapController::Setup() {
    m_gobArr.clear();
    // A repeater lies among the cards that it has made, and has no switch.
    for (QQuickItem* child : m_panel->childItems())
        if (child->property("active").toBool())
            m_gobArr.append(child);
}

void SnapController::ForceOnDrag() {
    setCurrentSelectedIndex(1);
    m_preObjNum = m_minObjNum;
}

void SnapController::announceTarget() {
    m_preObjNum = m_minObjNum;
    OnCenterScelect(m_gobArr.value(m_minObjNum));
    OnCenterIndex(m_minObjNum);
}

// In a window 1000 wide with a pitch of 300, card 0 rests at 500 - 150 = 350 and card 1 at 50.
double SnapController::restingX(int index) const {
    return std::trunc(m_viewPort->width() / 2) - (index + 0.5) * cardPitch;
}

// Inverts restingX(): in that example x = -80 gives 430 / 300 = 1.43, so card 1. Callers rule out
// an empty strip, for which the clamp's bounds would cross.
int SnapController::nearestCard() const {
    return static_cast<int>(
        std::clamp(std::round((restingX(0) - m_panel->x()) / cardPitch), 0.0, cardCount() - 1.0));
}

void SnapController::scrollToIndex(int index) {
    if (cardCount() == 0)
        return;
    stopTask(motionTask);
    setCurrentSelectedIndex(index);
    m_panel->setX(restingX(m_minObjNum));
    announceTarget();
}

void SnapController::beginDrag() {
    stopTask(motionTask);
    velocity_ = 0;
    lastDragTime_ = world().clock().now();
}

void SnapController::dragBy(double distance) {
    const Ticks now = world().clock().now();
    // Moves that come closer together than a frame count as a frame apart, so the division stays
    // bounded.
    const Seconds elapsed = std::max(now - std::exchange(lastDragTime_, now), FrameLoop::frameInterval);
    // Smoothed, so that a tremor as the finger lifts does not turn the swipe round.
    velocity_ = std::lerp(velocity_, distance / elapsed.count(), 0.4);
    m_panel->setX(m_panel->x() + distance);
}

void SnapController::endDrag() {
    if (m_findMin && std::abs(velocity_) >= leastFlingSpeed)
        startMotion(coast());
    else
        release(velocity_ > 0, true);
}

// The first value of change lets one frame run. At 1/60 s a frame the speed drops about 3.3 %, so
// a DiffX of 2 ends the coasting near 61 units a second.
Task SnapController::coast() {
    for (double change = DiffX; change >= DiffX;) {
        co_await nextFrame();
        constexpr Seconds elapsed = FrameLoop::frameInterval;
        const double slowed = velocity_ * std::pow(speedLeftAfterASecond, elapsed.count());
        change = std::abs(std::exchange(velocity_, slowed) - slowed);
        m_panel->setX(m_panel->x() + velocity_ * elapsed.count());
    }
    release(velocity_ > 0, true);
}

void SnapController::release(bool moveLeft, bool stopsAtEnds) {
    if (cardCount() == 0)
        return;
    // A strip that moves right brings in the previous card. With 5 cards, wrapping left from 0
    // gives (-1 + 5) % 5 = 4.
    const int neighbour = m_minObjNum + (moveLeft ? -1 : 1);
    m_minObjNum = m_findMin     ? nearestCard()
                  : stopsAtEnds ? std::clamp(neighbour, 0, cardCount() - 1)
                                : (neighbour + cardCount()) % cardCount();

    const double MAX_POSX = m_viewPort->width() - m_OffSetX;
    const double MIN_POSX = m_OffSetX - cardCount() * cardPitch;
    if (const double x = m_panel->x(); x > MAX_POSX || x < MIN_POSX) {
        m_minObjNum = x > MAX_POSX ? 0 : cardCount() - 1;
        m_panel->setX(x > MAX_POSX ? MAX_POSX : MIN_POSX);
    }
    centreTarget();
}

void SnapController::centreTarget() {
    velocity_ = 0;
    startMotion(LerpToObj(restingX(m_minObjNum)));
    if (m_preObjNum != m_minObjNum)
        announceTarget();
}

void SnapController::startMotion(Task motion) {
    stopTask(motionTask);
    startTask(motionTask, std::move(motion));
}

// Ends within the tolerance, not on the goal: from 0 to 100 with a share of 0.5 it sets 50, 75,
// 87.5, 93.75 and 96.875. The share must be above 0 for a distant goal to be reached.
Task SnapController::LerpToObj(double goal) {
    const auto nextX = [&] { return std::lerp(m_panel->x(), goal, std::clamp(m_lerp, 0.0, 1.0)); };
    for (double m_moveTo = nextX(); std::abs(goal - m_moveTo) > glideTolerance;) {
        m_moveTo = nextX();
        m_panel->setX(m_moveTo);
        co_await nextFrame();
    }
}

void SnapController::SnapToHorzontail(int index, bool isFirstTime) {
    constexpr double step = 200;
    if (index < 0 || index >= cardCount())
        return;
    const double goal = restingX(index);
    // From x = 350 with a goal of -850 the strip starts at -650, one step short on the side it
    // came from.
    if (isFirstTime)
        m_panel->setX(goal - std::copysign(step, goal - m_panel->x()));
    startMotion(travel(goal, step));
}

void SnapController::SnapToHorzontailInTime(int index, Seconds time) {
    const double frames = std::max(time / FrameLoop::frameInterval, 1.0);
    if (index >= 0 && index < cardCount())
        startMotion(travel(restingX(index), std::abs(restingX(index) - m_panel->x()) / frames));
}

Task SnapController::travel(double goal, double step) {
    co_await nextFrame();
    while (std::abs(goal - m_panel->x()) > step) {
        m_panel->setX(m_panel->x() + std::copysign(step, goal - m_panel->x()));
        co_await nextFrame();
    }
    m_panel->setX(goal);
    m_minObjNum = nearestCard();
    centreTarget();
}

} // namespace VXMoreGames
