/*
 * Registers a family of board drawings whose corner colours are filled in when a member is asked
 * for; an unknown colour gives nothing.
 */
#include "match/seats/board_sprites.hpp"

#include "engine/scene/sprites.hpp"
#include "match/rules/colour.hpp"

void addBoardSprites(Sprites& sprites) {
    sprites.addFamily("board/", [](const QString& member) -> std::optional<QByteArray> {
        constexpr PerColour<const char*> paints{"#f03e4d", "#2589f5", "#ffc61a", "#1fb45b"};
        const auto lowerLeft = parseColour(member.section('/', 1).toStdString());
        if (!lowerLeft)
            return std::nullopt;
        QHash<QByteArray, QByteArray> corners;
        // Corner 0 is the lower left, and the others take the colours that follow in order.
        for (int corner = 0; corner < std::ssize(allColours); ++corner)
            corners.insert("c" + QByteArray::number(corner), paints[*lowerLeft + corner]);
        return Sprites::fill("board/" + member.section('/', 0, 0), corners);
    });
}
