#pragma once

#include "app_state/pref_keys.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "support/test_game.hpp"

/// An offline board on which a test sets the pawns and decides the faces.
class OfflineGame : public TestGame {
public:
    /// Against the computer the player is blue, and moves first. Pass-and-play begins with red, or with four
    /// players with blue.
    OfflineGame(MatchKind kind, int players, bool showsHints = false, bool isFancy = false)
        : OfflineGame(
              kind, players, [](World&) {}, showsHints, isFancy) {}
    /// `beforeBoard` runs at the menu, as the board is about to load.
    OfflineGame(MatchKind kind, int players, const std::function<void(World&)>& beforeBoard,
                bool showsHints = false, bool isFancy = false) {
        prefs().setInt(pref::DiceTuto, !showsHints);
        prefs().setInt(pref::TokenTuto, !showsHints);
        beforeBoard(world());
        kind == MatchKind::Computer ? playComputer(players, Colour::Blue, isFancy)
                                    : playLocal(players, isFancy);
        advanceUntil(GameManager::SharedInstance);
    }

    static GameManager& match() { return *GameManager::SharedInstance(); }
    static Colour inTurn() { return match().seatInTurn()->colour(); }
    static rules::Pawns pawnsOf(Colour colour) { return match().positions()[colour].value(); }
    static Player& pawn(Colour colour, int index) { return *match().seat(colour).playerScript[index]; }
    static void place(Colour colour, rules::Pawns pawns) {
        match().seat(colour).validatePositions({0, pawns});
    }

    /// The seat in turn rolls that face, and the die comes to rest.
    void roll(int face) {
        match().seatInTurn()->stopTurnTasks();
        match().seatInTurn()->die->rollOpponentDiceValue(face - 1);
        advance(330ms);
    }
    /// Also waits for the next turn.
    void play(int face) {
        roll(face);
        advanceUntil([] { return match().gameState != GameState::PLAY; }, 10s);
    }
    /// The seat in turn brings its last pawn home.
    void finishSeat() {
        place(inTurn(), {57, 57, 57, 56});
        play(1);
    }
};
