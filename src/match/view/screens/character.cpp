/*
 * Puts a mascot in each seat's corner and picks the board background whenever the show event is
 * raised. Waking only subscribes, so nothing is drawn before the event, and by then the
 * GameManager, its board and its seats must exist. Destroying the screen evicts the sprites under
 * both path prefixes.
 */
#include "match/view/screens/character.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/scene/sprites.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"

namespace {

constexpr auto mascotFolder = "PictelleCharacters/";
constexpr auto backgroundPrefix = "Bg/Bg_";

} // namespace

QString mascotOf(Colour colour) {
    return PerColour<const char*>{"lumette", "kadet", "pellum", "zorvan"}[colour];
}

Event<>& Character::OnShowCharacterEvent() {
    struct Shown : Event<> {};
    return World::current().local<Shown>();
}

void Character::onWake() {
    OnShowCharacterEvent().subscribe(this, [this] { SetCharacterImages(); });
}

void Character::onDestroy() {
    world().sprites().evict(mascotFolder);
    world().sprites().evict(backgroundPrefix);
}

void Character::SetCharacterImages() {
    constexpr double absentOpacity = 0.5;
    const GameManager& manager = *GameManager::SharedInstance();
    const BoardView& board = *manager.board;
    for (const PlayersGroup* seat : manager.playerGroupScript) {
        QQuickItem* corner = corners.at(board.cornerOf(seat->colour()));
        // The corner follows the seat's own colour but the mascot follows the shown colour, and
        // the two may differ.
        setSprite(corner, mascotFolder + mascotOf(board.shownColour(seat->colour())));
        corner->setOpacity(seat->isInPlay() ? 1 : absentOpacity);
    }
    const auto own = appState().playerSelectedColor;
    // The test for a missing colour comes first, so an empty choice is never dereferenced.
    setSprite(board_bg, backgroundPrefix +
                            (!own || pref::matchKind() == MatchKind::Local ? "generic" : mascotOf(*own)));
}
