/*
 * Plays the game through its screens against a simulated server to check what happens to accounts:
 * restoring, signing in and out, lost tokens and blocked players. The helpers bring a game into a
 * starting state, and the tests then compare the screen, the app state and the server's records. A
 * Wire records the requests that were sent and can put a canned answer in place of the server's.
 * Most steps need game.advance() after them, since requests and screens move only with simulated
 * time. A new guest starts with 1000 coins, on which the expected totals rest.
 */
#include "app/profile/fb_holder.hpp"
#include "app_support.hpp"
#include "server/server.hpp"

#include <QDirIterator>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The second gives the update time to reach the server, so a test may read the server's total
// right after. With 0 coins it sends the present total unchanged.
void earn(Client& game, int coins) {
    appState().UpdateCoin(coins);
    game.advance(1s);
}

/// Leaves an account with 1,250 coins and a skin on the server, and comes back without the preferences.
void losePreferences(TestGame& game) {
    appState().SetDicePurchased(eDiceType::KADET_1);
    appState().setSelectedDice(eDiceType::KADET_1);
    // The profile goes out before the coins. YesRestoresTheAccount depends on this order when it
    // expects the purchase back but not the selection.
    WebServices::SharedInstance()->updateUserProfile();
    earn(game, 250);
    // Cleared before the restart, so that the new run starts without a user id and has to ask
    // about the earlier account.
    prefs().clear();
    game.restart();
    game.reachMenu();
}

// Expects the menu to be showing and comes back to it, signed in under the given name.
void signInFromProfile(TestGame& game, const QString& name) {
    game.tap("btnProfile");
    game.tap("btnlogin");
    signIn(game, name);
    game.reachMenu();
}

void restartWithTokens(TestGame& game, const QByteArray& tokens) {
    // The file has to be in place before the restart, because the tokens under test are those the
    // new run finds.
    writeFileAtomically(game.dataFolder() + "/tokens.json", tokens);
    game.restart();
    game.awaitMenuScene();
    game.advance(2s);
}

} // namespace

TEST(PreviousData, YesRestoresTheAccount) {
    TestGame game;
    const QString name = game.text("txtname");
    losePreferences(game);
    // No account is in use until the question has been answered.
    EXPECT_LE(appState().USER_ID, 0);
    game.tap("previousDataAvailableScreen/btnYes");
    game.reachMenu();

    EXPECT_EQ(game.text("totalcoinTxt"), "1250");
    EXPECT_EQ(game.text("txtname"), name);
    // The cleared preferences must learn the guest's id again, or a later run would not know the
    // account.
    EXPECT_EQ(prefs().getInt(pref::guestUserId), appState().USER_ID);
    EXPECT_TRUE(appState().IsDicePurchased(eDiceType::KADET_1));
    EXPECT_EQ(appState().SelectedDice(), eDiceType::DEFAULT) << "it was not owned when the selection came";
}

TEST(PreviousData, NoPutsTheLocalProgressOnTheServerOrStartsAsANewAccountWithoutAny) {
    // The question comes to a device without preferences, whose wallet is empty unless coins came meanwhile.
    for (const auto& [earned, coins] : {std::pair{40, "40"}, {0, "1000"}}) {
        SCOPED_TRACE(earned);
        TestGame game;
        losePreferences(game);
        // With 40 coins earned, the local 40 replace the 1250 on the server. With 0 there is no
        // progress to keep, and the account starts over at 1000.
        earn(game, earned);
        game.tap("previousDataAvailableScreen/btnNo");
        EXPECT_TRUE(game.shows("loadingScreen"));
        game.reachMenu();

        EXPECT_FALSE(game.shows("loadingScreen"));
        EXPECT_EQ(game.text("totalcoinTxt"), coins);
        EXPECT_EQ(QString::number(coinsOnServer(game)), coins);
        EXPECT_EQ(asText(guestOnServer(game)["userName"]), game.text("txtname"));
        // The skin bought before the loss must not come back in either case.
        EXPECT_FALSE(appState().IsDicePurchased(eDiceType::KADET_1));
    }
}

TEST(SignIn, AGuestSignsInStaysSignedInAndSignsOutToTheOldAccount) {
    TestGame game;
    const int guest = appState().USER_ID;
    const QString guestName = game.text("txtname");
    earn(game, 77);

    signInFromProfile(game, "Asha");
    const int signedIn = appState().USER_ID;
    EXPECT_NE(signedIn, guest);
    earn(game, 5);

    game.restart();
    game.reachMenu();
    EXPECT_EQ(appState().USER_ID, signedIn);
    EXPECT_EQ(game.text("txtname"), "Asha");
    // The signed-in account is a new one with 1000 + 5 coins; the guest's 77 are not carried over.
    EXPECT_EQ(game.text("totalcoinTxt"), "1005");
    EXPECT_TRUE(spriteOf(game.item("btnProfile/picture")).endsWith("Facebook_Profile"));

    game.tap("btnProfile");
    game.tap("btnlogout");
    game.advance(2s);
    EXPECT_EQ(appState().USER_ID, guest);
    EXPECT_EQ(game.text("txtname"), guestName);
    // The guest's own 1000 + 77 are back, without the 5 earned while signed in.
    EXPECT_EQ(game.text("totalcoinTxt"), "1077");
    EXPECT_EQ(spriteOf(game.item("btnProfile/picture")), "user_icon/00");
    EXPECT_TRUE(game.shows("btnlogin"));
}

TEST(SignIn, OpensTheSameAccountOnAnotherDeviceButOnlyWithThePassphrase) {
    TestGame home;
    signInFromProfile(home, "Asha");
    earn(home, 5);

    // Shares the simulation of the first game, and so its server, but is a device of its own.
    NewGame away({.seed = 2, .simulation = &home.simulation()});
    // Makes the second game's world the current one, so that appState() and prefs() below mean
    // that device.
    const World::Scope scope(away.world());
    AgeGate::AgeGateManager::setAge(30);
    prefs().setInt(pref::Agreement, 1);
    away.tapWhenReady("btnSignIn");
    signIn(away, "Asha", "a guess");
    EXPECT_TRUE(away.shows("signInProblem"));
    EXPECT_LE(appState().USER_ID, 0);
    signIn(away, "Asha");
    away.reachMenu();
    EXPECT_EQ(away.text("totalcoinTxt"), "1005");

    // This device has never had a guest account, and the sign-out looks for one twice.
    const Wire wire(away);
    away.tap("btnProfile");
    away.tap("btnlogout");
    away.advance(2s);
    // Both searches fail to find a guest, yet just one new account may be registered.
    EXPECT_THAT(wire.sentTo("registerUser"), SizeIs(1));
    EXPECT_FALSE(away.shows("ErrorMsgScreen"));
    EXPECT_EQ(away.text("totalcoinTxt"), "1000");
}

TEST(SignIn, OneThatEndsBadlyLeavesTheGuestAsBefore) {
    TestGame game;
    const int guest = appState().USER_ID;
    Wire wire(game);
    // The sign-in itself succeeds, but the profile that comes back is empty and cannot be used.
    // This makes the second ending fail.
    wire.answer("gender", "{}");
    // Three ways to end: going back from the sign-in form, getting an unusable profile, and having
    // no network.
    const std::function<void()> endings[] = {
        [&] { game.tap("btnlogin"), game.back(); },
        [&] { game.tap("btnlogin"), signIn(game, "Asha"), game.tap("MessagePopup/btnOk"); },
        [&] {
            game.network().setReachable(false);
            game.tap("btnlogin");
            game.tap("MessagePopup/btnOk");
            game.network().setReachable(true);
        },
    };
    for (const auto& ending : endings) {
        game.tap("btnProfile");
        ending();
        game.advance(1s);
        // Game time has to run on after the profile is closed, whichever way the sign-in ended.
        const Seconds before = game.world().gameTime();
        game.tap("btnContinue");
        game.advance(1s);
        EXPECT_GT(game.world().gameTime(), before);
        EXPECT_EQ(appState().USER_ID, guest);
        // None of the endings gets as far as the game server.
        EXPECT_THAT(wire.sentTo("loginUser"), IsEmpty());
    }
}

TEST(SignIn, OneThatTheGameServerFailsIsTakenBack) {
    // A status of 0 with no body, a refusal for too many requests, and a server error. In the last
    // case loginUser is answered by the server itself, which does not know the player, so the
    // failure comes at registerUser.
    for (const auto& [path, body, status] :
         {std::tuple{"loginUser", "", 0}, {"loginUser", "{}", 429}, {"registerUser", "{}", 500}}) {
        SCOPED_TRACE(status);
        TestGame game;
        const int guest = appState().USER_ID;
        const QString name = game.text("txtname");
        {
            Wire wire(game);
            wire.answer(path, body, status);
            game.tap("btnProfile");
            game.tap("btnlogin");
            signIn(game, "Asha");
            game.tap("ErrorMsgScreen/btnOk");
        }
        EXPECT_TRUE(game.canTap("btnlogin"));
        EXPECT_EQ(spriteOf(game.item("btnProfile/picture")), "user_icon/00");
        game.tap("btnContinue");
        game.advance(1s);
        EXPECT_EQ(appState().USER_ID, guest);
        EXPECT_EQ(asText(guestOnServer(game)["userName"]), name);
        // This preference is written midway through a sign-in, so it has to be removed again when
        // the rest fails.
        EXPECT_FALSE(prefs().has(pref::fbemail));
    }
}

TEST(SignIn, OneThatIsInterruptedLeavesTheGuestsAccountAlone) {
    using Step = std::function<void(TestGame&)>;
    // The flag tells whether the sign-in still goes through: it does after a click on Continue,
    // but not after a kill or a loss of network.
    const std::pair<Step, bool> interruptions[] = {
        {[](TestGame&) { FBholder::SharedInstance()->continueClick(); }, true},
        {[](TestGame& game) { game.killAndRestart(), game.awaitMenuScene(); }, false},
        {[](TestGame& game) {
             game.network().setReachable(false);
             game.advance(3s);
             game.network().setReachable(true);
         },
         false},
    };
    for (const auto& [interrupt, signsIn] : interruptions) {
        TestGame game;
        const int guest = appState().USER_ID;
        const QString name = game.text("txtname");
        // Slows the answers down, so that there is a moment between two requests in which to
        // interrupt.
        game.network().setDelay(200ms, 200ms);
        game.tap("btnProfile");
        game.tap("btnlogin");
        game.type("signInName", "Asha");
        game.type("signInPassphrase", "open sesame");
        game.tap("btnSubmitSignIn");
        // The stored e-mail marks the middle of the sign-in: the identity is known, but the game
        // server has not finished yet.
        ASSERT_TRUE(game.advanceUntil([] { return prefs().has(pref::fbemail); }));
        // The button is out of reach at this point, which is why the first interruption calls
        // continueClick() directly.
        EXPECT_FALSE(game.canTap("btnContinue"));
        interrupt(game);
        game.advance(5s);

        EXPECT_EQ(appState().USER_ID != guest, signsIn);
        EXPECT_EQ(game.text("txtname"), signsIn ? "Asha" : name);
        // The guest's record must keep its name even when the sign-in goes through, since that
        // belongs to another account.
        EXPECT_EQ(asText(guestOnServer(game)["userName"]), name);
        EXPECT_FALSE(appState().isLoginWithFacebook);
        EXPECT_FALSE(game.shows("loadingScreen"));
    }
}

TEST(SignIn, NeedsNoPicture) {
    TestGame game;
    const int guest = appState().USER_ID;
    Wire wire(game);
    // The profile is complete except for an empty picture address. Reaching registerUser shows
    // that this does not stop the sign-in; the 500 then ends it, and the guest stays.
    wire.answer("gender", R"({"id":"7","name":"Asha","picture":{"data":{"url":""}}})");
    wire.answer("loginUser", R"({"status":false,"message":"No user found"})");
    wire.answer("registerUser", "{}", 500);
    game.tap("btnProfile");
    game.tap("btnlogin");
    signIn(game, "Asha");
    EXPECT_THAT(wire.sentTo("registerUser"), SizeIs(1));
    EXPECT_EQ(appState().USER_ID, guest);
}

TEST(SignOut, OneThatTheServerMissesIsFinishedLater) {
    // The unfinished sign-out is taken up again on closing the profile, or else at the next start.
    const std::function<void(TestGame&)> occasions[] = {
        [](TestGame& game) { game.tap("btnContinue"); },
        [](TestGame& game) { game.restart(), game.awaitMenuScene(); },
    };
    for (const auto& occasion : occasions) {
        TestGame game;
        const int guest = appState().USER_ID;
        signInFromProfile(game, "Asha");
        game.simulation().server().stop();
        game.tap("btnProfile");
        game.tap("btnlogout");
        game.advance(2s);
        game.tap("ErrorMsgScreen/btnOk");

        // The server has to be back before the occasion, which is what sets off the second try.
        game.simulation().server().start();
        occasion(game);
        game.advance(2s);
        EXPECT_EQ(appState().USER_ID, guest);
        // The mark of a pending sign-out must go once it is done, or later starts would repeat it.
        EXPECT_FALSE(prefs().has(pref::isSigningOut));
    }
}

TEST(Tokens, AGuestReplacesALostOrRefusedOneWithoutTakingTheServersTotals) {
    TestGame game;
    // Well-formed JSON with a token under the right user id, but one that the server does not
    // accept.
    const QByteArray refused = "{\"" + QByteArray::number(appState().USER_ID) + "\":\"stale\"}";
    int coins = 1000;
    for (const QByteArray& tokens : {QByteArray("not JSON"), refused}) {
        // Puts the device 100 coins ahead of the server: 1100 against 1000, then 1200 against
        // 1100. If the new login took over the server's total, the check below would find the
        // lower number.
        prefs().setInt(pref::TotalCoin, coins += 100);
        const Wire wire(game);
        restartWithTokens(game, tokens);
        EXPECT_THAT(wire.sentTo("loginUser"), SizeIs(1));
        earn(game, 0);
        EXPECT_EQ(coinsOnServer(game), coins);
    }
}

TEST(Tokens, ASignedInPlayerWithoutOneIsAskedToSignIn) {
    TestGame game;
    signInFromProfile(game, "Asha");
    const int account = appState().USER_ID;
    // An empty object is a readable file without any token, so the player is known but cannot
    // prove it.
    restartWithTokens(game, "{}");
    EXPECT_EQ(WebServices::SharedInstance()->accountToken(), "");

    game.tap("fbLoginScreen/btnSignIn");
    signIn(game, "Asha");
    // Signing in again must lead back to the same account and not create another.
    EXPECT_EQ(appState().USER_ID, account);
    EXPECT_NE(WebServices::SharedInstance()->accountToken(), "");
    EXPECT_FALSE(game.shows("fbLoginScreen"));
}

TEST(Tokens, ADeviceAskedToSignInAgainGetsPastOthersGuessesAtItsName) {
    TestGame game;
    signInFromProfile(game, "Asha");
    const int account = appState().USER_ID;
    restartWithTokens(game, "{}");
    const HttpRequest guess{.method = "POST",
                            .url = "http://" + Simulation::serverHost + "/identity/signin",
                            .headers = {{"Content-Type", "application/json"}},
                            .body = writeJson({{"name", "Asha"}, {"passphrase", "a guess"}})};
    int status = 0;
    // Wrong guesses from elsewhere, repeated until the server turns them away. Only the last
    // status matters, so the limit may lie anywhere below eight.
    for (int attempt = 0; attempt < 8; ++attempt)
        status = game.network().sendBlocking(guess).status;
    ASSERT_EQ(status, 429);

    game.tap("fbLoginScreen/btnSignIn");
    // The right passphrase still works from the device that was signed in before, although guesses
    // at the same name are now refused.
    signIn(game, "Asha");
    EXPECT_EQ(appState().USER_ID, account);
    EXPECT_FALSE(game.shows("fbLoginScreen"));
}

TEST(Tokens, WhoeverPlaysAsGuestInsteadGetsTheGuestsAccount) {
    TestGame game;
    const int guest = appState().USER_ID;
    signInFromProfile(game, "Asha");
    restartWithTokens(game, "{}");
    game.tap("fbLoginScreen/btnSignIn");
    // Leaving the sign-in form is the choice to play as a guest.
    game.back();
    game.advance(1s);

    game.reachMenu();
    earn(game, 9);
    EXPECT_EQ(appState().USER_ID, guest);
    // The guest's 1000 plus 9, so the coins went to the guest's account and not to the signed-in
    // one.
    EXPECT_EQ(coinsOnServer(game), 1009);
}

TEST(Tokens, NoneGoesToAServerThatDidNotIssueIt) {
    TestGame game;
    std::vector<HttpRequest> elsewhere;
    // Stands in for a foreign server: it records each request it gets and answers 401.
    game.simulation().internet().addHost("other.test", {.answer = [&](const HttpRequest& request) {
                                             elsewhere.push_back(request);
                                             return HttpResponse{.status = 401};
                                         }});
    Wire wire(game);
    // Changes the base address in mid-run, while the game still holds a token from its own server.
    wire.answer("getGameConstants", R"({"baseUrl":"http://other.test/zuduru/"})");
    WebServices::SharedInstance()->getGameConstant();
    game.advance(1s);
    earn(game, 1);

    ASSERT_FALSE(elsewhere.empty());
    EXPECT_EQ(elsewhere.back().url, "http://other.test/zuduru/users/updateGamePoints");

    game.tap("btnProfile");
    game.tap("btnlogin");
    signIn(game, "Asha");
    EXPECT_EQ(elsewhere.back().url, "http://other.test/zuduru/users/loginUser");
    // Checks all recorded requests, so neither the points update nor the login may carry the token
    // or the proof of identity.
    for (const HttpRequest& request : elsewhere)
        for (const char* header : {"Authorization", "X-Identity-Proof"})
            EXPECT_EQ(findHeader(request.headers, header), std::nullopt);
}

TEST(Tokens, SecretsLieOnlyInFilesThatOthersCannotRead) {
    TestGame game;
    signInFromProfile(game, "Asha");
    // What to look for in the files: the device id, the account token, the contents of the session
    // file and the passphrase that was typed.
    const QList<QByteArray> secrets{game.world().deviceId().toLatin1(),
                                    WebServices::SharedInstance()->accountToken().toLatin1(),
                                    readFile(game.dataFolder() + "/social_session").value(), "open sesame"};
    // Quits first, so that the search sees the files as the game leaves them behind.
    game.world().quit();

    int filesWithSecrets = 0;
    for (QDirIterator files(game.dataFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        const QByteArray content = readFile(file).value();
        if (std::ranges::none_of(secrets, [&](const QByteArray& secret) { return content.contains(secret); }))
            continue;
        ++filesWithSecrets;
        EXPECT_FALSE(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther)) << file.toStdString();
    }
    // Keeps the test from passing because nothing was found. The number has to change whenever
    // another file comes to hold one of these secrets.
    EXPECT_EQ(filesWithSecrets, 3);
}

TEST(BlockCheck, TellsBlockedFromDeletedFromUnreachable) {
    // The text "TRUE" counts as blocked, and "No user found" as deleted. A status of 1 in place of
    // true is not a valid answer, so its isBlocked is ignored and the server is reported as
    // unavailable.
    const std::tuple<QByteArray, const char*, const char*> cases[] = {
        {R"({"status":true,"userObject":{"isBlocked":"TRUE"}})", "accountBlockPopUp", "Account Block"},
        {R"({"status":false,"message":"No user found"})", "accountBlockPopUp", "Account Deleted"},
        {R"({"status":1,"userObject":{"isBlocked":true}})", "MessagePopup", "Server unavailable"},
    };
    for (const auto& [body, popup, heading] : cases) {
        TestGame game;
        Wire wire(game);
        wire.answer("getuserdetails", body);
        game.tap("btnComputer");
        game.advance(1s);
        EXPECT_EQ(game.text(QString(popup) + "/HeadLine"), heading);
        game.tap("btnOk");
        game.advance(100ms);
        // OK ends the game for a blocked or deleted account, but merely closes the message about
        // the server.
        EXPECT_EQ(game.world().hasQuit(), QString(popup) == "accountBlockPopUp");
        EXPECT_TRUE(game.shows("ComputerScreen"));
    }
}

TEST(BlockCheck, WhatTheServerRefusesToABlockedAccountShowsTheBlock) {
    TestGame game;
    const int account = appState().USER_ID;
    // Blocks the account behind the game's back, so the game learns of it only from the refusal of
    // its next request.
    game.simulation().server().logic().database().run("UPDATE accounts SET is_blocked = 1 WHERE id = ?",
                                                      {account});
    earn(game, 5);
    EXPECT_EQ(game.text("accountBlockPopUp/HeadLine"), "Account Block");
    EXPECT_TRUE(appState().isUserBlocked);

    const Wire wire(game);
    // Losing the preferences must not be a way around the block: the device is recognised, is not
    // offered its earlier account and registers no new one.
    prefs().clear();
    game.restart();
    game.reachMenu();
    EXPECT_EQ(game.text("accountBlockPopUp/HeadLine"), "Account Block");
    EXPECT_FALSE(game.shows("previousDataAvailableScreen"));
    EXPECT_THAT(wire.sentTo("registerUser"), IsEmpty());
    EXPECT_LE(appState().USER_ID, 0);
    game.tap("accountBlockPopUp/btnOk");
    game.advance(100ms);
    EXPECT_TRUE(game.world().hasQuit());
}

TEST(BlockCheck, APlayerMayBeCalledNoUserFound) {
    TestGame game;
    game.tap("btnProfile");
    // The same words as the server's message for a deleted account. A name in the player's data
    // must not be taken for that message.
    game.type("NameInput", "No user found");
    game.tap("btnContinue");
    game.advance(1s);
    game.restart();
    game.reachMenu();
    EXPECT_EQ(appState().photonPlayerDetails.userName, "No user found");
    EXPECT_FALSE(game.shows("accountBlockPopUp"));
}
