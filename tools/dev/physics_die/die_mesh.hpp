#pragma once

#include "dev/physics_die/die_geometry.hpp"

#include <vector>

// The die and its tray as flat polygons, in the world's coordinates.
namespace die {

struct Facet {
    QVector3D normal;
    std::vector<QVector3D> corners;
};

/// A cube with rounded edges. All its facets wind the same way.
std::vector<Facet> bodyFacets(const Pose& pose);
std::vector<Facet> pipFacets(const Face& face, const Pose& pose);

Facet trayFloor();
/// The walls that the die may cover, and the one that may cover it; each from back to front.
std::vector<Facet> farWalls();
std::vector<Facet> nearWall();

} // namespace die
