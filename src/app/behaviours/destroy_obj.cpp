/*
 * Lets scene objects swap the background animation or reopen the wheel, doing nothing when the
 * object they need is absent.
 */
#include "app/behaviours/destroy_obj.hpp"

#include "app/menu/event_manage.hpp"
#include "match/view/screens/board_behaviours.hpp"
#include "meta/wheel/wheel_keys.hpp"

void DestroyObj::disabledUptop() {
    BGAnimationHandller* background = BGAnimationHandller::SharedInstance();
    if (!background)
        return;
    // Ends one animation per call; if both were active, only uptoDown would be ended.
    if (isActive(background->uptoDown))
        background->ShowAnim(false);
    else if (isActive(background->righttoleft))
        background->Showrightleft(false);
}

void DestroyObj::AgainShowSpin() {
    EventManage* menu = EventManage::SharedInstance();
    if (menu && !isShowing(menu->WheelScreen) && prefs().getInt(pref::CompleteWatchAd) != 1)
        menu->AgainWheel();
}
