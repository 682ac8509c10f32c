/*
 * Gives members of the match manager, seats, pawns, dice and screens bodies without any effect.
 * Each `return {}` value-initialises the declared type, so a pointer is null, a flag false, a
 * number zero, and a string or list empty. A call returns at once and starts no task, sends no
 * message and raises no event. A program may hold only one definition of a non-inline member, so a
 * body here has to go once another linked source defines the same member.
 */
#include "match/dice/colour_dice.hpp"
#include "match/seats/board_view.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/end/result_screen.hpp"
#include "match/view/screens/board_container.hpp"
#include "match/view/screens/board_rotation_handller.hpp"

// The least bodies that link, until each class has its own sources.
#pragma GCC diagnostic ignored "-Wunused-parameter"
PlayersGroup* GameManager::GetPlayerGroup(int id) const {
    // Null for every id, which callers have to test: diceResult() and opponentLeft() return on it,
    // and getNextGroup() falls back to -1.
    return {};
}
PlayerMatchDetails GameManager::getCurrentMatchDetails() const {
    return {};
}
// currentGroupID stays as it is and no seat gets a chance.
void GameManager::getNextGroup(bool isIgnoreID) {}
void GameManager::RollDice(Colour colour) {}
void GameManager::beginRoll() {}
// The face is dropped here: no seat handles it, and watchers of MatchEvents hear of no roll.
void GameManager::diceResult(int face, int playerId) {}
// Queues no decision, so the turn stays with its seat.
void GameManager::OnFinishPlaying() {}
void GameManager::GroupPassed() {}
// Leaves the seats' played marks alone, which the turn decision otherwise clears before a seat
// plays again.
void GameManager::resetChance() {}
void GameManager::changeStateToIdle() {}
void GameManager::catchUp() {}
// Leaves no capture wait pending, so RollDice() has nothing to hold taps back for.
void GameManager::startWaitingForPlayerOutAnimation() {}
void GameManager::RunAwayFromLocalMultiplayer() {}
void GameManager::ShowRemovePlayerScreen(bool isShow) {}
void GameManager::ShowCurrentPlayerRemove(bool isShow) {}
bool GameManager::cancelRemoval() {
    return {};
}
void GameManager::removeCurrentPlayer(Colour colour) {}
void GameManager::SetGroup() {}
void GameManager::MovingSetGroup() {}
void GameManager::MaintainPlayerPos(const StopPoint& square) {}
void GameManager::AgainSetAllPos() {}
void GameManager::playDiceSound() {}
void GameManager::playPawnSound(const char* clip) {}
void GameManager::StopSoundIngame() {}
void GameManager::PlaySoundIngame() {}
void GameManager::PlayeventSound() {}
void GameManager::sendwinLoseEvent(const QString& isWin) {}
void GameManager::showInGameBanner() const {}
QString GameManager::rewardSource() const {
    return {};
}
void GameManager::setRank(Colour colour) {}
// confirmRemoval() and waitForFinishResponse() call this to let a removal decide the match; with
// this body neither call ends it.
void GameManager::checkIfWinner() {}
void GameManager::showWinnerScreen() {}
void GameManager::addWinner(PlayersGroup& winner) {}
bool GameManager::isPlayerWon(int id) const {
    // False whatever the id.
    return {};
}
void GameManager::announceEnd(MatchOutcome outcome) {}
void GameManager::OnDoubleUp() {}
void GameManager::LoseMatchCount() {}
void GameManager::ExitFromGameAfterWin() {}
void GameManager::btnYesClick() {}
void GameManager::btnNoClick() {}
void GameManager::goToMainMenu() {}
void GameManager::ReplayMatch() {}
void GameManager::playerReady() {}
// The return type is read before the class scope opens, so the nested PawnLists needs its
// qualifier here. The lists come back empty.
GameManager::PawnLists GameManager::updateRequestValues() {
    return {};
}
QString GameManager::getLife() const {
    // A default QString is both null and empty, so isEmpty() holds for it.
    return {};
}
QString GameManager::getLifeInString() const {
    return {};
}
QString GameManager::GetLeftPlayersIds() const {
    return {};
}
QString GameManager::getCurrentPlayer() const {
    return {};
}
void GameManager::validatePositions(const std::vector<PlayerRecords>& records, const QString& life) {}
void GameManager::checkWhoIsPlaying(int id) {}
void GameManager::CheckIfIamInGame(const QString& serverMessage) {}
void GameManager::showMessage(const QString& messageText, int playerID) {}
// The finish countdown and the turn of a player who left both rely on this call to move the turn
// on; here it stays where it is.
void GameManager::giveNextOpponentChance(int playerID, bool isReduceLife) {}
bool GameManager::canPlayForBot() const {
    // With false, endOnlineTurn() does not count a bot's turn as this client's to end, and sends
    // no hand-over for it.
    return {};
}
void GameManager::requestForBotDiceRoll(int userId) {}
// No countdown task exists after this call, so a check for a running one finds none.
void GameManager::startFinishResponseCount() {}
void GameManager::stopFinishResponseCount() {}
void GameManager::toggleCoroutine(bool isStart) {}
bool GameManager::isLivePlayerAvailableInGame() const {
    // The same answer as the counting version gives for fewer than two live players.
    return {};
}
bool GameManager::playerCanPlay(bool isGamePause) {
    // Reads as a turn that may not be played on, both when the app pauses and when it returns.
    return {};
}
void GameManager::SyncDataAfterResumeWithBot() {}
void GameManager::SyncDataAfterReconnecting(const std::vector<PlayerRecords>& records,
                                            const std::vector<int>& winIds) {}
void GameManager::opponentLeft(int opponentId) {}
void GameManager::onStart() {}
void GameManager::onPause(bool paused) {}
void GameManager::onQuit() {}
void GameManager::onDestroy() {}
void GameManager::bindParticipants() {}
void GameManager::activateSeats() {}
void GameManager::assignComputerSeats() {}
void GameManager::changePawnColors() {}
void GameManager::reportMatchStart() const {}
void GameManager::decideNextTurn() {}
void GameManager::endOnlineTurn(PlayersGroup& current) {}
void GameManager::stopMatchSounds() {}
bool GameManager::endMatch() {
    // Callers get false on the first call as on later ones.
    return {};
}
void GameManager::offerRateUs() const {}
void GameManager::leaveTo(const QString& sceneName) {}
void GameManager::finishOfflineMatch() {}
void GameManager::settleComputerMatch() {}
void GameManager::settleLocalMatch() {}
QString GameManager::offlinePrizeText(int prize) const {
    return {};
}
void GameManager::checkisAllPlayersGone() {}
void GameManager::settleOnlineWin(int place) {}
void GameManager::settleOnlineLoss() {}
int GameManager::PlayersLeft() const {
    return {};
}
void GameManager::logPlayersLeft() const {}
void GameManager::validateLife(const QString& life) {}
PlayersGroup* GameManager::ownSeat() const {
    // A null own seat has to be tested before use: SendFinishPlayingResponseIfPlayingWithBot()
    // returns on it, and playerCanPlay() takes it as not being in turn.
    return {};
}
void GameManager::SendFinishPlayingResponseIfPlayingWithBot() {}
bool PlayersGroup::isOwn() const {
    // With false for every seat, opponentLeft() treats this client's own id like any other
    // player's.
    return {};
}
bool PlayersGroup::isPlayersSeat() const {
    return {};
}
// The turn reaches a seat through this call, from getNextGroup() and from decideNextTurn(). With
// an empty body the seat is in turn but nothing begins.
void PlayersGroup::GetChance() {}
void PlayersGroup::HandleDiceValue(int face) {}
void PlayersGroup::OnFinishPlayerMove() {}
// catchUp() calls this after the die's finishRoll(), so a body may count on the roll being
// complete.
void PlayersGroup::hurryEndOfMove() {}
void PlayersGroup::stopTurnTasks() {}
void PlayersGroup::cancelTurn() {}
void PlayersGroup::stopPlaying() {}
void PlayersGroup::DeactivateAll() {}
void PlayersGroup::setPlayerPlayed(bool isPlay) {}
int PlayersGroup::getRandomNumber() {
    // The same zero on each call.
    return {};
}
bool PlayersGroup::IsAllPlayerPass() {
    return {};
}
void PlayersGroup::Finish() {}
void PlayersGroup::makeThisPlayerWin() {}
bool PlayersGroup::isAllPwansArePassed() const {
    return {};
}
void PlayersGroup::showRank(int place) {}
void PlayersGroup::ShowRunAway() {}
void PlayersGroup::adjustATPosition() {}
void PlayersGroup::setLayer(Layer layer) {}
void PlayersGroup::setUserData(PlayerDetailsPtr details) {}
void PlayersGroup::changePawnColorTo(Colour shown) {}
void PlayersGroup::moveOnlinePlayersPawn(int diceValue, int pawnNumber, int currentPawnPosition) {}
void PlayersGroup::validatePositions(const PlayerRecords& playerRecords) {}
void PlayersGroup::receiveMessage(const QString& messageText, int from, int to) {}
void PlayersGroup::stopTimer() {}
void PlayersGroup::updateTimer(Seconds remaining) {}
Seconds PlayersGroup::getTimer() const {
    // A zero duration leaves nothing to resume with: after a one-second pause playerCanPlay()
    // works out 0 - 1 = -1, under the three seconds it asks for, and hands the turn over. After
    // five seconds -5 is past the two-second grace, and it sends nothing.
    return {};
}
bool PlayersGroup::isRunTimer() const {
    // Together with isRoutineRunning() this tells SyncDataAfterReconnecting() whether a turn is
    // running. Two false answers let it start the finish countdown, once the coin is deducted and
    // no countdown runs.
    return {};
}
bool PlayersGroup::isRoutineRunning() const {
    // With false, waitForFinishResponse() shows its count from 19 down instead of leaving the
    // space to a seat's own countdown.
    return {};
}
void PlayersGroup::stopTimerAndRoutine(bool isValidatePos) {}
void PlayersGroup::removeLife(const QString& caller) {}
void PlayersGroup::validateLife() {}
// opponentLeft() passes over a seat whose isConnectionLost is set, which keeps one leaver from
// being counted twice in leftCount. This body leaves the flag untouched.
void PlayersGroup::connectionLost() {}
void PlayersGroup::onStart() {}
void PlayersGroup::readDiceVariables() {}
bool PlayersGroup::isTutorialDue(const char* doneKey) const {
    return {};
}
void PlayersGroup::AutoMovePlayer() {}
void PlayersGroup::endMove() {}
void PlayersGroup::showFinished() {}
void PlayersGroup::finishOnline() {}
void PlayersGroup::takePawnsOffBoard() {}
void PlayersGroup::runTimer(Seconds remaining) {}
void PlayersGroup::timeOver() {}
void PlayersGroup::updateLife(int life) {}
void Player::SetInteractable(int dicevalue) {}
void Player::Blink(bool isblink) {}
void Player::OnClickEvent() {}
void Player::CompMove() {}
void Player::autoMoveBot() {}
void Player::moveAsOnLinePlayer(int diceValue) {}
void Player::stopPlayerMovement() {}
void Player::cancelMove() {}
void Player::standAt(rules::Point offset) {}
void Player::scaleTo(double scale, Seconds duration) {}
void Player::setSortingOrder(int order) {}
void Player::BringDownInteractivePawns() {}
void Player::AfterTimeEnd() {}
void Player::AfterConnectionLost() {}
void Player::validatePositions(int pos) {}
void Player::move(int steps) {}
void Player::stopMoving() {}
void Player::setState() {}
void Player::captureVictims() {}
void Player::playerAtHome() {}
void Player::updateStopPoint() {}
void Player::leaveStopPoint() {}
void Player::settleOnSquare() {}
void Player::BringUpInteractivePawns() {}
// Report is a name from Player's scope, found without a qualifier because parameters come after
// `Player::`.
void Player::passDataToServer(Report report) {}
void Player::applyServiceCheat() {}
void ColourDice::tap() {}
void ColourDice::diceRolling() {}
void ColourDice::rollOpponentDiceValue(int diceValue) {}
void ColourDice::showLastFace() {}
// Has to leave the roll complete when it returns, because catchUp() goes straight on to the move.
void ColourDice::finishRoll() {}
void ColourDice::cancelRoll() {}
bool ColourDice::isRolling() const {
    // Always at rest, also after diceRolling().
    return {};
}
void ColourDice::onStart() {}
void ColourDice::onKey(Qt::Key key) {}
void ColourDice::setColors() {}
void ColourDice::rollDiceInOnlineMultiplayer() {}
void ColourDice::play(int faceIndex) {}
void ColourDice::land() {}
void BoardRotationHandller::connectionLost(const QString& reason, const QString& heading) {}
// SyncDataAfterReconnecting() passes false here to take the screen down, once sending is allowed
// again.
void BoardRotationHandller::toggleReconnectScreen(bool isShow) {}
// acceptsTaps() tells the player through this call why a tap is refused; with an empty body the
// tap is still refused, but silently.
void BoardRotationHandller::showMessageString(const QString& str) {}
void BoardRotationHandller::showLeftPlayer(const QString& playername) {}
void BoardRotationHandller::handleBackButton() {}
void BoardRotationHandller::handleCompleteMenu() {}
void BoardRotationHandller::handleWinMenu() {}
void BoardRotationHandller::handleEvents(const QString& eventName) {}
void BoardRotationHandller::handleChating() {}
void BoardRotationHandller::showUserDetails(PlayersGroup* seat) {}
void BoardRotationHandller::closeUserProfile() {}
void BoardRotationHandller::openReportMatchScreen() {}
void BoardRotationHandller::closeReportMatchScreen() {}
void BoardRotationHandller::sendReport() {}
void BoardRotationHandller::showTroubleShootingPanel(const QString& str) {}
void BoardRotationHandller::onWake() {}
void BoardRotationHandller::onStart() {}
void BoardRotationHandller::onBackKey() {}
void BoardRotationHandller::rotateBoardTo() {}
void BoardRotationHandller::checkNetworkConnection() {}
void BoardRotationHandller::showNotice(QQuickItem* notice, const QString& text) {}
void BoardRotationHandller::goBack(bool mayLeaveResult) {}
void BoardContainer::buttonClick() {}
void BoardContainer::doubleUpCoinsWin(QQuickItem* doubleupButton) {}
void BoardContainer::handleSharingbutton() {}
void BoardContainer::handleSoundButton() {}
void MatchContainer::replayMatch() {}
void MatchContainer::onStart() {}
void ResultScreen::show(bool isWin, const QString& title, const std::vector<Row>& rows) {}
void ResultScreen::showPrize(const QString& text) {}
void ResultScreen::showCounters(int wins, int losses) {}
void ResultScreen::playSound() {}
void ResultScreen::stopSound() {}
void ResultScreen::SetCharacterImages() {}
