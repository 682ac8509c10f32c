/*
 * Runs one seat's die, from a request to the result that the manager receives. The face is settled
 * and stored before the animation starts, so the frames are only show and a roll can be cut short
 * at any moment without losing its result. Local requests pass through the roll flags, while an
 * opponent's roll arrives with its face and skips them. Both meet in play, and finishRoll ends
 * both by handing the face to the manager.
 */
#include "match/dice/colour_dice.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/dice/dice_sprites.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_link.hpp"
#include "match/turns/match_log.hpp"

namespace {

constexpr auto rollTask = "RollDice";
constexpr Seconds DICE_ANIM_PER_FRAME_DELAY = 25ms;

// Indices run from 0 to 5, while sprites and reported results count from 1 to 6: index 5 is the
// six.
constexpr bool isFaceIndex(int value) {
    return value >= 0 && value < rules::highestFace;
}

QString capitalised(Colour colour) {
    const QString name = nameOf(colour);
    return name.left(1).toUpper() + name.mid(1);
}

} // namespace

void ColourDice::onStart() {
    // The seat's own colour shows until setColors runs, and stays if that finds no other folder.
    folder_ = nameOf(playerGroupScript->colour());
    setSprite(diceObj, diceFaceSprite(folder_, 1));
    invoke("setColors", 100ms, [this] { setColors(); });
}

void ColourDice::setColors() {
    const GameControler& app = appState();
    const Colour colour = playerGroupScript->colour();
    QString folder;
    // Online, the user's skin comes first and the colour in diceColor is used only when the skin
    // gives no folder. Offline, only the seat of the player's chosen colour gets the selected
    // skin.
    if (playerGroupScript->manager->isOnline()) {
        folder =
            diceFolder(diceTypeFrom(static_cast<int>(playerGroupScript->userDetails->userDice)), UseMirror);
        if (const std::optional<Colour> shown = app.diceColor[colour]; folder.isEmpty() && shown)
            folder = nameOf(*shown);
    } else if (app.playerSelectedColor == colour) {
        folder = diceFolder(app.SelectedDice());
    }
    qCDebug(matchConsole).noquote() << capitalised(colour) + "Dice ->" << folder;
    if (folder.isEmpty())
        return;
    folder_ = folder;
    showLastFace();
}

void ColourDice::showLastFace() {
    // A stored value outside 0 to 5 leaves the current sprite alone; a stored 2 shows face 3.
    if (const int last = prefs().getInt(pref::dicevalue); isFaceIndex(last))
        setSprite(diceObj, diceFaceSprite(folder_, last + 1));
}

void ColourDice::onKey(Qt::Key key) {
    // F1 to F6 give indices 0 to 5. The choice waits until the next online roll uses it up;
    // offline rolls don't look at it.
    if (world().options().isDebugBuild && playerGroupScript->colour() == Colour::Red &&
        isFaceIndex(key - Qt::Key_F1))
        forcedFace_ = key - Qt::Key_F1;
}

void ColourDice::tap() {
    playerGroupScript->manager->RollDice(playerGroupScript->colour());
}

void ColourDice::diceRolling() {
    GameManager& manager = *playerGroupScript->manager;
    if (manager.isStopDice || isRollingDice || isIgnore_Dice)
        return;
    // The manager's flag holds off the other dice as well. This class sets it but does not clear
    // it.
    manager.isStopDice = isRollingDice = true;
    if (manager.isOnline())
        rollDiceInOnlineMultiplayer();
    else
        play(playerGroupScript->getRandomNumber());
}

void ColourDice::rollDiceInOnlineMultiplayer() {
    isIgnore_Dice = true;
    playerGroupScript->stopTimerAndRoutine(false);
    const int drawn = playerGroupScript->getRandomNumber();
    // The exchange empties the forced face, so it counts for one roll only. The random draw takes
    // place either way.
    play(std::exchange(forcedFace_, std::nullopt).value_or(drawn));
    // Must follow play, which sets diceValue. The index is sent, not the face: a six goes out as
    // 5.
    playerGroupScript->manager->link().sendRoll(diceValue, 0);
}

void ColourDice::rollOpponentDiceValue(int value) {
    GameManager& manager = *playerGroupScript->manager;
    // Comes before the checks, so that they judge the match as it stands after catching up.
    manager.catchUp();
    if (manager.isMatchOver() || playerGroupScript->isOutOfMatch())
        return;
    playerGroupScript->stopTimerAndRoutine(false);
    setActive(playerGroupScript->Dice, true);
    play(value);
}

void ColourDice::play(int faceIndex) {
    diceValue = faceIndex;
    // One key serves all seats, which is why showLastFace can show another die's roll.
    prefs().setInt(pref::dicevalue, diceValue);
    playerGroupScript->manager->beginRoll();
    startTask(rollTask, RollDice());
}

Task ColourDice::RollDice() {
    for (int frame = 1; frame <= diceRollFrames; ++frame) {
        co_await wait(DICE_ANIM_PER_FRAME_DELAY);
        setSprite(diceObj, frameSprite(frame));
    }
    // Gives the last frame its full time before the face replaces it: 13 waits of 25 ms, about 325
    // ms in all.
    co_await wait(DICE_ANIM_PER_FRAME_DELAY);
    finishRoll();
}

const QString& ColourDice::frameSprite(int frame) {
    // The names are built again when setColors has changed the folder since the last roll.
    if (frames_.isEmpty() || framesFolder_ != folder_) {
        framesFolder_ = folder_;
        frames_.clear();
        for (int each = 1; each <= diceRollFrames; ++each)
            frames_.append(diceFrameSprite(folder_, each));
    }
    return frames_[frame - 1];
}

bool ColourDice::isRolling() const {
    return isTaskRunning(rollTask);
}

void ColourDice::cancelRoll() {
    // Reports no result, and leaves isIgnore_Dice and the manager's isStopDice as they were.
    stopTask(rollTask);
    isRollingDice = false;
}

void ColourDice::finishRoll() {
    // Lets a roll report once: a call with no roll running does nothing.
    if (!isRolling())
        return;
    // Comes before diceResult, so that the manager finds this die at rest if it calls back.
    cancelRoll();

    const Colour colour = playerGroupScript->colour();
    const QString counts =
        QString(" = diceValue = %1  max = 6   diceCount = %2   max = %2").arg(diceValue).arg(diceRollFrames);
    LogHandller::printNormalText("Error Found 1 " + capitalised(colour) + " Dice" + counts);
    if (isFaceIndex(diceValue))
        setSprite(diceObj, diceFaceSprite(folder_, diceValue + 1));
    else
        LogHandller::printNormalText((colour == Colour::Red ? "Error Found 2" : "Error Found") + counts);

    if (isIgnore_Dice)
        invoke("release", 300ms, [this] { isIgnore_Dice = false; });
    // An index out of range still gives a valid face: 7 is reported as 6, and -1 as 1.
    playerGroupScript->manager->diceResult(std::clamp(diceValue, 0, rules::highestFace - 1) + 1,
                                           onlinePlayerId);
}
