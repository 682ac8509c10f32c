#include "online/transport/messages/move_request.hpp"

#include "online/transport/messages/wire_words.hpp"

Json MoveRequest::toJson() const {
    const auto textOrNull = [](const std::optional<QString>& field) { return field ? Json(*field) : Json(); };
    Json json = objectWithRoom(8 + wire::maxSeats);
    for (const auto& [key, field] : {std::pair{wire::dice, &dice},
                                     {wire::pawnId, &pawnId},
                                     {wire::from, &from},
                                     {wire::matchId, &matchId},
                                     {wire::matchplayer, &matchplayer},
                                     {wire::life, &life},
                                     {wire::currentPlayer, &currentPlayer},
                                     {wire::gameStatus, &gameStatus}})
        json[key] = textOrNull(*field);
    for (int seat = 0; seat < seats; ++seat) {
        Json& list = json[wire::pawnLists[seat]] = Json::array();
        for (const PawnData& pawn : pawnLists[seat]) {
            Json& entry = list.emplace_back(objectWithRoom(2));
            entry[wire::pawnPosition] = pawn.pawnPosition;
            entry[wire::pawnId] = pawn.pawnId;
        }
    }
    return json;
}
