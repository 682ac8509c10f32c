/*
 * Turns the JSON text of the economy into an `Economy`, or throws at the first rule that it
 * breaks. The helpers check each value as they read it and name its key, and `parse` puts the file
 * name in front of whatever they throw. The two lists of tables share one set of game types, so a
 * clash between them is found as well as one within a list. `seatsByGameType` builds on that
 * check.
 */
#include "server/content/economy.hpp"

#include "server/json.hpp"

#include <limits>
#include <set>

namespace server {
namespace {

constexpr std::size_t wheelSectors = 8;

void expect(bool holds, const std::string& rule) {
    if (!holds)
        throw std::runtime_error(rule);
}

/// An amount of coins. Clients keep them in 32 bits, so a larger number would turn into another one.
int amount(const Json& value, const std::string& key, int least = 0) {
    constexpr int most = std::numeric_limits<int>::max();
    // The JSON library keeps non-negative whole numbers as unsigned, so those are compared in 64
    // bits before any cast: 3000000000 is refused rather than wrapped. Negative numbers take the
    // other branch, and 1.5 or "5" fails both.
    const bool isInRange = value.is_number_unsigned()
                               ? value.get<std::uint64_t>() <= std::uint64_t{most} &&
                                     static_cast<std::int64_t>(value.get<std::uint64_t>()) >= least
                               : value.is_number_integer() && value.get<std::int64_t>() >= least &&
                                     value.get<std::int64_t>() <= most;
    expect(isInRange, '"' + key + "\" must be a whole number from " + std::to_string(least) + " to " +
                          std::to_string(most));
    return static_cast<int>(value.get<std::int64_t>());
}

// Names the faulty entry by its index, as in dailyRewards[2]. An empty list passes, so a caller
// that needs entries must check for them.
std::vector<int> amounts(const Json& values, const std::string& key) {
    expect(values.is_array(), '"' + key + "\" must be a list");
    std::vector<int> result;
    for (std::size_t index = 0; index < values.size(); ++index)
        result.push_back(amount(values[index], key + '[' + std::to_string(index) + ']'));
    return result;
}

// The fee is reduced first so that the sum cannot overflow an int. Two seats and a fee of 500 give
// 2 + 5 + 244 = 251; a fee of 250 gives 257, which wraps to 1.
int gameTypeOf(int seats, const BetTable& table) {
    return (seats + 5 + table.fee % 256) % 256;
}

/// `gameTypes` holds those of the tables read so far.
std::vector<BetTable> readTables(const Json& json, const std::string& key, int seats,
                                 std::set<int>& gameTypes) {
    // A missing key makes `at` throw, which `parse` reports like a broken rule.
    const Json& rows = json.at(key);
    expect(rows.is_array(), '"' + key + "\" must be a list");
    std::vector<BetTable> tables;
    std::set<int> ids;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::string row = key + '[' + std::to_string(index) + ']';
        const BetTable table{amount(rows[index].at("id"), row + ".id"),
                             amount(rows[index].at("fee"), row + ".fee", 1),
                             amounts(rows[index].at("prizes"), row + ".prizes")};
        // Clients read a table's number from one character, and find their opponents by one byte.
        expect(table.id <= 9 && ids.insert(table.id).second, "table ids must be single digits that differ");
        // Fees of 100 and 356 at two seats both give 107, and so does a fee of 98 at four seats;
        // any two of these together are refused.
        expect(gameTypes.insert(gameTypeOf(seats, table)).second,
               "no two tables may share (seats + fee + 5) mod 256");
        // One prize at two seats and three at four: the last rank has no entry.
        expect(std::ssize(table.prizes) == seats - 1, "a table has one prize fewer than it has seats");
        tables.push_back(table);
    }
    return tables;
}

} // namespace

// No entry overwrites another as long as the tables passed `parse`, which refuses a shared game
// type. Tables filled in by other means have no such guarantee.
std::map<int, int> Economy::seatsByGameType() const {
    std::map<int, int> seats;
    for (const BetTable& table : twoPlayerTables)
        seats[gameTypeOf(2, table)] = 2;
    for (const BetTable& table : fourPlayerTables)
        seats[gameTypeOf(4, table)] = 4;
    return seats;
}

// The try block spans the whole body, so malformed JSON, a missing key and a broken rule all leave
// as a runtime_error that starts with the file name.
Economy Economy::parse(std::string_view text) try {
    const Json json = Json::parse(text);
    std::set<int> gameTypes;
    Economy economy;
    economy.startingCoins = amount(json.at("startingCoins"), "startingCoins");
    economy.dailyRewards = amounts(json.at("dailyRewards"), "dailyRewards");
    economy.wheelPrizes = amounts(json.at("wheelPrizes"), "wheelPrizes");
    // The smallest bet is the fee of a friends room.
    economy.minFriendsBet = amount(json.at("friendsBet").at("min"), "friendsBet.min", 1);
    economy.maxFriendsBet = amount(json.at("friendsBet").at("max"), "friendsBet.max", 1);
    expect(economy.minFriendsBet <= economy.maxFriendsBet,
           "\"friendsBet.min\" must not be above \"friendsBet.max\"");
    // Both calls must get the same `gameTypes`; with a set each, a clash between a two-player and
    // a four-player table would go unnoticed.
    economy.twoPlayerTables = readTables(json, "twoPlayerTables", 2, gameTypes);
    economy.fourPlayerTables = readTables(json, "fourPlayerTables", 4, gameTypes);
    // The rewards repeat in a cycle, which needs at least one day.
    expect(!economy.dailyRewards.empty(), "there must be a daily reward");
    expect(economy.wheelPrizes.size() == wheelSectors, "the wheel has eight prizes");
    return economy;
} catch (const std::exception& fault) {
    throw std::runtime_error(std::string(fileName) + ": " + fault.what());
}

} // namespace server
