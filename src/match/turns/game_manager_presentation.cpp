/*
 * Arranges pawns on their squares, layers the seats by turn and controls the match sounds. The
 * layout methods share layOut, which gives each standing pawn a slot according to how many share
 * the square. The sound methods share the app's isSoundOn switch and isCloseSoundIngame, which
 * remembers that the match itself turned the sound off.
 */
#include "app_state/game_controler.hpp"
#include "engine/scene/scenes.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/end/result_screen.hpp"
#include "match/view/screens/board_container.hpp"

namespace {

void layOut(const StopPoint& square, Seconds duration, std::optional<double> scale = {}) {
    const auto count = static_cast<int>(square.pawns().size());
    for (int index = 0; index < count; ++index) {
        Player& pawn = *square.pawns()[index];
        // A walking pawn is not moved but still holds its slot: with three pawns and the middle
        // one walking, the others take slots 0 and 2 of three.
        if (pawn.isWalking())
            continue;
        const rules::Slot slot = rules::stackSlot(index, count);
        pawn.standAt(slot.offset, scale.value_or(slot.scale));
        pawn.scaleTo(scale.value_or(slot.scale), duration);
    }
}

bool isFancyBoard() {
    return World::current().scenes().activeName() == scene::InGame;
}

} // namespace

void GameManager::SetGroup() {
    if (istutorial)
        return;
    for (PlayersGroup* group : playerGroupScript)
        group->setLayer(group == seatInTurn() ? PlayersGroup::Layer::InTurn : PlayersGroup::Layer::Waiting);
}

void GameManager::MovingSetGroup() {
    if (!istutorial && seatInTurn())
        seatInTurn()->setLayer(PlayersGroup::Layer::Walking);
}

StopPoint* GameManager::stopPointAt(Colour colour, int position) {
    if (!rules::isSafe(position))
        return nullptr;
    // The index found in safeSquares is used directly in stopPoints, so both must list the squares
    // in the same order.
    const auto* square = std::ranges::find(rules::safeSquares, rules::globalSquare(colour, position));
    return &stopPoints.at(square - rules::safeSquares.begin());
}

void GameManager::MaintainPlayerPos(const StopPoint& square) {
    constexpr double scaleOnFirstSquare = 0.92;
    // Pointer arithmetic gives the one-based number, so the square must be an element of
    // stopPoints and not a copy. The first element gets number 1, 200 ms and the fixed scale; the
    // sixth gets 100 ms and its slot's scale.
    const auto number = &square - stopPoints.data() + 1;
    layOut(square, number <= 5 ? 200ms : 100ms,
           number == 1 ? std::optional(scaleOnFirstSquare) : std::nullopt);
}

void GameManager::AgainSetAllPos() {
    for (const StopPoint& square : stopPoints)
        layOut(square, 100ms);
}

void GameManager::playDiceSound() {
    if (appState().isSoundOn)
        diceAudio->play();
}

void GameManager::playPawnSound(const char* clip) {
    if (!appState().isSoundOn)
        return;
    playerSound->clip = clip;
    playerSound->play();
}

void GameManager::stopMatchSounds() {
    diceAudio->stop();
    playerSound->stop();
}

void GameManager::StopSoundIngame() {
    // Returns if the sound was already off, so the flag below is not set and PlaySoundIngame will
    // not switch on a sound that the player had turned off.
    if (!std::exchange(appState().isSoundOn, false))
        return;
    isCloseSoundIngame = true;
    if (!isFancyBoard())
        stopMatchSounds();
}

void GameManager::PlaySoundIngame() {
    if (std::exchange(isCloseSoundIngame, false))
        appState().isSoundOn = true;
}

void GameManager::PlayeventSound() {
    if (isCloseSoundIngame && !isFancyBoard())
        container->eventSound->playOneShot(BoardContainer::eventClip);
}

void GameManager::onPause(bool /*paused*/) {
    stopMatchSounds();
}

void GameManager::onQuit() {
    // The sounds are stopped explicitly because StopSoundIngame does not stop them on the fancy
    // board or when the sound is already off.
    hurryResult();
    result->stopSound();
    stopMatchSounds();
    StopSoundIngame();
}
