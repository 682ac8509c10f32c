#pragma once

#include <QQuaternion>
#include <QVector3D>

#include <array>

/// What the simulation and the drawing agree on. y is up, and the tray's floor is at y = 0.
namespace die {

inline constexpr float halfSize = 3;

struct Face {
    QVector3D normal;
    int pips;
    const char* tag; ///< Of the marker at its centre.
};

inline constexpr std::array<Face, 6> faces{{{{0, 1, 0}, 1, "one"},
                                            {{0, 0, 1}, 2, "two"},
                                            {{1, 0, 0}, 3, "three"},
                                            {{-1, 0, 0}, 4, "four"},
                                            {{0, 0, -1}, 5, "five"},
                                            {{0, -1, 0}, 6, "six"}}};

inline constexpr QVector3D trayCentre{-231, 0, -324};
/// Half the tray's inner width and length.
inline constexpr QVector3D trayReach{17, 0, 24};

struct Pose {
    QVector3D position;
    QQuaternion orientation;
};

} // namespace die
