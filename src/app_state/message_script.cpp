/*
 * Fills the popup and decides what OK does after closing it: nothing more outside the menu,
 * otherwise a plain close or a retreat from the match set-up.
 */
#include "app_state/message_script.hpp"

#include "app_state/app_events.hpp"
#include "app_state/app_state_host.hpp"
#include "app_state/game_controler.hpp"

void MessageScript::showMessage(const QString& message, const QString& heading) {
    JustClosePopup = false;
    if (IsActive())
        setActive(dialog, true);
    showText(HeadLine, heading);
    showText(Description, message);
    AppEvents::instance().messageShown();
}

void MessageScript::closeMsgPanel() {
    setActive(dialog, false);
}

void MessageScript::handleButton() {
    closeMsgPanel();
    AppStateHost& menu = AppStateHost::get();
    if (!menu.isMenuUp())
        return;
    // Returns before the click and before `JustClosePopup` is consumed; while the search is up,
    // the flag stays set.
    if (isIgnoreBackKey && !menu.isSearchingForPlayers()) {
        isIgnoreBackKey = false;
        return;
    }
    menu.playMenuClick();
    if (std::exchange(JustClosePopup, false))
        return;

    menu.closeMenuScreens();
    menu.dropMatchLink("handleButton");
}
