/*
 * Maps the stored avatar number to its sprite path, gender and picture name; avatar 5 becomes
 * "user_icon/05", whose picture name is "05".
 */
#include "app_state/avatars.hpp"

#include "app_state/photon_player_details.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/world.hpp"

int storedAvatar() {
    const int avatar = prefs().getInt(pref::PlayerImageId);
    return avatar >= 0 && avatar < avatarCount ? avatar : 0;
}

QString avatarSprite(int avatar) {
    return QString::asprintf("user_icon/%02d", avatar);
}

QString genderOf(int avatar) {
    // Must stay in ascending order, since binary_search relies on it.
    constexpr std::array men{2, 4, 5, 7, 10, 12, 14, 15};
    return std::ranges::binary_search(men, avatar) ? "Male" : "Female";
}

QString pictureName(const QString& sprite) {
    if (sprite.contains(PhotonPlayerDetails::socialPicture))
        return PhotonPlayerDetails::socialPicture;
    return sprite.isEmpty() ? "user" : sprite.section('/', -1);
}
