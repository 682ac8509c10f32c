/*
 * Writes the request straight to compact JSON text, without building a tree. The fixed members
 * come first, present even when they have no value, and then one list of pawns for each seat in
 * play.
 */
#include "online/transport/messages/move_request.hpp"

#include "online/transport/messages/plain_json_writer.hpp"
#include "online/transport/messages/wire_words.hpp"

QByteArray MoveRequest::text() const {
    // A first estimate that spares regrowth: 4 seats give 1280 bytes, and the writer grows if that
    // is too little. The `max` keeps a negative count from becoming a huge unsigned size.
    PlainJsonWriter out(256 + 256 * static_cast<std::size_t>(std::max(seats, 0)));
    out.openObject();
    // Pairs each key with a pointer to its field, so no text is copied. The members go out in this
    // order.
    for (const auto& [key, field] : {std::pair{wire::dice, &dice},
                                     {wire::pawnId, &pawnId},
                                     {wire::from, &from},
                                     {wire::matchId, &matchId},
                                     {wire::matchplayer, &matchplayer},
                                     {wire::life, &life},
                                     {wire::currentPlayer, &currentPlayer},
                                     {wire::gameStatus, &gameStatus}}) {
        out.key(key);
        if (*field)
            out.value(**field);
        else
            out.null();
    }
    // `seats` must not exceed the four entries of `pawnLists`, which it indexes. A seat without
    // pawns still sends an empty list.
    for (int seat = 0; seat < seats; ++seat) {
        out.key(wire::pawnLists[seat]);
        out.openList();
        for (const PawnData& pawn : pawnLists[seat]) {
            out.openObject();
            out.key(wire::pawnPosition);
            out.value(pawn.pawnPosition);
            out.key(wire::pawnId);
            out.value(pawn.pawnId);
            out.closeObject();
        }
        out.closeList();
    }
    out.closeObject();
    return out.text();
}
