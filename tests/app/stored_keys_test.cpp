#include "engine/files.hpp"
#include "engine/json.hpp"
#include "harness/simulated_person.hpp"
#include "support/test_game.hpp"

#include <set>

namespace {

std::set<std::string> storedKeys(const QString& dataFolder) {
    const Json stored = parseJson(readFile(dataFolder + "/preferences.json").value()).value();
    std::set<std::string> keys;
    for (const auto& [key, value] : stored.items())
        keys.insert(key);
    return keys;
}

std::set<std::string> keysOfEarlierVersions() {
    std::set<std::string> keys;
    for (const QByteArray& line : readFile(LUDO_SOURCE_DIR "/tests/app/stored_keys.txt").value().split('\n'))
        if (!line.isEmpty())
            keys.insert(line.toStdString());
    return keys;
}

} // namespace

// Every floor keeps preferences under keys of its own, and stored profiles rely on their spelling: a key that
// is respelled leaves its value behind. A profile that went through the first run and a match against the
// computer holds exactly the keys that earlier versions stored by then. A key that is new here belongs in
// stored_keys.txt.
TEST(StoredKeys, AProfileThatPlayedHoldsTheKeysOfEarlierVersions) {
    TestGame game;
    game.playComputer(2, Colour::Red);
    {
        const SimulatedPerson person(game, 1);
        ASSERT_TRUE(game.advanceUntil([&] { return game.shows("GameCompleteScreen"); }, 60min));
    }
    game.killAndRestart();

    const std::set<std::string> stored = storedKeys(game.dataFolder());
    const std::set<std::string> earlier = keysOfEarlierVersions();
    std::vector<std::string> respelled, lost;
    std::ranges::set_difference(stored, earlier, std::back_inserter(respelled));
    std::ranges::set_difference(earlier, stored, std::back_inserter(lost));
    EXPECT_THAT(respelled, testing::IsEmpty()) << "stored under a key that earlier versions did not use";
    EXPECT_THAT(lost, testing::IsEmpty()) << "no longer stored under a key of earlier versions";
}
