/*
 * Keeps the profile form in step with the preferences and scrolls its two lists by fixed steps.
 * Showing the form reads the stored name and avatar. Choosing an avatar writes the preferences
 * first and then has the displays refresh, so the choice is handed over through the preferences.
 */
#include "app/profile/updata_user_profile.hpp"

#include "app/menu/event_manage.hpp"
#include "app/menu/scroll_position.hpp"
#include "app/profile/fb_holder.hpp"
#include "app_state/avatars.hpp"
#include "app_state/pref_keys.hpp"

void UpdataUserProfile::onEnable() {
    setText(lblName, prefs().getString(pref::fbname));
    SetGlow();
}

QStringList UpdataUserProfile::playersImage() {
    QStringList sprites;
    for (int avatar = 0; avatar < avatarCount; ++avatar)
        sprites.append(avatarSprite(avatar));
    return sprites;
}

void UpdataUserProfile::SetGlow() {
    // The avatar is read back from storage and not passed in, so a caller must store a new choice
    // before it calls this.
    glow_ = storedAvatar();
    emit glowChanged();
}

void UpdataUserProfile::handleArrowButtons(const QString& eventName) {
    constexpr double scrollingSpeed = 0.4;
    EventManage::click();
    setScrollPosition(avatarList,
                      scrollPosition(avatarList) + (eventName == "up" ? scrollingSpeed : -scrollingSpeed));
}

// Only "upc" goes up here, so even "up" scrolls the countries down. The step is a fortieth of the
// avatars'.
void UpdataUserProfile::handleCountryButton(const QString& eventName) {
    constexpr double scrollingSpeed2 = 0.01;
    EventManage::click();
    setScrollPosition(countryList, scrollPosition(countryList) +
                                       (eventName == "upc" ? scrollingSpeed2 : -scrollingSpeed2));
}

void ImageId::Playerid(int Id) {
    prefs().setInt(pref::ProfilePictureSource, 0);
    prefs().setInt(pref::PlayerImageId, Id);
    FBholder::SharedInstance()->UpdatePic();
    UpdataUserProfile::SharedInstance()->SetGlow();
    FBholder::SharedInstance()->GetGender();
    EventManage::click();
}
