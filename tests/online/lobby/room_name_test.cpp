/*
 * Tests the names of friends' rooms and the prizes played for in them. A name packs region, player
 * count, fee and code into one text; NewRoomName writes it and readRoomName takes it apart,
 * leaving out the parts it cannot use. localRoomCode makes codes from a player's id and random
 * letters. friendsPrizes splits the pot, players times fee, into three whole prizes.
 */
#include "online/lobby/friends/room_name.hpp"
#include "shared/friends_prizes.hpp"
#include "support/test_client.hpp"

#include <set>

TEST(RoomName, CarriesRegionCountAndFee) {
    // Region 9, 3 players, fee index 0 and code 55 are written 11, 1, 3, 2, 55: both indices go in
    // 2 higher, and a 1 follows the region, or a dot when the code is local.
    const std::pair<NewRoomName, const char*> names[]{
        {{.regionIndex = 4, .players = 4, .feeIndex = 2, .code = "1713"}, "61441713"},
        {{.regionIndex = 4, .players = 4, .feeIndex = 2, .code = "1a2", .isCodeLocal = true}, "6.441a2"},
        {{.regionIndex = 9, .players = 3, .feeIndex = 0, .code = "55"}, "1113255"},
        {{.regionIndex = 10, .players = 2, .feeIndex = 6, .code = "12"}, "1212812"},
    };
    for (const auto& [name, text] : names) {
        EXPECT_EQ(name.toText(), text);
        const RoomNameParts parts{name.regionIndex, {}, name.players, friendsFees.at(name.feeIndex)};
        EXPECT_TRUE(readRoomName(text) == parts) << text;
    }
    // A region given by name goes in as it is, followed by an underscore.
    EXPECT_EQ((NewRoomName{.region = "mars", .players = 2, .feeIndex = 1, .code = "9"}.toText()), "mars_239");
}

TEST(RoomName, LeavesOutWhatBreaksTheFormat) {
    // The fee digit is its index plus 2, so 9 would mean index 7, past the last fee, and 1 would
    // mean -1; region and players are kept all the same. Taking 2 from -2147483648 would overflow
    // an int, so that region is left out.
    const std::pair<const char*, RoomNameParts> names[]{
        {"mars_239", {.region = "mars", .players = 2, .fee = 200}},
        {"", {}},
        {"hello", {}},
        {"142", {}},
        {"6.4", {}},
        {"x.42", {.players = 4, .fee = 100}},
        {"-2147483648.42", {.players = 4, .fee = 100}},
        {"6.x2", {.regionIndex = 4, .fee = 100}},
        {"6.92", {.regionIndex = 4, .fee = 100}},
        {"6.49", {.regionIndex = 4, .players = 4}},
        {"6.41", {.regionIndex = 4, .players = 4}},
    };
    for (const auto& [text, parts] : names)
        EXPECT_TRUE(readRoomName(text) == parts) << text;
}

/// The id keeps one player's codes apart from another's; the six letters are what a guesser lacks.
TEST(RoomName, LocalCodeIsTheIdAndSixSecretLetters) {
    // L stands for the letters a to z without l and o. An id of -1 is replaced by three to nine
    // digits.
    const std::pair<int, const char*> codes[]{
        {7, "7L{6}"}, {12345, "12345L{6}"}, {1234567890, "1234567890L{6}"}, {-1, "[0-9]{3,9}L{6}"}};
    Random random(1);
    for (const auto& [id, shape] : codes) {
        const QString code = localRoomCode(id, random);
        EXPECT_THAT(code.toStdString(),
                    testing::MatchesRegex(QString(shape).replace("L", "[a-km-np-z]").toStdString()));
        const QString name =
            NewRoomName{.regionIndex = 4, .players = 3, .feeIndex = 1, .code = code, .isCodeLocal = true}
                .toText();
        EXPECT_TRUE((readRoomName(name) == RoomNameParts{4, {}, 3, 200})) << name.toStdString();
    }
    // The id is the same for each draw, so the letters alone must make the 50 codes differ.
    std::set<QString> drawn;
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(localRoomCode(12345, random));
    EXPECT_EQ(drawn.size(), 50U);
}

TEST(FriendsPrizes, SplitThePot) {
    // Four players at 100 make a pot of 400, split 60, 20 and 10 %. Three at 15 make 45, whose 10
    // % of 4.5 comes down to 4.
    EXPECT_THAT(friendsPrizes(4, 100), testing::ElementsAre(240, 80, 40));
    EXPECT_THAT(friendsPrizes(3, 100), testing::ElementsAre(240, 30, 0));
    EXPECT_THAT(friendsPrizes(2, 100), testing::ElementsAre(200, 0, 0));
    EXPECT_THAT(friendsPrizes(3, 15), testing::ElementsAre(36, 4, 0));
    // Four times the largest int does not fit an int, so a share computed in int could turn
    // negative.
    EXPECT_THAT(friendsPrizes(4, std::numeric_limits<int>::max()), testing::Each(testing::Gt(0)));
}

TEST(FriendsPrizes, AreTheirWholePercentagesOfThePotRoundedDownForEveryRoomThatTheServerTakes) {
    // Where shares in single precision came to a coin more than 60 %.
    static_assert(friendsPrizes(4, 873'817) == std::array{2'097'160, 699'053, 349'526});
    const std::pair<int, std::array<std::int64_t, 3>> rooms[]{
        {2, {100, 0, 0}}, {3, {80, 10, 0}}, {4, {60, 20, 10}}};
    static_assert(fewestFriendsPlayers == 2 && mostFriendsPlayers == 4,
                  "a room size without its percentages");
    int pairs = 0;
    std::optional<std::pair<int, int>> firstWrong;
    for (const auto& [players, percentages] : rooms) {
        for (int fee = lowestFriendsFee; fee <= highestFriendsFee; ++fee, ++pairs) {
            const std::array<int, 3> prizes = friendsPrizes(players, fee);
            const std::int64_t pot = std::int64_t{players} * fee;
            // A prize is right when prize * 100 <= pot * percentage < (prize + 1) * 100, computed
            // in 64 bits. Checking ends at the first miss, so a failure gives one message and not
            // one for each room.
            for (int rank = 0; rank < 3 && !firstWrong; ++rank)
                if (prizes[rank] * std::int64_t{100} > pot * percentages[rank] ||
                    (prizes[rank] + std::int64_t{1}) * 100 <= pot * percentages[rank])
                    firstWrong = {players, fee};
        }
    }
    EXPECT_EQ(pairs, static_cast<int>(std::size(rooms)) * (highestFriendsFee - lowestFriendsFee + 1));
    // The message reads firstWrong only when the check fails, and then it holds a value.
    EXPECT_EQ(firstWrong, std::nullopt) << firstWrong->first << " players, fee " << firstWrong->second;
}
