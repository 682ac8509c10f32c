#pragma once

#include <QPainter>
#include <QQuickPaintedItem>

/// While it is selected, joins its children in their order: an aid for laying out a path of waypoints.
class ShowLine : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Colors1 color1 MEMBER color1 NOTIFY lookChanged)
    Q_PROPERTY(bool selected MEMBER isSelected_ NOTIFY lookChanged)

public:
    enum Colors1 { RED, GREEN, BLUE, BLACK, WHITE, CYAN, YELLOW };
    Q_ENUM(Colors1)

    explicit ShowLine(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

private:
    void paint(QPainter* painter) override;

    Colors1 color1 = RED;
    bool isSelected_ = false;
};
