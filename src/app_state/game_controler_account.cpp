/*
 * Copies the server's user record into photonPlayerDetails, then decides whether the player counts
 * as a social account or a guest. The identity in the preferences is tried before the record's,
 * and only a social one is copied into emailId.
 */
#include "app_state/app_events.hpp"
#include "app_state/app_state_host.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "shared/rest_words.hpp"

void GameControler::LoadUserDetails(const Json& userRecord) {
    const Json& user = member(userRecord, rest::key::user);
    const auto id = asInt(member(user, rest::key::userId));
    if (!AppStateHost::get().hasRoomService() || !id)
        return;
    const auto text = [&](const char* key) { return asText(member(user, key)).value_or(QString()); };

    PhotonPlayerDetails& details = photonPlayerDetails;
    details.id = *id;
    details.userName = text(rest::key::userName);
    details.countryName = text(rest::key::countryName);
    details.winMatches = text(rest::key::wins);
    details.loseMatches = text(rest::key::losses);
    details.userLevel = text(rest::key::level);
    // A missing picture keeps the earlier one, whereas a missing text above becomes empty. The
    // social check below may still replace it, so it has to come later.
    details.userProfileUrl = asText(member(user, rest::key::picture)).value_or(details.userProfileUrl);

    // A guest's identity is the device id, which is also the password and must never reach another player.
    const auto isSocialId = [this](const QString& identity) {
        return !identity.isEmpty() && identity != world().deviceId();
    };
    const QString storedId = prefs().getString(pref::fbemail);
    if (const QString socialId = isSocialId(storedId) ? storedId : text(rest::key::emailId);
        isSocialId(socialId)) {
        details.userProfileUrl = PhotonPlayerDetails::socialPicture;
        details.emailId = socialId;
    }
    // Tests the stored identity alone: one taken from the record marks the picture as social
    // without raising the event.
    if (isSocialId(storedId))
        AppEvents::instance().socialAccountRead();

    details.userDice = asInt(member(user, rest::key::dice)).value_or(static_cast<int>(SelectedDice()));
}
