/*
 * Copies the server's user record into `photonPlayerDetails`, field by field, and lets a social
 * identity in only when it is not the device id.
 */
#include "match/app_state/game_controler.hpp"
#include "match/app_state/pref_keys.hpp"
#include "match/turns/match_host.hpp"
#include "match/turns/match_link.hpp"

void GameControler::LoadUserDetails(const Json& userRecord) {
    const Json& user = member(userRecord, "userObject");
    const auto id = asInt(member(user, "userId"));
    if (!MatchLink::get().IsEnabled() || !id)
        return;
    const auto text = [&](const char* key) { return asText(member(user, key)).value_or(QString()); };

    PhotonPlayerDetails& details = photonPlayerDetails;
    details.id = *id;
    details.userName = text("userName");
    details.countryName = text("countryName");
    details.winMatches = text("win");
    details.loseMatches = text("loss");
    details.userLevel = text("userLevel");
    details.userProfileUrl = asText(member(user, "userProfile")).value_or(details.userProfileUrl);

    // A guest's identity is the device id, which is also the password and must never reach another player.
    const auto isSocialId = [this](const QString& identity) {
        return !identity.isEmpty() && identity != world().deviceId();
    };
    const QString storedId = prefs().getString(pref::fbemail);
    // The stored identity wins; the record's `emailId` counts only when the stored one is empty or
    // the device id, and must pass the same test. With neither fit, `emailId` keeps its former
    // value.
    if (const QString socialId = isSocialId(storedId) ? storedId : text("emailId"); isSocialId(socialId)) {
        details.userProfileUrl = PhotonPlayerDetails::socialPicture;
        details.emailId = socialId;
    }
    if (isSocialId(storedId))
        MatchHost::get().refreshSocialPicture();

    // Without dice in the record, the player's own selection counts.
    details.userDice = asInt(member(user, "userDice")).value_or(static_cast<int>(SelectedDice()));
}
