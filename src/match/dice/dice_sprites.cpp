/*
 * Turns sprite names into drawn dice and builds those same names for callers. The two families
 * registered here share one parser, which splits a member into folder and number, looks up the
 * colours and pip shape, and draws the pose for that number. The name builders at the end must
 * keep to the spelling that the parser accepts.
 */
#include "match/dice/dice_sprites.hpp"

#include "engine/parse.hpp"
#include "engine/scene/sprites.hpp"
#include "match/dice/die_drawing.hpp"

namespace {

// diceFolder appends this and drawMember strips it, so a mirrored skin needs no entry of its own
// in the table.
constexpr auto mirrorSuffix = "_mirrored";

// The first four are the seats, in turn order; the rest are the skins.
const std::array<std::pair<const char*, DieLook>, 8> dieLooks{{
    {"red", {0xffffff, 0xf6dcd6, 0xf03e4d, 0xd9222f, PipShape::Dot}},
    {"blue", {0xffffff, 0xd6e5f8, 0x2589f5, 0x1267d1, PipShape::Dot}},
    {"yellow", {0xffffff, 0xf7ebc4, 0xffc214, 0xc77f00, PipShape::Dot}},
    {"green", {0xffffff, 0xd6f0dd, 0x1fb45b, 0x0f8f44, PipShape::Dot}},
    {"zorvan_1", {0x3fdc8a, 0x077a48, 0x0b5f3c, 0xfff7c9, PipShape::Leaf}},
    {"lumette_1", {0xff7f9e, 0xc9184a, 0x96123a, 0xfff3f5, PipShape::Heart}},
    {"kadet_1", {0x4f7dff, 0x1b1c8f, 0x7fe3ff, 0xfff2a8, PipShape::Star}},
    {"pellum_1", {0xffe98a, 0xf09a0c, 0xb56606, 0x6b2a86, PipShape::Gem}},
}};

/// Draws "<folder>/<prefix><number>".
std::optional<QByteArray> drawMember(const QString& member, const QString& prefix, int count,
                                     DiePose (*poseOf)(int)) {
    QString folder = member.section('/', 0, 0);
    const bool isMirrored = folder.endsWith(mirrorSuffix);
    if (isMirrored)
        folder.chop(QLatin1String(mirrorSuffix).size());
    const auto look =
        std::ranges::find_if(dieLooks, [&](const auto& entry) { return folder == entry.first; });
    const QString name = member.section('/', 1);
    const int number = parseInt(name).value_or(0);
    // Rebuilding the name allows one spelling for each picture: with the prefix "0", frame 12 is
    // "012", and "12" is refused. A name without a number becomes 0 and fails the range check. The
    // test for a missing folder also guards the use of look below.
    if (look == dieLooks.end() || number < 1 || number > count || name != prefix + QString::number(number))
        return std::nullopt;
    return drawDie(look->second, poseOf(number), isMirrored);
}

} // namespace

void addDiceSprites(Sprites& sprites) {
    sprites.addFamily("Dice/", [](const QString& member) { return drawMember(member, {}, 6, restingPose); });
    sprites.addFamily("DiceAnimation/", [](const QString& member) {
        // Dividing by 13.0 keeps the progress strictly between 0 and 1: frame 1 gives about 0.08
        // and frame 12 about 0.92.
        return drawMember(member, "0", diceRollFrames,
                          [](int frame) { return tumblingPose(frame / (diceRollFrames + 1.0)); });
    });
}

QString diceFolder(eDiceType skin, bool isMirrored) {
    // An empty result tells the caller to keep the seat's colour; it is not a folder to build a
    // sprite name from.
    return skin == eDiceType::DEFAULT ? QString() : nameOf(skin).toLower() + (isMirrored ? mirrorSuffix : "");
}

QString diceFaceSprite(const QString& folder, int face) {
    return "Dice/" + folder + '/' + QString::number(face);
}

QString diceFrameSprite(const QString& folder, int frame) {
    // The zero is a fixed prefix, not padding: frame 3 gives "03" and frame 12 gives "012".
    return "DiceAnimation/" + folder + "/0" + QString::number(frame);
}
