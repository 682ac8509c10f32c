/*
 * Paints the tray, the die's shadow and the die from back to front. A new pose or colour is stored
 * and requests a repaint; `paint` then builds the polygons afresh and sends them through a
 * `Camera`, which projects them and, for the solid parts, drops those facing away and shades the
 * rest.
 */
#include "dev/physics_die/die_view.hpp"

#include "dev/physics_die/die_mesh.hpp"

#include <QMatrix4x4>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QVector3D up{0, 1, 0};
constexpr QVector3D eye = die::trayCentre + QVector3D(0, 66, 62);
/// Towards the lamp; of length 1.
constexpr QVector3D lamp{-0.48F, 0.8F, 0.36F};
constexpr QRgb woodColour = 0xc07f45;
constexpr QRgb pipColour = 0x2a2160;
constexpr QRgb acePipColour = 0xf03e4d;

/// Paints shapes of the world as the eye sees them. There is no depth test: the later covers the earlier.
class Camera {
public:
    Camera(QPainter& painter, QSizeF size) : painter_(painter) {
        const auto width = static_cast<float>(size.width());
        const auto height = static_cast<float>(size.height());
        // The calls act on a point from the last to the first: it is seen from the eye, projected
        // to -1..1, then scaled to pixels. The height is negated because y grows downwards on the
        // screen; at 800 x 600 the projected point (1, 1) lands at (800, 0).
        toScreen_.translate(width / 2, height / 2);
        toScreen_.scale(width / 2, -height / 2);
        toScreen_.perspective(40, width / height, 1, 500);
        toScreen_.lookAt(eye, die::trayCentre + up * 3, up);
    }

    QPointF project(const QVector3D& point) const { return toScreen_.map(point).toPointF(); }

    QPolygonF project(const std::vector<QVector3D>& corners) const {
        QPolygonF polygon;
        for (const QVector3D& corner : corners)
            polygon.append(project(corner));
        return polygon;
    }

    /// Skips a facet that faces away.
    void paintLit(const die::Facet& facet, const QColor& colour, float gloss) const {
        const QVector3D toEye = (eye - facet.corners.front()).normalized();
        if (QVector3D::dotProduct(facet.normal, toEye) <= 0)
            return;
        const auto towards = [&](const QVector3D& direction) {
            return std::max(0.F, QVector3D::dotProduct(facet.normal, direction.normalized()));
        };
        const float light = 0.5F + 0.46F * towards(lamp) + 0.1F * towards(toEye);
        const float shine = gloss * std::pow(towards(lamp + toEye), 30.F);
        // The light is bounded by 0.5 + 0.46 + 0.1 = 1.06 and the shine comes on top, so the
        // channel is held to 1, the top of the usual range.
        const auto lit = [&](float channel) { return std::min(1.F, channel * light + shine); };
        const QColor shade = QColor::fromRgbF(lit(colour.redF()), lit(colour.greenF()), lit(colour.blueF()));
        // The outline closes the hairline that antialiasing leaves between neighbours.
        painter_.setPen(QPen(shade, 0.8));
        painter_.setBrush(shade);
        painter_.drawPolygon(project(facet.corners));
    }

private:
    QPainter& painter_;
    QMatrix4x4 toScreen_;
};

void paintFelt(QPainter& painter, const Camera& camera) {
    const QPolygonF floor = camera.project(die::trayFloor().corners);
    QRadialGradient felt(camera.project(die::trayCentre), floor.boundingRect().width() * 0.7);
    felt.setStops({{0, QColor(0x27a863)}, {1, QColor(0x0d5a36)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(felt);
    painter.drawPolygon(floor);
}

void paintShadow(QPainter& painter, const Camera& camera, const std::vector<die::Facet>& body) {
    QPainterPath shadow;
    shadow.setFillRule(Qt::WindingFill);
    for (die::Facet facet : body) {
        // The facets turned to the lamp cast the whole shadow of a convex body, so the others
        // would add nothing.
        if (QVector3D::dotProduct(facet.normal, lamp) <= 0)
            continue;
        // Slides the corner along the light to y = 0: from a height of 4 it goes 5 lamp lengths,
        // so x changes by +2.4 and z by -1.8.
        for (QVector3D& corner : facet.corners)
            corner -= lamp * (corner.y() / lamp.y());
        shadow.addPolygon(camera.project(facet.corners));
    }
    painter.save();
    // The shadow is worked out on an endless floor and would spill past the tray's without the
    // clip. The `restore` lifts it for what is painted next.
    painter.setClipRegion(camera.project(die::trayFloor().corners).toPolygon());
    painter.fillPath(shadow, QColor(0, 20, 10, 105));
    painter.restore();
}

} // namespace

DieView::DieView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void DieView::setPose(const die::Pose& pose) {
    pose_ = pose;
    update();
}

void DieView::setMaterial(const QColor& colour) {
    material_ = colour;
    update();
}

void DieView::paint(QPainter* painter) {
    const Camera camera(*painter, size());
    const auto body = die::bodyFacets(pose_);
    paintFelt(*painter, camera);
    paintShadow(*painter, camera, body);
    for (const die::Facet& facet : die::farWalls())
        camera.paintLit(facet, woodColour, 0.1F);

    // The body is convex, so the facets that face the eye never overlap.
    for (const die::Facet& facet : body)
        camera.paintLit(facet, material_, 0.25F);
    // Pips on hidden faces need no test here, since `paintLit` drops them by their normal.
    for (const die::Face& face : die::faces)
        for (const die::Facet& pip : die::pipFacets(face, pose_))
            camera.paintLit(pip, face.pips == 1 ? acePipColour : pipColour, 0.08F);

    // Painted last because it stands between the eye and the die.
    for (const die::Facet& facet : die::nearWall())
        camera.paintLit(facet, woodColour, 0.1F);
}
