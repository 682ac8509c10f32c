#pragma once

#include "app_state/match_records.hpp"
#include "app_state/photon_player_details.hpp"
#include "engine/scene/behaviour.hpp"
#include "rest/account_record.hpp"
#include "rest/account_tokens.hpp"
#include "rest/server_answer.hpp"

/// The client of the game server's REST interface. It lasts for the run, so an answer may find the screen
/// that asked for it gone. Results arrive through the preferences, the app state, the callbacks handed in
/// with a call and `RestEvents`.
class WebServices : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null before the splash.
    static WebServices* SharedInstance() { return World::current().find<WebServices>(); }
    /// Whether the device has a network; the server is not asked.
    static bool IfInternetIsConnected() { return World::current().network().isReachable(); }

    // The request frame: web_services.cpp

    /// Posts a record of "request_records.hpp". One that names an account of this player carries that
    /// account's token.
    TaskOf<ServerAnswer> post(QString url, Json record);
    /// Proves to the configured server that the player holds `USER_ID`; empty when there is none. Never log
    /// it.
    QString accountToken() const;
    /// Replaces a token that was lost or refused, and tells whether it got one. A signed-in player is asked
    /// to sign in again.
    TaskOf<bool> renewToken(int accountId);

    // The account: web_services_account.cpp

    /// Logs in with the identity in use, or uploads the profile when that account is bound already.
    void CallRegister(bool isLogOut);
    void checkAccountExist(bool isSocial);
    /// Looks the device's account up again if a sign-out has not reached it yet.
    void resumeSignOut();
    /// Looks the device's account up, only to remember its id.
    void getGuestAccount();
    void RegisterUser(bool isSocial);
    /// True takes the account that the server holds for this device; false resets it to the local progress.
    void makeDecisionWetherPreviousDataUseOrNot(bool isUse);
    void checkIfUserBlock();
    /// Restores the dice skins from an account's "extra_1".
    static void UpdateValuesInPrefs(const Json& serverData);

    // Uploads: web_services_uploads.cpp

    void updateGamePoints(bool SpinWheel);
    void updateUserProfile();
    void SendDeviceTokan();
    /// 1 in the menu and on the online board, 2 connecting to a random match, 3 to a friends room.
    void makePlayerOnline(int state);

    // Server data: web_services_data.cpp

    /// Fetches the wheel's prizes and timer, then the daily reward.
    void updateValues();
    void getDailyReward();
    void getOnlinePlayersList();
    void getGameConstant();
    /// A friends room's first, second and third prizes.
    using FriendsPrizes = std::array<int, 3>;
    /// Asks for the prizes of a friends room; `answered` is told them, or nothing when the answer is a
    /// failure.
    void PlayWithFriendsDetails(std::function<void(std::optional<FriendsPrizes>)> answered);

private:
    void onWake() override;

    TaskOf<ServerAnswer> postIdentity(QString url, Json record, bool isSocial);
    /// The answer, after the block that it reports has been shown.
    static ServerAnswer noticed(ServerAnswer answer);
    /// Sets the block for the rest of the run, and shows it.
    static void takeBlock();
    TaskOf<ServerAnswer> logIn(bool isSocial);
    Task fetchGuestToken();

    Task lookUpAccount(bool isSocial);
    Task rememberGuestAccount();
    Task signUp(bool isSocial);
    Task resetAccount();
    Task uploadProfileBehindLoadingScreen();
    Task checkBlock();
    Task replaceLostAccount();
    void adoptAccount(const AccountRecord& account, bool isSocial);
    void finishLogin(bool isSocial);

    /// Whether there is a network. Without one it says so.
    static bool requireNetwork();
    Task upload(QString url, Json record);
    Task uploadAndShowProgress(QString url, Json record);
    Task uploadProfile();
    Task reportPresence(int state);

    Task fetchServerData();
    Task fetchSpinPrizes();
    Task fetchDailyReward(int accountId);
    Task fetchOnlineCounts();
    Task fetchGameConstants();
    Task fetchFriendsPrizes(std::function<void(std::optional<FriendsPrizes>)> answered);

    std::optional<AccountRecord> previousPlayerData; ///< The device's account, while the player decides.
    AccountTokens tokens_;
    std::vector<Await<bool>::Done> tokenWaiters_; ///< Told whether the server answered.
    bool hasAskedToSignIn_ = false;
};
