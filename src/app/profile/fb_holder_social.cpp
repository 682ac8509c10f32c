/*
 * Carries a social sign-in from the tap to the uploaded profile, and takes it back when it fails.
 * `FBlogin` leads to `AuthCallBack`, which marks the sign-in as begun and queries the account;
 * `UserCallBack` stores the answer and starts the picture download, which ends by registering with
 * the server. Each step waits on the network, so the later ones check again whether the player is
 * still signing in. Every picture passes through `takeSocialPicture`, which falls back to the
 * avatar when there is none.
 */
#include "app/app_links.hpp"
#include "app/menu/event_manage.hpp"
#include "app/profile/dropdown_manager.hpp"
#include "app/profile/fb_holder.hpp"
#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/message_script.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/net/http.hpp"
#include "engine/scene/sprites.hpp"
#include "platform/social_login/social_login.hpp"
#include "platform/system/url_opener.hpp"
#include "rest/identity_change.hpp"
#include "rest/web_services.hpp"
#include "texts/common.hpp"
#include "texts/profile.hpp"
#include "vxplugins/core/native/android_util.hpp"

namespace {

void OnHideEngine(bool isGameShown) {
    // Stops game time while the network's own window covers the game, and lets it run again
    // afterwards.
    World::current().loop().setTimeScale(isGameShown ? 1 : 0);
}

/// The built-in server has another port on every run, so an address of it that was stored earlier is stale.
QString onPresentPort(const QString& address) {
    const QUrl server(World::current().options().serverUrl);
    QUrl url(address);
    if (url.host() == "127.0.0.1" && url.host() == server.host())
        url.setPort(server.port());
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

bool FBholder::IsLoggedIn() const {
    return SocialLogin::current().isLoggedIn();
}

bool FBholder::IsInitialized() const {
    return SocialLogin::current().isInitialised();
}

void FBholder::InitializeFB() {
    if (!IsMinor() && !IsLoggedIn() && WebServices::IfInternetIsConnected())
        startSocialSdk();
}

void FBholder::startSocialSdk() {
    SocialLogin::current().initialise(
        this, [this] { SetInit(); }, OnHideEngine);
}

void FBholder::SetInit() {
    prefs().setInt(pref::ProfilePictureSource, 0);
    // Being logged in is not enough: the stored mark must be 1 as well, otherwise the avatar is
    // shown.
    IsLoggedIn() && prefs().getInt(pref::isLoginWithFacebook) == 1 ? FBLoadPic() : UpdatePic();
}

void FBholder::FBlogin() {
    if (IsMinor())
        return;
    isLogedInWithFacebook = true;
    EventManage::click();
    // The flag ends up false without a connection, so an attempt that never began does not hold
    // back `FBLoadPicUrl`.
    appState().isLoginWithFacebook = EventManage::requireConnection();
    if (!appState().isLoginWithFacebook)
        return;
    EventManage::SharedInstance()->showLoadingScreen(true);
    if (!IsLoggedIn())
        startSocialSdk();
    SocialLogin::current().logIn(this, [this] { AuthCallBack(); });
}

void FBholder::loginWithFacebook() {
    if (!IsMinor() && WebServices::IfInternetIsConnected())
        SocialLogin::current().logIn(this, [] {});
}

void FBholder::AuthCallBack() {
    if (!IsLoggedIn())
        return abandonLogin();
    // Opened before the query goes out, because `UserCallBack` drops any answer that finds no
    // sign-in under way.
    identity::beginSignIn();
    prefs().setInt(pref::isLoginWithFacebook, 1);
    prefs().save();
    SocialLogin::current().query("me?fields=id,name,email,picture.width(512).height(512),gender", this,
                                 [this](const GraphResult& result) { UserCallBack(result); });
    IsFBPictureLoaded = false;
}

// Static because it may run with no menu up: the sign-in is undone in any case, and only the
// screen work needs a profile.
void FBholder::abandonLogin() {
    identity::undoSignIn();
    EventManage::hideLoadingScreen();
    FBholder* profile = SharedInstance();
    if (!profile)
        return;
    profile->showSignedOut();
    // A player who came from the profile screen stays there; otherwise the login screen returns.
    if (!isShowing(profile->updateProfileScreen))
        profile->toggleLoginScreen(true);
}

void FBholder::showSignedOut() {
    IsFBPictureLoaded = false;
    UpdatePic();
    showSocialButtons();
    // A name that is being typed stays, unless it is the one that the sign-in put there.
    if (textOf(txtname) != prefs().getString(pref::fbname))
        UpdateName();
}

void FBholder::UserCallBack(const GraphResult& result) {
    if (!identity::isSigningIn())
        return; // The player has signed out meanwhile.
    const Json user = parseJson(result.raw).value_or(Json());
    const auto id = asText(member(user, "id"));
    const auto name = asText(member(user, "name"));
    const auto picture = asText(member(member(member(user, "picture"), "data"), "url"));
    // Id, name and picture address are all required. An answer that does not parse becomes an
    // empty `Json`, lacks them too and ends here, before anything is stored.
    if (!IsLoggedIn() || !id || !name || !picture) {
        if (MessageScript* popup = MessageScript::SharedInstance()) {
            popup->showMessage(textkey::ServerConectionValidation, textkey::ServerConectionValidationHeading);
            popup->JustClosePopup = true;
        }
        return abandonLogin();
    }

    prefs().setString(pref::facebookProfileUrl, *picture);
    startTask(DownloadProfilePicFromFacebook(*picture));
    prefs().setString(pref::fbname, *name);
    prefs().setString(pref::fbemail, *id);
    prefs().setString(pref::gender, "Any");
    prefs().save();
    UpdateName();
    showSocialButtons();

    using namespace analytics;
    // Tells where the sign-in came from: no profile screen gives `New_User`, the profile during
    // the first run `New_Profile`, and the profile later on `Profile_Section`.
    const char* screen = !isShowing(updateProfileScreen)        ? New_User
                         : prefs().getInt(pref::FirstTime) == 0 ? New_Profile
                                                                : Profile_Section;
    FireBaseAnalyticsIntegration::LogFirebaseEvent(Login,
                                                   {{User_Tap, FB_Login}, {analytics::Screen, screen}});
}

Task FBholder::DownloadProfilePicFromFacebook(QString url) {
    const HttpRequest request{.url = url};
    const HttpResponse response = co_await fetch(request);
    // The preferences are read again after the wait, since a sign-out during the download leaves
    // no account to give the picture to.
    if (prefs().getString(pref::fbemail).isEmpty())
        co_return; // The player has signed out meanwhile.
    // A failed download counts as an empty picture, so the avatar shows and `IsFBPictureLoaded`
    // stays as it was. The profile is uploaded all the same, and if the flag is still false the
    // picture is asked of the network directly.
    takeSocialPicture(response.failed() ? QImage() : decodeProfilePicture(response.body));
    uploadUserData();
    if (IsLoggedIn() && !IsFBPictureLoaded)
        FBLoadPic();
}

void FBholder::FBLoadPic() {
    FBLoadUserPic("me", [this](const GraphResult& result) { LoadPicture(result); });
}

void FBholder::FBLoadPicUrl() {
    // The download ends in a login, which must not run into one that is under way.
    if (const QString address = prefs().getString(pref::facebookProfileUrl);
        !address.isEmpty() && !appState().isLoginWithFacebook && !identity::isSigningIn())
        startTask(DownloadProfilePicFromFacebook(onPresentPort(address)));
}

void FBholder::FBLoadUserPic(const QString& user_id, std::function<void(const GraphResult&)> callback) {
    // Without a callback or an id there is nothing to ask, and the call ends silently.
    if (callback && !user_id.isEmpty())
        SocialLogin::current().query(socialPicturePath(user_id), this, std::move(callback));
}

void FBholder::LoadPicture(const GraphResult& result) {
    if (result.picture.isNull())
        LogHandller::printNormalText("FB PIC Error " + result.error);
    // The player may have logged out while the query ran; the picture is then dropped in favour of
    // the avatar.
    takeSocialPicture(IsLoggedIn() ? result.picture : QImage());
}

void FBholder::takeSocialPicture(const QImage& picture) {
    if (picture.isNull())
        return UpdatePic();
    DropdownManager::SharedInstance()->UpdateCountry();
    showPicture({}); // The new picture has the path of the last one, so a sprite would see no change.
    showPicture(world().sprites().addImage(PhotonPlayerDetails::socialPicture, picture));
    IsFBPictureLoaded = true;
}

void FBholder::Logout() {
    EventManage::click();
    if (!EventManage::requireConnection())
        return;
    // Only a logged-in player has something to sign out of; the account check below runs either
    // way once there is a connection.
    if (IsLoggedIn()) {
        identity::beginSignOut();
        showSignedOut();
        WebServices::SharedInstance()->CallRegister(true);
    }
    WebServices::SharedInstance()->checkAccountExist(false);
}

void FBholder::askToSignInAgain() {
    // Logs out first, so that `showSocialButtons` finds the player logged out and offers the login
    // button.
    SocialLogin::current().logOut();
    showSocialButtons();
    setActive(fbLoginScreen, true);
    VXPlugins::Utilities::AndroidUtil::ShowToast(localised(textkey::signInAgain),
                                                 VXPlugins::Utilities::ToastDuration::LENGTH_LONG);
}

void FBholder::OnLoginSuccessfull() {
    setActive(fbLoginScreen, false);
}

void FBholder::toggleLoginScreen(bool isActive) {
    setActive(fbLoginScreen, isActive);
    checkFacebookStatus();
}

void FBholder::checkFacebookStatus() {
    // At most one check is pending: further calls within the 2 seconds join the one that is
    // waiting.
    if (!isInvoking("checkIfLogin"))
        invoke("checkIfLogin", 2s, [this] { checkIfLogin(); });
}

void FBholder::checkIfLogin() {
    // Acts only if a sign-in was started and has not led to a login, so a loading screen put up
    // for something else stays when no sign-in was tried.
    if (!IsLoggedIn() && isLogedInWithFacebook)
        EventManage::hideLoadingScreen();
}

void FBholder::LikeOnFacebook() {
    if (IsMinor())
        return;
    EventManage::click();
    // With the network's app installed the link made for it is opened, otherwise the web page.
    if (EventManage::requireConnection())
        urlOpener().open(
            configuredLink(checkPackageAppIsPresent("com.facebook.katana") ? "socialAppPage" : "socialPage"));
}
