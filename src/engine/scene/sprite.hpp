#pragma once

#include "engine/scene/raster_item.hpp"

#include <QColor>

/// How a picture fills its item: `Fill.Stretch`. Not an enum of `Sprite`, because in a script that name also
/// means a type of Qt Quick.
namespace Fill {
Q_NAMESPACE
QML_ELEMENT
enum Mode { Fit, Stretch, Crop };
Q_ENUM_NS(Mode)
} // namespace Fill

/// Shows a picture of `Sprites`.
class Sprite : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER source_ NOTIFY sourceChanged)
    Q_PROPERTY(QColor colour MEMBER colour_ NOTIFY lookChanged)
    Q_PROPERTY(Fill::Mode fill MEMBER fill_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)

public:
    explicit Sprite(QQuickItem* parent = nullptr);

signals:
    void sourceChanged();
    void lookChanged();

private:
    QImage render(World& world, QSize pixels, qreal density) const override;

    QString source_;
    QColor colour_ = Qt::white;
    Fill::Mode fill_ = Fill::Fit;
    qreal radius_ = 0;
};
