#include "online/transport/photon_match_details.hpp"

#include "online/transport/messages/json_texts.hpp"

#include <algorithm>

std::optional<PhotonMatchDetails> PhotonMatchDetails::parse(const QString& text) try {
    // Any member can write the record, and every move sends it on at the mover's expense.
    constexpr int maxSize = 1536;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > maxSize)
        return std::nullopt;
    const Json json = parseJson(utf8).value_or(Json());
    PhotonMatchDetails details;
    json.at(wire::bettingPrize).get_to(details.bettingPrize);
    json.at(wire::gameType).get_to(details.gameType);
    json.at("id").get_to(details.id);
    for (int seat = 0; seat < wire::maxSeats; ++seat) {
        json.at(wire::users[seat]).get_to(details.users[seat]);
        json.at(wire::winners[seat]).get_to(details.winners[seat]);
    }
    json.at(wire::gameStatus).get_to(details.gameStatus);
    json.at("isBot").get_to(details.isBot);
    json.at("botCount").get_to(details.botCount);
    json.at("isFull").get_to(details.isFull);
    json.at("isOver").get_to(details.isOver);
    for (const auto& [nick, positions] : json.at("gameData").items())
        details.gameData[QString::fromStdString(nick)] = positions.get<QString>();
    return details;
} catch (const Json::exception&) {
    return std::nullopt;
}

QString PhotonMatchDetails::toText() const {
    Json json = objectWithRoom(3 + 2 * wire::maxSeats + 6);
    json[wire::bettingPrize] = bettingPrize;
    json[wire::gameType] = gameType;
    json["id"] = id;
    for (int seat = 0; seat < wire::maxSeats; ++seat)
        json[wire::users[seat]] = users[seat];
    for (int seat = 0; seat < wire::maxSeats; ++seat)
        json[wire::winners[seat]] = winners[seat];
    json.update({{wire::gameStatus, gameStatus},
                 {"isBot", isBot},
                 {"botCount", botCount},
                 {"isFull", isFull},
                 {"isOver", isOver},
                 {"gameData", Json::object()}});
    for (const auto& [nick, positions] : gameData)
        json["gameData"][nick.toStdString()] = positions;
    return jsonText(json);
}

bool PhotonMatchDetails::IsPlayerPresent(const QString& nick) const {
    return !nick.isEmpty() && std::ranges::count(users, nick) > 0;
}

void PhotonMatchDetails::AddPlayer(int actorNumber, const QString& nick) {
    const int seat = actorNumber >= 1 && actorNumber < wire::maxSeats ? actorNumber - 1 : wire::maxSeats - 1;
    users[seat] = nick;
    winners[seat] = wire::openSeat;
    gameData.try_emplace(nick, allPawnsInYard);
}

void PhotonMatchDetails::RemovePlayer(const QString& nick) {
    std::ranges::replace(users, nick, QString(wire::openSeat));
    gameData.erase(nick);
}

void PhotonMatchDetails::SetSeats(const QStringList& nicks) {
    for (int seat = 0; seat < wire::maxSeats; ++seat) {
        users[seat] = nicks.value(seat, wire::noSeat);
        winners[seat] = seat < nicks.size() ? wire::openSeat : wire::noSeat;
    }
}

void PhotonMatchDetails::RankLast(const QString& nick) {
    const auto place = std::find(winners.rbegin(), winners.rend(), QString(wire::openSeat));
    if (IsPlayerPresent(nick) && place != winners.rend() && std::ranges::count(winners, nick) == 0)
        *place = nick;
}

QString PhotonMatchDetails::GetGameData(const QString& nick) const {
    const auto found = gameData.find(nick);
    return found == gameData.end() ? allPawnsInYard : found->second;
}
