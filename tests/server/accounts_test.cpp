/*
 * Tests of the server's HTTP answers, sent straight to a server inside the test process. Each test
 * gets a fresh host with one signed-up guest; `call` posts JSON and `act` does so with the guest's
 * token. The parsed answer is returned, while its HTTP status lands in a shared field that the
 * next request overwrites, so a check of the status belongs right after its request. Time moves by
 * `host.advance`, and `host.restart` shows what outlives a running server. The last test leaves
 * the server alone and builds content folders directly.
 */
#include "support/test_server.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

class Rest : public testing::Test {
protected:
    Json call(const std::string& path, const Json& body, const Headers& headers = {}) {
        // A path with a leading slash is taken whole, so "/identity/signin" stays as it is, while
        // "users/loginUser" becomes "/zuduru/users/loginUser".
        const Response response = host.post(path.starts_with('/') ? path : "/zuduru/" + path, body, headers);
        status = response.status;
        return Json::parse(response.body);
    }

    /// As the guest, with its token.
    Json act(const std::string& path, Json body = Json::object()) {
        // Replaces any userId that the caller put in the body. It goes out as text here, while
        // other tests send it as a number.
        body["userId"] = std::to_string(guest.id);
        return call(path, body, {{"authorization", "Bearer " + guest.token}});
    }

    // The login serves as the password too, so whoever learns a guest's device id can sign in as
    // that guest.
    static Json credentials(const std::string& login) {
        return {{"emailId", login}, {"password", login}, {"userName", "Asha"}};
    }

    static Json totals(const std::string& spun = "false") {
        return {{"gamePoints", "750"},
                {"win", "3"},
                {"loss", "2"},
                {"userLevel", "1"},
                {"updateSpinWheel", spun}};
    }

    // This signs in again, so it also overwrites `status`.
    Json storedGuest() { return call("users/loginUser", credentials("device-secret"))["userObject"]; }

    TestServer host;
    // Must stay below `host`: members are initialized in the order of their declaration, and this
    // one calls the host.
    TestServer::Account guest = host.signUp("device-secret");
    int status = 0;
};

TEST_F(Rest, AnAccountKeepsWhatItIsSentUntilItIsReset) {
    EXPECT_EQ(storedGuest()["gamePoints"], 1000);
    // The quote would end an SQL string if the name were pasted into a statement; bound as a
    // value, it comes back unchanged.
    const std::string name = "x'); DROP TABLE accounts; --";
    act("users/updateGamePoints", totals());
    act("users/updateUserDetails", {{"emailId", ""},
                                    {"userName", name},
                                    {"userProfile", "07"},
                                    {"extra_1", {{"userDice", 3}, {"ownedDices", "1,3,"}}}});
    // After a restart the values can only come from what was stored.
    host.restart();

    const Json user = storedGuest();
    EXPECT_EQ(user["userName"], name);
    EXPECT_EQ(user["gamePoints"], 750);
    EXPECT_EQ(user["deviceId"], "device-secret");
    // Sent as an object, it comes back as a string of compact JSON with its keys in the order
    // sent.
    EXPECT_EQ(user["extra_1"], R"({"userDice":3,"ownedDices":"1,3,"})");
    EXPECT_THAT(user.dump(), Not(HasSubstr("null")));
    const Json seenByOthers = call("users/getuserdetails", {{"userId", guest.id}})["userObject"];
    // The device id signs the guest in, so the view that needs no token must not show it.
    EXPECT_EQ(seenByOthers["emailId"], "");
    EXPECT_EQ(seenByOthers["userProfile"], "07");

    const Json reset = call("Users/ResetUser", credentials("device-secret"))["userObject"];
    EXPECT_EQ(reset["userId"], guest.id);
    EXPECT_EQ(reset["win"], 0);
    EXPECT_EQ(act("users/updateGamePoints", totals())["status"], true) << "the first token still holds";
}

TEST_F(Rest, ThePhrasesThatClientsLookForComeWithoutAnHttpError) {
    const int deleted = host.signUp("deleted").id;
    // Removes the row behind the server's back, which leaves an id that was once given out but has
    // no account.
    host.logic->database().run("DELETE FROM accounts WHERE id = ?", {deleted});
    for (const auto& [path, body, phrase] :
         {std::tuple{"users/loginUser", credentials("other"), "No user found"},
          {"users/getuserdetails", Json::object({{"userId", deleted}}), "No user found"},
          {"users/registerUser", credentials("device-secret"), "User Already Present With given deviceId"}}) {
        // Compares the whole body, so an additional field would fail as well as a changed phrase.
        EXPECT_EQ(call(path, body), Json({{"status", false}, {"message", phrase}}));
        EXPECT_EQ(status, 200) << path;
    }
}

TEST_F(Rest, NothingChangesWithoutTheAccountsOwnToken) {
    Json body = totals();
    // Gives the paths below fields to work with, so that a refusal is about the token and not
    // about an empty request.
    body.update(
        {{"userId", guest.id}, {"gameType", "2"}, {"extra_1", {{"userDice", 1}}}, {"userName", "Thief"}});
    const std::string othersToken = host.signUp("other").token;
    for (const char* path :
         {"updateGamePoints", "updateUserDetails", "saveDeviceToken", "getDailyReward", "gamePlayType"})
        for (const std::string& header : {std::string(), std::string("Bearer "), "Bearer " + othersToken}) {
            call(std::string("users/") + path, body, {{"Authorization", header}});
            EXPECT_EQ(status, 401) << path << ' ' << header;
        }
    call("Users/ResetUser", {{"emailId", "device-secret"}, {"password", "guess"}});
    EXPECT_EQ(status, 401);
    // Still the 1000 points of a new account; an accepted request would have stored the 750 from
    // `totals`.
    EXPECT_EQ(storedGuest()["gamePoints"], 1000);
}

TEST_F(Rest, ASocialIdNeedsItsOwnProof) {
    const auto signIn = [&](const char* name, const char* passphrase) {
        return call("/identity/signin", {{"name", name}, {"passphrase", passphrase}});
    };
    const Json asha = signIn("Asha", "open sesame");
    // The name is matched without regard to case, so this is a second sign-in and not a new
    // identity.
    EXPECT_EQ(signIn("asha", "open sesame")["id"], asha["id"]);
    signIn("Asha", "guess");
    EXPECT_EQ(status, 401);

    const std::string othersProof = signIn("Bela", "x")["proof"];
    // Registering comes first because the other two paths need the account that its accepted call
    // makes.
    for (const char* path : {"users/registerUser", "users/loginUser", "Users/ResetUser"}) {
        for (const std::string& proof : {std::string(), othersProof}) {
            call(path, credentials(asha["id"]), {{"X-Identity-Proof", proof}});
            EXPECT_EQ(status, 401) << path;
        }
        EXPECT_EQ(call(path, credentials(asha["id"]), {{"X-Identity-Proof", asha["proof"]}})["status"], true)
            << path;
    }
    // Asha's account has the id right after the guest's, as the refused registrations before it
    // made none. A social id, unlike a device id, is shown to others.
    EXPECT_EQ(call("users/getuserdetails", {{"userId", guest.id + 1}})["userObject"]["emailId"], asha["id"]);

    const Response profile =
        host.logic->answer({"GET", "/identity/me", {{"X-Identity-Proof", asha["proof"]}, {"Host", "h"}}});
    const std::string address = Json::parse(profile.body)["picture"]["data"]["url"];
    EXPECT_TRUE(
        host.logic->answer({"GET", address.substr(std::size("http://h") - 1)}).body.starts_with("\x89PNG"));

    // Closes the database before its file is read, as recent writes may otherwise still be in
    // SQLite's write-ahead log. The host can answer nothing after this.
    host.logic.reset();
    std::ifstream file(host.folder.path / "ludo.sqlite");
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    // Shows that the search does find stored text; without it, the absences below would prove
    // nothing.
    EXPECT_NE(stored.find("Bela"), std::string::npos);
    for (const std::string& secret :
         {guest.token, othersProof, std::string("open sesame"), std::string("device-secret")})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

TEST_F(Rest, TheDailyRewardComesOnceADayAndClimbsWithAStreak) {
    std::vector<int> days;
    // The first reward is refused a repeat after 11 hours but followed by day 2 after 13, so the
    // day turns in between and no full 24 hours are needed. The pause of 48 hours skips a day and
    // falls back to day 1, and day 7 is followed by day 1.
    for (const auto pause : {0h, 11h, 2h, 24h, 48h, 24h, 24h, 24h, 24h, 24h, 24h, 24h}) {
        host.advance(pause);
        const Json answer = act("users/getDailyReward");
        // A 0 stands for a refused claim.
        days.push_back(answer["status"] == true ? answer["msg"]["day"].get<int>() : 0);
    }
    EXPECT_THAT(days, testing::ElementsAre(1, 0, 2, 3, 1, 2, 3, 4, 5, 6, 7, 1));
    call("Users/ResetUser", credentials("device-secret"));
    // The last claim was on this same day, and a reset does not bring it back.
    EXPECT_EQ(act("users/getDailyReward")["status"], false);
}

TEST_F(Rest, ASpinStartsTheCoolDownAndNeverRestartsIt) {
    act("users/updateGamePoints", totals());
    EXPECT_NE(act("gameSetting/getSpinWheelPrize")["message"], "less than 24 hrs");
    act("users/updateGamePoints", totals("true"));
    // 24:00:00 less 18:30:01 leaves the 05:29:59 expected below. Had the second "true" restarted
    // the wait, nearly the full day would remain.
    host.advance(18h + 30min + 1s);
    act("users/updateGamePoints", totals("true"));
    const Json wheel = act("gameSetting/getSpinWheelPrize");
    EXPECT_EQ(wheel["message"], "less than 24 hrs");
    EXPECT_EQ(wheel["timeRemaining"], "05:29:59");
    // Now 24:00:01 after the first spin, one second past the wait.
    host.advance(5h + 30min);
    EXPECT_NE(act("gameSetting/getSpinWheelPrize")["message"], "less than 24 hrs");
}

TEST_F(Rest, TheLobbyCountsPlayersAndSplitsPrizes) {
    const auto inRandomMatches = [&] {
        return act("users/getTotalNumberOfOnlinePlayers")["resultObject"][1]["totalPlayers"];
    };
    act("users/gamePlayType", {{"gameType", "2"}});
    EXPECT_EQ(inRandomMatches(), 1);
    host.advance(1h);
    EXPECT_EQ(inRandomMatches(), 0);
    // Three stakes of 100 make 300, of which 240 and 30 are paid out; with three players, third
    // place gets nothing.
    EXPECT_EQ(
        call("gameSetting/getFriendsBetting", {{"bettingPrize", 100}, {"player", 3}})["resultObject"][0],
        Json({{"winningPrize", 240}, {"secondPlace", 30}, {"thirdPlace", 0}}));
}

TEST_F(Rest, MalformedRequestsGetA4xx) {
    const std::string path = "/zuduru/users/registerUser";
    // Well-formed JSON, so only its 9000 levels of nesting can be the reason for the refusal.
    const std::string deep = R"({"a":)" + std::string(9000, '[') + std::string(9000, ']') + R"(,"b":1})";
    // The first row spells out the pair's type for the rows after it. The last row is a 404
    // because paths are case-sensitive: the other tests reach "Users/ResetUser" with a capital.
    for (const auto& [request, expected] :
         {std::pair{Request{"POST", path, {}, "{"}, 400},
          {{"POST", path, {}, "[]"}, 400},
          {{"POST", path, {}, deep}, 400},
          {{"POST", path, {}, R"({"emailId":7,"password":"p","userName":"n"})"}, 400},
          {{"POST", path, {}, R"({"emailId":"","password":"","userName":"n"})"}, 400},
          {{"POST", path, {}, std::string(Request::maxBodySize + 1, ' ')}, 413},
          {{"POST", "/zuduru/users/getuserdetails", {}, R"({"userId":"1x"})"}, 400},
          {{"GET", path}, 405},
          {{"GET", "/identity/%2e%2e/picture"}, 404},
          {{"POST", "/zuduru/users/ResetUser"}, 404}})
        EXPECT_EQ(host.logic->answer(request).status, expected)
            << request.target << request.body.substr(0, 60);
}

TEST_F(Rest, EditedContentHoldsUnlessClientsCouldNotTellItsTablesApart) {
    const auto file = host.folder.path / "content/economy.json";
    Json economy = Json::parse(std::ifstream(file));
    economy["twoPlayerTables"][0]["fee"] = 50;
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // restart reads it.
    std::ofstream(file) << economy;
    host.restart();
    EXPECT_EQ(act("gameSetting/getMultiplayerBettingTwoPlayer")["resultObject"][0]["bettingPrize"], 50);

    // Comes to 304, which differs from the two-player fee of 50 and yet clashes with it, so the
    // server must refuse to start.
    economy["fourPlayerTables"][0]["fee"] = 50 - 2 + 256;
    std::ofstream(file) << economy;
    EXPECT_THROW(host.restart(), std::runtime_error);

    const ContentFolder content(host.folder.path / "content");
    // The database does exist there, so an empty result means that the way out of the folder is
    // barred.
    EXPECT_FALSE(content.read("../ludo.sqlite"));
    // An absolute path is refused even though it names a file inside the folder.
    EXPECT_FALSE(content.read(file.native()));
}

TEST_F(Rest, ContentFollowsANewBuildExceptWhereItWasEdited) {
    const auto folder = host.folder.path / "other";
    const DefaultFile first[] = {{"a b/untouched", "1"}, {"edited", "1"}, {"dropped", "1"}, {"adopted", "1"}};
    const DefaultFile second[] = {{"a b/untouched", "2"}, {"edited", "2"}, {"added", "2"}};
    const DefaultFile third[] = {{"a b/untouched", "3"}, {"edited", "3"}, {"added", "3"}};
    // Constructing the folder is what writes the defaults, so the unnamed object is enough.
    ContentFolder{folder, first};
    for (const char* name : {"edited", "adopted"})
        std::ofstream(folder / name) << "mine";
    // Updates the untouched file to "2" and removes "dropped", but keeps "adopted", which was
    // edited before the build stopped shipping it.
    ContentFolder{folder, second};

    // A third build shows that a file updated once still counts as unedited: "2" must be
    // recognized as the server's own text to become "3".
    const ContentFolder content(folder, third);
    EXPECT_EQ(content.read("a b/untouched"), "3");
    EXPECT_EQ(content.read("added"), "3");
    EXPECT_EQ(content.read("edited"), "mine");
    EXPECT_EQ(content.read("adopted"), "mine");
    EXPECT_FALSE(content.read("dropped"));
}

} // namespace
} // namespace server
