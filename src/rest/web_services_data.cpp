/*
 * Fetches what the server decides: wheel prizes and cool-down, daily reward, online counts, and
 * the limits and prizes of games with friends. The public methods start a coroutine and return at
 * once; the coroutine waits for the answer, checks it, stores the values in the app state or the
 * preferences and then raises an event through RestEvents. The friends' prizes go to a callback
 * instead. An answer that lacks a needed value leaves the older one in place.
 */
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/net/http.hpp"
#include "engine/parse.hpp"
#include "rest/request_records.hpp"
#include "rest/rest_events.hpp"
#include "rest/web_services.hpp"
#include "rest/web_services_constants.hpp"
#include "shared/rest_words.hpp"
#include "texts/account.hpp"

namespace {

/// False when the list ends early or holds something that is not a number.
bool storeSpinPrizes(const Json& prizes) {
    // Prizes are stored as they are read, so a list that breaks off at sector 5 leaves new prizes
    // in sectors 0 to 4 and the former ones in 5 to 7.
    constexpr int wheelSectors = 8;
    for (int sector = 0; sector < wheelSectors; ++sector) {
        const auto points = asInt(member(element(prizes, sector), rest::key::points));
        if (!points)
            return false;
        prefs().setInt(pref::numbered(pref::spin, sector), *points);
    }
    return true;
}

/// "HH:MM:SS" in seconds.
std::optional<int> parseTimeRemaining(const QString& text) {
    // mid() gives a short or empty text past the end instead of failing, so the length can be
    // tested after parsing. The separators themselves are not looked at.
    const auto hours = parseInt(text.mid(0, 2));
    const auto minutes = parseInt(text.mid(3, 2));
    const auto seconds = parseInt(text.mid(6, 2));
    if (text.size() < 8 || !hours || !minutes || !seconds)
        return std::nullopt;
    // "01:02:03" gives 3600 + 120 + 3 = 3723.
    return *hours * 3600 + *minutes * 60 + *seconds;
}

// The exchange reads the first-time flag and clears it in one step, so the event gets the old
// value and the next cool-down no longer counts as a first opening.
void startSpinCoolDown(int seconds) {
    prefs().setInt(pref::isTime, 0);
    appState().isTimeFromServerZero = false;
    const bool isFirstTimeOpen = std::exchange(appState().isFirstTimeOpen, false);
    RestEvents::instance().spinCoolDownStarted(seconds, isFirstTimeOpen);
}

// Copies from the app state, so new limits must be set there before the call.
void storeFriendsLimits() {
    prefs().setInt(pref::FriendsBettingMaxLimit, appState().PlayWithFriendsMaxPrice);
    prefs().setInt(pref::FriendsBettingMinLimit, appState().PlayWithFriendsMinPrice);
}

} // namespace

void WebServices::updateValues() {
    if (IfInternetIsConnected() && appState().USER_ID > 0)
        startTask(fetchServerData());
}

// Neither task is awaited: both requests run side by side, and the daily reward is asked for 100
// ms later whether or not they have been answered.
Task WebServices::fetchServerData() {
    startTask(fetchSpinPrizes());
    startTask(
        upload(WebServicesConstants::instance().GET_ONLINE_PLAYERS, request::UserID(appState().USER_ID)));
    co_await wait(100ms);
    getDailyReward();
}

Task WebServices::fetchSpinPrizes() {
    constexpr int shortestCoolDown = 3;
    const ServerAnswer answer =
        co_await post(WebServicesConstants::instance().SPIN_ADRESS, request::UserID(appState().USER_ID));
    // The prizes are stored before the message is tested, so a successful answer without a message
    // still refreshes them.
    if (answer.isSuccess() && storeSpinPrizes(answer[rest::key::results]) &&
        !answer[rest::key::message].is_null()) {
        const auto seconds = parseTimeRemaining(asText(answer[rest::key::timeRemaining]).value_or(QString()));
        // Any message but spinLater counts as the wheel being free, even if a time came with it.
        // With spinLater and an unreadable time neither branch runs.
        if (answer[rest::key::message] != rest::phrase::spinLater) {
            appState().isTimeFromServerZero = true;
        } else if (seconds) {
            // The branch pauses even for a time that is then too short: "00:00:02" waits 3 seconds
            // and starts no cool-down.
            co_await wait(3s);
            if (*seconds >= shortestCoolDown)
                startSpinCoolDown(*seconds);
        }
    }
    // Raised after a refused or incomplete answer too, so a listener is not left waiting for good
    // prizes.
    RestEvents::instance().waitEnded();
}

void WebServices::getDailyReward() {
    if (!IfInternetIsConnected())
        return;
    // The stored guest id goes first; the id in the app state is used when that one is 0 or below.
    int accountId = prefs().getInt(pref::guestUserId);
    if (accountId <= 0) {
        LogHandller::printNormalText("OD not found  ");
        accountId = appState().USER_ID;
    }
    LogHandller::printNormalText("Getting daily reward  = " + QString::number(accountId));
    startTask(fetchDailyReward(accountId));
}

Task WebServices::fetchDailyReward(int accountId) {
    const ServerAnswer answer =
        co_await post(WebServicesConstants::instance().DAILY_REWARDS_LINK, request::UserID(accountId));
    const Json& reward = answer[rest::key::reward];
    if (!answer.isSuccess() || !reward.contains(rest::key::pointsClaimed))
        co_return;
    // A null value passes: the earlier bonus stays and the reward is still announced. A value that
    // is no number ends the coroutine.
    if (const Json& points = member(reward, rest::key::pointsClaimed); !points.is_null()) {
        const std::optional<int> bonus = asInt(points);
        // A reward below nothing is none: the panel would take the coins away.
        if (!bonus || *bonus < 0)
            co_return;
        appState().dailyBonus = *bonus;
    }
    if (answer.body.contains(rest::key::day) || answer.body.contains("Day")) {
        const auto day =
            asText(member(reward, answer.body.contains(rest::key::day) ? rest::key::day : "Day"));
        if (!day)
            co_return;
        appState().day = localised(textkey::Day) + *day;
    }
    RestEvents::instance().dailyRewardFound();
    // Written last, so an answer dropped by one of the returns above leaves the mark as it was.
    prefs().setInt(pref::isClaimed, 1);
}

void WebServices::getOnlinePlayersList() {
    if (IfInternetIsConnected())
        startTask(fetchOnlineCounts());
}

Task WebServices::fetchOnlineCounts() {
    constexpr int everyKindOfGame = 10;
    const ServerAnswer answer = co_await post(WebServicesConstants::instance().GET_ONLINE_PLAYERS,
                                              request::UpdateOnlineUser(everyKindOfGame));
    // The counts are found by position: element 1 is for random matches and element 2 for friends'
    // rooms.
    const auto inRandomMatches =
        asInt(member(element(answer[rest::key::results], 1), rest::key::totalPlayers));
    const auto inFriendsRooms =
        asInt(member(element(answer[rest::key::results], 2), rest::key::totalPlayers));
    if (!answer.isSuccess() || !inRandomMatches || !inFriendsRooms)
        co_return;

    GameControler& state = appState();
    state.normalOnlinePlayers = *inRandomMatches;
    state.playWithFriendsOnlinePlayers = *inFriendsRooms;
    // Added in 64 bits because two int counts can exceed int: 2,000,000,000 twice is stored as
    // 2,147,483,647, and a sum below zero as 0.
    state.totalOnlinePlayerInGame = static_cast<int>(
        std::clamp<qint64>(qint64{*inRandomMatches} + *inFriendsRooms, 0, std::numeric_limits<int>::max()));
    RestEvents::instance().onlineCountsChanged();
}

void WebServices::getGameConstant() {
    if (!IfInternetIsConnected())
        return;
    // Saves the limits known so far, so the preferences hold a pair even if the request brings
    // none.
    storeFriendsLimits();
    startTask(fetchGameConstants());
}

Task WebServices::fetchGameConstants() {
    const HttpRequest request{.url = WebServicesConstants::instance().GAME_CONSTANT,
                              .headers = {{"Content-Type", "application/json"}}};
    const ServerAnswer answer(co_await fetch(request));
    LogHandller::printNormalText("GameConstant  WWW   " + QString::fromUtf8(answer.body));
    const auto baseUrl = asText(answer[rest::key::baseUrl]);
    // isSuccess() is asked only further down, so a base address is taken over even when the rest
    // of the answer is unusable.
    if (answer.hasHttpError || !baseUrl)
        co_return;

    GameControler& state = appState();
    state.baseurl = *baseUrl;
    prefs().setString(pref::baseurl, *baseUrl);
    state.ChangeBaseUrl();

    const auto most = asInt(member(element(answer[rest::key::limits], 0), rest::key::maxPrice));
    const auto least = asInt(member(element(answer[rest::key::limits], 0), rest::key::minPrice));
    // The limits are replaced as a pair, so a maximum from this answer is never combined with an
    // older minimum.
    if (!answer.isSuccess() || !most || !least)
        co_return;
    state.PlayWithFriendsMaxPrice = *most;
    state.PlayWithFriendsMinPrice = *least;
    storeFriendsLimits();
    RestEvents::instance().friendsLimitsChanged();
}

// The callback moves into the coroutine, which keeps it alive until the answer comes, after this
// method has returned.
void WebServices::PlayWithFriendsDetails(std::function<void(std::optional<FriendsPrizes>)> answered) {
    startTask(fetchFriendsPrizes(std::move(answered)));
}

Task WebServices::fetchFriendsPrizes(std::function<void(std::optional<FriendsPrizes>)> answered) {
    const ServerAnswer answer = co_await post(WebServicesConstants::instance().PLAY_WITH_FRIENDS_BATING_PRICE,
                                              request::PlayWithFriends());
    // Just the first entry of the results is used, and one missing prize makes the whole answer
    // count as none.
    const Json& prizes = element(answer[rest::key::results], 0);
    const auto first = asInt(member(prizes, rest::key::firstPrize));
    const auto second = asInt(member(prizes, rest::key::secondPrize));
    const auto third = asInt(member(prizes, rest::key::thirdPrize));
    if (answer.isSuccess() && first && second && third)
        answered(FriendsPrizes{*first, *second, *third});
    else
        answered(std::nullopt);
}
