#pragma once

class QQuickItem;

/// Where a `ScrollList` stands: 1 at its top, 0 at its end.
double scrollPosition(const QQuickItem* list);
/// A position beyond either end is that end.
void setScrollPosition(QQuickItem* list, double position);

inline void scrollToTop(QQuickItem* list) {
    setScrollPosition(list, 1);
}
