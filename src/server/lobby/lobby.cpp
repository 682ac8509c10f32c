#include "server/lobby/lobby.hpp"

#include "server/accounts/rest.hpp"
#include "server/store/secrets.hpp"
#include "shared/friends_prizes.hpp"
#include "shared/rest_words.hpp"

#include <array>

namespace server {
namespace {

/// The menu or a board, the search for a random match, a friends room: reported as 1 to 3.
constexpr int placeCount = 3;
/// Clients never say that they have gone.
constexpr Uptime presenceLifetime = 15min;

Json prizeMembers(const std::vector<int>& prizes) {
    constexpr std::array keys{rest::key::firstPrize, rest::key::secondPrize, rest::key::thirdPrize};
    Json members;
    for (std::size_t rank = 0; rank < keys.size(); ++rank)
        members[keys[rank]] = rank < prizes.size() ? prizes[rank] : 0;
    return members;
}

Response tableList(const std::vector<BetTable>& tables) {
    Json rows = Json::array();
    for (const BetTable& table : tables) {
        rows.push_back({{rest::key::tableId, table.id}, {rest::key::fee, table.fee}});
        rows.back().update(prizeMembers(table.prizes));
    }
    return success({{rest::key::results, rows}});
}

/// The same split as the clients work out for themselves.
Response friendsPrizes(const Request& request) {
    const Body body(request);
    const int fee = body.integer(rest::key::fee);
    const int players = body.integer(rest::key::players);
    if (fee < lowestFriendsFee || fee > highestFriendsFee || players < fewestFriendsPlayers ||
        players > mostFriendsPlayers)
        throw Refusal(400, "No such room");
    const auto [first, second, third] = ::friendsPrizes(players, fee);
    return success({{rest::key::results, Json::array({prizeMembers({first, second, third})})}});
}

} // namespace

Lobby::Lobby(Environment& environment, const Tokens& tokens, const Economy& economy)
    : environment_(environment), tokens_(tokens), economy_(economy) {}

void Lobby::addRoutes(Router& router) {
    router.get(restRoot + rest::path::constants, [this](const Request&) { return constants(); });
    router.post(restRoot + rest::path::twoPlayerTables,
                [this](const Request&) { return tableList(economy_.twoPlayerTables); });
    router.post(restRoot + rest::path::fourPlayerTables,
                [this](const Request&) { return tableList(economy_.fourPlayerTables); });
    router.post(restRoot + rest::path::friendsPrizes, friendsPrizes);
    router.post(restRoot + rest::path::presence, std::bind_front(&Lobby::reportPresence, this));
    router.post(restRoot + rest::path::playerCounts, [this](const Request&) { return playerCounts(); });
    for (const std::string& root : {std::string("/"), restRoot})
        router.get(root + rest::path::roomCode, [this](const Request&) { return roomCode(); });
}

/// An empty "baseUrl" keeps the client on the address that it already uses.
Response Lobby::constants() const {
    const Json limits{{rest::key::maxPrice, economy_.maxFriendsBet},
                      {rest::key::minPrice, economy_.minFriendsBet}};
    return success({{rest::key::baseUrl, ""}, {rest::key::limits, Json::array({limits})}});
}

/// Six digits and six letters, all drawn at random, so that no code tells anything of another. The letters
/// are the secret that keeps the room's name from being guessed; they leave out "l" and "o", which look like
/// digits.
Response Lobby::roomCode() {
    constexpr std::string_view letters = "abcdefghijkmnpqrstuvwxyz";
    constexpr int letterCount = 6;
    std::string code = randomDigits(environment_, 6);
    for (int index = 0; index < letterCount; ++index)
        code += letters[environment_.random() % letters.size()];
    return success({{rest::key::roomCode, code}});
}

Response Lobby::reportPresence(const Request& request) {
    const Body body(request);
    const int account = tokens_.authorise(request, body);
    const int place = body.integer(rest::key::gameType);
    if (place < 1 || place > placeCount)
        throw Refusal(400, "No such gameType");
    presences_[account] = {place, environment_.uptime() + presenceLifetime};
    return success();
}

Response Lobby::playerCounts() {
    const Uptime now = environment_.uptime();
    std::erase_if(presences_, [now](const auto& entry) { return entry.second.expiry <= now; });
    std::array<int, placeCount> counts{};
    for (const auto& [account, presence] : presences_)
        ++counts[presence.place - 1];
    Json rows = Json::array();
    for (const int count : counts)
        rows.push_back({{rest::key::gameType, rows.size() + 1}, {rest::key::totalPlayers, count}});
    return success({{rest::key::results, rows}});
}

} // namespace server
