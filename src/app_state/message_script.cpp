#include "app_state/message_script.hpp"

#include "app_state/game_controler.hpp"
#include "match/turns/match_events.hpp"
#include "match/turns/match_host.hpp"
#include "match/turns/match_link.hpp"

void MessageScript::showMessage(const QString& message, const QString& heading) {
    JustClosePopup = false;
    if (IsActive())
        setActive(dialog, true);
    showText(HeadLine, heading);
    showText(Description, message);
    MatchEvents::instance().messageShown();
}

void MessageScript::closeMsgPanel() {
    setActive(dialog, false);
}

void MessageScript::handleButton() {
    closeMsgPanel();
    MatchHost& menu = MatchHost::get();
    if (!menu.isMenuUp())
        return;
    if (isIgnoreBackKey && !menu.isSearchingForPlayers()) {
        isIgnoreBackKey = false;
        return;
    }
    MatchEvents& events = MatchEvents::instance();
    events.messageAnswered();
    if (std::exchange(JustClosePopup, false))
        return;

    events.messageClosedMenuScreens();
    MatchLink::get().resetConnection("handleButton");
}
