#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace server {

struct BetTable {
    int id = 0;
    int fee = 0;
    std::vector<int> prizes; ///< By rank.
};

/// Every amount of coins that the server hands out: the content of "economy.json".
struct Economy {
    static constexpr std::string_view fileName = "economy.json";

    /// Throws, naming the fault, for a text that clients could not work with.
    static Economy parse(std::string_view text);

    int startingCoins = 0;
    std::vector<int> dailyRewards; ///< For days in a row; after the last the cycle starts again.
    std::vector<int> wheelPrizes;
    int minFriendsBet = 0;
    int maxFriendsBet = 0;
    std::vector<BetTable> twoPlayerTables;
    std::vector<BetTable> fourPlayerTables;

    /// The seats of the table that each game type of a random match names: (seats + fee + 5) mod 256, which
    /// is how clients find their opponents.
    std::map<int, int> seatsByGameType() const;
};

} // namespace server
