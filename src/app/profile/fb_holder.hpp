#pragma once

#include "engine/scene/behaviour.hpp"

class QImage;
struct GraphResult;

/// The player's profile in the menu scene: the first-run gates, name and picture, and the social sign-in.
class FBholder : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, fbLoginScreen)
    SCENE_REF_AS(QQuickItem, Agreementscreen, agreementscreen)
    SCENE_REF(QQuickItem, profile_picture)
    SCENE_REF(QQuickItem, txtname)
    SCENE_REF(QQuickItem, updateProfileScreen)
    SCENE_REF_AS(QQuickItem, FirstPopup, firstPopup)
    SCENE_REF_AS(QQuickItem, SecondPopup, secondPopup)
    SCENE_REF(QQuickItem, profile_pics)
    SCENE_REF_AS(QQuickItem, NameInput, nameInput)
    SCENE_REF(QQuickItem, btnlogin)
    SCENE_REF(QQuickItem, btnlogout)
    SCENE_REF(QQuickItem, profileScrollRect)
    SCENE_REF(QQuickItem, staticScreen)

public:
    /// Null outside the menu.
    static FBholder* SharedInstance() { return World::current().find<FBholder>(); }
    /// An unknown age counts as a minor's.
    static bool IsMinor();

    // The gates: fb_holder_gates.cpp

    void ShowAgreement(bool isinfo);
    void closeAgreement();

    // Name, picture and screens: fb_holder.cpp

    void UpdateName();
    /// Makes the chosen avatar the player's picture.
    void UpdatePic();
    void updateUserProfilePicture();
    void GetGender();
    Q_INVOKABLE void nameEdit();
    Q_INVOKABLE void playAsGuest();
    Q_INVOKABLE void ShowProfileScreenforUpdate();
    Q_INVOKABLE void ShowStaticScreen();
    /// Back from the country list to the profile.
    Q_INVOKABLE void firstContinueClick();
    /// Confirms the profile.
    Q_INVOKABLE void continueClick();
    Q_INVOKABLE void RemoveBadWordsOne();
    void showCountryList(bool isShow);
    void uploadUserData();
    /// Opens the daily reward again, which pays again: no shipped scene binds it.
    void ShowReward();

    // The social network: fb_holder_social.cpp

    bool IsLoggedIn() const;
    bool IsInitialized() const;
    void InitializeFB();
    Q_INVOKABLE void FBlogin();
    void loginWithFacebook();
    Q_INVOKABLE void Logout();
    Q_INVOKABLE void LikeOnFacebook();
    /// The server no longer takes this device for the signed-in player.
    void askToSignInAgain();
    /// Ends a sign-in that was cancelled or has failed, and leaves the player as before it.
    static void abandonLogin();
    void OnLoginSuccessfull();
    void toggleLoginScreen(bool isActive);
    /// Soon takes down a loading screen that an abandoned sign-in has left up.
    void checkFacebookStatus();
    void FBLoadPic();
    void FBLoadPicUrl();
    void FBLoadUserPic(const QString& user_id, std::function<void(const GraphResult&)> callback);

    bool IsFBPictureLoaded = false;
    bool isLogedInWithFacebook = false; ///< A sign-in was started.

private:
    void onWake() override;
    void onStart() override;

    void passGates();
    void beginFirstRun();

    /// The avatar, or by way of the social network the picture of a signed-in player.
    void refreshPicture();
    void openProfileScreen();
    void showPicture(const QString& sprite);
    void showSocialButtons();

    void startSocialSdk();
    void SetInit();
    void AuthCallBack();
    void UserCallBack(const GraphResult& result);
    void showSignedOut();
    void LoadPicture(const GraphResult& result);
    Task DownloadProfilePicFromFacebook(QString url);
    void takeSocialPicture(const QImage& picture);
    void checkIfLogin();
};
