import QtQuick
import Ludo.AppState
import Ludo.Engine
import Ludo.Game
import Ludo.Meta
import Ludo.Online
import Ludo.Ui

// The screens are declared back to front.
Node {
    width: Theme.designWidth
    height: Theme.designHeight

    EventManage {
        id: eventManage

        eventSound: AudioSource {}
        bgSound: AudioSource { clip: "music"; loop: true }

        totalcoinTxt: home.topBar.coins
        leveltxt: home.topBar.level
        totalUsers: home.onlineBadge
        txtcountOnlineUser: home.onlineCount
        animbtnMode: home.modes
        // Copied: a compiled binding cannot take one list property for another.
        animObject: Array.from(home.decorations)
        homeFreeCoinsButton: home.freeCoinsButton
        facebookLikeButton: home.likeButton
        moreGamesButton: home.moreGamesButton

        dailyRewardPanel: dailyBonus
        wheelScreen: wheel
        wheelPanel: wheel.wheelPanel
        wheelResultPanel: wheel.resultPanel
        rewardScreen: videoReward
        fbRewardScreen: likeReward
        inventoyScreen: inventory
        inAppPurchaseScreen: store

        computerScreen: computerSetUp
        offlineScreen: localSetUp
        modeScreen: boardStyles

        settingScreen: settings
        soundImage: [settings.soundToggle]
        musicImage: [settings.musicToggle]
        txtversion: settings.version
        btngpgsignout: settings.signOutButton
        rulesScreen: rules
        creditScreen: credits
        settingMsgScreen: support

        ageGateCanvas: ageGate
        previousDataAvailableScreen: previousData
        loadingScreen: loading
        errorMsgScreen: errorPanel
        exitScreen: exit
        accountBlockPopUp: blockPopup
    }

    OnlineEntry {
        id: onlineEntry

        batingScreen: tables
        txtAvailable_Coins: tables.coins
        notEnoughCoinPanel: notEnoughCoins
        onlinePlayerSearchingScreen: search
        backButtonInSearchingScreen: search.backButton
        frdStartBtn: search.startButton
        playWithFriendsScreen: friends
        frdCreateRoom: friends.createForm
        frdJoinRoom: friends.joinForm
        frdPlayerSelection: friends.choices
        frdPrivateRoom: friends.privateRoom
        frdRoomMatchDetails: friends.details
        frdAddCoinsBtn: friends.coins
        comfirmationScreen: leaveRoom
    }

    FBholder {
        id: fbHolder

        fbLoginScreen: login
        staticScreen: statistics
        agreementscreen: agreement
        profile_picture: home.topBar.picture
        txtname: home.topBar.name
        updateProfileScreen: profileScreen
        firstPopup: profileScreen.form
        secondPopup: profileScreen.countries
        profile_pics: profileScreen.form.picture
        nameInput: profileScreen.form.nameField
        btnlogin: profileScreen.form.signInButton
        btnlogout: profileScreen.form.signOutButton
        profileScrollRect: profileScreen.form.avatarList
    }

    DropdownManager {
        id: countryPicker

        country_picture: home.topBar.flag
        c_image: profileScreen.form.flag
        txtcounterName: profileScreen.form.countryName
        countryScrollRect: profileScreen.countries.list
    }

    UserAllDetails_Script { referalCodetext: profileScreen.form.referralCode }

    MemoryManager {}

    SetTimerForSpinWheel {
        timerText: wheel.timerText
        timertxt2: wheel.resultPanel.countdown
        timerObj: wheel.timerObj
        txtspinAgain: wheel.spinAgainCaption
        txtfreeSpin: wheel.freeSpinCaption
    }

    VideoReward { id: rewards; txtreward: videoReward.message; txtreward_FBLike: likeReward.message }

    HomeScreen { id: home; hasBanner: dailyBonus.active || exit.active || previousData.active; menu: eventManage; entry: onlineEntry; profile: fbHolder }

    ComputerSetUp { id: computerSetUp; menu: eventManage }

    LocalSetUp { id: localSetUp; menu: eventManage }

    BoardStyleDialog { id: boardStyles; menu: eventManage }

    BetTablesScreen { id: tables; entry: onlineEntry }

    FriendsScreen { id: friends; entry: onlineEntry }

    SearchScreen { id: search; entry: onlineEntry }

    NotEnoughCoinsDialog { id: notEnoughCoins; entry: onlineEntry }

    WheelScreen { id: wheel; coins: home.topBar.coins.text; onBackRequested: eventManage.BackClick() }

    StatisticsPage { id: statistics; onBackRequested: eventManage.BackClick() }

    StoreScreen {
        id: store

        coins: home.topBar.coins.text
        onBackRequested: eventManage.hidePurchaseDeviceBack()
        onPartsMade: (offer, daily) => {
            eventManage.getFreeCoin = offer;
            eventManage.storeDailyWay = daily;
        }
        onFreeCoinsRequested: eventManage.GetFreeCoins(false)
        onWheelChosen: eventManage.earnFromStore(EventManage.Wheel)
        onDailyBonusChosen: eventManage.earnFromStore(EventManage.DailyBonus)
        onOnlineTablesChosen: eventManage.earnFromStore(EventManage.OnlineTables)
    }

    InventoryPage { id: inventory; onBackRequested: eventManage.HideInventoryScreen() }

    RewardDialog {
        id: videoReward

        objectName: "RewardScreen"
        title: Texts.get("videoRewardHeading")
        picture: "art/chest"
        celebrates: true
        buttonText: Texts.get("rewardCollect")
        onClaimed: rewards.ClaimedReward()
    }

    RewardDialog {
        id: likeReward

        objectName: "FBRewardScreen"
        title: Texts.get("likeHeading")
        picture: "art/like"
        closable: true
        buttonText: Texts.get("likeClaim")
        onClaimed: rewards.likePage()
        onCloseRequested: eventManage.ShowFBlikeReward(false)
    }

    SettingsScreen { id: settings; menu: eventManage }

    RulesScreen { id: rules; menu: eventManage }

    CreditsDialog { id: credits; menu: eventManage }

    SupportDialog { id: support; menu: eventManage }

    DailyBonusDialog { id: dailyBonus }

    CoinShower { wallet: wheel.active ? Qt.point(418, 51) : Qt.point(307, 52) }

    ProfileScreen { id: profileScreen; profile: fbHolder; picker: countryPicker }

    LoginScreen { id: login; profile: fbHolder }

    AgreementScreen { id: agreement; menu: eventManage }

    AgeGateScreen { id: ageGate }

    PreviousDataDialog { id: previousData; menu: eventManage }

    LoadingOverlay { id: loading; objectName: "loadingScreen" }

    LeaveRoomDialog { id: leaveRoom; entry: onlineEntry }

    NoticeDialog {
        id: errorPanel

        objectName: "ErrorMsgScreen"
        picture: "art/no_connection"
        onDismissed: eventManage.OkButtonInErrorMessage()
    }

    MessagePopup {}

    ExitDialog { id: exit; menu: eventManage }

    NoticeDialog {
        id: blockPopup

        objectName: "accountBlockPopUp"
        colour: Theme.danger
        picture: "icons/lock"
        buttonText: Texts.get("closeTheGame")
        onDismissed: eventManage.onClickOnAccountBlockPopUp()
    }
}
