/*
 * Runs the search screen's countdown and keeps it in step with the room's master. startTimer
 * launches countDown, which calls the tick of a random match or of a friends room once a second.
 * The master's ticks send out the time, and SyncCurrentTime and SyncAmount pass what arrives to
 * takeRemainingTime, which can lower a running clock but never raise it. An unbroken countdown
 * ends in timeOver; an announced start goes through pauseTimer, which puts a wait for the roster
 * in its place.
 */
#include "app_state/game_controler.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/lobby/online_player_data_manager.hpp"
#include "online/lobby/roster/roster.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "texts/common.hpp"
#include "texts/lobby.hpp"

namespace {

constexpr int randomMatchWait = 60;
constexpr int friendsRoomWait = 180;
constexpr int oneMinute = 60;
constexpr Seconds countdownTick = 1s;
/// The seconds left at which a random match asks for bots; alone, only the first.
constexpr int firstBotCall = 30;
constexpr int lastBotCall = 10;
/// The master's time goes out this often, while more than the last of it is left.
constexpr int randomMatchBroadcastInterval = 15;
constexpr int randomMatchLastBroadcast = 20;
constexpr int friendsRoomBroadcastInterval = 20;
/// The seconds left at which the master of a full friends room is told to start.
constexpr std::array startReminders{30, 10, 5};
/// How long the paused search waits for the rest of the roster.
constexpr Seconds rosterPatience = 20s;
constexpr auto entryAmountKey = "EntryAmount";
constexpr auto winningPrizeKey = "WinningPrize";

int PlayersConnected() {
    return std::max(1, static_cast<int>(Roster::instance()->onlinePlayersRecords.size()));
}

QString GetUserName(int id) {
    const PlayerDetailsPtr player = Roster::instance()->findOnlinePlayer(id);
    return player ? player->userName : QString();
}

bool isInRoomBeforeStart() {
    return PhotonController::IsUserConnectedToRoom() && !PhotonController::IsMatchStartTriggered() &&
           !PhotonController::IsMatchRunning();
}

void broadcastTime(int timeRemaining) {
    PhotonController::Instance()->BroadcastMessage(
        {{wire::msg, wire::syncCurrentTime}, {wire::TimeRemaining, timeRemaining}});
}

} // namespace

int OnlinePlayerDataManager::CurrentTime() const {
    // A stopped countdown leaves its last value in currentTime, so the running task decides.
    return isTaskRunning(countdownTask) ? currentTime : 0;
}

void OnlinePlayerDataManager::startTimer() {
    const int waitingTime = isFriendsRoom() ? friendsRoomWait : randomMatchWait;
    // Taken and cleared in one step, so that the next countdown does not start from it again.
    const int mastersTime = std::exchange(cachedCurrentTime, 0);
    // A time longer than this kind of match allows is capped: a cached 90 becomes 60 in a random
    // match.
    currentTime = mastersTime > 0 ? std::min(mastersTime, waitingTime) : waitingTime;
    appState().toggleBackKeyFunction(true);
    setActive(txtconnection, false);
    setActive(timerObj, true);
    showTime();
    updateNumberOnlinePlayers();
    if (isFriendsRoom() && appState().totalPlayersCount == 4 && PhotonController::IsMaster())
        showText(frdWillStartGame, localised(textkey::nameYou) + ' ' + localised(textkey::txtWillStartGame));

    stopTask(countdownTask);
    // A cached time has aged since it came, so its first tick is due at once: 45 turns to 44
    // without a second's wait.
    startTask(countdownTask, countDown(mastersTime > 0 ? 0s : countdownTick));
}

Task OnlinePlayerDataManager::countDown(Seconds firstTick) {
    co_await wait(firstTick);
    // From 60 the ticks run from 59 down to 2, and the next one leaves the loop with 1, so the
    // time is up after 59 seconds. A broadcast may lower currentTime during the wait.
    while (--currentTime > 1) {
        showTime();
        isFriendsRoom() ? tickFriendsRoom() : tickRandomMatch();
        co_await wait(countdownTick);
    }
    // The last tick shows the second that it leaves, as every tick does, and the time is up at once.
    showTime();
    currentTime = 0;
    timeOver(textkey::timeoutOnSearching);
}

void OnlinePlayerDataManager::showTime() {
    setText(timerText, QString::asprintf("%02d:%02d", currentTime / oneMinute, currentTime % oneMinute));
}

void OnlinePlayerDataManager::tickRandomMatch() {
    WebSocketController* connection = WebSocketController::SharedInstance();
    updateNumberOnlinePlayers();
    if (!PhotonController::Live()) {
        // Without the real-time service there is no master to ask for bots, so the first user does
        // it, once.
        if (currentTime == firstBotCall && appState().isFirstUser)
            connection->sendBotRequest();
        return;
    }
    if (PhotonController::IsMatchStartTriggered() || !PhotonController::IsMaster())
        return;
    if (currentTime == firstBotCall || currentTime == lastBotCall)
        connection->sendBotRequest();
    // In a countdown from 60 this goes out at 45 and 30.
    if (currentTime > randomMatchLastBroadcast && currentTime % randomMatchBroadcastInterval == 0)
        broadcastTime(currentTime);
}

void OnlinePlayerDataManager::tickFriendsRoom() {
    PhotonController* photon = PhotonController::Live();
    if (!photon || PhotonController::IsMatchStartTriggered())
        return;
    // Must come before the prize is worked out, because PlayersConnected counts the roster.
    Roster::instance()->forgetExpiredPlayers();
    const bool isMaster = PhotonController::IsMaster();
    const bool hasCompany = PhotonController::UsersConnectedInRoom() >= 2;
    const int fee = appState().playWithFriendsBatingPrice;
    const int prize = OnlineEntry::GetFriendsWinningPrize(PlayersConnected(), fee);

    // The stakes appear with company or in the last minute. Before that, a lone player broadcasts
    // the time at 160, 140, 120, 100 and 80.
    if (hasCompany || currentTime < oneMinute)
        showStakes(fee, prize);
    else if (currentTime > oneMinute && currentTime % friendsRoomBroadcastInterval == 0)
        broadcastTime(currentTime);

    // Sent before showWhoStarts turns the start button on, which then holds back a repeat on the
    // next tick. When the company leaves, the button goes off again, and the next arrival sets off
    // a new broadcast.
    if (hasCompany && isMaster && !isActive(OnlineEntry::instance()->frdStartBtn))
        photon->BroadcastMessage({{wire::msg, wire::syncAmount},
                                  {entryAmountKey, fee},
                                  {winningPrizeKey, prize},
                                  {wire::TimeRemaining, currentTime}});
    if (hasCompany || isActive(OnlineEntry::instance()->frdStartBtn))
        showWhoStarts();

    const bool isReminderDue = std::ranges::find(startReminders, currentTime) != startReminders.end();
    if (isReminderDue && isMaster && PhotonController::IsUserRoomFull() &&
        !PhotonController::IsMatchRunning())
        photon->NotifyMatchStarts();
}

/// The master gets the start button, and the others are told whose it is.
void OnlinePlayerDataManager::showWhoStarts() {
    const auto& master = PhotonController::Instance()->MasterPlayer;
    // The name is empty when the master is unknown or not in the roster; the text shown before
    // then stays.
    const QString name = master ? GetUserName(master->ID()) : QString();
    const bool isAlone = PhotonController::UsersConnectedInRoom() < 2;
    setActive(OnlineEntry::instance()->frdStartBtn, PhotonController::IsMaster() && !isAlone);
    if (isAlone)
        showText(frdWillStartGame, textkey::txtwaitingplayer);
    else if (PhotonController::IsMaster())
        setText(frdWillStartGame, QString());
    else if (!name.isEmpty())
        showText(frdWillStartGame, name + ' ' + localised(textkey::txtWillStartGame));
}

void OnlinePlayerDataManager::SyncCurrentTime(const QString& serverResponse) {
    // Unreadable JSON becomes an empty value, which takeRemainingTime drops as 0. The master keeps
    // to its own clock.
    if (isInRoomBeforeStart() && !PhotonController::IsMaster())
        takeRemainingTime(parseJson(serverResponse).value_or(Json()));
}

void OnlinePlayerDataManager::SyncAmount(const QString& serverResponse) {
    const Json broadcast = parseJson(serverResponse).value_or(Json());
    const auto fee = asInt(member(broadcast, entryAmountKey));
    const auto prize = asInt(member(broadcast, winningPrizeKey));
    // The fee was agreed on joining. Any member can rewrite the room's own record of it.
    const bool isAgreedFee =
        fee == PhotonController::RoomBet() && fee == appState().playWithFriendsBatingPrice;
    if (!isFriendsRoom() || !isInRoomBeforeStart() || !prize || !fee || !isAgreedFee)
        return;
    OnlineEntry::SetFriendsBettingPrize(PlayersConnected(), *fee);
    showStakes(*fee, *prize);
    showWhoStarts();
    takeRemainingTime(broadcast);
}

void OnlinePlayerDataManager::takeRemainingTime(const Json& broadcast) {
    // A master whose own countdown has not begun sends 0.
    const int remaining = asInt(member(broadcast, wire::TimeRemaining)).value_or(0);
    if (remaining <= 0)
        return;
    // With 40 left, a broadcast of 35 sets 35 and one of 45 changes nothing. Before the countdown
    // begins, the time is kept for startTimer.
    if (isTaskRunning(countdownTask))
        currentTime = std::min(currentTime, remaining);
    else
        cachedCurrentTime = remaining;
}

void OnlinePlayerDataManager::pauseTimer() {
    // With both tasks gone, neither a failed join nor a spent countdown can interrupt the start.
    stopTask(joinTask);
    stopTask(countdownTask);
    setActive(txtconnection, false);
    setActive(OnlineEntry::instance()->frdStartBtn, false);
    setItemProperty(onlineMultiplyerPanel, "isStarting", true);
    showStakes(appState().currentBatingPrice, appState().currentWiningPrice);
    startTask(rosterTask, waitForRoster());
}

Task OnlinePlayerDataManager::waitForRoster() {
    // A roster that is not complete by then counts as a lost connection. After the hand-over,
    // timeOver ignores the call.
    co_await wait(rosterPatience);
    connectionLost();
}
