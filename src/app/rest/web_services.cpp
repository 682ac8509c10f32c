/*
 * Completes the service's calls without sending a request or touching shared state: the plain
 * methods return at once, and the coroutines finish with an empty or default result. A caller can
 * await them but gets no server data. The one method with an effect is `onWake`, which settles
 * which instance lives on.
 */
#include "app/rest/web_services.hpp"

// `co_return` is what makes this body a coroutine; without it the function would have to return a
// task object of its own. The `{}` is a default `ServerAnswer`.
TaskOf<ServerAnswer> WebServices::post(QString, Json) {
    co_return {};
}
QString WebServices::accountToken() const {
    return {};
}
// For a bool `{}` is `false`, so the caller learns that no token was renewed.
TaskOf<bool> WebServices::renewToken(int) {
    co_return {};
}
void WebServices::CallRegister(bool) {}
void WebServices::checkAccountExist(bool) {}
void WebServices::getGuestAccount() {}
void WebServices::RegisterUser(bool) {}
void WebServices::makeDecisionWetherPreviousDataUseOrNot(bool) {}
void WebServices::checkIfUserBlock() {}
void WebServices::UpdateValuesInPrefs(const Json&) {}
void WebServices::updateGamePoints(bool) {}
void WebServices::updateUserProfile() {}
void WebServices::SendDeviceTokan() {}
void WebServices::makePlayerOnline(int) {}
void WebServices::updateValues() {}
void WebServices::getDailyReward() {}
void WebServices::getOnlinePlayersList() {}
void WebServices::getGameConstant() {}
void WebServices::PlayWithFriendsDetails() {}
// The instance that the lookup finds is kept across scene loads. Any other destroys itself as it
// wakes, so that a scene loaded again does not add a second service.
void WebServices::onWake() {
    SharedInstance() == this ? surviveSceneLoads() : destroy();
}
TaskOf<ServerAnswer> WebServices::postIdentity(QString, Json, bool) {
    co_return {};
}
TaskOf<ServerAnswer> WebServices::logIn(bool) {
    co_return {};
}
Task WebServices::fetchGuestToken() {
    co_return;
}
void WebServices::askToSignIn() {}
Task WebServices::lookUpAccount(bool) {
    co_return;
}
Task WebServices::rememberGuestAccount() {
    co_return;
}
Task WebServices::signUp(bool) {
    co_return;
}
Task WebServices::resetAccount() {
    co_return;
}
Task WebServices::checkBlock(bool) {
    co_return;
}
void WebServices::adoptAccount(const Json&, bool) {}
void WebServices::finishLogin() {}
Task WebServices::upload(QString, Json) {
    co_return;
}
Task WebServices::uploadProfile() {
    co_return;
}
Task WebServices::reportPresence(int) {
    co_return;
}
Task WebServices::fetchServerData() {
    co_return;
}
Task WebServices::fetchSpinPrizes() {
    co_return;
}
Task WebServices::fetchDailyReward(int) {
    co_return;
}
Task WebServices::fetchOnlineCounts() {
    co_return;
}
Task WebServices::fetchGameConstants() {
    co_return;
}
Task WebServices::fetchFriendsPrizes() {
    co_return;
}
