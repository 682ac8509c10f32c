/*
 * Converts between a list's contentY and its position, measured against the height that does not
 * fit.
 */
#include "app/menu/scroll_position.hpp"

#include "engine/scene/items.hpp"

namespace {

double hiddenHeight(const QQuickItem* list) {
    return std::max(0.0, itemProperty(list, "contentHeight").toDouble() - list->height());
}

} // namespace

double scrollPosition(const QQuickItem* list) {
    const double hidden = hiddenHeight(list);
    // With 400 hidden and contentY at 100 the position is 0.75; a list that fits entirely counts
    // as at its top, avoiding a division by zero.
    return hidden > 0 ? 1 - itemProperty(list, "contentY").toDouble() / hidden : 1;
}

void setScrollPosition(QQuickItem* list, double position) {
    setItemProperty(list, "contentY", (1 - std::clamp(position, 0.0, 1.0)) * hiddenHeight(list));
}
