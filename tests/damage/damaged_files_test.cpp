/*
 * Damages stored files one at a time, of the game and of its server, and checks that the damaged
 * bytes are kept beside the original under ".unreadable" while the player carries on. The fixture
 * sets up a guest with a name and 1234 coins, and expectProgress later looks for both in the game
 * and in the server's database. Every test runs once with files cut in half and once with files
 * partly overwritten.
 */
#include "app/app_support.hpp"
#include "server/server.hpp"

#include <QDirIterator>

namespace {

/// The content of files, by their whole paths.
using Files = std::map<QString, QByteArray>;

// Hidden files and subfolders are included, so that restore can rebuild the folder from the map.
// The value is the content as it was at the time of the call.
Files filesIn(const QString& folder) {
    Files files;
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QString path = file.next();
        files[path] = readFile(path).value();
    }
    return files;
}

// The folder is removed first, so that files added by one case, such as those set aside, do not
// reach the next. Nothing may be using the folder meanwhile.
void restore(const QString& folder, const Files& files) {
    QDir(folder).removeRecursively();
    for (const auto& [path, content] : files)
        writeFileAtomically(path, content);
}

enum class Harm { Truncated, Scrambled };

// The same content and harm give the same bytes, so a test may call this again to get the expected
// remains. Of 100 bytes, Truncated keeps the first 50, while Scrambled keeps the first 33 and
// overwrites the other 67.
QByteArray damaged(QByteArray content, Harm harm) {
    if (harm == Harm::Truncated)
        return content.first(content.size() / 2);
    Random random(content.size());
    for (qsizetype index = content.size() / 3; index < content.size(); ++index)
        content[index] = static_cast<char>(random.next());
    return content;
}

/// A guest of some standing, who has been through enough to have stored one of everything.
class DamagedFile : public testing::TestWithParam<Harm> {
protected:
    static constexpr int coins = 1234;

    DamagedFile() {
        prefs().setString(pref::fbname, "Asha");
        // An account starts with 1000 coins, so adding 234 makes the 1234 that expectProgress
        // looks for.
        appState().UpdateCoin(coins - 1000, "test");
        WebServices::SharedInstance()->updateUserProfile();
        game.advance(5s);
    }

    // Ends by adding a coin, which shows that the server still takes changes. A second call on the
    // same data would therefore find 1235 coins and fail.
    void expectProgress() {
        EXPECT_TRUE(game.canTap("btnOnline")) << game.shownTexts().join('|').toStdString();
        EXPECT_EQ(appState().GetTotalCoins(), coins);
        EXPECT_EQ(prefs().getString(pref::fbname), "Asha");
        appState().UpdateCoin(1, {});
        game.advance(1s);
        const auto stored = server.logic().database().run("SELECT coins, name FROM accounts WHERE id = ?",
                                                          {appState().USER_ID});
        EXPECT_THAT(stored, testing::Optional(testing::ElementsAre(std::to_string(coins + 1), "Asha")));
    }

    TestGame game;
    // Refers into game, so it has to be declared after it.
    SimulatedServer& server = game.simulation().server();
};

TEST_P(DamagedFile, OfTheGameIsSetAsideAndCostsNoProgress) {
    // Both sides are down before their files are copied, so the two copies belong to the same
    // moment.
    game.world().quit();
    server.stop();
    const Files own = filesIn(game.dataFolder());
    const Files servers = filesIn(server.dataFolder());
    ASSERT_GT(own.size(), 5);

    bool hasTriedPicture = false;
    for (const auto& [path, content] : own) {
        SCOPED_TRACE(path.toStdString());
        // One picture stands for all of them: exchange returns false for the first PNG and true
        // for those after it.
        if (content.startsWith("\x89PNG") && std::exchange(hasTriedPicture, true))
            continue;
        game.world().quit();
        server.stop();
        restore(server.dataFolder(), servers);
        restore(game.dataFolder(), own);
        const QByteArray remains = damaged(content, GetParam());
        writeFileAtomically(path, remains);
        server.start();
        game.killAndRestart();
        game.reachMenu();

        // Only damaged preferences make the game ask about earlier data, and accepting brings the
        // same account back.
        const bool isAsked = game.canTap("previousDataAvailableScreen/btnYes");
        EXPECT_EQ(isAsked, path.endsWith("/preferences.json"));
        if (isAsked) {
            game.tap("previousDataAvailableScreen/btnYes");
            game.reachMenu();
        }
        expectProgress();
        EXPECT_EQ(appState().USER_ID, 1);
        // Logs are only appended to, and the device id is read when it is first needed.
        game.world().deviceId();
        if (!path.endsWith(".jsonl") && !path.endsWith("Logs.txt")) {
            EXPECT_TRUE(readFile(path + ".unreadable") == remains);
        }
    }
}

TEST_P(DamagedFile, OfTheServersContentIsSetAsideForItsDefault) {
    for (const auto& [path, content] : filesIn(server.dataFolder() + "/content")) {
        SCOPED_TRACE(path.toStdString());
        // Free text: damage cannot be told from an edit.
        if (path.endsWith("SocialShareConfig.txt"))
            continue;
        writeFileAtomically(path, damaged(content, GetParam()));
        server.start();
        EXPECT_TRUE(readFile(path) == content);
        EXPECT_TRUE(readFile(path + ".unreadable") == damaged(content, GetParam()));
    }
    expectProgress();
}

TEST_P(DamagedFile, AsTheDatabaseIsSetAsideAndThePlayerGetsANewAccount) {
    // Signed in, the identity is lost as well.
    if (GetParam() == Harm::Scrambled) {
        game.tap("btnProfile");
        game.tap("btnlogin");
        signIn(game, "Asha");
        game.reachMenu();
        // Brings the balance to exactly 1234, whatever signing in made of it: 1500 coins would be
        // changed by -266.
        appState().UpdateCoin(coins - appState().GetTotalCoins(), {});
        game.advance(1s);
    }
    const int lostId = appState().USER_ID;
    server.stop();
    const QString path = server.dataFolder() + "/ludo.sqlite";
    const QByteArray remains = damaged(readFile(path).value(), GetParam());
    writeFileAtomically(path, remains);
    server.start();
    EXPECT_TRUE(readFile(path + ".unreadable") == remains);

    TestGame newcomer(ClientOptions{.seed = 2, .simulation = &game.simulation()});
    // The newcomer signs up before the known player returns, and must not be given a number that
    // the lost database had already handed out.
    EXPECT_GT(newcomer.world().preferences().getInt(pref::userID), lostId);
    game.restart();
    game.reachMenu();
    expectProgress();

    // This time the database itself is intact and only the rows are gone, which must not lead to a
    // new account as above.
    server.logic().database().run("DELETE FROM accounts");
    game.restart();
    game.reachMenu();
    EXPECT_TRUE(game.shows("accountBlockPopUp")) << "an account that the operator deletes stays deleted";
}

TEST_P(DamagedFile, AsTheSignInSessionIsSetAsideAndTheAccountStays) {
    game.tap("btnProfile");
    game.tap("btnlogin");
    signIn(game, "Asha");
    const int account = appState().USER_ID;
    const QString path = game.dataFolder() + "/social_session";
    writeFileAtomically(path, damaged(readFile(path).value(), GetParam()));
    game.restart();
    game.reachMenu();
    EXPECT_TRUE(QFile::exists(path + ".unreadable"));
    // The account outlives the session: the id stays the same, yet the button to log in is offered
    // again.
    EXPECT_EQ(appState().USER_ID, account);
    game.tap("btnProfile");
    EXPECT_TRUE(game.canTap("btnlogin"));
}

// The function names the cases, which would otherwise be called 0 and 1.
INSTANTIATE_TEST_SUITE_P(Stored, DamagedFile, testing::Values(Harm::Truncated, Harm::Scrambled),
                         [](const auto& info) {
                             return info.param == Harm::Truncated ? "Truncated" : "Scrambled";
                         });

} // namespace
