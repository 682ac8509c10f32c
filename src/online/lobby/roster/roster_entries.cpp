/*
 * Makes roster records out of profiles and settles which picture they show. A record begins with
 * the player's own picture or a shipped avatar; lacksSocialPicture then tells whether a download
 * is due, and giveDefaultPicture closes the matter when none can be had.
 */
#include "online/lobby/roster/roster_entries.hpp"

#include "app_state/game_controler.hpp"
#include "engine/scene/sprites.hpp"

namespace {

constexpr auto avatarFolder = "user_icon/";
constexpr auto defaultAvatar = "user";
/// Anything longer stands for a social picture.
constexpr qsizetype longestAvatarName = 10;

/// Players send an avatar's name, bots its path.
QString shippedAvatar(const QString& name) {
    // Keeps what follows the last slash, so "icons/cat" and "cat" both become "user_icon/cat". A
    // name that is not shipped falls back to "user_icon/user".
    const QString path = avatarFolder + name.section('/', -1);
    return World::current().sprites().exists(path) ? path : QString(avatarFolder) + defaultAvatar;
}

} // namespace

PlayerDetailsPtr rosterEntry(const PhotonPlayerDetails& profile) {
    const GameControler& state = appState();
    const bool hasOwnPicture = profile.id == state.USER_ID && !state.userProfielPic.isEmpty();
    return std::make_shared<PlayerDetails>(PlayerDetails{
        .id = profile.id,
        .userName = profile.userName,
        .countryName = profile.countryName,
        .profilePicture = hasOwnPicture ? state.userProfielPic : shippedAvatar(profile.userProfileUrl),
        .isProfilePictureAvailable = hasOwnPicture,
        .userLevel = profile.userLevel.isEmpty() ? "1" : profile.userLevel,
        .indexNumber = profile.actorNumber - 1,
        .userProfileUrl = profile.userProfileUrl.isEmpty() ? defaultAvatar : profile.userProfileUrl,
        .winMatches = profile.winMatches,
        .loseMatches = profile.loseMatches,
        .emailId = profile.emailId,
        .userDice = diceTypeFrom(profile.userDice)});
}

bool lacksSocialPicture(const PlayerDetails& player) {
    // Ids of 0 or below never ask for a download. A name of ten characters still counts as an
    // avatar, one of eleven does not.
    return player.id > 0 && player.userProfileUrl.size() > longestAvatarName &&
           !player.isProfilePictureAvailable;
}

void giveDefaultPicture(PlayerDetails& player) {
    // The short name is what stops further attempts, as lacksSocialPicture goes by its length.
    player.userProfileUrl = defaultAvatar;
    player.profilePicture = shippedAvatar(defaultAvatar);
    player.isProfilePictureAvailable = false;
}
