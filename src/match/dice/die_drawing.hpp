#pragma once

#include <QByteArray>
#include <QQuaternion>
#include <QRgb>

enum class PipShape { Dot, Leaf, Heart, Star, Gem };

struct DieLook {
    QRgb faceLight;
    QRgb faceDark;
    QRgb edge;
    QRgb pip;
    PipShape shape;
};

struct DiePose {
    QQuaternion turn;
    float lift = 0; ///< How high the die is thrown, from 0 to 1.
};

DiePose restingPose(int face);
/// `progress` runs from 0 to 1 over a throw.
DiePose tumblingPose(double progress);

/// A lit cube with rounded edges, as SVG text.
QByteArray drawDie(const DieLook& look, const DiePose& pose, bool isMirrored);
