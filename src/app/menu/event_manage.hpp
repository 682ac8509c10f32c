#pragma once

#include "app_state/game_states.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"
#include "match/rules/colour.hpp"

class OnlineEntry;

/// The main menu's controller, made anew on every visit. Each group below has a source file of its own.
class EventManage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null outside the menu.
    static EventManage* SharedInstance() { return World::current().find<EventManage>(); }

    // For callers that may have outlived the menu: nothing happens outside it.
    static void click();
    static void hideLoadingScreen();

    /// Reports a tap on one of the menu's entries.
    static void logTap(const char* entry);
    /// The way into online matches, which every menu declares beside this.
    static OnlineEntry& onlineEntry();

    // The shell: event_manage.cpp

    SCENE_REF(QQuickItem, loadingScreen)
    SCENE_REF_AS(QQuickItem, ErrorMsgScreen, errorMsgScreen)
    SCENE_REF(QQuickItem, accountBlockPopUp)
    SCENE_REF(QQuickItem, previousDataAvailableScreen)
    SCENE_REF_AS(QQuickItem, AgeGateCanvas, ageGateCanvas)
    SCENE_REF(QQuickItem, totalcoinTxt)
    SCENE_REF(QQuickItem, leveltxt)
    SCENE_REF(QQuickItem, totalUsers)
    SCENE_REF(QQuickItem, txtcountOnlineUser)
    SCENE_REF(QQuickItem, animbtnMode)
    SCENE_LIST(QQuickItem, animObject)
    SCENE_REF(AudioSource, eventSound)
    SCENE_REF(AudioSource, bgSound)

public:
    void showLoadingScreen(bool isShow);
    void showErrorMessage(const QString& errorHeading, const QString& errorMessage);
    Q_INVOKABLE void OkButtonInErrorMessage();
    /// False is for an account that was deleted.
    void showBlockPopUp(bool isBlock);
    Q_INVOKABLE void onClickOnAccountBlockPopUp();
    /// Asks whether to take the account that the server holds for this device.
    void showPreviousData(const QString& userName, int coins);
    Q_INVOKABLE void onClickOnPreviousDataAvailablePopUp(bool isClickedOnYes);
    Q_INVOKABLE void buttonClick();
    /// Shows the coin total in every counter.
    void showWallet();
    /// Shows the stored coins and level.
    void showProgress();
    /// Counts up to the total from what it was before the last gain.
    void UpdatingCoins();
    void UpdateTotalCoinsText();
    void updateTotalUsersInGameMode();
    void onBackInMainMenu();
    /// Wipes the player's data: no shipped scene binds it.
    void ClearPref();

private:
    void onWake() override;
    void onStart() override;
    void onPause(bool paused) override;
    void onQuit() override;
    void onFirstLoadMainMenu();
    void hideScreens();
    void showCoins(int coins);
    Task IncreaseCoin(double coins);
    Task WaitAnimation();

    // Going back: event_manage_back.cpp

    SCENE_REF_AS(QQuickItem, ExitScreen, exitScreen)
    SCENE_REF_AS(QQuickItem, SettingMsgScreen, settingMsgScreen)
    SCENE_OPTIONAL(QQuickItem, userProfileScreen)

public:
    /// Leaves the flow that the screen state names.
    Q_INVOKABLE void BackClick();
    Q_INVOKABLE void btnYesClick();
    Q_INVOKABLE void btnNoClick();
    Q_INVOKABLE void ShowMsg();
    Q_INVOKABLE void HideMsg();
    Q_INVOKABLE void hideMyProfileScreen();
    void endOnlineFlow(const QString& reason);

    bool isMsg = false;

private:
    void onBackKey() override;
    void leaveWheel();
    void leaveOnlineFlow();

    // Settings: event_manage_settings.cpp

    SCENE_REF_AS(QQuickItem, SettingScreen, settingScreen)
    SCENE_REF_AS(QQuickItem, RulesScreen, rulesScreen)
    /// The rules make their list at their first showing and hand it in then.
    SCENE_OPTIONAL(QQuickItem, rulesScrollRect)
    SCENE_REF_AS(QQuickItem, CreditScreen, creditScreen)
    SCENE_REF(QQuickItem, txtversion)
    SCENE_REF(QQuickItem, btngpgsignout)
    SCENE_LIST(QQuickItem, soundImage)
    SCENE_LIST(QQuickItem, musicImage)

public:
    Q_INVOKABLE void showSettingScreen();
    Q_INVOKABLE void hideSettingScreen();
    void showSignOutButton();
    Q_INVOKABLE void gpgSignInOut();
    Q_INVOKABLE void gpgSignOut();
    Q_INVOKABLE void handleSoundButton();
    Q_INVOKABLE void handleMusicButtton();
    void updateAudioStates();
    Q_INVOKABLE void chooseLanguage(bool isEnglish);
    /// Stores and applies the language of the app state.
    void SetLanguage();
    Q_INVOKABLE void ShowRules();
    Q_INVOKABLE void HideRules();
    Q_INVOKABLE void ShowCreditScreen();
    Q_INVOKABLE void HideCreditScreen();
    Q_INVOKABLE void ShowAboutUs();

    bool isrule = false;

private:
    void showVersion();

    // Links, mail and sharing: event_manage_links.cpp

    SCENE_REF_AS(QQuickItem, MoreGamesButton, moreGamesButton)

public:
    Q_INVOKABLE void RateUs();
    Q_INVOKABLE void showPrivacyterms();
    Q_INVOKABLE void showtermsConditions();
    Q_INVOKABLE void showtermsofUse();
    Q_INVOKABLE void showBRPrivacy();
    Q_INVOKABLE void SendMail();
    Q_INVOKABLE void NewGame();
    Q_INVOKABLE void MoreGames() { buttonClick(); }
    Q_INVOKABLE void creditsLink();
    Q_INVOKABLE void ShareScreenshotWithText();
    Q_INVOKABLE void moregame();
    void SetMoreGameBtnTexture();
    /// Whether there is a network. Without one it shows the connection popup.
    static bool requireConnection();

private:
    void openWhenOnline(const QString& address, Seconds delay = 200ms);

    // Rewards, inventory and game services: event_manage_rewards.cpp

    SCENE_REF_AS(QQuickItem, HomeFreeCoinsButton, homeFreeCoinsButton)
    SCENE_REF_AS(QQuickItem, FacebookLikeButton, facebookLikeButton)
    SCENE_REF(QQuickItem, dailyRewardPanel)
    SCENE_REF_AS(QQuickItem, WheelScreen, wheelScreen)
    SCENE_REF(QQuickItem, wheelPanel)
    SCENE_REF(QQuickItem, wheelResultPanel)
    SCENE_REF_AS(QQuickItem, RewardScreen, rewardScreen)
    SCENE_REF_AS(QQuickItem, FBRewardScreen, fbRewardScreen)
    SCENE_REF_AS(QQuickItem, InventoyScreen, inventoyScreen)
    SCENE_REF_AS(QQuickItem, InAppPurchaseScreen, inAppPurchaseScreen)
    /// The store's offer and its tile for the daily bonus, which acts only while a bonus waits. The store
    /// makes them at its first showing and hands them in then; `showStore` sets them up each time.
    SCENE_OPTIONAL_AS(QQuickItem, GetFreeCoin, getFreeCoin)
    SCENE_OPTIONAL(QQuickItem, storeDailyWay)

public:
    void showDailyRewards(bool isShow);
    void closeRewardPanel();
    /// These two pay at every call: no shipped scene binds them.
    void OnClaimPrizeDailyRewards(int day);
    void OnClaimDailyPrize(int coins);
    Q_INVOKABLE void btnmenuSpeenClick();
    Q_INVOKABLE void watchAdWheel();
    Q_INVOKABLE void AgainWheel();
    /// True is the home screen's offer, false the store's.
    Q_INVOKABLE void GetFreeCoins(bool isGiveFixedValue);
    void ShowVideoReward(bool isShow);
    Q_INVOKABLE void showStore();
    Q_INVOKABLE void hidePurchaseDeviceBack();
    /// The store's other ways to coins, each of which leaves it for its own screen.
    enum StoreWay { Wheel, DailyBonus, OnlineTables };
    Q_ENUM(StoreWay)
    Q_INVOKABLE void earnFromStore(StoreWay way);
    void disableAdsButtons();
    void ShowAddButton();
    Q_INVOKABLE void ShowFBlikeReward(bool isShow);
    /// Offers the like reward to an adult who has not had it. To be called when either changes.
    void updateLikeButton();
    Q_INVOKABLE void ShowInventoryScreen();
    Q_INVOKABLE void HideInventoryScreen();
    Q_INVOKABLE void showLeaderBoard();
    Q_INVOKABLE void showAchievements();

    bool isFixedRateVideo = false;

private:
    void updateHomeOffer();
    void leaveOverlay(QQuickItem* screen);

    // Match set-up: event_manage_setup.cpp. The screens draw their marks from the properties.

    SCENE_REF_AS(QQuickItem, ComputerScreen, computerScreen)
    SCENE_REF_AS(QQuickItem, OfflineScreen, offlineScreen)
    SCENE_REF(QQuickItem, modeScreen)
    /// The shipped menu has no screen for the opponent's gender, and always asks for any.
    SCENE_OPTIONAL_AS(QQuickItem, GenderScreen, genderScreen)
    SCENE_OPTIONAL(QQuickItem, maleCheck)
    SCENE_OPTIONAL(QQuickItem, femaleCheck)
    SCENE_OPTIONAL(QQuickItem, anyCheck)
    Q_PROPERTY(int playerCount MEMBER playerCount NOTIFY setUpChanged)
    Q_PROPERTY(int modeCount MEMBER modeCount NOTIFY setUpChanged)
    Q_PROPERTY(bool isOnlineSetUp READ isOnlineSetUp NOTIFY setUpChanged)
    Q_PROPERTY(QString markedColour READ markedColour NOTIFY setUpChanged)
    Q_PROPERTY(bool isFirstSelection MEMBER isFirstSelection_ NOTIFY setUpChanged)
    Q_PROPERTY(QStringList threePlayerColours READ threePlayerColours NOTIFY setUpChanged)

public:
    Q_INVOKABLE void ComputerPlayer();
    Q_INVOKABLE void LocalPlayer();
    /// Moves the player count by `step`, within 2 to 4.
    Q_INVOKABLE void NextOfflineClick(int step);
    Q_INVOKABLE void SelectPlayer(int count);
    /// Opens the count and colour screen for the kind of match that is stored.
    void showComputerScreen();
    /// Two local players take red and yellow, or blue and green.
    Q_INVOKABLE void firstSelection();
    Q_INVOKABLE void secondSelection();
    Q_INVOKABLE void selectColorLocalPlayer(const QString& /*colour*/) { buttonClick(); }
    /// One of three local players, 0 to 2, takes a colour; whoever held it gets theirs.
    Q_INVOKABLE void PlayerChooseColor(int player, const QString& colour);
    Q_INVOKABLE void RemoveBadWordsOne(QQuickItem* field);
    /// The set-up screen makes its name fields at its first showing and hands them in then: of two and of
    /// four players in seat order, and of players 1 to 3.
    Q_INVOKABLE void takeNameFields(const QVariantList& two, const QVariantList& three,
                                    const QVariantList& four);
    QList<QQuickItem*> twoPlayerFields;
    QList<QQuickItem*> threePlayerFields;
    QList<QQuickItem*> fourPlayerFields;
    /// Takes the player's colour and goes on to the match, the tables or the friends room.
    Q_INVOKABLE void SelectedColorInComputer(const QString& colour);
    /// The chosen colour while the set-up screens mark it, or empty.
    QString markedColour() const;
    void ResetColor();
    void ResetPlayers();
    Q_INVOKABLE void Play();
    Q_INVOKABLE void mode();
    Q_INVOKABLE void normalMode();
    Q_INVOKABLE void fancyMode();
    /// Stores the board style: 1 normal, 2 fancy.
    void SetMode(int style);
    void GoForColorSelection();
    Q_INVOKABLE void GenderSlection(const QString& gender);
    Q_INVOKABLE void GenderPlay();
    void disableAllComputerScreens();
    /// After the colour's choice: goes on to the match, the tables or the friends room.
    Task WaitForPlay();

    int playerCount = 2;
    int modeCount = 1;
    int counter = 2;
    std::optional<Colour> selectedColorComputer;

signals:
    void setUpChanged();

private:
    void vsComputer();
    void Offline();
    void chooseBoard(int style);
    void resumeSetUp();
    void chooseLocalPair(bool isFirst);
    /// The local players, each with a colour and a name field.
    std::vector<std::pair<Colour, QQuickItem*>> localSeats() const;
    void SetPlayername();
    void SetGamePlay();
    bool isOnlineSetUp() const;
    QStringList threePlayerColours() const;

    bool isColourMarked_ = false;
    bool isFirstSelection_ = true;
    std::array<Colour, 3> threePlayerColours_{Colour::Red, Colour::Green, Colour::Yellow};
};

/// Switches a screen that the menu may lack.
inline void setActiveIfPresent(QQuickItem* screen, bool active) {
    if (screen)
        setActive(screen, active);
}
