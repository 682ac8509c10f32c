/*
 * Plays offline matches to their end and checks what follows: prizes, badges, the result screen,
 * the quit dialog and the removal of seats. OfflineGame sets the pawns and the faces, so a seat is
 * finished by putting three pawns on 57 and the last on 56 and rolling a one. Many tests then act
 * in the gap between a move and its consequences, so the lengths of their waits are part of what
 * they test.
 */
#include "app/boards/offline/offline_game.hpp"
#include "meta/reminders/rate_us_manager.hpp"
#include "platform/desktop/desktop_analytics.hpp"
#include "platform/system/clipboard.hpp"

using enum Colour;

namespace {

// Goes through the same three taps as a player: open the chooser, pick the seat, confirm. It
// asserts nothing, so callers check the outcome themselves.
void removePlayer(OfflineGame& game, Colour colour) {
    game.tap("btnPlayerRunAway");
    game.tap(QString("Bg/") + nameOf(colour));
    game.tap("ExitPlayer/btnYes");
}

} // namespace

TEST(OfflineEnd, EachPlaceAgainstThreeComputersPaysItsPrize) {
    // The place counts the seats that finish before the player, so 0 is the winner and 3 is last.
    for (const auto& [place, prize] : {std::pair(0, 500), {1, 300}, {2, 100}, {3, 0}}) {
        OfflineGame game(MatchKind::Computer, 4);
        const int coins = appState().GetTotalCoins();
        while (!game.match().isMatchOver()) {
            // The seat in turn finishes if it is Blue at Blue's place, or another seat while it is
            // not yet Blue's place; otherwise it plays a two and the turn goes by. For place 1,
            // Blue plays a two, the next seat finishes, the others play twos, and then Blue
            // finishes. For place 3 the match is over before Blue gets home.
            const bool isPlayersPlace = std::ssize(game.match().finishingOrder) == place;
            (game.inTurn() == Blue) == isPlayersPlace ? game.finishSeat() : game.play(2);
        }
        game.advance(1100ms);
        EXPECT_EQ(game.text("place" + QString::number(place + 1)), "You");
        EXPECT_EQ(appState().GetTotalCoins() - coins, prize);
        // The two counters are joined as text, so "10" is one win and no loss, and "01" the
        // reverse.
        EXPECT_EQ(game.text("txtwincount") + game.text("txtlosecount"), prize ? "10" : "01");
        EXPECT_EQ(game.shows("win"), prize > 0);
        EXPECT_EQ(spriteOf(game.item("character")),
                  QString("PictelleCharacters/Resultscrren/") + (prize ? "" : "lost/") + "kadet");
        if (prize == 0)
            continue;
        game.match().OnDoubleUp();
        EXPECT_EQ(game.text("PrizeCount"), QString("You won %1 coins!").arg(2 * prize));
    }
}

TEST(OfflineEnd, EachOfTheFirstThreeToFinishWearsTheBadgeOfItsPlace) {
    // Not in the order of the turns, so that a badge by seat or by turn would show.
    const std::array finishers{Green, Blue, Red};
    OfflineGame game(MatchKind::Local, 4);
    for (const Colour finisher : finishers) {
        // The finishers are not in turn order, so the other seats play harmless twos until the
        // wanted one is up.
        while (game.inTurn() != finisher)
            game.play(2);
        game.finishSeat();
    }
    ASSERT_TRUE(game.match().isMatchOver());
    for (int place = 0; place < std::ssize(finishers); ++place) {
        const QQuickItem* badge = game.match().seat(finishers[place]).winBadge;
        SCOPED_TRACE(nameOf(finishers[place]));
        EXPECT_TRUE(isShowing(badge));
        EXPECT_EQ(spriteOf(badge), "rank/" + QString::number(place + 1));
    }
    // The match ends with the third finisher, so the fourth seat has no place and must not wear a
    // badge.
    EXPECT_FALSE(isShowing(game.match().seat(Yellow).winBadge));
}

TEST(OfflineEnd, LeavingAfterPlacingPaysOnceAndStopsTheOthers) {
    OfflineGame game(MatchKind::Computer, 4);
    const int coins = appState().GetTotalCoins();
    game.finishSeat();
    // Red stands one step from home, so that if the computers kept playing during the five minutes
    // below, its pawn could leave 56.
    game.place(Red, {57, 57, 57, 56});
    game.tap("btnPlayerExit");
    game.tap("QuitScreen/btnYes");
    // A second confirmation, called directly because the dialog's button may be gone. The prize of
    // 500 must still be paid once.
    game.match().btnYesClick();
    game.advance(5min);
    EXPECT_EQ(game.text("PrizeCount"), "500 coins");
    EXPECT_EQ(appState().GetTotalCoins() - coins, 500);
    EXPECT_EQ(game.pawnsOf(Red)[3], 56);
    EXPECT_TRUE(appState().isSoundOn);
}

TEST(OfflineEnd, AWinUnderTheQuitDialogClosesItAndCannotBeLost) {
    OfflineGame game(MatchKind::Computer, 2);
    const int coins = appState().GetTotalCoins();
    game.place(Blue, {57, 57, 57, 56});
    // The winning one is at rest but the pawn has not yet walked home, so the back key still opens
    // the quit dialog. The win then arrives underneath it.
    game.roll(1);
    game.back();
    game.advance(500ms);
    EXPECT_FALSE(game.shows("QuitScreen"));
    game.back();
    EXPECT_FALSE(game.shows("QuitScreen"));

    game.advance(1s);
    EXPECT_EQ(appState().GetTotalCoins() - coins, 500);
    // One event, although the quit dialog was opened during the winning move: the match must not
    // be reported both as quit and as won.
    EXPECT_EQ(loggedAnalyticsEvents(game.world(), "match_end").size(), 1);
    game.back();
    game.advance(100ms);
    EXPECT_EQ(game.text("Toast"), "You can’t go back right now.");
}

TEST(OfflineEnd, ClosingTheGameJustBeforeTheResultKeepsThePrize) {
    OfflineGame game(MatchKind::Computer, 2);
    const int coins = appState().GetTotalCoins();
    game.finishSeat();
    // Guards the timing: the match must be decided with the result screen not yet shown, or the
    // restart would test nothing.
    ASSERT_TRUE(game.match().isMatchOver() && !game.shows("GameCompleteScreen"));
    game.restart();
    // Read from the preferences, since only what was stored survives the restart.
    EXPECT_EQ(prefs().getInt(pref::TotalCoin) - coins, 500);
    EXPECT_EQ(prefs().getInt(pref::WinComputerMatchCount), 1);
}

TEST(OfflineEnd, OnlyTheClassicBoardsResultSharesAndItsRateUsPopupTakesTheBackKeyAlone) {
    for (const auto& [kind, isFancy] :
         {std::pair(MatchKind::Computer, false), {MatchKind::Computer, true}, {MatchKind::Local, true}}) {
        SCOPED_TRACE(isFancy ? "fancy" : "classic");
        OfflineGame game(kind, 2, false, isFancy);
        // Raises the session count so that the rate-us popup comes up after this match; the test
        // waits for it below.
        RateUsManager::instance().IncreaseSessionCount(3);
        game.finishSeat();
        ASSERT_TRUE(game.advanceUntil([&] { return game.shows("RateUsPopup"); }));
        game.back();
        game.advance(100ms);
        EXPECT_FALSE(game.shows("RateUsPopup"));
        // The toast would mean that the same key press had also reached the screen under the
        // popup.
        EXPECT_FALSE(game.shows("Toast") && game.text("Toast") == "You can’t go back right now.");
        EXPECT_EQ(game.canTap("btnShare"), !isFancy);
        if (isFancy)
            continue;
        game.tap("btnShare");
        EXPECT_TRUE(clipboard().text().startsWith("I Am Enjoying Brightreel Ludo, Lets Play Together"));
    }
}

TEST(BackKey, TheQuitDialogMutesTheBoardButNeverUndoesThePlayersMute) {
    OfflineGame game(MatchKind::Local, 2);
    game.back();
    EXPECT_FALSE(appState().isSoundOn);
    game.back();
    EXPECT_TRUE(appState().isSoundOn);

    // Now the player's own mute is in force, so closing the dialog must restore silence, not
    // simply switch the sound on.
    appState().isSoundOn = false;
    game.back();
    game.tap("QuitScreen/btnNo");
    EXPECT_FALSE(appState().isSoundOn);

    appState().isSoundOn = true;
    game.tap("btnBack");
    game.tap("QuitScreen/btnYes");
    game.advance(1s);
    EXPECT_EQ(game.scene(), scene::MainMenu);
    EXPECT_TRUE(appState().isSoundOn);
}

TEST(Removal, TakingOutTheSeatInTurnDoesNotEndTheNextTurn) {
    // While the die rolls, while the pawn walks, and just before the turn would have passed.
    for (const Seconds moment : {100ms, 450ms, 900ms}) {
        OfflineGame game(MatchKind::Local, 4);
        game.place(Blue, {3, 0, 0, 0});
        // Started on the die itself because roll() would already advance 330 ms and miss the first
        // moment. The argument is one less than the face, so this is a two, and the pawn walks
        // from 3 to 5.
        game.match().seatInTurn()->die->rollOpponentDiceValue(1);
        game.advance(moment);
        removePlayer(game, Blue);
        game.advance(5s);
        // Five seconds are ample for a timer left over from Blue's turn to fire. If one did, it
        // would pass the turn on from Yellow, who is next after Blue.
        EXPECT_EQ(game.inTurn(), Yellow) << moment.count();
        EXPECT_TRUE(game.canTap("yellow/dice"));
    }
}

TEST(Removal, TheMatchEndsWhenOneSeatIsLeftAndAReplayHasAllAgain) {
    // f finishes the seat in turn, r removes it.
    for (const std::string_view steps : {"rf", "fr", "rrf", "rfr", "frr", "rff", "frf", "ffr"}) {
        SCOPED_TRACE(steps);
        // Each step takes one seat out of play, so with one seat more than steps exactly one is
        // left at the end. "rf" therefore needs three players.
        const int players = static_cast<int>(steps.size()) + 1;
        OfflineGame game(MatchKind::Local, players);
        for (const char step : steps) {
            ASSERT_FALSE(game.match().isMatchOver());
            // The assertion above runs before each step, so a match that ended one seat too early
            // fails here and not at the replay.
            step == 'f' ? game.finishSeat() : removePlayer(game, game.inTurn());
        }
        game.tapWhenReady("btnReplay", 2s);
        game.advance(1s);
        EXPECT_EQ(game.match().seatsInPlay().size(), players);
        // The removed seats must not have lowered the stored number of players, or the replay
        // would start with fewer.
        EXPECT_EQ(prefs().getInt(pref::playercount), players);
        EXPECT_EQ(appState().gameStates, GameStates::INGAME);
    }
}

TEST(Removal, OnlyAnUnfinishedSeatCanBeTakenOut) {
    OfflineGame game(MatchKind::Local, 4);
    game.place(Blue, {57, 57, 57, 56});
    game.roll(1);
    game.tap("btnPlayerRunAway");
    game.tap("Bg/blue");
    // Blue is chosen while its winning pawn is still due to walk. During these two seconds it gets
    // home, so the confirmation below comes too late and must do nothing.
    game.advance(2s);
    game.tap("ExitPlayer/btnYes");
    EXPECT_FALSE(game.match().seat(Blue).isConnectionLost);

    game.tap("btnPlayerRunAway");
    EXPECT_FALSE(game.canTap("Bg/blue"));
    // One press closes the chooser and must not go on to open the quit dialog.
    game.back();
    EXPECT_FALSE(game.shows("RemovePlayerScreen") || game.shows("QuitScreen"));
}
