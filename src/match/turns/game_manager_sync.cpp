/*
 * Keeps an online match in step with the room. It waits for opponents and charges the entry fee
 * once, writes this client's positions, lives and turn for sending, and takes in what the room
 * reports. Received finishers go through takeWinners, which ranks them before the result screen is
 * considered. Many handlers return once the match is over, so late messages cannot change it.
 */
#include "app_state/analytics_names.hpp"
#include "app_state/chat_wire.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_link.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "texts/online_board.hpp"
#include "texts/transport.hpp"

namespace {

// Starting and cancelling the wait must use the same name; it is also the reason given when the
// connection ends.
constexpr auto joinWait = "WaitforPlayerToJoin";

} // namespace

PlayersGroup* GameManager::ownSeat() const {
    return GetPlayerGroup(appState().USER_ID);
}

void GameManager::waitForPlayers() {
    setActive(waitingScreen, world().network().isReachable());
    invoke(joinWait, GameControler::MAX_TIME_FOR_WAITING_OPPONENT, [this] {
        // Stops the wait before the failure is shown, so the waiting screen does not stay up with
        // the time-out message.
        stopWaitingForPlayers();
        BoardRotationHandller::instance()->connectionLost(textkey::timeOutMessage,
                                                          textkey::multiplayerTimeOutHeading);
        link().endConnection(joinWait);
    });
}

void GameManager::stopWaitingForPlayers() {
    cancelInvoke(joinWait);
    link().heedPauses();
    appState().toggleBackKeyFunction(true);
    setActive(waitingScreen, false);
}

void GameManager::playerReady() {
    // A start that comes after the player was told of a failure must not cost the fee.
    if (isMatchOver() || isShowing(BoardRotationHandller::instance()->connectionLostPanel))
        return;
    stopWaitingForPlayers();
    // takeEntryFee returns true only the first time, so a repeated start neither charges again nor
    // hands out another turn.
    if (takeEntryFee())
        getNextGroup(false);
}

// Charges the entry fee once per manager and tells whether this call did it. The flag is set
// before anything else, so later calls, including the one from showWinnerScreen, leave the coins
// alone.
bool GameManager::takeEntryFee() {
    if (std::exchange(isCoinDeducted, true))
        return false;
    MatchEvents::instance().started();
    GameControler& app = appState();
    app.UpdateCoin(-app.currentBatingPrice, app.gameMode == GameMode::PLAY_WITH_FRIEND
                                                ? analytics::Bet_Friends
                                                : analytics::Bet_Online);
    return true;
}

// Lists the pawns of each player as pairs of position and one-based pawn number: pawn 0 at
// position 5 becomes "5", "1". There are two or three lists for that many players and four for any
// other count; entries for a list outside that range are dropped.
GameManager::PawnLists GameManager::updateRequestValues() {
    const int count = appState().totalPlayersCount;
    const int listCount = count == 2 || count == 3 ? count : 4;
    PawnLists lists;
    const auto append = [&](int list, int pawn, int position) {
        if (list >= 0 && list < listCount)
            lists.at(list).push_back({QString::number(position), QString::number(pawn + 1)});
    };

    // The first report puts every pawn in the yard without looking at the seats.
    if (std::exchange(isFirstTimeUpdatingValues, false)) {
        for (int list = 0; list < listCount; ++list)
            for (int pawn = 0; pawn < rules::pawnsPerSeat; ++pawn)
                append(list, pawn, rules::yard);
        return lists;
    }
    // A pawn reports its landing before it sends home whom it landed on, and a turn can end while a pawn
    // still walks. The report places each mover where its move ends and whom it lands on at home already, so
    // that a record of this moment, which the room may keep and a returning client take, is a board that the
    // rules give.
    std::vector<rules::PawnId> captured;
    for (const rules::PawnId mover : state_.moving)
        if (const Player* pawn = seat(mover.seat).playerScript.value(mover.index);
            pawn && !pawn->isReturning())
            std::ranges::copy(rules::victimsAt(positions(), mover.seat, pawn->landingPosition()),
                              std::back_inserter(captured));
    for (const PlayersGroup* group : seatsInPlay()) {
        // With two players, any index other than 0 goes into list 1, so a second player at index 2
        // still lands within the two lists.
        const int index = group->userDetails->indexNumber;
        for (const Player* pawn : group->playerScript)
            append(count == 2 && index != 0 ? 1 : index, pawn->pawnNumber,
                   std::ranges::find(captured, pawn->id()) != captured.end() ? rules::yard
                                                                             : pawn->landingPosition());
    }
    return lists;
}

// Writes one digit per participant, in the order of onlinePlayersDetails: lives of 2 and 1 give
// "21". validateLife reads the string by the same order.
QString GameManager::getLife() const {
    QString digits;
    for (const PlayerDetailsPtr& participant : appState().onlinePlayersDetails)
        digits += QString::number(participant->life);
    return digits;
}

// Pairs each id with its lives, so ids 7 and 9 with 2 and 1 lives give "7_2#9_1".
QString GameManager::getLifeInString() const {
    QStringList entries;
    for (const PlayersGroup* group : seatsInPlay())
        entries.append(QString("%1_%2").arg(group->userDetails->id).arg(group->lifeCount));
    return entries.join('#');
}

// Puts an underscore before each id, giving "_7_9" for two lost players and an empty string for
// none.
QString GameManager::GetLeftPlayersIds() const {
    QString ids;
    for (const PlayersGroup* group : seatsInPlay())
        if (group->isConnectionLost)
            ids += '_' + QString::number(group->userDetails->id);
    return ids;
}

QString GameManager::getCurrentPlayer() const {
    // With nobody in turn, the full waiting time is reported. The time has four significant
    // digits: seat 2 with 12.3456 seconds left gives "2/12.35".
    const Seconds left = seatInTurn() ? seatInTurn()->getTimer() : PlayersGroup::ONLINE_PLAYER_WAITING_TIME;
    return QString("%1/%2").arg(currentGroupID).arg(left.count(), 0, 'g', 4);
}

void GameManager::validatePositions(const std::vector<PlayerRecords>& records, const QString& life) {
    // The skip flag is used up by the first state that arrives, even if the match is already over.
    if (std::exchange(isIgnoreOnceValueUpdatation, false) || isMatchOver())
        return;
    takePositions(records);
    validateLife(life);
}

void GameManager::takePositions(const std::vector<PlayerRecords>& records) {
    // A client that was away has not seen who finished meanwhile.
    takeReportedWinners();
    // A player with all pawns home has finished, but the records do not tell in which order. The
    // reported winners are therefore ranked first, and only those still missing are added from
    // here.
    std::vector<int> finishers;
    for (const PlayerRecords& record : records) {
        if (PlayersGroup* group = GetPlayerGroup(record.id))
            group->validatePositions(record);
        if (std::ranges::count(record.pawnPositions, rules::home) == rules::pawnsPerSeat)
            finishers.push_back(record.id);
    }
    takeWinners(finishers);
    checkState("a received state");
}

void GameManager::validateLife(const QString& life) {
    const auto& participants = appState().onlinePlayersDetails;
    const auto isLifeCount = [](QChar digit) {
        return digit >= '0' && digit <= QChar('0' + PlayersGroup::fullLives);
    };
    // The string is refused as a whole if its length differs from the participants or one
    // character is not a valid life count. Otherwise a held life of 2 stays 2 when 3 arrives and
    // drops to 1 when 1 arrives.
    if (life.size() != std::ssize(participants) || !std::ranges::all_of(life, isLifeCount))
        return;
    // Never upwards: the records are what this client sends on.
    for (qsizetype index = 0; index < life.size(); ++index)
        participants[index]->life = std::min(participants[index]->life, life[index].digitValue());
    for (PlayersGroup* group : seatsInPlay())
        group->validateLife();
}

// Checks that a message comes from the seat in turn. If another seat or none has the turn, the
// state goes back to idle, and the response count starts only once the entry fee was taken.
void GameManager::checkWhoIsPlaying(int id) {
    if (seatInTurn() && seatInTurn()->userDetails->id == id)
        return;
    LogHandller::printErrorText("ERROR in FLOW, GAME FLOW IS NOT CORRECT....=====================");
    changeStateToIdle();
    // In case the roll or move that follows is refused.
    if (isCoinDeducted)
        startFinishResponseCount();
}

void GameManager::CheckIfIamInGame(const QString& serverMessage) {
    // Compares whole fields, so id 7 is not found in "_17_9".
    if (!serverMessage.split('_').contains(QString::number(appState().USER_ID)))
        return;
    BoardRotationHandller::instance()->connectionLost(textkey::connectionTimeOut, textkey::connectionError);
    link().endConnection("CheckIfIamInGame");
}

void GameManager::showMessage(const QString& messageText, int playerID) {
    const auto line = ChatLine::parse(messageText);
    if (PlayersGroup* sender = GetPlayerGroup(playerID); sender && line)
        sender->receiveMessage(*line, playerID);
}

void GameManager::takeWinners(const std::vector<int>& ids) {
    bool isAnyNew = false;
    for (const int id : ids) {
        PlayersGroup* winner = GetPlayerGroup(id);
        // Unknown ids, lost players and those already ranked are skipped, so the same report can
        // arrive more than once.
        if (!winner || winner->isConnectionLost || isPlayerWon(id))
            continue;
        addWinner(*winner);
        winner->makeThisPlayerWin();
        isAnyNew = true;
    }
    // Called after the whole batch is ranked, so the own place is settled with all these finishers
    // counted.
    if (isAnyNew)
        showWinnerScreen();
}

void GameManager::takeReportedWinners() {
    // Asked even once the match is over, when it ranks nobody.
    const std::vector<int> finishers = link().newFinishers();
    if (!isMatchOver())
        takeWinners(finishers);
}

void GameManager::giveNextOpponentChance(int playerID, bool isReduceLife) {
    if (isMatchOver())
        return;
    BoardRotationHandller::instance()->toggleReconnectScreen(false);
    // Rolls still running are finished before the turn changes hands.
    for (PlayersGroup* group : seatsInPlay())
        group->die->finishRoll();

    takeReportedWinners();
    changeStateToIdle();
    if (PlayersGroup* previous = GetPlayerGroup(playerID)) {
        // getNextGroup moves on from currentGroupID, so the turn passes to the seat after the
        // reported player even if this client had another seat in turn. An unknown id leaves the
        // current seat as the starting point.
        currentGroupID = previous->indexNumber;
        if (isReduceLife)
            previous->removeLife(" __giveNextOpponentChance__ ");
    }
    getNextGroup(true);
}

// Picks one client to act for the bots: the first seat that is neither a bot nor out decides. If
// players A and B both remain, with A seated first, only A's client gets true, provided that the
// clients hold the seats in the same order.
bool GameManager::canPlayForBot() const {
    for (const PlayersGroup* group : seatsInPlay())
        if (!group->isBot && !group->isOutOfMatch())
            return group->isOwn();
    return false;
}

void GameManager::requestForBotDiceRoll(int userId) {
    if (PlayersGroup* bot = GetPlayerGroup(userId); bot && canPlayForBot())
        link().sendRoll(bot->getRandomNumber(), userId);
}
