/*
 * Draws a line through the item's children while it is selected, and repaints when its colour or
 * selection changes.
 */
#include "dev/scripts/show_line.hpp"

ShowLine::ShowLine(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &ShowLine::lookChanged, this, [this] { update(); });
}

void ShowLine::paint(QPainter* painter) {
    // White and cyan are drawn in black.
    constexpr std::array inks{Qt::red, Qt::green, Qt::blue, Qt::black, Qt::black, Qt::black, Qt::yellow};
    if (!isSelected_)
        return;
    // A child's position is its top left corner in this item's own coordinates, so it needs no
    // mapping.
    QPolygonF path;
    for (const QQuickItem* child : childItems())
        path.append(child->position());
    painter->setPen(QPen(QColor(inks.at(color1)), 3));
    painter->drawPolyline(path);
}
