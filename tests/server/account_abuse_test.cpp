/*
 * Plays accounts against each other through the server's logic, called directly and not over a
 * network, and then checks how a bad economy file is refused. The account tests share a fixture
 * that signs up or logs in, sends requests with the account's token and reads the database to see
 * what was really kept. Some of them replace the logic over the same data folder, so stored
 * accounts carry over but references into the old logic do not. The economy tests need no fixture:
 * one parses altered files directly, and the other runs the server program itself.
 */
#include "support/test_server.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Players who act through the server's logic, one of them against the others.
class AccountAbuse : public testing::Test {
protected:
    // A path with a leading slash, such as /identity/signin, is used as it stands; any other is
    // put under /zuduru/.
    Response call(const std::string& path, const Json& body, const Headers& headers = {}) {
        return host.post(path.starts_with('/') ? path : "/zuduru/" + path, body, headers);
    }

    const Json totals = {{"gamePoints", "5"}, {"win", "0"}, {"loss", "0"}, {"userLevel", "1"}};

    // The body is taken by value because the account's id is added to it, as a string.
    Response act(const TestServer::Account& account, const std::string& path, Json body = Json::object()) {
        body["userId"] = std::to_string(account.id);
        return call(path, body, {{"Authorization", "Bearer " + account.token}});
    }

    // The login doubles as the password, so a later logIn needs nothing but the name given to
    // signUp.
    static Json credentials(const std::string& login) {
        return {{"emailId", login}, {"password", login}, {"userName", "Guest"}};
    }

    // A refused login has no token, so at() throws here and the test fails at once.
    TestServer::Account logIn(const std::string& login) {
        const Json answer = Json::parse(call("users/loginUser", credentials(login)).body);
        return {answer.at("userObject").at("userId"), answer.at("token")};
    }

    /// What the relay says to a hello with the account's token, up to its first frame.
    std::string greet(const TestServer::Account& account) {
        // The frame callback writes to this local, so the connection is closed before returning.
        // The reply has to arrive during receive(), since nothing here waits for it; with no reply
        // the result is empty.
        std::string first;
        Relay& relay = host.logic->relay();
        const auto id = relay.open({[&](const Frame& frame) {
                                        if (first.empty())
                                            first = *frame;
                                    },
                                    [] {}},
                                   "127.0.0.1");
        relay.receive(id, "hello " + Json{{"app", "a"},
                                          {"version", "1"},
                                          {"region", ""},
                                          {"nick", std::to_string(account.id)},
                                          {"token", account.token}}
                                         .dump());
        relay.close(id);
        return first;
    }

    // Only for queries that always give a row, as count(*) does: the result is dereferenced
    // unchecked.
    std::int64_t count(Sql query) { return host.logic->database().run(query)->number(0); }

    // Limits that the caller does not name keep their defaults. The old logic is destroyed first,
    // so a reference to its database or relay must not be used afterwards.
    void restartWith(const Limits& limits) {
        host.logic.emplace(
            ServerOptions{.dataFolder = host.folder.path, .passphraseCost = 4, .limits = limits}, host);
    }

    TestServer host;
};

TEST_F(AccountAbuse, ABlockedAccountIsRefusedEverythingWhileOthersPlayOn) {
    const TestServer::Account blocked = host.signUp("mallory");
    const TestServer::Account other = host.signUp("asha");
    // The block is set after sign-up, so the account still holds a token that was good until now.
    host.logic->database().run("UPDATE accounts SET is_blocked = 1 WHERE id = ?", {blocked.id});

    for (const char* path : {"users/updateGamePoints", "users/updateUserDetails", "users/saveDeviceToken",
                             "users/getDailyReward", "users/gamePlayType"}) {
        // One body carries the fields for all five paths. The other account sends the same one
        // with success, so a refusal can only come from the block.
        Json body = totals;
        body.update({{"gameType", "2"}, {"extra_1", {{"userDice", 1}}}});
        const Response refused = act(blocked, path, body);
        EXPECT_EQ(refused.status, 403) << path;
        EXPECT_THAT(refused.body, HasSubstr("The account is blocked")) << path;
        EXPECT_EQ(Json::parse(act(other, path, body).body)["status"], true) << path;
    }
    for (const char* path : {"users/loginUser", "Users/ResetUser"}) {
        const Response refused = call(path, credentials("mallory"));
        EXPECT_EQ(refused.status, 403) << path;
        EXPECT_THAT(refused.body, HasSubstr("The account is blocked")) << path;
        // The password is judged before the block: a wrong one gives 401, and only the right one
        // gives 403.
        Json wrong = credentials("mallory");
        wrong["password"] = "guess";
        EXPECT_EQ(call(path, wrong).status, 401) << "a stranger learns nothing of the block: " << path;
    }
    EXPECT_THAT(greet(blocked), StartsWith("closing AuthenticationFailed"));
    EXPECT_THAT(greet(other), StartsWith("welcome"));

    // Sent without a token, so even a blocked account's state can be read.
    const Json seen = Json::parse(call("users/getuserdetails", {{"userId", blocked.id}}).body);
    EXPECT_EQ(seen["userObject"]["isBlocked"], true) << "how the game learns why";
    // Still the starting coins and no reward day: neither the "5" in gamePoints nor the daily
    // reward got through.
    EXPECT_EQ(host.logic->database().run("SELECT coins, reward_day FROM accounts WHERE id = ?", {blocked.id}),
              (Database::Row{{"1000", "0"}}));
}

TEST_F(AccountAbuse, AFloodOfLoginsAndSignInsKeepsOnlyTheNewestSecrets) {
    restartWith({.tokensPerAccount = 3, .proofsPerIdentity = 2});
    const TestServer::Account other = host.signUp("asha");
    host.signUp("mallory-0");
    host.signUp("mallory-1");
    std::vector<TestServer::Account> flood;
    for (int login = 0; login < 500; ++login)
        flood.push_back(logIn("mallory-" + std::to_string(login % 2)));
    // One token for asha and the newest three for each of the two flooding accounts, 7 in all;
    // their sign-up tokens have been pushed out too.
    EXPECT_EQ(count("SELECT count(*) FROM tokens"), 1 + 2 * 3);

    const auto acts = [&](const TestServer::Account& account) {
        return act(account, "users/updateGamePoints", totals).status == 200;
    };
    EXPECT_TRUE(acts(other));
    std::vector<bool> holds;
    // The logins alternate, so these are numbers 492 to 499, four for each account. Each keeps its
    // newest three, which drops 492 and 493.
    for (const auto& account : std::span(flood).last(8))
        holds.push_back(acts(account));
    EXPECT_THAT(holds, ElementsAre(false, false, true, true, true, true, true, true));

    const auto signIn = [&](const char* name) {
        return Json::parse(call("/identity/signin", {{"name", name}, {"passphrase", "x"}}).body)["proof"];
    };
    const auto proves = [&](const std::string& proof) {
        return host.logic->answer({"GET", "/identity/me", {{"X-Identity-Proof", proof}}}).status == 200;
    };
    const std::string othersProof = signIn("Bela");
    std::vector<std::string> proofs;
    for (int count = 0; count < 100; ++count)
        proofs.push_back(signIn("Mallory"));
    // Bela's single proof outlives the flood because the limit counts per identity. Of Mallory's
    // hundred, only 98 and 99 remain.
    EXPECT_EQ(count("SELECT count(*) FROM proofs"), 1 + 2);
    EXPECT_TRUE(proves(othersProof));
    EXPECT_FALSE(proves(proofs.at(97)));
    EXPECT_TRUE(proves(proofs.at(98)));
}

TEST_F(AccountAbuse, TheTokensOfAnOlderDatabaseHoldAndAgeOutFirst) {
    const TestServer::Account old = host.signUp("asha");
    Database& database = host.logic->database();
    // The index goes first, since SQLite will not drop a column that an index still uses.
    database.run("DROP INDEX tokens_by_account");
    database.run("ALTER TABLE tokens DROP COLUMN serial");
    restartWith({.tokensPerAccount = 2});
    const auto acts = [&](const TestServer::Account& account) {
        return act(account, "users/updateGamePoints", totals).status == 200;
    };
    EXPECT_TRUE(acts(old));
    // With room for two tokens, this login fits beside the old one. The next makes three, and the
    // token from before the restart must be the one to go.
    const TestServer::Account newer = logIn("asha");
    EXPECT_TRUE(acts(old));
    logIn("asha");
    EXPECT_FALSE(acts(old));
    EXPECT_TRUE(acts(newer));
}

/// The content of economy.json with one value replaced.
std::string economyWith(const std::string& pointer, const Json& value) {
    const auto file = std::ranges::find(defaultContent(), Economy::fileName, &DefaultFile::path);
    Json economy = Json::parse(file->bytes);
    // A JSON pointer that matches nothing would add a new key instead of failing, so the pointers
    // must follow the default file's layout.
    economy[Json::json_pointer(pointer)] = value;
    return economy.dump();
}

TEST(EconomyContent, AnAmountThatClientsWouldMisreadIsRefusedByFileAndKey) {
    // The upper bound is 2147483647, the largest signed 32-bit number, so 2147483648 is the first
    // one refused. The third column is how the message spells the place: /dailyRewards/2 becomes
    // dailyRewards[2].
    const struct {
        const char* pointer;
        Json value;
        const char* named;
    } cases[] = {
        {"/startingCoins", 3e9, "\"startingCoins\""},
        {"/startingCoins", 3000000000u, "\"startingCoins\""},
        {"/startingCoins", -1, "\"startingCoins\""},
        {"/startingCoins", 2.5, "\"startingCoins\""},
        {"/startingCoins", "1000", "\"startingCoins\""},
        {"/dailyRewards/2", -100, "\"dailyRewards[2]\""},
        {"/wheelPrizes/7", 2147483648u, "\"wheelPrizes[7]\""},
        {"/friendsBet/min", 0, "\"friendsBet.min\""},
        {"/friendsBet/min", 2001, "\"friendsBet.min\" must not be above \"friendsBet.max\""},
        {"/twoPlayerTables/1/fee", 0, "\"twoPlayerTables[1].fee\""},
        {"/fourPlayerTables/4/fee", -2000, "\"fourPlayerTables[4].fee\""},
        {"/fourPlayerTables/0/prizes/2", -40, "\"fourPlayerTables[0].prizes[2]\""},
        {"/twoPlayerTables/0/id", -1, "\"twoPlayerTables[0].id\""},
    };
    for (const auto& [pointer, value, named] : cases) {
        try {
            Economy::parse(economyWith(pointer, value));
            ADD_FAILURE() << pointer << " = " << value << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), StartsWith("economy.json: ")) << pointer;
            EXPECT_THAT(error.what(), HasSubstr(named)) << pointer << " = " << value;
        }
    }
    // The largest amount is still accepted, and so is a daily reward of 0, although a fee or a
    // least bet of 0 is not.
    const Economy edges = Economy::parse(economyWith("/startingCoins", 2147483647));
    EXPECT_EQ(edges.startingCoins, 2147483647);
    EXPECT_EQ(Economy::parse(economyWith("/dailyRewards/0", 0)).dailyRewards.at(0), 0);
    EXPECT_EQ(Economy::parse(economyWith("/friendsBet/max", 100)).maxFriendsBet, 100);
}

TEST(EconomyContent, TheServerProgramStopsAtTheStartAndSaysWhy) {
    const ScratchFolder folder;
    std::filesystem::create_directories(folder.path / "content");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server starts.
    std::ofstream(folder.path / "content/economy.json") << economyWith("/dailyRewards/0", -500);
    // The shell prints its process id and then becomes the server through exec, which keeps that
    // id. The first line read is therefore the server's own pid, and the second is the first thing
    // it says, on either output stream.
    FILE* output = popen(
        ("echo $$; exec '" LUDO_SERVER "' --listen 127.0.0.1:0 --data-dir " + folder.path.native() + " 2>&1")
            .c_str(),
        "r");
    std::array<char, 256> line{};
    const pid_t server = std::stoi(fgets(line.data(), line.size(), output));
    const std::string said = fgets(line.data(), line.size(), output) ? line.data() : "";
    // A server that started after all would run on and leave pclose() waiting. Killed by a signal,
    // it has no exit status of 1, so the test still fails.
    if (said.starts_with("Listening"))
        kill(server, SIGKILL);
    EXPECT_EQ(WEXITSTATUS(pclose(output)), 1);
    EXPECT_THAT(said, HasSubstr("economy.json: \"dailyRewards[0]\" must be a whole number from 0 to"));
}

} // namespace
} // namespace server
