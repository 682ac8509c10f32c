/*
 * Builds the JSON bodies of the requests to the server from the preferences, the app state and the
 * running platform. Nothing is sent here, and the values are read at the moment of the call, so a
 * caller must bring them up to date before it asks for a body. The user id goes out as text in
 * each body that has one.
 */
#include "app/rest/request_records.hpp"

#include "app/profile/player_names.hpp"
#include "match/app_state/avatars.hpp"
#include "match/app_state/countries.hpp"
#include "match/app_state/game_controler.hpp"
#include "match/app_state/pref_keys.hpp"

namespace {

// A social account is known by its e-mail and a guest by the device. Log-in and registration both
// ask here, so they must be given the same `isSocial` to mean the same account.
QString identityOf(bool isSocial) {
    return isSocial ? prefs().getString(pref::fbemail) : World::current().deviceId();
}

const char* platformName() {
    switch (World::current().options().platform) {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhone:
        return "iOS";
    // Any other platform still gets a text, so that the body's `platform` is never null.
    default:
        return "Unknown";
    }
}

// The server gets `noCountry` in place of an empty text while no country is stored.
QString countryToSend() {
    const QString country = storedCountry();
    return country.isEmpty() ? noCountry : country;
}

QString accountIdText() {
    return QString::number(appState().USER_ID);
}

} // namespace

Json request::FbProfileID(bool isSocial) {
    const QString identity = identityOf(isSocial);
    return {{"emailId", identity}, {"password", identity}, {"version", protocolVersion}};
}

Json request::RegisterUserDetails(bool isSocial) {
    const QString identity = identityOf(isSocial);
    // A guest name made below goes into the body only; this function does not store it.
    const QString name = prefs().getString(pref::fbname);
    return {{"userName", name.isEmpty() ? newGuestName() : name},
            {"password", identity},
            {"platform", platformName()},
            {"deviceId", identity},
            {"countryName", countryToSend()},
            {"emailId", identity},
            {"facebookId", isSocial ? Json(identity) : Json()},
            {"referalCode", nullptr},
            {"phoneNumber", ""},
            {"version", protocolVersion}};
}

// A null `version` is sent as JSON null, while an empty but non-null one stays a text, since
// QString tells the two apart.
Json request::UserID(int userId, const QString& version) {
    return {{"userId", QString::number(userId)}, {"version", version.isNull() ? Json() : Json(version)}};
}

// Numbers and the flag alike are sent as text: 1500 coins become "1500", and a set flag becomes
// "true".
Json request::UpdateGamePoints(bool updateSpinWheel) {
    const GameControler& state = appState();
    return {{"userId", accountIdText()},
            {"gamePoints", QString::number(state.GetTotalCoins())},
            {"win", QString::number(state.winMatchesCount)},
            {"loss", QString::number(state.lossMatchesCount)},
            {"userLevel", QString::number(state.levels)},
            {"updateSpinWheel", updateSpinWheel ? "true" : "false"}};
}

// `emailId` is sent empty, unlike in the log-in and registration bodies, and "NA" is the default
// for a phone number that is not stored.
Json request::UpdateUserProfile() {
    return {
        {"userId", accountIdText()},
        {"phoneNumber", prefs().getString(pref::MobileNo, "NA")},
        {"emailId", ""},
        {"countryName", countryToSend()},
        {"userName", prefs().getString(pref::fbname)},
        {"userProfile", pictureName(appState().userProfielPic)},
        {"extra_1",
         {{"userDice", prefs().getInt(pref::SelectedDice)}, {"ownedDices", appState().GetPurchasedDices()}}},
        {"extra_2", Json::object()}};
}

Json request::UpdateOnlineUser(int gameType) {
    return {{"userId", accountIdText()}, {"gameType", QString::number(gameType)}};
}

Json request::SendDeviceTokan() {
    return {
        {"userId", accountIdText()}, {"deviceToken", appState().DeviceToken}, {"platform", platformName()}};
}

// Both values go in as the state holds them, without the conversion to text that
// `UpdateGamePoints` applies.
Json request::PlayWithFriends() {
    return {{"bettingPrize", appState().playWithFriendsBatingPrice},
            {"player", appState().totalPlayersCount}};
}
