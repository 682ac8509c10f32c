#include "engine/scene/reach.hpp"

namespace {

void collect(QQuickItem* item, QList<QQuickItem*>& reached) {
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (qobject_cast<ModalArea*>(item))
        reached.clear();
    reached.append(item);
    QList<QQuickItem*> children = item->childItems();
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        collect(child, reached);
}

QQuickItem* topOf(QQuickItem* item) {
    while (item->parentItem())
        item = item->parentItem();
    return item;
}

} // namespace

ModalArea::ModalArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
}

QList<QQuickItem*> Reach::items(QQuickItem* root) {
    QList<QQuickItem*> reached;
    collect(root, reached);
    return reached;
}

bool Reach::includes(QQuickItem* item) const {
    return items(topOf(item)).contains(item);
}

void Reach::redirectFocus(QQuickItem* item, bool forward) const {
    QList<QQuickItem*> controls = items(topOf(item));
    controls.removeIf([](const QQuickItem* control) { return !control->activeFocusOnTab(); });
    if (controls.isEmpty())
        item->setFocus(false);
    else if (!controls.contains(item))
        (forward ? controls.first() : controls.last())->forceActiveFocus(Qt::TabFocusReason);
}
