/*
 * Shows a message in a dialog; its button closes it and, unless a flag limits the press to that,
 * also hides menu screens and resets the match connection.
 */
#include "match/app_state/message_script.hpp"

#include "app/menu/event_manage.hpp"
#include "match/app_state/game_controler.hpp"
#include "match/turns/match_link.hpp"

void MessageScript::showMessage(const QString& message, const QString& heading) {
    JustClosePopup = false;
    if (IsActive())
        setActive(dialog, true);
    showText(HeadLine, heading);
    showText(Description, message);
    if (EventManage* menu = EventManage::SharedInstance(); menu && isShowing(menu->loadingScreen))
        menu->showLoadingScreen(false);
}

void MessageScript::closeMsgPanel() {
    setActive(dialog, false);
}

void MessageScript::handleButton() {
    closeMsgPanel();
    EventManage* menu = EventManage::SharedInstance();
    if (!menu)
        return;
    // The press then only closes the dialog and uses up the flag, unless the player search is
    // showing.
    if (isIgnoreBackKey && !isShowing(menu->onlinePlayerSearchingScreen)) {
        isIgnoreBackKey = false;
        return;
    }
    menu->buttonClick();
    // Holds for one press: reading it clears it. `showMessage` clears it too, so it must be set
    // after the message is shown.
    if (std::exchange(JustClosePopup, false))
        return;

    menu->disableAllComputerScreens();
    menu->hideFriendsScreens();
    menu->showComfirmationMessage(false);
    MatchLink::get().resetConnection("handleButton");
}
