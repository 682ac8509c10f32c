#include "match/dice/die_drawing.hpp"

#include <QColor>
#include <QString>

#include <numbers>

namespace {

/// A side of the cube: where it looks, and which way is right on it. X is right, Y down, Z towards the eye.
struct CubeSide {
    QVector3D normal;
    QVector3D right;

    QVector3D down() const { return QVector3D::crossProduct(normal, right); }
};

// By face. Opposite sides add up to seven.
constexpr std::array<CubeSide, 6> cubeSides{{{{0, 0, 1}, {1, 0, 0}},
                                             {{1, 0, 0}, {0, 0, -1}},
                                             {{0, -1, 0}, {1, 0, 0}},
                                             {{0, 1, 0}, {1, 0, 0}},
                                             {{-1, 0, 0}, {0, 0, 1}},
                                             {{0, 0, -1}, {-1, 0, 0}}}};

// By face: the nine places of a side, row by row.
constexpr std::array pipPlaces{"....o....", "..o...o..", "..o.o.o..", "o.o...o.o", "o.o.o.o.o", "o.oo.oo.o"};

// By `PipShape`, about the origin with a radius near 10.
constexpr std::array pipOutlines{
    "M-10 0A10 10 0 0 1 10 0A10 10 0 0 1-10 0Z", "M-10 10C-13-5-3-11 10-10C11 3 5 13-10 10Z",
    "M0 11C-17-1-10-15 0-6C10-15 17-1 0 11Z",
    "M0-13L3.9-4.9L12.6-3.7L6.2 2.5L7.8 11.3L0 7L-7.8 11.3L-6.2 2.5L-12.6-3.7L-3.9-4.9Z",
    "M0-12.5L11 0L0 12.5L-11 0Z"};

// A side is drawn from -50 to 50; the flat part of the cube ends where its rounded edge begins.
constexpr float halfSide = 50;
constexpr float edgeRadius = 15;

/// A side that is turned away from the light takes on the colour of the edges.
QString shaded(QRgb colour, QRgb edge, float light) {
    const auto mix = [&](int (*channel)(QRgb)) {
        return qRound(std::lerp(channel(colour), channel(edge), 0.6 * (1 - light)));
    };
    return QColor(mix(qRed), mix(qGreen), mix(qBlue)).name();
}

/// The outline of the rounded cube: the sides of its core, each thickened by the radius of the edges.
QString drawBody(const DieLook& look, const QQuaternion& turn) {
    QString body = QString(R"(<g fill="%1" stroke="%1" stroke-width="%2" stroke-linejoin="round">)")
                       .arg(QColor(look.edge).name())
                       .arg(2 * edgeRadius);
    for (const CubeSide& side : cubeSides) {
        body += R"(<polygon points=")";
        for (const auto& [x, y] : {std::pair(-1.F, -1.F), {1.F, -1.F}, {1.F, 1.F}, {-1.F, 1.F}}) {
            const QVector3D corner =
                turn * ((side.normal + x * side.right + y * side.down()) * (halfSide - edgeRadius));
            body += QString::asprintf("%.2f,%.2f ", corner.x(), corner.y());
        }
        body += R"("/>)";
    }
    return body + "</g>";
}

QString drawSide(const DieLook& look, const QQuaternion& turn, int index) {
    const CubeSide& side = cubeSides.at(index);
    const QVector3D normal = turn * side.normal;
    if (normal.z() < 0.12F)
        return {};
    const QVector3D right = turn * side.right;
    const QVector3D down = turn * side.down();
    const QVector3D centre = normal * (halfSide - 3);
    const float light = std::clamp(1.15F * QVector3D::dotProduct(normal, {-0.2F, -0.35F, 0.91F}), 0.F, 1.F);

    QString svg =
        QString(R"svg(<linearGradient id="s%1" x1="0" y1="0" x2="1" y2="1"><stop offset=".1" )svg"
                R"svg(stop-color="%2"/><stop offset="1" stop-color="%3"/></linearGradient>)svg"
                R"svg(<g transform="matrix(%4)"><rect x="-42" y="-42" width="84" height="84" )svg"
                R"svg(rx="17" fill="url(#s%1)" stroke="#fff" stroke-opacity=".35" stroke-width="2"/>)svg")
            .arg(index)
            .arg(shaded(look.faceLight, look.edge, light), shaded(look.faceDark, look.edge, light),
                 QString::asprintf("%.4f %.4f %.4f %.4f %.2f %.2f", right.x(), right.y(), down.x(), down.y(),
                                   centre.x(), centre.y()));
    const double pipScale = index == 0 ? 1.5 : 0.88;
    for (int place = 0; place < 9; ++place) {
        if (pipPlaces.at(index)[place] != 'o')
            continue;
        const int x = (place % 3 - 1) * 21;
        const int y = (place / 3 - 1) * (index == 5 ? 23 : 21);
        const QString pip = QString(R"svg(<path transform="translate(%1 %4) scale(%2)" d="%3" %5/>)svg")
                                .arg(x)
                                .arg(pipScale)
                                .arg(pipOutlines.at(static_cast<int>(look.shape)));
        svg += pip.arg(y + 1.6).arg(R"(fill-opacity=".2")");
        svg += pip.arg(y).arg("fill=\"" + shaded(look.pip, look.edge, light) + '"');
    }
    return svg + "</g>";
}

} // namespace

DiePose restingPose(int face) {
    const CubeSide& side = cubeSides.at(face - 1);
    const QQuaternion toFront = QQuaternion::fromAxes(side.right, side.down(), side.normal).conjugated();
    return {QQuaternion::fromAxisAndAngle(1, 0, 0, 13) * QQuaternion::fromAxisAndAngle(0, 1, 0, -11) *
            toFront};
}

DiePose tumblingPose(double progress) {
    const auto spin = static_cast<float>(360 * progress);
    return {QQuaternion::fromAxisAndAngle(0, 0, 1, spin / 2) *
                QQuaternion::fromAxisAndAngle({1, 0.8F, 0}, spin) * restingPose(5).turn,
            static_cast<float>(std::sin(std::numbers::pi * progress))};
}

QByteArray drawDie(const DieLook& look, const DiePose& pose, bool isMirrored) {
    // In the air the cube is drawn smaller, so that its corners stay inside the picture.
    QString svg = QString::asprintf(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-70 -70 140 140"><ellipse cy="56" rx="%.1f" )svg"
        R"svg(ry="10" fill="#060318" fill-opacity=".28"/><g transform="translate(0 %.1f) scale(%.3f %.3f)">)svg",
        54 - 18 * pose.lift, -2 - 4 * pose.lift, (isMirrored ? -1 : 1) * (1 - 0.16 * std::sqrt(pose.lift)),
        1 - 0.16 * std::sqrt(pose.lift));
    svg += drawBody(look, pose.turn);
    for (int index = 0; index < std::ssize(cubeSides); ++index)
        svg += drawSide(look, pose.turn, index);
    return (svg + "</g></svg>").toUtf8();
}
