/*
 * Reads a bet table from a row of the server's answer and derives its room code.
 */
#include "online/lobby/tables/bet_table.hpp"

#include "shared/rest_words.hpp"

std::optional<BetTable> BetTable::from(const Json& row) {
    const auto coins = [&](const char* key) {
        const auto amount = asInt(member(row, key));
        // A missing amount compares as less than 0, so it gives nothing, just as a negative one
        // does.
        return amount >= 0 ? amount : std::nullopt;
    };
    BetTable table{.id = asText(member(row, rest::key::tableId)).value_or(QString())};
    if (table.id.isEmpty() || table.id.back() < u'0' || table.id.back() > u'9')
        return std::nullopt;
    // Without a valid fee the prizes are not read and stay 0.
    if (const auto fee = coins(rest::key::fee)) {
        table.fee = *fee;
        table.prizes = {coins(rest::key::firstPrize).value_or(0), coins(rest::key::secondPrize).value_or(0),
                        coins(rest::key::thirdPrize).value_or(0)};
    }
    return table;
}

int BetTable::roomCode(int players) const {
    const int number = id.back().digitValue();
    return number == 1 && players == 2 ? 10 : number;
}
