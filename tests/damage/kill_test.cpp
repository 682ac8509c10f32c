/*
 * Ends the game, its server or both at varied moments and checks that the next start finds one
 * account and no lost coins. The first two tests do so inside the simulation, with seeded random
 * delays that make a failure repeatable. The last one starts the real program as a process on the
 * same data, kills it, and then reads the result through the simulated game again.
 */
#include "app/app_support.hpp"

#include <QDirIterator>
#include <QLockFile>
#include <QProcess>

namespace {

QStringList filesSetAside(const QString& folder) {
    QStringList found;
    for (QDirIterator file(folder, {"*.unreadable*"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();)
        found.append(file.next());
    return found;
}

TEST(Kill, AFirstRunThatIsCutShortAnywhereEndsWithOneAccount) {
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        NewGame game;
        game.network().setDelay(50ms, 150ms);
        AgeGate::AgeGateManager::setAge(30);
        prefs().setInt(pref::Agreement, 1);
        game.tapWhenReady("btnGuest");
        game.tap("FirstPopup/btnContinue");
        // Against network delays of 50 to 150 ms, a cut somewhere in the first 0.7 s can fall
        // before, between or after the requests of the sign-up.
        game.advance(Seconds(random.real(0, 0.7)));
        if (seed % 2 == 0)
            game.simulation().server().start();
        game.killAndRestart();

        game.reachMenu();
        // As after a first run without a network, confirming the profile asks for the account again.
        game.tap("btnProfile");
        game.tap("FirstPopup/btnContinue");
        game.advance(2s);
        if (game.canTap("previousDataAvailableScreen/btnYes"))
            game.tap("previousDataAvailableScreen/btnYes");
        game.reachMenu();
        EXPECT_TRUE(game.canTap("btnOnline"));
        // Still the first id, so asking again did not create a second account.
        EXPECT_EQ(appState().USER_ID, 1);
        EXPECT_EQ(appState().GetTotalCoins(), 1000);
        EXPECT_EQ(coinsOnServer(game), 1000);
    }
}

TEST(Kill, CoinsThatThePlayerSawOrTheServerTookAreNeverLost) {
    TestGame game;
    Random random(7);
    game.network().setDelay(1ms, 30ms);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        for (int prizes = random.range(1, 4); prizes > 0; --prizes) {
            appState().UpdateCoin(random.range(1, 500), {});
            // At most 60 ms pass after each prize, so the kill may catch uploads that are still on
            // their way.
            game.advance(Seconds(random.real(0, 0.06)));
        }
        const int seen = appState().GetTotalCoins();
        const int taken = coinsOnServer(game);
        // Rounds go in threes: round 0 kills only the game, round 1 hits both sides, and round 2
        // restarts only the server.
        if (round % 3 > 0)
            game.simulation().server().start();
        if (round % 3 < 2)
            game.killAndRestart();
        game.reachMenu();

        EXPECT_EQ(appState().USER_ID, 1);
        EXPECT_EQ(appState().GetTotalCoins(), seen);
        // Changes still on their way at the kill may arrive afterwards, so the server may have
        // more than before but not less.
        EXPECT_GE(coinsOnServer(game), taken);
    }
    EXPECT_THAT(filesSetAside(game.dataFolder()), testing::IsEmpty());
}

TEST(Kill, TheRealGameStartsAgainAfterEachSigkill) {
    TestGame game;
    appState().UpdateCoin(234, {});
    game.advance(1s);
    // The real game takes the simulated one's profile, and its server's data as the built-in server's.
    SimulatedServer& server = game.simulation().server();
    game.world().quit();
    server.stop();
    ASSERT_TRUE(QFile::link(server.dataFolder(), game.dataFolder() + "/server"));

    Random random(3);
    for (const int longestLife : {100, 400, 1000, 4000}) {
        QProcess process;
        process.start(LUDO_GAME, {"--data-dir", game.dataFolder()});
        ASSERT_TRUE(process.waitForStarted());
        // The process's life is counted from when it holds the lock, so that the kill hits a game
        // that has taken the profile.
        const auto holdsLock = [&] {
            qint64 holder = 0;
            QLockFile(game.dataFolder() + "/lock").getLockInfo(&holder, nullptr, nullptr);
            return holder == process.processId();
        };
        // The wait is both a pause of 5 ms between looks and the check that the process has not
        // ended by itself.
        while (!holdsLock())
            ASSERT_FALSE(process.waitForFinished(5)) << process.readAllStandardError().toStdString();
        ASSERT_FALSE(process.waitForFinished(random.range(longestLife / 2, longestLife)))
            << process.readAllStandardError().toStdString();
        process.kill();
        // kill does not wait, and the next process needs the profile to be free.
        process.waitForFinished();
    }

    server.start();
    game.killAndRestart();
    game.reachMenu();
    EXPECT_EQ(appState().GetTotalCoins(), 1234);
    EXPECT_EQ(coinsOnServer(game), 1234);
    EXPECT_THAT(filesSetAside(game.dataFolder()) + filesSetAside(server.dataFolder()), testing::IsEmpty());
}

} // namespace
