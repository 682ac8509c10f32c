/*
 * Builds the die, its pips and the tray as polygons with normals that point outwards. Points start
 * on a cube from -1 to 1: `placed` rounds, scales and turns them for the die, while `sideOfBox`
 * stretches the same cube faces into the floor and the walls.
 */
#include "dev/physics_die/die_mesh.hpp"

#include <QPoint>
#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace die {
namespace {

/// Where a face's flat middle ends, as a share of `halfSize`.
constexpr float flat = 0.76F;
// Eight lines make 7 x 7 cells a face, with one large flat cell in the middle and narrow ones
// where the surface bends: 294 facets for the body.
constexpr std::array gridLines{-1.F, -0.92F, -0.84F, -flat, flat, 0.84F, 0.92F, 1.F};
constexpr float wallHeight = 3.5F;
constexpr float wallThickness = 2;

/// The point (u, v) on a face of the cube from -1 to 1.
QVector3D onFace(const QVector3D& normal, float u, float v) {
    // Shifting the coordinates of an axis normal gives another axis: (0, 1, 0) yields (1, 0, 0)
    // for u and (0, 0, -1) for v. u, v and the normal stay right-handed on each face, so corners
    // listed in the same order wind alike.
    const QVector3D across(normal.y(), normal.z(), normal.x());
    return normal + across * u + QVector3D::crossProduct(normal, across) * v;
}

/// The nearest point of the inner cube, over which a ball rolls to give the rounded one.
QVector3D coreOf(QVector3D point) {
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = std::clamp(point[axis], -flat, flat);
    return point;
}

QVector3D outwardAt(const QVector3D& point) {
    return (point - coreOf(point)).normalized();
}

QVector3D placed(const QVector3D& point, const Pose& pose) {
    // The middle of a face lands at 0.76 + 0.24 = 1, or 3 after scaling, while the corner (1, 1,
    // 1) is drawn in to about 0.9 on each axis.
    return pose.position + pose.orientation * (coreOf(point) + outwardAt(point) * (1 - flat)) * halfSize;
}

Facet sideOfBox(const QVector3D& normal, const QVector3D& centre, const QVector3D& reach) {
    Facet side{normal};
    for (const auto& [u, v] : {std::pair{-1.F, -1.F}, {1.F, -1.F}, {1.F, 1.F}, {-1.F, 1.F}})
        side.corners.push_back(centre + onFace(normal, u, v) * reach);
    return side;
}

std::vector<Facet> walls(std::initializer_list<QVector3D> directions) {
    std::vector<Facet> facets;
    for (const QVector3D& direction : directions) {
        // The wall stands outside the inner edge: for (0, 0, -1) its middle is at z = -324 - 24 -
        // 1 = -349 and its inner side at -348.
        const QVector3D middle = trayCentre + direction * trayReach +
                                 (direction * wallThickness + QVector3D(0, wallHeight, 0)) / 2;
        const QVector3D reach =
            direction.x() == 0 ? QVector3D(trayReach.x() + wallThickness, wallHeight / 2, wallThickness / 2)
                               : QVector3D(wallThickness / 2, wallHeight / 2, trayReach.z());
        for (const Face& face : faces)
            facets.push_back(sideOfBox(face.normal, middle, reach));
    }
    return facets;
}

} // namespace

std::vector<Facet> bodyFacets(const Pose& pose) {
    std::vector<Facet> facets;
    for (const Face& face : faces)
        for (std::size_t row = 1; row < gridLines.size(); ++row)
            for (std::size_t column = 1; column < gridLines.size(); ++column) {
                Facet facet;
                for (const auto& [u, v] :
                     {std::pair{column - 1, row - 1}, {column, row - 1}, {column, row}, {column - 1, row}}) {
                    const QVector3D corner = onFace(face.normal, gridLines[u], gridLines[v]);
                    facet.normal += outwardAt(corner);
                    facet.corners.push_back(placed(corner, pose));
                }
                facet.normal = pose.orientation * facet.normal.normalized();
                facets.push_back(std::move(facet));
            }
    return facets;
}

std::vector<Facet> pipFacets(const Face& face, const Pose& pose) {
    constexpr std::array<QPoint, 6> pairs{{{-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, 0}, {1, 0}}};
    constexpr float spacing = 0.48F;
    constexpr int segments = 20;
    const float radius = face.pips == 1 ? 0.3F : 0.19F;

    std::vector<Facet> pips;
    for (int index = 0; index < face.pips; ++index) {
        // `pips / 2 * 2` rounds down to an even number: with 5 pips, index 4 goes to the centre,
        // while with 6 no index gets there.
        const bool isOddOneOut = index == face.pips / 2 * 2;
        const QVector2D centre = isOddOneOut ? QVector2D() : QVector2D(pairs.at(index)) * spacing;
        Facet& pip = pips.emplace_back(Facet{pose.orientation * face.normal});
        for (int segment = 0; segment < segments; ++segment) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / segments;
            const QVector2D point = centre + QVector2D(std::cos(angle), std::sin(angle)) * radius;
            // Along u and v a pip reaches at most 0.48 + 0.19 = 0.67, within the flat 0.76, so the
            // rounding does not bend it.
            pip.corners.push_back(placed(onFace(face.normal, point.x(), point.y()), pose));
        }
    }
    return pips;
}

Facet trayFloor() {
    return sideOfBox({0, 1, 0}, trayCentre, trayReach);
}

std::vector<Facet> farWalls() {
    return walls({{0, 0, -1}, {-1, 0, 0}, {1, 0, 0}});
}

std::vector<Facet> nearWall() {
    return walls({{0, 0, 1}});
}

} // namespace die
