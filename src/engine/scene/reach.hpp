#pragma once

#include <QPointer>
#include <QQuickItem>

class ModalAreas;

/// Keeps the pointer and the keyboard from everything that is drawn before it.
class ModalArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ModalArea(QQuickItem* parent = nullptr);
    ~ModalArea() override;

private:
    QPointer<ModalAreas> areas_; ///< The current `World`'s, where this one is listed.

    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    void hoverEnterEvent(QHoverEvent* event) override { event->accept(); }
    void hoverMoveEvent(QHoverEvent* event) override { event->accept(); }
};

/// Which items a player could get at.
class Reach : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The items below `root` that show, are enabled and lie under no `ModalArea`, back to front.
    static QList<QQuickItem*> items(QQuickItem* root);

    Q_INVOKABLE bool includes(QQuickItem* item) const;
    /// Passes the keyboard focus on from a covered control to the nearest one in reach.
    Q_INVOKABLE void redirectFocus(QQuickItem* item, bool forward) const;
};
