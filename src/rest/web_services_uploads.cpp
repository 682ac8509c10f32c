/*
 * Sends the player's data to the server: totals, profile, device token and presence. The public
 * methods start coroutines that post a record and ignore the answer; progress uploads then raise
 * an event, and a presence report leads to a new fetch of the online counts.
 */
#include "app_state/game_controler.hpp"
#include "app_state/message_script.hpp"
#include "rest/request_records.hpp"
#include "rest/rest_events.hpp"
#include "rest/web_services.hpp"
#include "rest/web_services_constants.hpp"
#include "texts/common.hpp"

bool WebServices::requireNetwork() {
    if (IfInternetIsConnected())
        return true;
    if (MessageScript* popup = MessageScript::SharedInstance())
        popup->showMessage(textkey::InternetConectionValidation, textkey::ServerConectionValidationHeading);
    return false;
}

// The parameters are by value because the coroutine outlives the caller's temporaries while the
// post is pending.
Task WebServices::upload(QString url, Json record) {
    co_await post(url, record);
}

Task WebServices::uploadAndShowProgress(QString url, Json record) {
    co_await post(url, record);
    // Raised whether or not the server accepted the record, as the answer is not looked at.
    RestEvents::instance().progressSynced();
}

void WebServices::updateGamePoints(bool SpinWheel) {
    if (IfInternetIsConnected())
        startTask(uploadAndShowProgress(WebServicesConstants::instance().UPDATE_GAME_POINTS,
                                        request::UpdateGamePoints(SpinWheel)));
}

void WebServices::updateUserProfile() {
    startTask(uploadProfile());
}

Task WebServices::uploadProfile() {
    if (requireNetwork())
        co_await uploadAndShowProgress(WebServicesConstants::instance().UPDATE_USER_PROFILE,
                                       request::UpdateUserProfile());
}

void WebServices::SendDeviceTokan() {
    startTask(upload(WebServicesConstants::instance().SAVE_DEVICE_TOKEN, request::SendDeviceTokan()));
}

void WebServices::makePlayerOnline(int state) {
    if (IfInternetIsConnected() && appState().USER_ID > 0)
        startTask(reportPresence(state));
}

Task WebServices::reportPresence(int state) {
    co_await post(WebServicesConstants::instance().ADD_USER_INGAME, request::UpdateOnlineUser(state));
    // Asked after the report was answered, so the counts can already include this player.
    getOnlinePlayersList();
}
