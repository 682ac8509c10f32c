/*
 * Drives the menu through setting up a match against the computer or between local players, then
 * compares the scene, the preferences and the names in the app state with what was chosen. The
 * first two tests go through handedOver, which both waits for the board and reads the seats, so it
 * has to run before a case's other expectations. The last test asks localBoard directly, without a
 * game.
 */
#include "app/setup/seating.hpp"
#include "app_support.hpp"

namespace {

/// Waits for the board, and gives the seats in play as "red:You yellow:Computer".
QString handedOver(Client& game) {
    game.advanceUntil([&] { return game.scene() != scene::MainMenu; }, 1s);
    QStringList seats;
    // Either store is enough to count a colour as seated, so a seat left over in only one of them
    // still shows up in the text.
    for (const Colour colour : allColours)
        if (prefs().getInt(pref::group(colour)) == 1 || !appState().names[colour].isEmpty())
            seats.append(nameOf(colour) + (":" + appState().names[colour]));
    EXPECT_EQ(prefs().getInt(pref::playercount), seats.size());
    EXPECT_EQ(appState().totalPlayersCount, seats.size());
    return seats.join(' ');
}

} // namespace

TEST(SetUp, AgainstTheComputerTheColourStartsTheMatch) {
    const std::tuple<int, Colour, bool, const char*> cases[] = {
        {2, Colour::Green, false, "blue:Computer green:You"},
        {4, Colour::Yellow, true, "red:Computer 3 blue:Computer 1 yellow:You green:Computer 2"},
    };
    for (const auto& [players, colour, isFancy, seats] : cases) {
        TestGame game;
        game.playComputer(players, colour, isFancy);
        EXPECT_EQ(handedOver(game), seats);
        EXPECT_EQ(game.scene(), isFancy ? scene::InGame : scene::Traditional);
        EXPECT_EQ(pref::matchKind(), MatchKind::Computer);
        EXPECT_EQ(prefs().getString(pref::currentPlayer), nameOf(colour));
    }
}

TEST(SetUp, LocalPlayersGetTheirColoursNamesAndBoard) {
    const std::tuple<QStringList, const char*, const char*> cases[] = {
        {{}, "red:Ann yellow:Player 2", "red"},
        {{"secondSelection"}, "blue:Ann green:Player 2", "blue"},
        {{"btnPlayers4"}, "red:Ann blue:Player 2 yellow:Player 3 green:Player 4", "blue"},
        {{"btnPlayers3", "player1/yellow", "player2/blue"},
         "red:Player 3 blue:Player 2 yellow:Ann",
         "yellow"},
    };
    for (const auto& [taps, seats, board] : cases) {
        TestGame game;
        game.tap("btnLocal");
        for (const QString& control : taps)
            game.tap(control);
        game.type("name1", "Ann");
        // An emptied name falls back to the player's number, here "Player 2".
        game.type("name2", "");
        game.tap("btnPlay");
        EXPECT_EQ(handedOver(game), seats);
        EXPECT_EQ(prefs().getString(pref::Board), board);
    }
}

TEST(SetUp, LeavingRightAfterTheColourStartsNoMatch) {
    TestGame game;
    game.playComputer();
    game.tap("btnBack");
    // The second gives a start that is still pending the time to show itself.
    game.advance(1s);
    EXPECT_EQ(game.scene(), scene::MainMenu);
}

TEST(SetUp, ThreePlayersOutsideTheTableGetTheBlueBoard) {
    using enum Colour;
    // The same three colours in another order give another board, so the order of the seats
    // matters and not just the set.
    EXPECT_EQ(localBoard(std::array{Green, Red, Yellow}), Red);
    EXPECT_EQ(localBoard(std::array{Yellow, Red, Green}), Blue);
}
