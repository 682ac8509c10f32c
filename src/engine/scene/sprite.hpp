#pragma once

#include "engine/scene/raster_item.hpp"

#include <QColor>

/// Shows a picture of `Sprites`.
class Sprite : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER source_ NOTIFY sourceChanged)
    Q_PROPERTY(QColor colour MEMBER colour_ NOTIFY lookChanged)
    Q_PROPERTY(Fill fill MEMBER fill_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)

public:
    enum Fill { Fit, Stretch, Crop };
    Q_ENUM(Fill)

    explicit Sprite(QQuickItem* parent = nullptr);

signals:
    void sourceChanged();
    void lookChanged();

private:
    QImage render(World& world, QSize pixels, qreal density) const override;

    QString source_;
    QColor colour_ = Qt::white;
    Fill fill_ = Fit;
    qreal radius_ = 0;
};
