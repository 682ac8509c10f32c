#pragma once

#include "app_state/game_states.hpp"
#include "app_state/match_records.hpp"
#include "app_state/photon_player_details.hpp"
#include "engine/json.hpp"
#include "engine/localisation.hpp"
#include "engine/scene/behaviour.hpp"
#include "match/rules/levels.hpp"

/// The app state: all that outlives a scene. The splash makes it; the first one stays for the run.
class GameControler : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Seconds MAX_TIME_FOR_WAITING_OPPONENT = 60s;
    /// A pause longer than this loses the online match, and the link to the relay closes after it.
    static constexpr Seconds MAX_ALLOW_TIME_FOR_PAUSE = 150s;
    static constexpr Seconds slowNetworkWaitingTime = 10s;

    GameControler();
    ~GameControler() override;

    /// Null before the splash.
    static GameControler* SharedInstance() { return World::current().find<GameControler>(); }

    // Start-up and services: game_controler.cpp

    /// Started by the ad manager's boot step once the framework is up.
    Task InitializeVX();
    /// Rebuilds the endpoint table, from `baseurl` when that is an address that may be followed.
    void ChangeBaseUrl();
    Q_INVOKABLE void ShareScreenshotWithText();
    /// What sharing from here sends; empty where it sends nothing, and where no share button may show.
    QString sharedText() const;

    bool IsVXIntialised = false;
    QString baseurl;
    QString PlayStoreLink;

    // Account: game_controler_account.cpp

    void LoadUserDetails(const Json& userRecord);

    int USER_ID = -1;
    bool isFirstTimeOpen = false;
    bool isUserBlocked = false;
    int ReferalCode = 0;
    QString DeviceToken;
    PhotonPlayerDetails photonPlayerDetails;
    bool isLoginWithFacebook = false;
    bool HasNotch = false; ///< No window has one.
    bool isLogoutFacebook = false;
    bool isFacebookProfile = false;
    QString userProfielPic; ///< A sprite path.
    QString userCountryPic; ///< A sprite path.
    int TotalDiamond = 0;

    // Screens and the back key: game_controler_screens.cpp. Where the key leads is the app's.

    void toggleBackKeyFunction(bool isActivate) { isBackKeyActive = isActivate; }
    bool isBackKeyFuctionalityActive() const { return isBackKeyActive; }
    /// Raises "modeon" of `animMode`, on the first call of a run only.
    void mode();
    /// An on-screen back button. It works even while the key is off.
    void handleManualbackButton();
    /// Tells the player that there is no going back now.
    static void refuseBackKey();

    GameStates gameStates = GameStates::NONE;
    bool isBackKeyActive = true;
    bool isStart = false; ///< No board has started since the menu last opened.
    QPointer<QQuickItem> exitScreen;
    QPointer<QQuickItem> modeScreen;
    QPointer<QQuickItem> animMode;
    bool isclick = false;
    bool iscalonce = false;
    bool isBackFromInGame = false;
    bool isagreementotherScreenActive = false;

    // What the menu and the lobby hand to a board

    bool isOnlineMode() const { return gameMode != GameMode::NONE; }

    GameMode gameMode = GameMode::NONE;
    QString gameType;
    int totalPlayersCount = 0;
    std::optional<Colour> playerSelectedColor;
    std::optional<Colour> serverGivenColor;
    PerColour<QString> names; ///< Empty for a seat that is not in play.
    QStringList offlinePlayesName;
    std::vector<PlayerDetailsPtr> onlinePlayersDetails;
    std::vector<PlayerDetailsPtr> onlinePlayersWinnerList;
    bool isPlayfriends = false;
    int currentRoomCode = 0;
    QString FRIENDS_MATCH_ID;
    PerColour<std::optional<Colour>> diceColor; ///< Set where a seat's die shows another colour than its own.
    bool isPlayerWin = false;
    bool oneTimeDoubleUp = false;
    bool isdoubleupAdsScene = false;

    // Bets and prizes

    int currentBatingPrice = 0;
    int currentWiningPrice = 0;
    int secondWinPrice = 0;
    int thirdWinPrice = 0;
    QString winningText;
    int playWithFriendsBatingPrice = 0;
    std::array<int, 4> playWithFriendWinningPrice{};
    int PlayWithFriendsMaxPrice = 2000;
    int PlayWithFriendsMinPrice = 15;

    // Wallet, levels and statistics: game_controler_wallet.cpp. The preferences are the record of truth.

    /// Every game event that changes coins. `source` names it for analytics; zero coins only refresh and
    /// report.
    void UpdateCoin(int coin, const QString& source = {});
    /// The shop's payment: no analytics event and no report to the server.
    void SubtractTotalCoins(int cost);
    int GetTotalCoins() const;
    void UpdateOnlineMatchWinCount();
    void UpdateLevel();
    static int getLevel(int win, int lose) { return levelProgress(win, lose).level; }
    static LevelProgress getPlayerStates(int win, int lose) { return levelProgress(win, lose); }

    int TotalCoins = 0;
    int winMatchesCount = 0;
    int lossMatchesCount = 0;
    int levels = 1;
    int win_com_MatchesCount = 0;
    int loss_com_MatchesCount = 0;
    int consecutuiveComputerWin = 0;
    int consecutuiveMultiPlayerWin = 0;

    // Dice skins: game_controler_dice.cpp

    eDiceType SelectedDice() const;
    void setSelectedDice(eDiceType type);
    bool IsDicePurchased(eDiceType type) const;
    void SetDicePurchased(eDiceType type);
    QString GetPurchasedDices() const;
    void SetDiceUnlockPeriod(eDiceType type, int days);
    /// Forgets an unlock that has run out.
    bool IsDiceUnlocked(eDiceType type);
    void ResetDiceUnlockPeriod(eDiceType type);
    QDateTime GetDiceUnlockPeriod(eDiceType type) const;
    void UpdateDiceAdCount(const QString& diceAdKey);
    int GetDiceAdCount(const QString& diceAdKey) const;
    void ResetDiceAdCount(const QString& diceAdKey);

    // Rewards

    int addValue = 0;
    int homeAddValue = 0;
    int dailyBonus = 0;
    QString day;
    int facebookLikeDone = 0;
    bool isSpinReward = false;
    bool isrewardFreespinSeen = false;
    bool isTimeFromServerZero = false;

    // Online play

    static constexpr bool isMovePlayerFirstThenSendDataToServer = true;
    static constexpr Seconds firstInternetCheck = 2s;
    static constexpr Seconds internetCheckInterval = 2s;
    static constexpr int maxFailInternetCheckCount = 6;

    bool canSendData = true;
    bool isFirstUser = false;
    int MAX_ATTEPT_FOR_RECONNECT = 10;
    int normalOnlinePlayers = 0;
    int playWithFriendsOnlinePlayers = 0;
    int totalOnlinePlayerInGame = 0;

    // Texts. Look one up with `localised`.

    /// Loads the table that `isEnglishLanguage` names; every `TextUpdated` follows.
    void SetLanguageTextFile();
    /// Puts the item's text into the form that the language shows. Null is ignored.
    static void TextUnicodeInHindi(QQuickItem* txtForHindi);

    bool isEnglishLanguage = true;
    QStringList badWordsData;

    // Sound

    static constexpr auto playerMoveClip = "step";
    static constexpr auto playerAtStopClip = "safe";
    static constexpr auto playerAtHome = "home";
    static constexpr auto playerdie = "capture";

    void soundChangedTo(bool isOn) { isSoundOn = isOn; }

    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isDoubleSound = false; ///< A click has sounded; the back key then cuts that sound.

private:
    void onWake() override;
    void onStart() override;
    void onPause(bool paused) override;
    void onQuit() override;
    void onBackKey() override;

    void loadStoredState();
    /// The first-run defaults: game_controler_defaults.cpp.
    void setKeys();
};

/// The app state, for code that runs after the splash.
GameControler& appState();

/// Sets a label to a table text or a name, in the form that the language shows.
void showText(QQuickItem* label, const QString& text);
void showText(QQuickItem* label, TextKey key);
