/*
 * Handles menu taps that lead out of the game: web pages, a mail address, sharing a screenshot and
 * the more-games offers. Most page links pass through openWhenOnline, which clicks, asks
 * requireConnection and then schedules the opening; NewGame and creditsLink open their page at
 * once, without asking. The more-games button follows VXMoreGameManger: it is shown with a fresh
 * preview image once the manager is initialised and hidden until then.
 */
#include "app/app_links.hpp"
#include "app/menu/event_manage.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/message_script.hpp"
#include "platform/system/url_opener.hpp"
#include "rest/web_services.hpp"
#include "texts/common.hpp"
#include "vxplugins/liveops/more_games/vx_more_game_manger.hpp"

// A false answer means the player has been told already, if a popup exists, so a caller just
// stops.
bool EventManage::requireConnection() {
    if (WebServices::IfInternetIsConnected())
        return true;
    if (MessageScript* popup = MessageScript::SharedInstance()) {
        popup->showMessage(textkey::ServerConectionValidation, textkey::ServerConectionValidationHeading);
        // Its OK would otherwise put the state back to the menu's under a gate or a form that is still open.
        popup->JustClosePopup = appState().gameStates != GameStates::ONLINE_MULTIPLAYER;
    }
    return false;
}

// The click comes even when offline. The address is captured by value because the lambda runs
// after the delay, when the caller's string may be gone.
void EventManage::openWhenOnline(const QString& address, Seconds delay) {
    buttonClick();
    if (requireConnection())
        invoke("openLink", delay, [address] { urlOpener().open(address); });
}

void EventManage::RateUs() {
    openWhenOnline(appState().PlayStoreLink, 500ms);
}

void EventManage::showPrivacyterms() {
    openWhenOnline(configuredLink("privacyPolicy"));
}

void EventManage::showtermsConditions() {
    openWhenOnline(configuredLink("termsAndConditions"));
}

void EventManage::showtermsofUse() {
    openWhenOnline(configuredLink("licensorTermsOfUse"));
}

void EventManage::showBRPrivacy() {
    openWhenOnline(configuredLink("licensorPrivacyPolicy"));
}

void EventManage::SendMail() {
    openWhenOnline(supportMail());
}

void EventManage::NewGame() {
    buttonClick();
    urlOpener().open(configuredLink("otherGamePage"));
}

void EventManage::creditsLink() {
    buttonClick();
    urlOpener().open(configuredLink("soundCredits"));
}

void EventManage::ShareScreenshotWithText() {
    buttonClick();
    if (requireConnection())
        appState().ShareScreenshotWithText();
}

void EventManage::onFirstLoadMainMenu() {
    // This decides whether the button is active, so it has to run before the launch offer tests
    // that.
    onBackInMainMenu();
    if (isActive(MoreGamesButton))
        VXMoreGames::VXMoreGameManger::Instance()->ShowMoreGamesOnLaunch();
}

void EventManage::onBackInMainMenu() {
    if (VXMoreGames::VXMoreGameManger::Instance()->bIsMoreGameInitilized())
        SetMoreGameBtnTexture();
    else
        setActive(MoreGamesButton, false);
}

void EventManage::SetMoreGameBtnTexture() {
    setActive(MoreGamesButton, true);
    setSprite(MoreGamesButton, VXMoreGames::VXMoreGameManger::Instance()->GetMoreGamePreviewImage());
}

void EventManage::moregame() {
    VXMoreGames::VXMoreGameManger::Instance()->ShowMoreGames();
}
