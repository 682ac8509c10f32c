/*
 * Takes a new player through the first launch: the age wheel, the terms, the guest profile and the
 * menu. giveAge() and passGates() do the gates for the tests that need what comes after them, and
 * have to run in that order, since the terms follow the age. Other tests stop at a gate to check
 * that it can't be skipped, or restart to see what was kept. The last ones look at the age wheel
 * itself, first on screen and then through YearRing alone.
 */
#include "app/gates/age_scroller.hpp"
#include "app/gates/year_ring.hpp"
#include "app/profile/fb_holder.hpp"
#include "app_state/pref_keys.hpp"
#include "app_support.hpp"
#include "platform/desktop/desktop_analytics.hpp"
#include "platform/system/url_opener.hpp"
#include "vxplugins/liveops/variables/variable_overrides.hpp"

using AgeGate::AgeGateManager;
using testing::IsEmpty;

namespace {

// Turns the wheel one year per tap until it shows the wanted year. The year has to be on the
// wheel, or the loop doesn't end.
void giveAge(Client& game, int age) {
    const int year = game.world().localTime().date().year() - age;
    // Moves off the opening position, where no year can be confirmed yet and a caption that is no
    // number would read as 0.
    game.tap("btnEarlier");
    while (game.text("chosenYear") != QString::number(year))
        game.tap(game.text("chosenYear").toInt() > year ? "btnEarlier" : "btnLater");
    game.tap("btnSelectAge");
}

void passGates(NewGame& game, int age) {
    game.awaitMenuScene();
    giveAge(game, age);
    // The terms can't be accepted before the box is ticked.
    EXPECT_FALSE(game.canTap("btnAccept"));
    game.tap("toggleCheck");
    game.tap("btnAccept");
    game.advance(100ms);
}

} // namespace

TEST(FirstRun, EndsInTheMenuWithAnAccountThatTheSecondRunGoesOnWith) {
    NewGame game;
    // 13 is the youngest age that gets the choice of sign-in; the next test takes 12 and is
    // treated as a minor.
    passGates(game, 13);
    game.tap("btnGuest");
    // The suggested names run from Guest10000 to Guest89999.
    EXPECT_THAT(game.text("NameInput").toStdString(), testing::MatchesRegex("Guest[1-8][0-9]{4}"));
    game.type("NameInput", "Mira Rāo");
    game.tap("avatar5");
    game.tap("btnCountry");
    // The search finds a part in the middle of a name, whatever its case, and drops the countries
    // that don't match.
    game.type("countrySearch", "ivoire");
    EXPECT_FALSE(game.canTap("India"));
    game.tap("Côte d'Ivoire");
    game.tap("btnContinue");
    game.reachMenu();

    const Json account = guestOnServer(game);
    EXPECT_EQ(asInt(account["userId"]), appState().USER_ID);
    EXPECT_EQ(account["userName"], "Mira Rāo");
    EXPECT_EQ(account["countryName"], "Côte d'Ivoire");
    // No tap above picks a gender, so this is the value the game stores by itself.
    EXPECT_EQ(prefs().getString("gender"), "Male");
    EXPECT_EQ(appState().photonPlayerDetails.userName, "Mira Rāo");
    EXPECT_EQ(loggedAnalyticsEvents(game.world(), "firstLaunch").size(), 1);

    // Recording starts before the second launch, so that an empty list proves that run sent no
    // login.
    const Wire wire(game);
    game.restart();
    game.awaitMenuScene();
    game.advance(2s);
    EXPECT_TRUE(game.canTap("btnComputer"));
    EXPECT_THAT(wire.sentTo("loginUser"), IsEmpty());
    EXPECT_EQ(game.text("totalcoinTxt"), "1000");
    EXPECT_EQ(game.text("txtname"), "Mira Rāo");
    EXPECT_EQ(spriteOf(game.item("btnProfile/picture")), "user_icon/05");
    EXPECT_EQ(spriteOf(game.item("country_picture")), "CountryFlag/Côte d'Ivoire");
    EXPECT_EQ(appState().photonPlayerDetails.userProfileUrl, "05");
}

TEST(FirstRun, AMinorIsAGuestAndIsOfferedNothingSocial) {
    NewGame game;
    passGates(game, 12);
    EXPECT_FALSE(game.shows("fbLoginScreen"));
    EXPECT_FALSE(game.shows("btnlogin"));
    // Calls the login directly, since a minor has no button for it; no dialog may open.
    FBholder::SharedInstance()->FBlogin();
    EXPECT_FALSE(game.shows("SignInDialog"));
    game.tap("btnContinue");
    game.reachMenu();
    EXPECT_GT(appState().USER_ID, 0);
    EXPECT_FALSE(game.shows("FacebookLikeButton"));
}

TEST(FirstRun, TheGatesCannotBeLeftAndComeBackUntilAccepted) {
    NewGame game;
    game.awaitMenuScene();
    // Until an age is given the player counts as a minor.
    EXPECT_TRUE(FBholder::IsMinor());
    EXPECT_FALSE(game.canTap("btnSelectAge"));
    giveAge(game, 20);
    game.tap("btnTerms");
    game.back();
    game.advance(100ms);
    EXPECT_FALSE(game.shows("DocumentPage"));
    // The first Back closed the document. This one meets the gate itself, which stays up and
    // answers with a toast.
    game.back();
    game.advance(100ms);
    EXPECT_TRUE(game.shows("Toast"));
    EXPECT_TRUE(game.canTap("toggleCheck"));

    // The age was given but the terms were not accepted, so the next run starts with the age
    // again.
    game.restart();
    game.awaitMenuScene();
    EXPECT_TRUE(game.canTap("btnEarlier"));
}

TEST(FirstRun, EachDocumentOpensItsOwnCopyOnline) {
    NewGame game;
    game.awaitMenuScene();
    giveAge(game, 20);
    const std::pair<QString, QString> documents[] = {
        {"btnTerms", "https://brightreel.example/ludo/terms"},
        {"btnPrivacy", "https://brightreel.example/ludo/privacy"},
        {"btnLicence", "https://brightreel.example/licence"}};
    for (const auto& [link, address] : documents) {
        game.tap(link);
        game.tap("DocumentPage/btnReadOnline");
        game.advance(1s);
        // The list grows with each document, so the last entry is the one just opened.
        EXPECT_EQ(urlOpener().opened().last(), address) << link.toStdString();
        game.back();
        game.advance(100ms);
    }
}

TEST(FirstRun, TheLegalAgeIsTheGameVariableWhenThatIsANumber) {
    // At 15 a limit of 18 makes a minor. "18 years" is no number, so the game's own limit applies,
    // and 15 is above it.
    for (const auto& [variable, isMinor] : {std::pair{"18", true}, {"18 years", false}}) {
        NewGame game(
            {.launch = [=](World& world) { VXPlugins::overrideVariable(world, "Legal_Age", variable); }});
        game.awaitMenuScene();
        giveAge(game, 15);
        EXPECT_EQ(FBholder::IsMinor(), isMinor) << variable;
    }
}

TEST(FirstRun, WithTheServerDownTheGameSaysSoAndPlaysOffline) {
    NewGame game;
    // The server goes down before the gates are passed, so the whole first run has to do without
    // it.
    game.simulation().server().stop();
    game.reachMenu();
    EXPECT_EQ(game.text("ErrorMsgScreen/Description"), "Connection Error.");
    game.tap("btnOk");
    game.playLocal();
    game.advance(1s);
    EXPECT_EQ(game.scene(), scene::Traditional);
}

TEST(AgeWheel, AHeldArrowScrollsFiveYearsASecondUntilItIsReleased) {
    NewGame game;
    game.awaitMenuScene();
    // Sends the button's signals directly, because a tap would not hold the arrow down.
    QMetaObject::invokeMethod(game.item("btnEarlier"), "held");
    const int first = game.text("chosenYear").toInt();
    // Five years a second is one every 200 ms. 1050 ms is past the fifth step at 1000 and short of
    // the sixth at 1200.
    game.advance(1050ms);
    QMetaObject::invokeMethod(game.item("btnEarlier"), "letGo");
    // Another second after the release would show a wheel that goes on scrolling.
    game.advance(1s);
    EXPECT_EQ(game.text("chosenYear").toInt(), first - 5);
}

TEST(AgeWheel, TicksOnlyWithTheSoundSettingOn) {
    for (const bool isSoundOn : {true, false}) {
        NewGame game;
        game.awaitMenuScene();
        prefs().setInt(pref::sound, isSoundOn ? 1 : 0);
        game.tap("btnEarlier");
        const auto* wheel = game.item("AgeGateCanvas")->findChild<AgeGate::AgeScroller*>();
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->tapSfx->isPlaying(), isSoundOn) << "sound " << isSoundOn;
    }
}

TEST(AgeWheel, OneTurnPassesEveryYearAndTheDashOnce) {
    // Besides a usual legal age, takes zero, a negative one and one that reaches back before 1900;
    // the ring must stay whole for each.
    for (const int legalAge : {13, 0, -4, 500}) {
        const AgeGate::YearRing ring(2025, legalAge);
        QStringList captions;
        int value = ring.dash();
        // Starts at the dash and steps until it comes round to the dash again, which takes in each
        // cell once.
        do
            captions.append(ring.GetCellCaption(value));
        while ((value = ring.step(value, 1)) != ring.dash());
        EXPECT_EQ(captions.removeDuplicates(), 0);
        // 1900 to 2025 are 126 years, and the dash makes 127 cells.
        EXPECT_EQ(captions.size(), 2025 - 1900 + 2) << legalAge;
        // The ring closes from 2025 to 1900. With a legal age of 500 the dash sits in that gap, so
        // 1900 comes right after it, at index 1.
        EXPECT_EQ(captions.indexOf("1900"), legalAge == 500 ? 1 : captions.indexOf("2025") + 1);
    }
}
