/*
 * Fills the JSON bodies of the server's requests from the preferences, the app state and the
 * `World`, and sends nothing itself. Account ids and totals go out as decimal text, while some
 * other values keep the type in which they are held.
 */
#include "rest/request_records.hpp"

#include "app_state/avatars.hpp"
#include "app_state/countries.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/player_names.hpp"
#include "app_state/pref_keys.hpp"
#include "shared/rest_words.hpp"

namespace {

// A social request needs the identity stored in `fbemail` beforehand; a guest's needs nothing
// stored.
QString identityOf(bool isSocial) {
    return isSocial ? prefs().getString(pref::fbemail) : World::current().deviceId();
}

const char* platformName() {
    switch (World::current().options().platform) {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhone:
        return "iOS";
    default:
        return "Unknown";
    }
}

QString countryToSend() {
    const QString country = storedCountry();
    return country.isEmpty() ? noCountry : country;
}

// `WebServices::post` picks the token by the `userId` member. A record without one, such as that
// of `PlayWithFriends`, counts as account 0, which is not the player's own.
QString accountIdText() {
    return QString::number(appState().USER_ID);
}

} // namespace

Json request::FbProfileID(bool isSocial) {
    const QString identity = identityOf(isSocial);
    // The JSON library turns a braced list of pairs into an object only while each pair starts
    // with a string; one that does not would make it an array.
    return {{rest::key::emailId, identity},
            {rest::key::password, identity},
            {rest::key::version, protocolVersion}};
}

Json request::RegisterUserDetails(bool isSocial) {
    // The same text fills name and password here and in `FbProfileID`, so a later login finds what
    // this registered.
    const QString identity = identityOf(isSocial);
    const QString name = prefs().getString(pref::fbname);
    // A guest name made up here is not stored yet; the stored name is set from the server's
    // answer.
    return {{rest::key::userName, name.isEmpty() ? newGuestName() : name},
            {rest::key::password, identity},
            {rest::key::platform, platformName()},
            {rest::key::deviceId, identity},
            {rest::key::countryName, countryToSend()},
            {rest::key::emailId, identity},
            {rest::key::facebookId, isSocial ? Json(identity) : Json()},
            {rest::key::referralCode, nullptr},
            {rest::key::phoneNumber, ""},
            {rest::key::version, protocolVersion}};
}

// QString tells null from empty: the default is sent as JSON null, an explicit "" as empty text.
Json request::UserID(int userId, const QString& version) {
    return {{rest::key::userId, QString::number(userId)},
            {rest::key::version, version.isNull() ? Json() : Json(version)}};
}

Json request::UpdateGamePoints(bool updateSpinWheel) {
    // 1500 coins are sent as "1500", and the flag too is text, not a JSON boolean.
    const GameControler& state = appState();
    return {{rest::key::userId, accountIdText()},
            {rest::key::coins, QString::number(state.GetTotalCoins())},
            {rest::key::wins, QString::number(state.winMatchesCount)},
            {rest::key::losses, QString::number(state.lossMatchesCount)},
            {rest::key::level, QString::number(state.levels)},
            {rest::key::updateSpinWheel, updateSpinWheel ? "true" : "false"}};
}

Json request::UpdateUserProfile() {
    // The phone number falls back to "NA" when none is stored, and the mail address is left empty
    // even for a social account.
    return {{rest::key::userId, accountIdText()},
            {rest::key::phoneNumber, prefs().getString(pref::MobileNo, "NA")},
            {rest::key::emailId, ""},
            {rest::key::countryName, countryToSend()},
            {rest::key::userName, prefs().getString(pref::fbname)},
            {rest::key::picture, pictureName(appState().userProfielPic)},
            {rest::key::skins,
             {{rest::key::dice, prefs().getInt(pref::SelectedDice)},
              {rest::key::ownedDice, appState().GetPurchasedDices()}}},
            {rest::key::spare, Json::object()}};
}

Json request::UpdateOnlineUser(int gameType) {
    return {{rest::key::userId, accountIdText()}, {rest::key::gameType, QString::number(gameType)}};
}

Json request::SendDeviceTokan() {
    return {{rest::key::userId, accountIdText()},
            {rest::key::deviceToken, appState().DeviceToken},
            {rest::key::platform, platformName()}};
}

Json request::PlayWithFriends() {
    return {{rest::key::fee, appState().playWithFriendsBatingPrice},
            {rest::key::players, appState().totalPlayersCount}};
}
