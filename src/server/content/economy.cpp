#include "server/content/economy.hpp"

#include "server/json.hpp"

#include <set>

namespace server {
namespace {

constexpr std::size_t wheelSectors = 8;

void expect(bool holds, const char* rule) {
    if (!holds)
        throw std::runtime_error(rule);
}

/// `gameTypes` holds those of the tables read so far.
std::vector<BetTable> readTables(const Json& rows, int seats, std::set<int>& gameTypes) {
    std::vector<BetTable> tables;
    std::set<int> ids;
    for (const Json& row : rows) {
        const BetTable table{row.at("id"), row.at("fee"), row.at("prizes")};
        // Clients read a table's number from one character, and find their opponents by one byte.
        expect(table.id >= 0 && table.id <= 9 && ids.insert(table.id).second,
               "table ids must be single digits that differ");
        expect(table.fee > 0 && gameTypes.insert((seats + 5 + table.fee % 256) % 256).second,
               "fees must be positive, and no two tables may share (seats + fee + 5) mod 256");
        expect(std::ssize(table.prizes) == seats - 1, "a table has one prize fewer than it has seats");
        tables.push_back(table);
    }
    return tables;
}

} // namespace

Economy Economy::parse(std::string_view text) try {
    const Json json = Json::parse(text);
    std::set<int> gameTypes;
    Economy economy;
    economy.startingCoins = json.at("startingCoins");
    json.at("dailyRewards").get_to(economy.dailyRewards);
    json.at("wheelPrizes").get_to(economy.wheelPrizes);
    economy.minFriendsBet = json.at("friendsBet").at("min");
    economy.maxFriendsBet = json.at("friendsBet").at("max");
    economy.twoPlayerTables = readTables(json.at("twoPlayerTables"), 2, gameTypes);
    economy.fourPlayerTables = readTables(json.at("fourPlayerTables"), 4, gameTypes);
    expect(!economy.dailyRewards.empty(), "there must be a daily reward");
    expect(economy.wheelPrizes.size() == wheelSectors, "the wheel has eight prizes");
    return economy;
} catch (const std::exception& fault) {
    throw std::runtime_error(std::string(fileName) + ": " + fault.what());
}

} // namespace server
