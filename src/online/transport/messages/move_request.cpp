#include "online/transport/messages/move_request.hpp"

#include "online/transport/messages/plain_json_writer.hpp"
#include "online/transport/messages/wire_words.hpp"

std::array<std::pair<const char*, const std::optional<QString>*>, 8> MoveRequest::textFields() const {
    return {{{wire::dice, &dice},
             {wire::pawnId, &pawnId},
             {wire::from, &from},
             {wire::matchId, &matchId},
             {wire::matchplayer, &matchplayer},
             {wire::life, &life},
             {wire::currentPlayer, &currentPlayer},
             {wire::gameStatus, &gameStatus}}};
}

// Each member goes in at the end, in its order: no key is looked up, as none is there twice.
Json MoveRequest::toJson() const {
    const auto textOrNull = [](const std::optional<QString>& field) { return field ? Json(*field) : Json(); };
    Json json = objectWithRoom(8 + wire::maxSeats);
    auto& members = json.get_ref<Json::object_t&>();
    for (const auto& [key, field] : textFields())
        members.emplace_back(key, textOrNull(*field));
    for (int seat = 0; seat < seats; ++seat) {
        Json list(Json::value_t::array);
        auto& entries = list.get_ref<Json::array_t&>();
        entries.reserve(pawnLists[seat].size());
        for (const PawnData& pawn : pawnLists[seat]) {
            auto& entry = entries.emplace_back(objectWithRoom(2)).get_ref<Json::object_t&>();
            entry.emplace_back(wire::pawnPosition, pawn.pawnPosition);
            entry.emplace_back(wire::pawnId, pawn.pawnId);
        }
        members.emplace_back(wire::pawnLists[seat], std::move(list));
    }
    return json;
}

std::optional<QByteArray> MoveRequest::plainText() const {
    PlainJsonWriter out(256 + 256 * static_cast<std::size_t>(std::max(seats, 0)));
    out.openObject();
    for (const auto& [key, field] : textFields()) {
        out.key(key);
        if (*field)
            out.value(**field);
        else
            out.null();
    }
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
    return out.isPlain() ? std::optional(out.text()) : std::nullopt;
}
