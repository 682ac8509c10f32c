#pragma once

#include "engine/scene/raster_item.hpp"

#include <QBrush>
#include <QPointer>

class PlateBorder : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width MEMBER width NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)

public:
    using QObject::QObject;

    qreal width = 0;
    QColor color = Qt::black;

signals:
    void changed();
};

/// A `Rectangle` for rounded corners. The software renderer draws those of the real one jagged under a
/// gradient, and blurred and with seams when the stage is scaled.
class Plate : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(PlateBorder* border READ border CONSTANT)
    /// A `Gradient`, in place of the colour.
    Q_PROPERTY(QObject* gradient READ gradient WRITE setGradient)

public:
    explicit Plate(QQuickItem* parent = nullptr);

    PlateBorder* border();
    QObject* gradient() const { return gradient_; }
    void setGradient(QObject* gradient);

signals:
    void colorChanged();
    void radiusChanged();

private:
    QImage render(World& world, QSize pixels, qreal density) const override;
    QBrush fill() const;

    QColor color_ = Qt::white;
    qreal radius_ = 0;
    PlateBorder* border_ = nullptr;
    QPointer<QObject> gradient_;
};
