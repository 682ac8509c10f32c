#pragma once

#include <QPointer>
#include <QQuickItem>

namespace VXMoreGames {

/// Makes a row of equally wide items seem endless: as the row is moved, items pass from one end to the other.
class LoopScript {
public:
    LoopScript(QQuickItem* container, int objSize) : m_container(container), _objSize(objSize) {}

    /// Moves the row, as a drag or a fling does.
    void moveBy(double distance);

private:
    void Reposition();

    QPointer<QQuickItem> m_container;
    int _objSize;
};

} // namespace VXMoreGames
