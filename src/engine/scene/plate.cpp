/*
 * Paints a filled, rounded and perhaps bordered box into the image that RasterItem shows, and asks
 * for a new one whenever its colour, radius, border or gradient changes.
 */
#include "engine/scene/plate.hpp"

#include <QPainter>
#include <QQmlListReference>

Plate::Plate(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &Plate::colorChanged, this, &Plate::update);
    connect(this, &Plate::radiusChanged, this, &Plate::update);
}

PlateBorder* Plate::border() {
    // Made on first access, so a plate whose border is never read has none; being its child, it
    // goes with the plate.
    if (!border_) {
        border_ = new PlateBorder(this);
        connect(border_, &PlateBorder::changed, this, &Plate::update);
    }
    return border_;
}

void Plate::setGradient(QObject* gradient) {
    if (gradient_)
        gradient_->disconnect(this);
    gradient_ = gradient;
    // By name, because Qt does not publish the class.
    if (gradient_)
        connect(gradient_, SIGNAL(updated()), this, SLOT(update()));
    update();
}

QBrush Plate::fill() const {
    if (!gradient_)
        return color_;
    const bool isHorizontal = gradient_->property("orientation").toInt() == Qt::Horizontal;
    QLinearGradient shades({}, isHorizontal ? QPointF(1, 0) : QPointF(0, 1));
    // Makes 0 to 1 span the painted shape, so the gradient fits at any size.
    shades.setCoordinateMode(QGradient::ObjectMode);
    const QQmlListReference stops(gradient_, "stops");
    for (qsizetype index = 0; index < stops.count(); ++index)
        shades.setColorAt(stops.at(index)->property("position").toReal(),
                          stops.at(index)->property("color").value<QColor>());
    return shades;
}

QImage Plate::render(World&, QSize pixels, qreal density) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal edge = border_ ? border_->width * density : 0;
    // A stroke lies half on each side of its path, so the path moves in by half the edge: width 2
    // at density 2 gives edge 4 and inset 2, and a radius of 10 becomes 18, which puts the outer
    // corner at 20.
    const QRectF box = QRectF(image.rect()).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    const qreal radius = std::min({radius_ * density - edge / 2, box.width() / 2, box.height() / 2});
    painter.setPen(edge > 0 ? QPen(border_->color, edge, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                            : QPen(Qt::NoPen));
    painter.setBrush(fill());
    painter.drawRoundedRect(box, radius, radius);
    return image;
}
