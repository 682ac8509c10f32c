/*
 * Sends the requests to the game server and keeps the account tokens that prove them. `post` adds
 * the token stored for the record's account and, when the server answers 401, renews it and sends
 * the request once more. Renewal is a login with the device's identity, shared by all who wait for
 * it, and `postIdentity` stores the token that such an answer brings. Both ways of posting pass
 * the answer through `noticed`, which acts on a reported block.
 */
#include "rest/web_services.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/net/http.hpp"
#include "platform/social_login/social_login.hpp"
#include "rest/request_records.hpp"
#include "rest/rest_events.hpp"
#include "rest/web_services_constants.hpp"
#include "shared/rest_words.hpp"

namespace {

constexpr int unauthorised = 401;

HttpRequest jsonPost(const QString& url, const Json& record, const QString& token = {}) {
    HttpRequest request{.method = "POST",
                        .url = url,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = writeAsciiJson(record)};
    if (!token.isEmpty())
        request.headers.append({rest::header::authorization, rest::header::bearer + token.toLatin1()});
    return request;
}

// The guest's account stays the player's own while a social one is in use.
bool isOwnAccount(int accountId) {
    return accountId > 0 &&
           (accountId == appState().USER_ID || accountId == prefs().getInt(pref::guestUserId));
}

} // namespace

void WebServices::onWake() {
    // A later instance gives way to the one that the `World` already holds.
    if (SharedInstance() != this)
        return destroy();
    surviveSceneLoads();
}

QString WebServices::accountToken() const {
    return tokens_.find(world().options().serverUrl, appState().USER_ID);
}

TaskOf<ServerAnswer> WebServices::post(QString url, Json record) {
    const int account = asInt(member(record, rest::key::userId)).value_or(0);
    const bool isOwn = isOwnAccount(account);
    // A missing token is renewed before the first attempt, so a 401 after that is final: the
    // renewal has just been tried.
    const bool wasLost = isOwn && tokens_.find(url, account).isEmpty();
    if (wasLost)
        co_await renewToken(account);

    const QString token = tokens_.find(url, account);
    HttpRequest request = jsonPost(url, record, token);
    HttpResponse response = co_await fetch(request);
    if (response.status != unauthorised || !isOwn || wasLost)
        co_return noticed(ServerAnswer(response));

    // Another request may have had the token replaced meanwhile.
    if (tokens_.find(url, account) == token)
        tokens_.forget(url, account);
    // A token that was replaced meanwhile is used as it is, without another login.
    if (tokens_.find(url, account).isEmpty())
        co_await renewToken(account);
    // Without a new token the caller gets the first 401; with one, the answer to the second
    // attempt, whatever it is.
    if (const QString renewed = tokens_.find(url, account); !renewed.isEmpty()) {
        request = jsonPost(url, record, renewed);
        response = co_await fetch(request);
    }
    co_return noticed(ServerAnswer(response));
}

ServerAnswer WebServices::noticed(ServerAnswer answer) {
    if (answer.findsBlocked())
        takeBlock();
    return answer;
}

void WebServices::takeBlock() {
    appState().isUserBlocked = true;
    LogHandller::printNormalText("User is Blocked _____ ");
    RestEvents::instance().accountBarred(true);
}

TaskOf<bool> WebServices::renewToken(int accountId) {
    const QString url = WebServicesConstants::instance().LOGIN_LINK;
    // Success is judged by a changed token, not by the login, which may have brought one for
    // another account than `accountId`.
    const QString before = tokens_.find(url, accountId);
    // All who wait share one look-up, and go on in the order in which they came.
    Await<bool> lookUp([this](Await<bool>::Done done) {
        // The first to wait starts the login and the others only join: three waiting requests
        // cause one.
        tokenWaiters_.push_back(std::move(done));
        if (tokenWaiters_.size() == 1)
            startTask(fetchGuestToken());
        return Subscription();
    });
    const bool wasAnswered = co_await lookUp;
    if (tokens_.find(url, accountId) != before)
        co_return true;

    const bool isSocialAccount =
        accountId == appState().USER_ID && !prefs().getString(pref::fbemail).isEmpty();
    const Event<>& lapsed = RestEvents::instance().signInLapsed;
    // `std::exchange` comes last, so a lost connection or a missing listener does not use up the
    // one prompt. `finishLogin` allows the next.
    if (wasAnswered && isSocialAccount && lapsed.hasListeners() && !std::exchange(hasAskedToSignIn_, true))
        lapsed();
    co_return false;
}

Task WebServices::fetchGuestToken() {
    const ServerAnswer answer = co_await logIn(false);
    // The list is emptied before anyone is told, since a resumed waiter may call `renewToken`
    // again and must then start a new look-up.
    for (const auto& waiter : std::exchange(tokenWaiters_, {}))
        waiter(answer.holdsAccount() || answer.findsNoUser());
}

TaskOf<ServerAnswer> WebServices::logIn(bool isSocial) {
    return postIdentity(WebServicesConstants::instance().LOGIN_LINK, request::FbProfileID(isSocial),
                        isSocial);
}

TaskOf<ServerAnswer> WebServices::postIdentity(QString url, Json record, bool isSocial) {
    HttpRequest request = jsonPost(url, record);
    // The social proof goes to the profile's own server only.
    if (isSocial && tokens_.isHome(url))
        request.headers.append({rest::header::identityProof, SocialLogin::current().identityProof()});
    const ServerAnswer answer = noticed(ServerAnswer(co_await fetch(request)));

    const auto account = asInt(member(answer.user(), rest::key::userId));
    // Stored under the account that the answer names, which the request did not know.
    if (const auto token = asText(answer[rest::key::token]); answer.isSuccess() && account && token)
        tokens_.keep(url, *account, *token);
    co_return answer;
}
