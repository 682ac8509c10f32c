#include "online/transport/messages/move_request.hpp"

#include "online/transport/messages/wire_words.hpp"

Json MoveRequest::toJson() const {
    const auto textOrNull = [](const std::optional<QString>& field) { return field ? Json(*field) : Json(); };
    Json json{{wire::dice, textOrNull(dice)},
              {wire::pawnId, textOrNull(pawnId)},
              {wire::from, textOrNull(from)},
              {wire::matchId, textOrNull(matchId)},
              {wire::matchplayer, textOrNull(matchplayer)},
              {wire::life, textOrNull(life)},
              {wire::currentPlayer, textOrNull(currentPlayer)},
              {wire::gameStatus, textOrNull(gameStatus)}};
    for (int seat = 0; seat < seats; ++seat) {
        Json& list = json[wire::pawnLists[seat]] = Json::array();
        for (const PawnData& pawn : pawnLists[seat])
            list.push_back({{wire::pawnPosition, pawn.pawnPosition}, {wire::pawnId, pawn.pawnId}});
    }
    return json;
}
