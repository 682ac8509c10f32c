/*
 * Walks through the menu by tapping named controls and checks what is shown, what the application
 * state and preferences hold, and which items EventManage has been handed. Several tests watch
 * when a screen's items come into being: they are absent before the first showing, and once made
 * they must show what was chosen earlier. Others cover the back key, settings that outlast a
 * restart, the coin counter and links that leave the application. The last few call the helpers
 * for names, flags and picture addresses directly, with little or no menu around them.
 */
#include "app/app_links.hpp"
#include "app/menu/scroll_position.hpp"
#include "app_state/countries.hpp"
#include "app_state/message_script.hpp"
#include "app_state/player_names.hpp"
#include "app_support.hpp"
#include "engine/scene/sprites.hpp"
#include "online/lobby/online_entry.hpp"
#include "platform/social_login/social_login.hpp"
#include "platform/system/url_opener.hpp"

namespace {

// The 100 ms let the client act on the key before the next check or tap.
void pressBack(Client& game) {
    game.back();
    game.advance(100ms);
}

} // namespace

TEST(Menu, AboutCanStillBeLeftAfterAPopupOverIt) {
    TestGame game;
    game.tap("btnSettings");
    game.tap("btnAbout");
    MessageScript::SharedInstance()->showMessage("text", "heading");
    game.tap("MessagePopup/btnOk");
    // One press must close the About page, so its btnDisclaimer is gone, and must not go on to ask
    // about leaving.
    game.back();
    EXPECT_FALSE(game.shows("btnDisclaimer"));
    EXPECT_FALSE(game.shows("ExitScreen"));
}

TEST(Menu, ScreensThatAVisitMayNeverOpenAreMadeAtTheirFirstShowingAndHandedToTheMenu) {
    TestGame game;
    QQuickItem* root = game.world().scenes().root();
    EventManage& menu = *EventManage::SharedInstance();
    EXPECT_EQ(findItem(menu.InAppPurchaseScreen, "GetFreeCoin"), nullptr);
    EXPECT_EQ(findItem(menu.OfflineScreen, "name4"), nullptr);
    // What the store hears before it is made, it is told again at its showing.
    menu.disableAdsButtons();
    game.tap("btnStore");
    EXPECT_EQ(menu.GetFreeCoin, findItem(root, "GetFreeCoin"));
    EXPECT_EQ(menu.storeDailyWay, findItem(root, "wayDaily"));
    EXPECT_TRUE(game.canTap("GetFreeCoin"));
    game.back();
    game.tap("btnLocal");
    // Asserted because back() on an empty list is undefined.
    ASSERT_EQ(menu.fourPlayerFields.size(), 4);
    EXPECT_EQ(menu.fourPlayerFields.back(), findItem(menu.OfflineScreen, "name4"));
    // The lists are filled together with the screen, and their sizes do not follow the names: the
    // one for two players holds four fields, the one for three holds three.
    EXPECT_EQ(menu.twoPlayerFields.size(), 4);
    EXPECT_EQ(menu.threePlayerFields.size(), 3);
    game.back();
    OnlineEntry& entry = EventManage::onlineEntry();
    // Both pointers are null until their part of the friends screen has been shown, so whatever
    // uses them must cope with that.
    EXPECT_EQ(entry.roomCodeInput, nullptr);
    EXPECT_EQ(entry.friendsLimitText, nullptr);
    game.tap("btnFriends");
    EXPECT_EQ(entry.minus_button, findItem(root, "btnMinus"));
    EXPECT_EQ(game.text("PlayWithFriendsLimit"), "100 to 2000");
    game.tap("btnJoin");
    EXPECT_EQ(entry.roomCodeInput, findItem(root, "RoomCodeInputField"));
}

TEST(Menu, TheRulesAreMadeAtTheirFirstShowingAndScrollTheListTheyHandIn) {
    TestGame game;
    EventManage& menu = *EventManage::SharedInstance();
    EXPECT_EQ(menu.rulesScrollRect, nullptr);
    game.tap("btnSettings");
    game.tap("btnRules");
    // The checks below dereference the pointer, so a null must end the test here.
    ASSERT_NE(menu.rulesScrollRect, nullptr);
    EXPECT_TRUE(menu.RulesScreen->isAncestorOf(menu.rulesScrollRect));
    game.advance(1s);
    EXPECT_DOUBLE_EQ(scrollPosition(menu.rulesScrollRect), 1);
}

TEST(Menu, TheSettingsAreMadeAtTheirFirstShowingAndShowWhatTheMenuWroteBefore) {
    TestGame game;
    EventManage& menu = *EventManage::SharedInstance();
    EXPECT_EQ(findItem(menu.SettingScreen, "btnSound"), nullptr);
    EXPECT_EQ(findItem(menu.SettingScreen, "txtversion"), nullptr);
    // The sound is switched off and announced while the settings have no items yet. The switch
    // must come up unchecked when it is made, and the untouched music switch checked.
    appState().isSoundOn = false;
    menu.updateAudioStates();
    game.tap("btnSettings");
    EXPECT_FALSE(isChecked(game.item("btnSound")));
    EXPECT_TRUE(isChecked(game.item("btnMusic")));
    EXPECT_TRUE(game.shows("btngpgsignout"));
    EXPECT_FALSE(game.shows("btngpgsignin"));
    // LUDO_VERSION is joined to the text as a neighbouring string literal, so it has to be defined
    // as one.
    EXPECT_EQ(game.text("txtversion"), "Version " LUDO_VERSION);
    game.tap("btngpgsignout");
    EXPECT_FALSE(game.shows("btngpgsignout"));
    EXPECT_TRUE(game.shows("btngpgsignin"));
}

TEST(Menu, TheGatesAndTheBoardsChoiceAreMadeAtTheirFirstShowingAndShowWhatWasChosenBefore) {
    TestGame game;
    EventManage& menu = *EventManage::SharedInstance();
    // A returning player passes neither gate.
    EXPECT_EQ(findItem(menu.AgeGateCanvas, "btnSelectAge"), nullptr);
    EXPECT_EQ(findItem(menu.AgeGateCanvas, "chosenYear"), nullptr);
    EXPECT_EQ(findItem(menu.modeScreen, "btnFancy"), nullptr);
    // Opening another way into a game must not make the computer screen's items as a side effect.
    game.tap("btnOnline");
    EXPECT_EQ(findItem(menu.ComputerScreen, "btnMode"), nullptr);
    game.back();
    game.advance(100ms);

    game.tap("btnComputer");
    // The mode is set before the page with the choice exists. The board's name changes at once,
    // and the page must tick btnFancy when it is made later.
    menu.SetMode(2);
    EXPECT_EQ(game.text("boardName"), "Starlight");
    game.tap("btnMode");
    EXPECT_TRUE(isChecked(game.item("btnFancy")));
    EXPECT_FALSE(isChecked(game.item("btnNormal")));
    game.tap("btnNormal");
    EXPECT_EQ(game.text("boardName"), "Classic");
}

TEST(Menu, TheBackKeyClosesEachScreenAndThenAsksToLeave) {
    // Each list is a route of taps from the menu inwards.
    const QStringList ways[] = {
        {"btnSettings", "btnCredits"}, {"btnSettings", "btnSupport"},
        {"btnSettings", "btnRules"},   {"btnSettings", "btnAbout", "btnDisclaimer"},
        {"btnComputer", "btnMode"},    {"btnLocal", "btnMode"},
    };
    TestGame game;
    for (const QStringList& way : ways) {
        for (const QString& control : way)
            game.tap(control);
        // Goes back along the route. Each press must uncover the control that opened the closed
        // screen: for the longest route these are btnDisclaimer, btnAbout and btnSettings, in that
        // order.
        for (auto control = way.rbegin(); control != way.rend(); ++control) {
            pressBack(game);
            ASSERT_TRUE(game.canTap(*control)) << control->toStdString();
        }
    }
    // Answering No first shows that the question goes away and can be asked again; Yes then ends
    // the application.
    pressBack(game);
    game.tap("ExitScreen/btnNo");
    pressBack(game);
    game.tap("ExitScreen/btnYes");
    game.advance(100ms);
    EXPECT_TRUE(game.world().hasQuit());
}

TEST(Menu, SettingsActAtOnceAndLast) {
    TestGame game;
    EXPECT_TRUE(EventManage::SharedInstance()->bgSound->isPlaying());
    game.tap("btnSettings");
    game.tap("btnMusic");
    // Gives the sound of the first tap time to end. Otherwise it might still be playing when
    // eventSound is asked below.
    game.advance(1s);
    game.tap("btnSound");
    game.tap("btnHindi");
    // The tap on btnHindi came after the sound was switched off, so it must not have started one.
    EXPECT_FALSE(EventManage::SharedInstance()->eventSound->isPlaying());
    EXPECT_FALSE(EventManage::SharedInstance()->bgSound->isPlaying());
    EXPECT_EQ(game.text("txtversion"), "संस्करण " LUDO_VERSION);

    game.restart();
    game.reachMenu();
    EXPECT_FALSE(EventManage::SharedInstance()->bgSound->isPlaying());
    game.tap("btnSettings");
    EXPECT_FALSE(isChecked(game.item("btnSound")));
    EXPECT_TRUE(isChecked(game.item("btnHindi")));
}

TEST(Menu, TheCounterCountsUpFromBeforeTheGain) {
    TestGame game;
    appState().UpdateCoin(50);
    // The total already includes the gain, and this preference tells how much of it is new. The
    // counter therefore starts at 1050 - 50 = 1000 and runs up to 1050.
    prefs().setInt(pref::gettingCoin, 50);
    EventManage::SharedInstance()->UpdatingCoins();
    EXPECT_EQ(game.text("totalcoinTxt"), "1000");
    game.advance(400ms);
    EXPECT_THAT(game.text("totalcoinTxt").toInt(), testing::AllOf(testing::Gt(1000), testing::Lt(1050)));
    game.advance(1s);
    EXPECT_EQ(game.text("totalcoinTxt"), "1050");
}

TEST(Menu, LinksNeedANetworkAndTheMailKeepsThePasswordBack) {
    TestGame game;
    // Holds characters that have a meaning in an address, and one beyond ASCII, to check how the
    // name is escaped.
    prefs().setString(pref::fbname, "A+B &c=é");
    game.tap("btnSettings");
    game.network().setReachable(false);
    game.tap("btnRate");
    game.advance(1s);
    game.tap("MessagePopup/btnOk");
    EXPECT_THAT(urlOpener().opened(), testing::IsEmpty());

    game.network().setReachable(true);
    game.tap("btnSupport");
    game.tap("SettingMsgScreen/btnOk");
    game.advance(1s);
    // value(0) gives an empty string if nothing was opened, so the checks fail instead of reading
    // past the list.
    const std::string mail = urlOpener().opened().value(0).toStdString();
    EXPECT_THAT(mail, testing::HasSubstr("?subject=Brightreel%20Ludo&body=%0a%20Device%20info%3a%20"));
    // The plus becomes %2b, the space %20, the ampersand %26, the equals sign %3d, and é its two
    // UTF-8 bytes, with the hex digits in lower case.
    EXPECT_THAT(mail, testing::EndsWith("A%2bB%20%26c%3d%c3%a9"));
    // The device id is what the test's name calls the password.
    EXPECT_THAT(mail, testing::Not(testing::HasSubstr(game.world().deviceId().toStdString())));
}

TEST(Profile, AnUnknownAvatarOrCountryFallsBack) {
    TestGame game;
    prefs().setInt(pref::PlayerImageId, 17);
    prefs().setString(pref::countryName, "Atlantis");
    game.tap("btnProfile");
    EXPECT_EQ(appState().userProfielPic, "user_icon/00");
    // An unknown country has no flag, but its name is still shown as it was stored.
    EXPECT_EQ(appState().userCountryPic, "");
    EXPECT_EQ(game.text("txtcounterName"), "Atlantis");
}

TEST(Profile, EveryCountryHasAFlagThatCanBeDrawn) {
    TestClient client;
    // Without this an empty list would let the loop below pass.
    EXPECT_GT(allCountries().size(), 240);
    for (const QString& country : allCountries())
        EXPECT_FALSE(client.world().sprites().render({flagOf(country), {8, 6}}).isNull())
            << country.toStdString();
}

TEST(Profile, ABadWordReducesTheWholeName) {
    const QStringList words{"moron", "IDIOT", "Twit"};
    // Upper and lower case in the name make no difference, and one hit replaces the whole name,
    // not just the word.
    EXPECT_EQ(withoutBadWords("Big MoRon", words), "___");
    EXPECT_EQ(withoutBadWords("idiot  savant", words), "___");
    // A listed word inside a longer one is no hit. The entry "Twit" does not match either: the two
    // entries that do are written wholly in lower or wholly in upper case.
    EXPECT_EQ(withoutBadWords("Oxymoron Twit", words), "Oxymoron Twit");
}

TEST(Profile, ASocialIdCannotSteerThePicturesAddress) {
    // Dots, slash and question mark are escaped, so the id stays a single path segment and the
    // query remains the one that is appended.
    EXPECT_EQ(socialPicturePath("../a?b"), "%2E%2E%2Fa%3Fb/picture?type=large");
}
