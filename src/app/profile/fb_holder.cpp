#include "app/profile/fb_holder.hpp"

bool FBholder::IsMinor() {
    return {};
}
void FBholder::ShowAgreement(bool) {}
void FBholder::closeAgreement() {}
void FBholder::UpdateName() {}
void FBholder::UpdatePic() {}
void FBholder::updateUserProfilePicture() {}
void FBholder::GetGender() {}
void FBholder::nameEdit() {}
void FBholder::playAsGuest() {}
void FBholder::ShowProfileScreenforUpdate() {}
void FBholder::ShowStaticScreen() {}
void FBholder::firstContinueClick() {}
void FBholder::continueClick() {}
void FBholder::RemoveBadWordsOne() {}
void FBholder::showCountryList(bool) {}
void FBholder::uploadUserData() {}
void FBholder::ShowReward() {}
bool FBholder::IsLoggedIn() const {
    return {};
}
bool FBholder::IsInitialized() const {
    return {};
}
void FBholder::InitializeFB() {}
void FBholder::FBlogin() {}
void FBholder::loginWithFacebook() {}
void FBholder::Logout() {}
void FBholder::LikeOnFacebook() {}
void FBholder::OnLoginSuccessfull() {}
void FBholder::toggleLoginScreen(bool) {}
void FBholder::checkFacebookStatus() {}
void FBholder::FBLoadPic() {}
void FBholder::FBLoadPicUrl() {}
void FBholder::FBLoadUserPic(const QString&, std::function<void(const GraphResult&)>) {}
void FBholder::onWake() {}
void FBholder::onStart() {}
void FBholder::passGates() {}
void FBholder::beginFirstRun() {}
void FBholder::openProfileScreen() {}
void FBholder::showPicture(const QString&) {}
void FBholder::showSocialButtons() {}
void FBholder::startSocialSdk() {}
void FBholder::SetInit() {}
void FBholder::AuthCallBack() {}
void FBholder::UserCallBack(const GraphResult&) {}
void FBholder::abandonLogin() {}
void FBholder::LoadPicture(const GraphResult&) {}
Task FBholder::DownloadProfilePicFromFacebook(QString) {
    co_return;
}
void FBholder::takeSocialPicture(const QImage&) {}
void FBholder::checkIfLogin() {}
