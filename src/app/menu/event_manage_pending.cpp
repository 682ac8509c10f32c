/*
 * Gives the menu's methods minimal bodies, so that code calling them links and runs without their
 * effects. showLoadingScreen is the one that acts; the others do nothing, finish at once or return
 * a value-initialised result. C++ allows a program one definition of each of these member
 * functions, so a body here and a fuller one elsewhere cannot both be linked into the same
 * program.
 */
#include "app/menu/event_manage.hpp"

// Shows or hides the item directly and keeps no count: after two calls with true, a single false
// hides it.
void EventManage::showLoadingScreen(bool isShow) {
    setActive(loadingScreen, isShow);
}
void EventManage::showErrorMessage(const QString&, const QString&) {}
void EventManage::OkButtonInErrorMessage() {}
void EventManage::showBlockPopUp(bool) {}
void EventManage::onClickOnAccountBlockPopUp() {}
void EventManage::onClickOnPreviousDataAvailablePopUp(bool) {}
void EventManage::showProgress() {}
void EventManage::UpdatingCoins() {}
void EventManage::UpdateTotalCoinsText() {}
void EventManage::updateTotalUsersInGameMode() {}
// OnDesabledScript calls this when its object is switched off; with this body the more-games
// button stays as it was.
void EventManage::onBackInMainMenu() {}
void EventManage::ClearPref() {}
void EventManage::onPause(bool) {}
void EventManage::onQuit() {}
void EventManage::onFirstLoadMainMenu() {}
void EventManage::showCoins(int) {}
Task EventManage::IncreaseCoin(int) {
    // The co_return is what makes this a coroutine. Without it the body would need to return a
    // Task, and running off its end would be undefined behaviour.
    co_return;
}
Task EventManage::WaitAnimation() {
    co_return;
}
void EventManage::BackClick() {}
void EventManage::btnYesClick() {}
void EventManage::btnNoClick() {}
void EventManage::ShowMsg() {}
void EventManage::HideMsg() {}
void EventManage::onBackKey() {}
void EventManage::leaveWheel() {}
void EventManage::leaveOnlineFlow() {}
void EventManage::endOnlineFlow(const QString&) {}
void EventManage::showSettingScreen() {}
void EventManage::hideSettingScreen() {}
void EventManage::showSignOutButton() {}
void EventManage::gpgSignInOut() {}
void EventManage::gpgSignOut() {}
void EventManage::handleSoundButton() {}
void EventManage::handleMusicButtton() {}
void EventManage::updateAudioStates() {}
void EventManage::chooseLanguage(bool) {}
void EventManage::SetLanguage() {}
void EventManage::ShowRules() {}
void EventManage::HideRules() {}
void EventManage::ShowCreditScreen() {}
void EventManage::HideCreditScreen() {}
void EventManage::ShowAboutUs() {}
void EventManage::showVersion() {}
void EventManage::RateUs() {}
void EventManage::showPrivacyterms() {}
void EventManage::showtermsConditions() {}
void EventManage::showtermsofUse() {}
void EventManage::showBRPrivacy() {}
void EventManage::SendMail() {}
void EventManage::NewGame() {}
void EventManage::creditsLink() {}
void EventManage::ShareScreenshotWithText() {}
void EventManage::moregame() {}
void EventManage::SetMoreGameBtnTexture() {}
bool EventManage::requireConnection() {
    // An empty initialiser makes the bool false, so a caller that asks for a connection takes its
    // offline branch, and no message is shown.
    return {};
}
// The parameters stay unnamed because they are unused; nothing is scheduled or opened.
void EventManage::openWhenOnline(const QString&, Seconds) {}
void EventManage::showDailyRewards(bool) {}
void EventManage::closeRewardPanel() {}
void EventManage::OnClaimPrizeDailyRewards(int) {}
void EventManage::OnClaimDailyPrize(int) {}
void EventManage::btnmenuSpeenClick() {}
void EventManage::watchAdWheel() {}
void EventManage::AgainWheel() {}
void EventManage::GetFreeCoins(bool) {}
void EventManage::ShowVideoReward(bool) {}
void EventManage::showStore() {}
void EventManage::hidePurchaseDeviceBack() {}
void EventManage::disableAdsButtons() {}
void EventManage::ShowAddButton() {}
void EventManage::ShowFBlikeReward(bool) {}
void EventManage::updateLikeButton() {}
void EventManage::ShowInventoryScreen() {}
void EventManage::HideInventoryScreen() {}
void EventManage::showLeaderBoard() {}
void EventManage::showAchievements() {}
void EventManage::updateHomeOffer() {}
void EventManage::returnFromOverlay() {}
void EventManage::ComputerPlayer() {}
void EventManage::LocalPlayer() {}
void EventManage::NextOfflineClick(int) {}
void EventManage::SelectPlayer(int) {}
void EventManage::firstSelection() {}
void EventManage::secondSelection() {}
void EventManage::PlayerChooseColor(int, const QString&) {}
void EventManage::RemoveBadWordsOne(QQuickItem*) {}
void EventManage::SelectedColorInComputer(const QString&) {}
void EventManage::ResetColor() {}
void EventManage::ResetPlayers() {}
void EventManage::Play() {}
void EventManage::mode() {}
void EventManage::normalMode() {}
void EventManage::fancyMode() {}
void EventManage::SetMode(int) {}
void EventManage::GenderSlection(const QString&) {}
void EventManage::vsComputer() {}
void EventManage::Offline() {}
void EventManage::showLocalPanel(int) {}
void EventManage::chooseBoard(int) {}
void EventManage::resumeSetUp() {}
void EventManage::SetPlayername() {}
void EventManage::SetGamePlay() {}
Task EventManage::WaitForPlay() {
    // Ends without calling Play, so starting this task leads to no match.
    co_return;
}
bool EventManage::isOnlineSetUp() const {
    // False, which callers read as a set-up that is not online.
    return {};
}
QString EventManage::markedColour() const {
    // The empty string is also what stands for no marked colour.
    return {};
}
QStringList EventManage::threePlayerColours() const {
    // An empty list, so a reader has to check the size before it takes a player's entry.
    return {};
}
