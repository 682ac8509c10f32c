#include "engine/scene/reach.hpp"

#include "engine/world.hpp"

#include <QVarLengthArray>

/// A `World`'s modal areas, so that asking about one item need not walk the whole scene.
class ModalAreas : public QObject {
public:
    std::vector<const ModalArea*> all;
};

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

template <class Item>
Item* topOf(Item* item) {
    while (item->parentItem())
        item = item->parentItem();
    return item;
}

/// Whether `collect` comes to the item: it and all above it show and are enabled.
bool isCollected(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (!item->isVisible() || !item->isEnabled())
            return false;
    return true;
}

using Path = QVarLengthArray<const QQuickItem*, 32>;

/// From the top down to the item.
Path pathTo(const QQuickItem* item) {
    Path path;
    for (; item; item = item->parentItem())
        path.append(item);
    std::reverse(path.begin(), path.end());
    return path;
}

/// Whether `collect` comes to `later` after `earlier`, in one tree: an item before its children, and children
/// by z, in their own order where z is the same.
bool comesAfter(const QQuickItem* later, const QQuickItem* earlier) {
    const Path to = pathTo(later);
    const Path from = pathTo(earlier);
    qsizetype depth = 0;
    while (depth < to.size() && depth < from.size() && to[depth] == from[depth])
        ++depth;
    if (depth == from.size())
        return to.size() > from.size(); // below `earlier`
    if (depth == to.size() || depth == 0)
        return false; // above `earlier`, or in another tree
    const qreal laterZ = to[depth]->z();
    const qreal earlierZ = from[depth]->z();
    if (laterZ != earlierZ)
        return earlierZ < laterZ;
    const QList<QQuickItem*> siblings = to[depth - 1]->childItems();
    return siblings.indexOf(to[depth]) > siblings.indexOf(from[depth]);
}

} // namespace

ModalArea::ModalArea(QQuickItem* parent) : QQuickItem(parent), areas_(&World::current().local<ModalAreas>()) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    areas_->all.push_back(this);
}

ModalArea::~ModalArea() {
    if (areas_)
        std::erase(areas_->all, this);
}

QList<QQuickItem*> Reach::items(QQuickItem* root) {
    QList<QQuickItem*> reached;
    collect(root, reached);
    return reached;
}

// What `items(topOf(item)).contains(item)` says, from the item's own line of parents: it is collected, and no
// modal area is collected after it.
bool Reach::includes(QQuickItem* item) const {
    if (!item || !isCollected(item))
        return false;
    const QQuickItem* top = topOf<const QQuickItem>(item);
    for (const ModalArea* area : World::current().local<ModalAreas>().all)
        if (area != item && topOf<const QQuickItem>(area) == top && isCollected(area) &&
            comesAfter(area, item))
            return false;
    return true;
}

void Reach::redirectFocus(QQuickItem* item, bool forward) const {
    QList<QQuickItem*> controls = items(topOf(item));
    controls.removeIf([](const QQuickItem* control) { return !control->activeFocusOnTab(); });
    if (controls.isEmpty())
        item->setFocus(false);
    else if (!controls.contains(item))
        (forward ? controls.first() : controls.last())->forceActiveFocus(Qt::TabFocusReason);
}
