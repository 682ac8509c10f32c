#pragma once

#include <QPointer>
#include <QQuickItem>

namespace VXMoreGames {

/// Makes a row of equally wide items seem endless: as a scroll view moves the row, items pass from one end to
/// the other.
class LoopScript {
public:
    LoopScript(QQuickItem* container, int objSize) : m_container(container), _objSize(objSize) {}

    /// Takes the container's `spacing` and its first item's width for the step from item to item.
    void SetObjeItemSize(const QQuickItem* container);

    // The scroll view's events, each after it has placed the row.
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    void OnValueChanged();

private:
    void Reposition();

    QPointer<QQuickItem> m_container;
    int _objSize;
    bool m_isDrag = false;
    /// During a drag the view places the row from where the drag began, and knows nothing of the loop's
    /// shifts.
    double ContentPrePos = 0; ///< Where the view last put the row.
    double contentPos = 0;    ///< Where it belongs.
};

} // namespace VXMoreGames
