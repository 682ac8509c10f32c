#include "vxplugins/liveops/more_games/loop_script.hpp"

namespace VXMoreGames {

void LoopScript::moveBy(double distance) {
    if (!m_container)
        return;
    m_container->setX(m_container->x() + distance);
    Reposition();
}

void LoopScript::Reposition() {
    QList<QQuickItem*> items = m_container->childItems();
    const double x = m_container->x();
    const double passed = std::trunc(std::abs(x / _objSize));
    if (!(passed >= 2 && passed < static_cast<double>(items.size() - 2)))
        return;
    const int moved = static_cast<int>(passed) - 1;
    std::ranges::stable_sort(items, {}, &QQuickItem::x);
    std::ranges::rotate(items, x > 0 ? items.end() - moved : items.begin() + moved);
    for (int place = 0; place < items.size(); ++place)
        items[place]->setX(place * _objSize);
    m_container->setX(x - std::copysign(moved * _objSize, x));
}

} // namespace VXMoreGames
