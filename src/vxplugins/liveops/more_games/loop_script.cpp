/*
 * Makes a finite row look endless by moving items from one end to the other and shifting the row
 * back by the same distance.
 */
#include "vxplugins/liveops/more_games/loop_script.hpp"

#include <cmath>

namespace VXMoreGames {

void LoopScript::SetObjeItemSize(const QQuickItem* container) {
    if (const QQuickItem* first = container->childItems().value(0))
        _objSize =
            static_cast<int>(container->property("spacing").toDouble()) + static_cast<int>(first->width());
}

void LoopScript::OnBeginDrag() {
    if (m_container)
        contentPos = ContentPrePos = m_container->x();
}

void LoopScript::OnDrag() {
    if (!m_container)
        return;
    m_isDrag = true;
    const double x = m_container->x();
    // Adds only how far the view moved the row since the last event, so the shifts made by
    // Reposition survive the drag.
    contentPos += x - std::exchange(ContentPrePos, x);
    m_container->setX(contentPos);
    Reposition();
}

void LoopScript::OnEndDrag() {
    m_isDrag = false;
    OnValueChanged();
}

void LoopScript::OnValueChanged() {
    if (m_container && !m_isDrag)
        Reposition();
}

void LoopScript::Reposition() {
    QList<QQuickItem*> items = m_container->childItems();
    const double x = m_container->x();
    const double passed = std::trunc(std::abs(x / _objSize));
    // Before the items have a size, the count is not a number.
    if (std::isnan(passed) || passed < 2 || passed >= static_cast<double>(items.size() - 2))
        return;
    // Takes one item fewer than has passed. With a step of 185, five items and x at -400, two have
    // passed and one moves to the end; the row then goes to -400 + 185 = -215.
    const int moved = static_cast<int>(passed) - 1;
    // Repositioning changes only x, not the order of the children, so the order on screen has to
    // be found anew.
    std::ranges::stable_sort(items, {}, &QQuickItem::x);
    std::ranges::rotate(items, x > 0 ? items.end() - moved : items.begin() + moved);
    for (int place = 0; place < items.size(); ++place)
        items[place]->setX(place * _objSize);
    contentPos = x - std::copysign(moved * _objSize, x);
    m_container->setX(contentPos);
}

} // namespace VXMoreGames
