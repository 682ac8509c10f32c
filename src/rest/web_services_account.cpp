/*
 * Takes the player's identity to an account on the server and keeps the two in step.
 * `lookUpAccount` logs in and then registers, adopts the account found, or asks the player, whose
 * choice `makeDecisionWetherPreviousDataUseOrNot` carries out. Adoption and registration both end
 * in `finishLogin`, while failed look-ups and sign-ups end in `abandonLogin`. A `USER_ID` above
 * zero means that an account is bound; it can change during any wait, so tasks read it again or
 * compare it afterwards.
 */
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/message_script.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/parse.hpp"
#include "rest/identity_change.hpp"
#include "rest/request_records.hpp"
#include "rest/rest_events.hpp"
#include "rest/web_services.hpp"
#include "rest/web_services_constants.hpp"
#include "shared/rest_words.hpp"
#include "texts/account.hpp"
#include "texts/common.hpp"

namespace {

// `lookUpAccount` waits for the task of this name, and `checkBlock` starts no second one.
constexpr auto replacingAccount = "replaceLostAccount";

/// Ends a login that has come to nothing: a sign-in is taken back.
void abandonLogin(bool isSocial) {
    isSocial ? RestEvents::instance().signInAbandoned() : RestEvents::instance().waitEnded();
}

/// Ends a login that has failed.
void failLogin(bool isSocial, TextKey heading, const QString& message) {
    abandonLogin(isSocial);
    RestEvents::instance().loginFailed(localised(heading), message);
}

void failToConnect(bool isSocial) {
    failLogin(isSocial, textkey::txterrorheading, "Connection Error.");
}

/// Ends a login whose answer holds no account. Only a sign-in has something to take back and to explain.
void endWithoutAccount(bool isSocial) {
    isSocial ? failToConnect(true) : abandonLogin(false);
}

// The app state and the preferences must name the same account, so the id is set in both here.
void bindAccount(int userId) {
    appState().USER_ID = userId;
    prefs().setInt(pref::isUserLogedIN, 1);
    prefs().setInt(pref::userID, userId);
}

// Replaces the local name, coins and referral code with the server's. The event comes last, so
// that its listeners find everything stored.
void takeNewAccount(const NewAccount& account) {
    bindAccount(account.userId);
    prefs().setString(pref::fbname, account.userName);
    prefs().setInt(pref::TotalCoin, account.gamePoints);
    prefs().setInt(pref::referalCode, account.referalCode);
    prefs().setInt(pref::FirstTime, 1);
    appState().TotalCoins = account.gamePoints;
    appState().ReferalCode = account.referalCode;
    WebServices::UpdateValuesInPrefs(account.extra_1);
    RestEvents::instance().accountTaken();
}

/// Whether this device has coins, wins or losses of its own to keep.
bool hasOwnProgress() {
    return prefs().getInt(pref::TotalCoin) != 0 || prefs().getInt(pref::WinMatchCount) != 0 ||
           prefs().getInt(pref::loseMatchCount) != 0;
}

/// Brings the app state in line with the stored totals, and uploads them.
void reloadProgress() {
    GameControler& state = appState();
    state.TotalCoins = state.GetTotalCoins();
    state.UpdateOnlineMatchWinCount();
    state.UpdateLevel();
    RestEvents::instance().progressSynced();
}

} // namespace

void WebServices::CallRegister(bool isLogOut) {
    // Read and cleared in one step: the next call is a guest's unless a new sign-in sets the flag
    // again.
    const bool isSocial = std::exchange(appState().isLoginWithFacebook, false);
    if (!requireNetwork()) {
        if (isSocial)
            abandonLogin(true);
        return;
    }
    const bool hasAccount = appState().USER_ID > 0;
    // A sign-out looks up the device's account although one is bound. An unfinished sign-out does
    // the same, but gives way to a new sign-in.
    if (hasAccount && (isLogOut || (identity::isSigningOut() && !isSocial)))
        return checkAccountExist(false);

    prefs().setInt(pref::ProfilePictureSource, isSocial);
    prefs().save();
    // A sign-in on a device without an account also learns the guest's id and token, which the
    // social login would not bring.
    if (isSocial && !hasAccount)
        getGuestAccount();
    // What remains is a guest whose account is bound already: no login, only an upload.
    if (isSocial || !hasAccount)
        checkAccountExist(isSocial);
    else
        updateUserProfile();
}

void WebServices::checkAccountExist(bool isSocial) {
    startTask(lookUpAccount(isSocial));
}

void WebServices::resumeSignOut() {
    if (identity::isSigningOut() && IfInternetIsConnected())
        checkAccountExist(false);
}

Task WebServices::lookUpAccount(bool isSocial) {
    // A guest account that is being made to carry this device's progress must not be adopted in its blank
    // state.
    const int formerId = appState().USER_ID;
    while (isTaskRunning(replacingAccount))
        co_await wait(100ms);
    // The replacement has bound a new guest account meanwhile. If 12 has become 40, that is the
    // account wanted, and only the closing steps are left.
    if (!isSocial && appState().USER_ID != formerId)
        co_return finishLogin(false);

    const ServerAnswer answer = co_await logIn(isSocial);
    // An empty body counts as no connection. Further down it would send a device without an
    // account on to register.
    if (answer.body.isEmpty())
        co_return failToConnect(isSocial);
    // The block is shown already; a new account would only be refused as a duplicate.
    if (answer.findsBlocked())
        co_return abandonLogin(isSocial);

    // Read only after the login, since an account may have been bound during it.
    const bool hasAccount = appState().USER_ID > 0;
    // "No user" always leads to registration. Other answers without an account do so only while
    // none is bound, so a server error cannot replace the account in use.
    if (answer.findsNoUser() || (!answer.holdsAccount() && !hasAccount))
        co_return RegisterUser(isSocial);
    // An account with a missing or malformed member is treated as none.
    const auto account = answer.holdsAccount() ? AccountRecord::from(answer.user()) : std::nullopt;
    if (!account)
        co_return endWithoutAccount(isSocial);
    // Only a guest on a device without a bound account is asked first, because adopting would
    // overwrite the local progress.
    if (isSocial || hasAccount)
        co_return adoptAccount(*account, isSocial);

    previousPlayerData = account;
    RestEvents::instance().previousAccountFound(account->userName, account->gamePoints);
}

void WebServices::adoptAccount(const AccountRecord& account, bool isSocial) {
    // The preferences are filled before `reloadProgress`, which brings the app state in line with
    // them, and the uploads come after both.
    takeNewAccount(account);
    prefs().setString(pref::countryName, account.countryName);
    prefs().setString(pref::MobileNo, account.phoneNumber);
    prefs().setInt(pref::WinMatchCount, account.win);
    prefs().setInt(pref::loseMatchCount, account.loss);
    reloadProgress();

    updateUserProfile();
    updateValues();
    finishLogin(isSocial);
    RestEvents::instance().accountAdopted(isSocial);
}

// Expects the account to be bound, as the requests below are made for `USER_ID`. Settling first
// ends a pending sign-out, so that `resumeSignOut` does not look the device up again.
void WebServices::finishLogin(bool isSocial) {
    identity::settle(isSocial);
    updateGamePoints(false);
    SendDeviceTokan();
    checkIfUserBlock();
    RestEvents::instance().waitEnded();
    RestEvents::instance().loggedIn();
    // From here on a lost token may prompt the player once more.
    hasAskedToSignIn_ = false;
    prefs().setInt(pref::FirstTimeLogin, 1);
    prefs().save();
}

void WebServices::makeDecisionWetherPreviousDataUseOrNot(bool isUse) {
    // Taking the account out makes the decision count once; a second call finds nothing.
    const auto account = std::exchange(previousPlayerData, std::nullopt);
    if (!account)
        return;
    if (isUse) {
        // This account was found by the device's identity, so it is the guest's as well.
        prefs().setInt(pref::guestUserId, account->userId);
        return adoptAccount(*account, false);
    }
    // Bound and saved ahead of the reset, so the device keeps this account even when the reset
    // fails.
    bindAccount(account->userId);
    prefs().save();
    RestEvents::instance().accountResetStarted();
    startTask(resetAccount());
}

Task WebServices::resetAccount() {
    const ServerAnswer answer = co_await postIdentity(WebServicesConstants::instance().RESET_ACCOUNT,
                                                      request::FbProfileID(false), false);
    const auto userId = asInt(member(answer.user(), rest::key::userId));
    // A failure still has to end the wait that `accountResetStarted` began.
    if (!answer.holdsAccount() || !userId) {
        LogHandller::printNormalText("Null reference user Account not found.");
        co_return RestEvents::instance().waitEnded();
    }
    // The id is taken from the answer, which need not repeat the one bound before.
    bindAccount(*userId);
    prefs().setInt(pref::guestUserId, *userId);
    prefs().setInt(pref::FirstTimeLogin, 1);
    // The question comes only to a device that is new to this player, so its wallet is mostly that of a first
    // run. Starting afresh then gives what a new account gets.
    if (const auto coins = asInt(member(answer.user(), rest::key::coins));
        coins && *coins > 0 && !hasOwnProgress())
        prefs().setInt(pref::TotalCoin, *coins);
    // With 500 coins in the answer, an untouched wallet of 0 becomes 500, while one of 120 stays
    // 120. One of 0 with a recorded win or loss stays 0.
    prefs().save();
    reloadProgress();
    RestEvents::instance().loggedIn();

    // `waitEnded` is left to this task, so the player waits until the profile upload is over.
    startTask(uploadProfileBehindLoadingScreen());
    updateValues();
    SendDeviceTokan();
    checkIfUserBlock();
}

Task WebServices::uploadProfileBehindLoadingScreen() {
    co_await uploadProfile();
    RestEvents::instance().waitEnded();
}

void WebServices::RegisterUser(bool isSocial) {
    if (!IfInternetIsConnected())
        return failLogin(isSocial, textkey::noInternetHeading,
                         localised(textkey::InternetConectionValidation));
    // A sign-out looks the device up twice, and a second registration would be refused as a duplicate.
    const char* task = isSocial ? "socialSignUp" : "guestSignUp";
    // The two names let a guest's and a social registration run side by side, but not two of the
    // same kind.
    if (!isTaskRunning(task))
        startTask(task, signUp(isSocial));
}

Task WebServices::signUp(bool isSocial) {
    prefs().setInt(pref::isFirstTimeFb, isSocial);
    RestEvents::instance().signUpStarted();
    const ServerAnswer answer = co_await postIdentity(WebServicesConstants::instance().SIGN_UP_LINK,
                                                      request::RegisterUserDetails(isSocial), isSocial);
    // HTTP errors and the duplicate phrase have messages of their own; any other answer without a
    // usable account ends in `endWithoutAccount`, which is silent for a guest.
    if (answer.hasHttpError)
        co_return failLogin(isSocial, textkey::createAccountErrorHeading,
                            localised(textkey::createAccountErrorMessage) + "!");
    if (answer.refusesWith(rest::phrase::alreadyPresent))
        co_return failLogin(isSocial, textkey::userAlreadyPresentHeading,
                            localised(textkey::userAlreadyPresentMessage));
    const auto account = answer.isSuccess() ? NewAccount::from(answer.user()) : std::nullopt;
    if (!account)
        co_return endWithoutAccount(isSocial);

    prefs().setInt(pref::isUserLogIn, 1);
    // A registration's answer has no country, wins or losses to take, so the local ones stay,
    // unlike in `adoptAccount`.
    takeNewAccount(*account);
    updateValues();
    updateUserProfile();
    finishLogin(isSocial);
}

void WebServices::getGuestAccount() {
    startTask(rememberGuestAccount());
}

Task WebServices::rememberGuestAccount() {
    // Only the id is remembered here, and `postIdentity` keeps the token. The bound account and
    // the progress are not touched.
    const ServerAnswer answer = co_await logIn(false);
    if (const auto userId = asInt(member(answer.user(), rest::key::userId)); answer.holdsAccount() && userId)
        prefs().setInt(pref::guestUserId, *userId);
}

void WebServices::checkIfUserBlock() {
    if (IfInternetIsConnected() && appState().USER_ID > 0)
        startTask(checkBlock());
}

Task WebServices::checkBlock() {
    const int userId = appState().USER_ID;
    const ServerAnswer answer = co_await post(WebServicesConstants::instance().GET_USER_RECORDS,
                                              request::UserID(userId, request::protocolVersion));
    // An answer about an account that has since been replaced must neither bar the player nor load
    // its details into the current one.
    if (userId != appState().USER_ID)
        co_return;

    // Has to be tested before the plain "no user", which it also matches: a lost account is made
    // anew, while one that is merely gone bars the player.
    if (answer.findsNoUser() && answer[rest::key::wasLost] == true) {
        if (!isTaskRunning(replacingAccount))
            startTask(replacingAccount, replaceLostAccount());
    } else if (answer.findsNoUser()) {
        RestEvents::instance().accountBarred(false);
    } else if (answer.isSuccess()) {
        // The flag is compared as text in any letter case, and a missing one means not blocked.
        // The details are loaded either way.
        if (asText(member(answer.user(), rest::key::isBlocked)).value_or(QString()).toLower() == "true")
            takeBlock();
        appState().LoadUserDetails(answer.json);
    } else if (MessageScript* popup = MessageScript::SharedInstance()) {
        popup->showMessage(textkey::ServerConectionValidation, textkey::ServerConectionValidationHeading);
        // Only the online flows need the server.
        popup->JustClosePopup = appState().gameStates != GameStates::ONLINE_MULTIPLAYER;
    }
}

/// The server has lost its database, identities included. The progress lives on here, as the guest's.
Task WebServices::replaceLostAccount() {
    // The login goes first because the device may be registered again already; only "no user"
    // leads to a sign-up. Any other failure leaves the old id bound.
    ServerAnswer answer = co_await logIn(false);
    if (answer.findsNoUser())
        answer = co_await postIdentity(WebServicesConstants::instance().SIGN_UP_LINK,
                                       request::RegisterUserDetails(false), false);
    const auto account = answer.holdsAccount() ? NewAccount::from(answer.user()) : std::nullopt;
    if (!account)
        co_return;
    // A stored social identity has to go before the guest's account is bound. `beginSignOut` marks
    // the sign-out as pending, and `settle` clears the mark at once, since the guest's account is
    // already at hand.
    if (!prefs().getString(pref::fbemail).isEmpty()) {
        identity::beginSignOut();
        identity::settle(false);
    }
    // `takeNewAccount` would put the blank account's name and coins over the stored ones; binding
    // alone spares them for the uploads below.
    bindAccount(account->userId);
    prefs().setInt(pref::guestUserId, account->userId);
    prefs().setInt(pref::referalCode, appState().ReferalCode = account->referalCode);
    appState().LoadUserDetails(answer.json);
    updateUserProfile();
    updateGamePoints(false);
    updateValues();
}

// Null is a valid argument, for an account without skins: it selects nothing and adds nothing.
void WebServices::UpdateValuesInPrefs(const Json& serverData) {
    GameControler& state = appState();
    // The selection comes first, so a skin that this device does not own yet is not selected.
    const eDiceType selected = diceTypeFrom(asInt(member(serverData, rest::key::dice)).value_or(0));
    // If the server names 3 as selected and "2,3" as owned, a device without 3 gains it below but
    // keeps its present selection.
    if (selected != eDiceType::DEFAULT && state.IsDicePurchased(selected))
        state.setSelectedDice(selected);

    // Pieces that are not numbers count as 0, as does the single empty piece of a missing list.
    // Skins are only added here: one that the server does not list stays owned.
    for (const QString& number :
         asText(member(serverData, rest::key::ownedDice)).value_or(QString()).split(','))
        if (const eDiceType owned = diceTypeFrom(parseInt(number).value_or(0)); owned != eDiceType::DEFAULT)
            state.SetDicePurchased(owned);
}
