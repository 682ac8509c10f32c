/*
 * Prepares a match and keeps its record in state_. onStart clears what the last match left in the
 * app state, binds online participants, opens the seats and then either waits for opponents or
 * gives the first turn. From then on the record methods update state_ beside the pawns on the
 * board, and checkState compares the two when match checks are on. The lookups for seats and match
 * details serve the other turn, result and report methods.
 */
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_host.hpp"
#include "match/turns/match_link.hpp"
#include "match/turns/match_log.hpp"
#include "match/view/screens/character.hpp"

#include <stdexcept>
#include <string>

namespace {

// Turns a missing service into an exception that names it. The constructor accepts a null port, so
// the failure appears at the first use and not when the manager is built.
template <class Port>
Port& provided(Port* port, const char* name) {
    if (!port)
        throw std::logic_error(std::string("no ") + name + " was provided");
    return *port;
}

} // namespace

// Where a match gets its ports: the app provides them as the game starts.
GameManager::GameManager()
    : link_(world().service<MatchLink>()), host_(world().service<MatchHost>()),
      isOnline_(GameControler::SharedInstance() && appState().isOnlineMode()) {}

MatchLink& GameManager::link() const {
    return provided(link_, "match link");
}

MatchHost& GameManager::host() const {
    return provided(host_, "match host");
}

void GameManager::onStart() {
    // Online matches must have a winner screen and offline ones must not; the comparison is true
    // when the two disagree.
    if (world().options().checksMatches && isOnline() != (winnerScreen != nullptr))
        world().reportError("An online match on a board without a winner screen, or an offline one with it");
    GameControler& app = appState();
    // The app state outlives a match, so winners, names and flags of the previous one must be
    // cleared before seats are bound and places given.
    app.offlinePlayesName.clear();
    app.onlinePlayersWinnerList.clear();
    app.oneTimeDoubleUp = false;
    app.isPlayerWin = false;
    app.isStart = false;
    app.diceColor = {};
    prefs().setInt(pref::Remove, 0);
    // Keeps the starting number apart, because removing players from a local match can later
    // overwrite playercount with 2.
    prefs().setInt(pref::playersNumber, prefs().getInt(pref::playercount));
    prefs().remove(pref::dicevalue);

    if (isOnline())
        bindParticipants();
    // Seats must be open before computer seats are assigned and the first turn is given, since
    // both the turn and the match record depend on who is in play.
    activateSeats();
    assignComputerSeats();

    if (isOnline()) {
        changePawnColors();
        waitForPlayers();
    } else {
        for (const QString& name : app.names)
            if (!name.isEmpty())
                app.offlinePlayesName.append(name);
        MatchEvents::instance().started();
        // Set one before the first colour because getNextGroup moves on from the current seat: a
        // board colour with index 0 gives -1 here.
        currentGroupID = indexOf(pref::boardColour()) - 1;
        getNextGroup(true);
    }
    reportMatchStart();
    Character::OnShowCharacterEvent()();
}

// Links each online participant to the seat of its colour and lets the first participant begin.
// One without a colour is logged and stays unbound; if that is the first one, or the list is
// empty, currentGroupID is left as it was.
void GameManager::bindParticipants() {
    const auto& participants = appState().onlinePlayersDetails;
    for (const PlayerDetailsPtr& participant : participants) {
        if (const std::optional<Colour> colour = participant->colorName)
            seat(*colour).setUserData(participant);
        else
            LogHandller::printErrorText("color name not found .... ");
    }
    const std::optional<Colour> first = participants.empty() ? std::nullopt : participants.front()->colorName;
    if (first)
        currentGroupID = indexOf(*first) - 1;
    else
        LogHandller::printNormalText("color name not found .... Line 601");
}

// Opens the seats whose preference is 1 and hides the others. Only opened seats get a positions
// entry in state_, and recordPawn relies on that to ignore the rest.
void GameManager::activateSeats() {
    for (const Colour colour : allColours | std::views::reverse) {
        PlayersGroup& group = seat(colour);
        const bool isInPlay = prefs().getInt(pref::group(colour)) == 1;
        setActive(group.item(), isInPlay);
        if (!isInPlay)
            continue;
        group.winnerName = appState().names[colour];
        emit group.changed();
        // Copies the pawns' starting positions into a fixed array, so a seat may not hold more
        // pawns than that array has room for.
        std::ranges::transform(group.playerScript, state_.positions[colour].emplace().begin(),
                               &Player::countedPosition);
    }
}

// Marks every seat except the human's as a computer seat, for offline matches against the computer
// only. Without a valid human colour it returns early and leaves the seats' flags untouched.
void GameManager::assignComputerSeats() {
    if (isOnline() || pref::matchKind() != MatchKind::Computer)
        return;
    // The tutorial runs while its preference is still 0, which is also the case before it was ever
    // stored if the default is 0.
    istutorial = prefs().getInt(pref::TokenTuto) == 0;
    const auto human = pref::colourAt(pref::currentPlayer);
    if (!human)
        return LogHandller::printNormalText("object name not found ");
    if (human == Colour::Yellow)
        LogHandller::printErrorText("Enter in yellow switch");
    for (PlayersGroup* group : playerGroupScript)
        group->isComputerPlayer = group->colour() != human;
}

void GameManager::changePawnColors() {
    GameControler& app = appState();
    LogHandller::printNormalText(
        "enter in change pawns color server given color = " + logged(app.serverGivenColor) +
        "       user  given color = " + logged(app.playerSelectedColor));
    if (!app.serverGivenColor)
        LogHandller::printErrorText("user selected color not found color = " +
                                    logged(app.playerSelectedColor));
    else if (!app.playerSelectedColor)
        LogHandller::printErrorText("player color not found ");

    for (const Colour colour : allColours) {
        const Colour shown = board->shownColour(colour);
        seat(colour).changePawnColorTo(shown);
        // Only colours that differ are stored, so a missing entry means that the dice keep the
        // seat's own colour. onStart has emptied the map beforehand.
        if (shown != colour)
            app.diceColor[colour] = shown;
    }
}

void GameManager::onDestroy() {
    // The sound switch belongs to the app and not to this match, so a sound that the match turned
    // off has to be restored before the manager goes.
    PlaySoundIngame();
    appState().toggleBackKeyFunction(true);
    appState().canSendData = true;
    link().setPawnWalking(false);
}

// Filters a copy, so playerGroupScript keeps all seats and their order.
QList<PlayersGroup*> GameManager::seatsInPlay() const {
    QList<PlayersGroup*> seats = playerGroupScript;
    seats.removeIf([](const PlayersGroup* group) { return !group->isInPlay(); });
    return seats;
}

// Finds a seat in play by user id, or returns null. It reads userDetails of the seats it passes,
// so these must have been bound first.
PlayersGroup* GameManager::GetPlayerGroup(int id) const {
    for (PlayersGroup* group : seatsInPlay())
        if (group->userDetails->id == id)
            return group;
    return nullptr;
}

void GameManager::recordPawn(rules::PawnId pawn, int position) {
    // A seat that was not opened has no positions, and the call then does nothing.
    if (auto& pawns = state_.positions[pawn.seat])
        pawns->at(pawn.index) = position;
}

void GameManager::recordSixes(Colour seat, int inARow) {
    if (state_.isAtBoard(seat))
        state_.sixesInARow[seat] = inARow;
}

void GameManager::recordTurn(Colour seat) {
    state_.turn = seat;
}

// Ranks a seat once, in order of finishing, and not at all if it has left. The turn is cleared if
// this seat held it, even when the rank was already there.
void GameManager::recordFinish(Colour seat) {
    if (!state_.hasRank(seat) && !state_.left[seat])
        state_.ranks.push_back(seat);
    if (state_.turn == seat)
        state_.turn.reset();
}

void GameManager::recordLeaving(Colour seat) {
    // A seat that has a rank keeps it and is not marked as left. With the matching test in
    // recordFinish, these two methods never put a seat in both groups.
    if (state_.isAtBoard(seat) && !state_.hasRank(seat))
        state_.left[seat] = true;
    if (state_.turn == seat)
        state_.turn.reset();
}

void GameManager::recordMovable(Colour seat, std::vector<int> pawns) {
    state_.movable[seat] = std::move(pawns);
}

void GameManager::recordMoveStart(rules::PawnId pawn) {
    // Keeps each moving pawn in the list once, even if its start is recorded twice.
    if (!state_.isMoving(pawn))
        state_.moving.push_back(pawn);
}

void GameManager::recordMoveEnd(rules::PawnId pawn) {
    std::erase(state_.moving, pawn);
}

void GameManager::checkState(const char* after) const {
    if (!world().options().checksMatches)
        return;
    // Holds the first problem found: a broken rule comes before any mismatch between a pawn and
    // the record, and later mismatches do not replace it.
    std::optional<std::string> broken = rules::check(state_);
    for (const PlayersGroup* group : seatsInPlay())
        for (const Player* pawn : group->playerScript)
            if (!broken && pawn->countedPosition() != state_.positions[group->colour()]->at(pawn->pawnNumber))
                broken = std::string(nameOf(group->colour())) + " pawn " + std::to_string(pawn->pawnNumber) +
                         " stands at " + std::to_string(pawn->countedPosition()) + ", the match has it at " +
                         std::to_string(state_.positions[group->colour()]->at(pawn->pawnNumber));
    if (broken)
        world().reportError(
            QString("The match breaks a rule after %1: %2").arg(after, QString::fromStdString(*broken)));
}

PlayerMatchDetails GameManager::getCurrentMatchDetails() const {
    const GameControler& app = appState();
    PlayerMatchDetails details{.colorName = app.playerSelectedColor,
                               .numberOfPlayers = app.totalPlayersCount};
    if (app.isOnlineMode()) {
        for (const PlayerDetailsPtr& participant : app.onlinePlayersDetails)
            details.playersName.append(participant->userName);
        // Any online mode other than ONLINE_MULTIPLAYER is treated as play with friends.
        details.gameType = app.gameMode == GameMode::ONLINE_MULTIPLAYER ? MatchType::Online_Multiplayer
                                                                        : MatchType::Play_With_Friends;
    } else {
        details.playersName = app.offlinePlayesName;
        details.gameType = pref::matchKind() == MatchKind::Computer ? MatchType::Computer : MatchType::Local;
    }
    // Makes the list match the player count: two names with a count of four gain two empty ones,
    // and surplus names are cut.
    details.playersName.resize(app.totalPlayersCount);
    return details;
}
