#pragma once

#include "dev/physics_die/die_geometry.hpp"

#include <QQuickPaintedItem>

/// Draws the die in its tray, lit and in perspective, with nothing but polygons.
class DieView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DieView(QQuickItem* parent = nullptr);

    void setPose(const die::Pose& pose);
    QColor material() const { return material_; }
    void setMaterial(const QColor& colour);

private:
    void paint(QPainter* painter) override;

    die::Pose pose_;
    QColor material_ = Qt::white;
};
