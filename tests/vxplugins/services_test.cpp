/*
 * Checks the forced update prompt, the redeeming of codes, the reward inbox and the leaderboard
 * against canned server answers. Small helpers call a service and return what its callback
 * delivered, so that a test reads as a plain series of calls. The services keep state in the
 * player preferences, in files and in a cache, and a later call is judged against what earlier
 * ones left there. The order of calls within a test therefore matters.
 */
#include "platform/system/url_opener.hpp"
#include "vxplugins/core/native/device_info_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/framework.hpp"
#include "vxplugins/liveops/inbox/inbox_system.hpp"
#include "vxplugins/liveops/services/leaderboard_manager.hpp"
#include "vxplugins/liveops/services/reedem_reward.hpp"
#include "vxplugins/liveops/services/vx_game_update_manager.hpp"
#include "vxplugins/liveops/variables/variable_overrides.hpp"

namespace {

using namespace Leaderboard;
using namespace ReedemRewardAPI;
using Inbox = InboxSystem::InboxSystem;
using InboxSystem::Reward;
using InboxSystem::RewardList;

// Gives an offer with all that a prompt needs: 1.2b is installed and 1.3 is on offer. The changes
// replace whole top-level values, so a nested object has to be given in full.
Json updateOffer(const Json& changes = Json::object()) {
    Json offer{{"IsSDKEnable", true},
               {"CurrentBuildVersion", "1.2b"},
               {"NewVersion", "1.3"},
               {"AppStoreUrlAndroid", "market://details?id=ludo"}};
    offer.update(changes);
    return offer;
}

TEST(ForcedUpdate, PromptsForAnyOtherVersionUnlessARuleForbids) {
    Framework client;
    prefs().setString("vx_country_name", "INDIA");
    const auto prompts = [&](const char* changes) {
        // The changes are laid over a fresh offer, so a case does not inherit the changes of the
        // one before it.
        overrideVariable(client.world(), "forceUpdateConfig", writeJson(updateOffer(Json::parse(changes))));
        return VXGameUpdateManager::CheckForGameUpdate().IsVersionChanged;
    };
    // No prompt comes when the versions differ only in case, when the switch is off even though
    // the text claims a change, when the installed version is excluded, when INDIA is not among
    // the countries, when the store address is empty, or when the country list has the wrong type.
    for (const char* changes :
         {R"({"NewVersion":"1.2B"})", R"({"IsSDKEnable":false, "IsVersionChanged":true})",
          R"({"ExcludedVersions":["1.2B"]})", R"({"EligibleCountry":["Nepal"]})",
          R"({"AppStoreUrlAndroid":""})", R"({"EligibleCountry":7})"})
        EXPECT_FALSE(prompts(changes)) << changes;
    // Being different is enough, so the older 1.1 prompts as well. Countries match regardless of
    // case. A file address does not prevent the prompt; it is turned away only when it is to be
    // opened.
    for (const char* changes : {R"({"NewVersion":"1.1"})", R"({"EligibleCountry":["India"]})",
                                R"({"AppStoreUrlAndroid":"file:///bin/sh"})"})
        EXPECT_TRUE(prompts(changes)) << changes;

    // The last offer checked has the file address, so this call opens nothing. The market address
    // recorded at the end comes from the second call, after the offer of 1.4.
    VXGameUpdateManager::OpenAppStore();
    VXGameUpdateManager::SetSkipUpdateState(true);
    // Skipping applies to the version that was on offer, 1.3. A different one, 1.4, prompts again.
    EXPECT_FALSE(prompts("{}"));
    EXPECT_TRUE(prompts(R"({"NewVersion":"1.4"})"));
    VXGameUpdateManager::OpenAppStore();
    EXPECT_THAT(urlOpener().opened(), ElementsAre("market://details?id=ludo"));
}

TEST(ForcedUpdate, NeedsItsTextsAndPicturesButMakesDoWithEarlierCopies) {
    Framework client({}, [](World& world) {
        const Json files{{"LocalizationFileUrl", Framework::url("/texts.csv")},
                         {"Images", {{"hero", Framework::url("/hero.png")}}}};
        useResources(world, {{"force_update_data.txt", writeJson(updateOffer(files))}});
    });
    const auto check = [&] {
        return client.answerOf<GameUpdateConfigData>(
            [](auto done) { VXGameUpdateManager::CheckForGameUpdate(done); });
    };
    client.serve("/hero.png", pngOf(2));
    // The picture is there but the texts are not, and with no earlier copy of them the prompt is
    // held back.
    EXPECT_FALSE(check().IsVersionChanged);
    // The quoted cell contains a comma and the lines end in CRLF, so splitting at commas alone
    // would break "Update, please". The language is found by its column heading, here the third
    // column.
    client.serve("/texts.csv", "Key,Klingon,English\r\ntitle,x,\"Update, please\"\r\nblank,x,\r\n",
                 {{"ETag", "v1"}});
    check();
    // The first check downloads the texts. The second only asks for the headers, since the ETag
    // tells whether the stored copy still holds.
    check();
    EXPECT_EQ(client.requests["/texts.csv"].last().method, "HEAD");

    // A picture that fails to arrive is replaced by the copy from the earlier check, two pixels
    // wide.
    client.forEachFailure("/hero.png", [&] { EXPECT_EQ(check().GetImage().width(), 2); });
    client.answers["/texts.csv"] = std::nullopt;
    const GameUpdateConfigData record = check();
    EXPECT_TRUE(record.IsVersionChanged);
    EXPECT_EQ(record.GetImage().width(), 2);
    EXPECT_EQ(record.GetLocalizedValueForKey("title", "?"), "Update, please");
    // An empty cell counts as a missing text: both keys give the caller's fallback, which makes
    // "?!" together.
    EXPECT_EQ(record.GetLocalizedValueForKey("blank", "?") + record.GetLocalizedValueForKey("absent", "!"),
              "?!");
}

TEST(ForcedUpdate, ACallersOwnTextIsDecidedAnew) {
    Framework client;
    // The flag in the text is not taken over. This text offers no version, so the answer is no.
    EXPECT_FALSE(
        GameUpdateConfigData::ParseGameUpdateConfigData(R"({"IsVersionChanged":true})").IsVersionChanged);
    const auto prompts = [&] {
        const QString text = writeJson(
            updateOffer({{"IsVersionChanged", true}, {"Images", {{"hero", client.url("/hero.png")}}}}));
        return client
            .answerOf<GameUpdateConfigData>(
                [&](auto done) { GameUpdateConfigData::ParseGameUpdateConfigData(text, done); })
            .IsVersionChanged;
    };
    // This client has no earlier copy of the picture, unlike the test above, so a failed download
    // keeps the prompt back.
    client.forEachFailure("/hero.png", [&] { EXPECT_FALSE(prompts()); });
    client.serve("/hero.png", pngOf(2));
    EXPECT_TRUE(prompts());
}

const QString redeemPath = "/liveops/redeemReward";

ReedemRewardData redeem(Framework& client, const QString& id) {
    return client.answerOf<ReedemRewardData>([&](auto done) { ReedemReward::Reedem(id, done); });
}

TEST(Redeem, GrantsAcknowledgesOnceAndRefusesACollectedCode) {
    // A debug build writes a log file, which the check for the code and the reward text needs.
    Framework client(Framework::debugBuild);
    // E002 comes with an empty message, so the description is a built-in text. The unknown E009
    // below becomes E000 and keeps the server's own message. The status counts in upper or lower
    // case.
    client.serveSealed(redeemPath, R"({"status":"Error", "code":"E002", "message":""})");
    EXPECT_EQ(redeem(client, "SECRET").ErrorDesc(), "Entry Not Present In Database");
    client.serveSealed(redeemPath, R"({"status":"error", "code":"E009", "message":"bad token"})");
    const ReedemRewardData refused = redeem(client, "SECRET");
    EXPECT_EQ(refused.ErrorCode(), Error::E000);
    EXPECT_EQ(refused.ErrorDesc(), "bad token");

    client.requests.clear();
    client.serveSealed(redeemPath, R"({"status":"OK", "developerData":"500 coins"})");
    ReedemRewardData granted = redeem(client, "SECRET");
    EXPECT_EQ(granted.ToString(),
              R"({"Id":"SECRET","DeveloperData":"500 coins","IsCollected":false,"IsError":false,)"
              R"("ErrorCode":"0","ErrorDesc":"","DidSendAckToServer":true})");
    Json request{{"uniqueId", DeviceInfoManager::GetDeviceUniqueIdentifier()},
                 {"gameId", "ludo-android"},
                 {"redeemId", "SECRET"}};
    // The acknowledgement is the second request and has the same three fields as the first,
    // without requestType. Whole texts are compared, so the order of the keys counts too.
    EXPECT_EQ(client.requests[redeemPath].at(1).body, writeJson(request));
    request["requestType"] = "reedemReward";
    EXPECT_EQ(client.requests[redeemPath].at(0).body, writeJson(request));
    // Redeeming again adds one request, which makes three: the code is asked for anew, but the
    // acknowledgement is not repeated.
    redeem(client, "SECRET");
    EXPECT_EQ(client.requests[redeemPath].size(), 3);
    EXPECT_FALSE(client.logFile().contains("SECRET") || client.logFile().contains("500 coins"));

    // Once a grant is stored, a failed request reports an error and still carries the stored
    // reward text.
    client.forEachFailure(redeemPath, [&] {
        const ReedemRewardData failed = redeem(client, "SECRET");
        EXPECT_TRUE(failed.IsError());
        EXPECT_EQ(failed.DeveloperData(), "500 coins");
    });
    // A collected code is refused on the device with E003: no request goes out and the reward text
    // is withheld.
    granted.setIsCollected(true);
    client.requests.clear();
    const ReedemRewardData again = redeem(client, "SECRET");
    EXPECT_EQ(again.ErrorCode(), Error::E003);
    EXPECT_EQ(again.DeveloperData(), "");
    EXPECT_THAT(client.requests[redeemPath], IsEmpty());
}

TEST(Redeem, TwoAttemptsAtOnceArePaidOnce) {
    Framework client;
    client.serveSealed(redeemPath, R"({"status":"ok", "developerData":"500 coins"})");
    QStringList outcomes;
    for (int attempt = 0; attempt < 2; ++attempt)
        ReedemReward::Reedem("X", [&](ReedemRewardData reward) {
            // Both attempts start before the clock moves. The first callback marks the reward as
            // collected, and the second must already see that when it is delivered.
            outcomes.append(reward.DeveloperData() + reward.ErrorDesc());
            reward.setIsCollected(true);
        });
    client.advance(1s);
    EXPECT_THAT(outcomes, ElementsAre("500 coins", "Reward Already Claimed"));
}

TEST(Redeem, AFailedAcknowledgementIsSentAgain) {
    Framework client;
    client.forEachFailure(redeemPath, [&] {
        // Take the failing answer before serveSealed replaces it under the same path.
        const auto failure = client.answers[redeemPath];
        client.serveSealed(redeemPath, R"({"status":"ok"})");
        client.requests.clear();
        // The callback runs after the grant and before the acknowledgement. Swapping the answer
        // here makes the acknowledgement fail and leaves the redemption itself intact.
        ReedemReward::Reedem("X", [&](const ReedemRewardData&) { client.answers[redeemPath] = failure; });
        client.advance(100s);
        // One redemption and one acknowledgement: the failed one is not repeated within these 100
        // seconds, but the next round's redemption sends it again.
        EXPECT_EQ(client.requests[redeemPath].size(), 2);
    });
    EXPECT_FALSE(ReedemRewardData("X").DidSendAckToServer());
}

TEST(Redeem, ATypedIdCannotOverwriteAnotherKey) {
    Framework client;
    redeem(client, "A");
    // This value occupies a key that a record for "B" would use, so that id has to be refused just
    // like those that resemble the keys of "A".
    VXPlayerPref::SetString("vx_B_ErrorCode", "something else");
    // The whole dictionary is compared, so a refused id must not leave even part of a record
    // behind.
    const StoredDictionary before = VXPlayerPref::Load().GetDictionary();
    for (const char* id : {"plugin_build_version", "A_ErrorCode", "A_RedeemReward_DeveloperData", "B"})
        EXPECT_EQ(redeem(client, id).ErrorCode(), Error::E001) << id;
    EXPECT_TRUE(VXPlayerPref::Load().GetDictionary() == before);
}

const QString inboxPath = "/liveops/inbox";

bool startInbox(Framework& client, qint64 time = 1000) {
    return client.answerOf<bool>(
        [=](auto done) { PluginsManager::InitializeVXInboxSystem(done, true, "English", time); });
}

RewardList inboxRewards(qint64 time = 1000) {
    RewardList rewards;
    // The list may be null, which counts as no rewards. The result is returned right after the
    // call, so this helper relies on the callback having run by then.
    Inbox::GetRewardList([&](const RewardList* list) { rewards = list ? *list : RewardList(); }, true, time);
    return rewards;
}

QString inboxNames(qint64 time = 1000) {
    QStringList names;
    for (const auto& reward : inboxRewards(time))
        names.append(reward->rewardName);
    return names.join(' ');
}

void pushLocalReward(const QString& name) {
    const auto reward = std::make_shared<Reward>();
    reward->rewardName = name;
    Inbox::PushLocalRewardData(reward, 0);
}

TEST(Inbox, ListsWhatIsActiveInTheServersOrderAndKeepsItThroughFailures) {
    Framework client;
    client.serve("/gift.png", pngOf(5));
    // At time 1000 three rewards are active. Priority 1 comes before 2, and equal priorities keep
    // the order of the answer. A create_ts of 999 has passed and 1000 has not; an expire_ts of
    // 1000 is already over. The fractional create_ts rules out the last reward, and "[br]" becomes
    // a line break.
    client.serveSealed(inboxPath,
                       R"({"status":"ok", "serverTime":"1000", "rewardVersion":"2", "sortBy":"priority",
        "rewardResponseList":[{"rwd_id":1, "rwd_name":"late[br]", "priority":2, "expire_ts":2000},
            {"rwd_id":2, "rwd_name":"first", "priority":1, "create_ts":999, "rwd_img_url":"http://ludo.test/gift.png"},
            {"rwd_id":3, "rwd_name":"second", "priority":1}, {"rwd_id":4, "rwd_name":"early", "create_ts":1000},
            {"rwd_id":5, "rwd_name":"expired", "expire_ts":1000}, {"rwd_id":6, "rwd_name":"odd", "create_ts":1.5}]})");
    EXPECT_TRUE(startInbox(client));
    EXPECT_EQ(inboxNames(), "first second late\n");
    EXPECT_EQ(inboxRewards().at(0)->textures[Reward::RewardImage].width(), 5);
    inboxRewards().at(1)->SetIsRewardVisited(true);
    EXPECT_EQ(Inbox::GetNewRewardCount(), 2);

    // A new version without a list is a failed start. The request names version 2, the one stored
    // from the first answer.
    client.serveSealed(inboxPath, R"({"status":"ok", "serverTime":1, "rewardVersion":"3"})");
    EXPECT_FALSE(startInbox(client));
    EXPECT_EQ(client.requests[inboxPath].last().body,
              writeJson({{"unique_id", DeviceInfoManager::GetDeviceUniqueIdentifier()},
                         {"game_id", "ludo-android"},
                         {"version", client.world().options().appVersion},
                         {"rewardVersion", "2"},
                         {"lan", "English"}}));
    // The same version means that nothing has changed, so a missing list is fine here and the
    // stored rewards stay.
    client.serveSealed(inboxPath, R"({"status":"ok", "serverTime":1, "rewardVersion":"2"})");
    EXPECT_TRUE(startInbox(client));
    EXPECT_EQ(inboxNames(), "first second late\n");

    Inbox::CollectAllRewards();
    EXPECT_EQ(inboxNames(), "");
    EXPECT_FALSE(QFile::exists(client.path("2")));
    // The ids stand in the order of the list, not by number.
    EXPECT_EQ(VXPlayerPref::GetString("CollectedRewardListId"), "2, 3, 1");
    startInbox(client);
    // The next start shortens this record to id 1, the one of the three with an expire_ts. The
    // other two still do not come back.
    EXPECT_EQ(VXPlayerPref::GetString("CollectedRewardListId"), "1");
    EXPECT_EQ(inboxNames(), "");
}

TEST(Inbox, AFailedFetchOrWriteLeavesWhatIsStored) {
    Framework client;
    const QString answerFile = client.path("InboxSystem/InboxSystem_Server.txt");
    const QString snapshotFile = client.path("InboxSystem/InboxSystem_Reward.txt");
    client.serveSealed(inboxPath, R"({"status":"ok", "serverTime":1000, "rewardVersion":"2", "sortBy":"",
        "rewardResponseList":[{"rwd_id":1}, {"rwd_id":2}]})");
    // A folder in the file's place makes the writing of the answer fail. The start succeeds, but
    // the version must not be stored, or the next request would claim an answer that is not on
    // disk.
    QDir().mkpath(answerFile);
    EXPECT_TRUE(startInbox(client));
    EXPECT_FALSE(VXPlayerPref::HasKey("rewardVersion"));

    pushLocalReward("local");
    inboxRewards().at(0)->SetIsRewardCollected(true);
    const auto snapshot = readFile(snapshotFile);
    // The reward collected above must stay collected, and the snapshot must keep its exact bytes,
    // however the fetch fails.
    client.forEachFailure(inboxPath, [&] {
        EXPECT_FALSE(startInbox(client));
        EXPECT_EQ(readFile(snapshotFile), snapshot);
        EXPECT_EQ(VXPlayerPref::GetString("CollectedRewardListId"), "1");
    });
}

TEST(Inbox, LocalRewardsLastUntilTheyAreCollected) {
    Framework client;
    client.serveSealed(inboxPath, R"({"status":"error"})");
    // A reward pushed before the inbox has started is not kept, so the list below begins with
    // "collected".
    pushLocalReward("tooEarly");
    startInbox(client);
    for (const char* name : {"collected", "uncollected", "marked", "interrupted"})
        pushLocalReward(name);
    // The server still answers with an error, yet the start succeeds because there are local
    // rewards.
    EXPECT_TRUE(startInbox(client));
    const RewardList rewards = inboxRewards();
    rewards.at(0)->SetIsRewardCollected(true);
    rewards.at(1)->SetIsRewardCollected(false);
    rewards.at(2)->SetRewardExpired(true);
    // The marks are written straight into the preferences, past the setters that the other rewards
    // go through. The list has to heed them all the same.
    for (const char* suffix : {"_isVisited", "_isCollected"})
        VXPlayerPref::SetString(QString::number(rewards.at(3)->rewardId) + suffix, "yes");
    EXPECT_EQ(inboxNames(), "uncollected");
    Inbox::RefreshLocalInboxItems(nullptr, false, 1000);
    EXPECT_EQ(inboxNames(), "uncollected");

    client.restart();
    const QString file = client.path("InboxSystem/LocalDeveloperRelatedData.vx");
    // The file is encrypted JSON. After the restart it holds one reward, so the finished ones have
    // been removed from it.
    EXPECT_EQ(parseJson(CryptoUtil::DecryptData(Util::ReadFile(file)))->size(), 1U);
    writeFileAtomically(file, "damaged");
    client.restart();
    // A file that cannot be read is left alone by the start rather than replaced with an empty
    // list.
    EXPECT_EQ(readFile(file), "damaged");
}

TEST(Leaderboard, AScoreIsSealedAndNeedsARealOk) {
    Framework client;
    const QString path = "/liveops/submitScoreVX";
    const auto post = [&] {
        return client.answerOf<bool>([](auto done) { LeaderboardManager::PostScore("7", 40, "Asha", done); });
    };
    for (const auto& [answer, isAccepted] : {std::pair(R"({"status":"ok"})", true),
                                             {"status: looks fine", true},
                                             {R"({"status":"OK"})", false},
                                             {R"({"status":"bad token"})", false},
                                             {R"({"error":{"status":"bad token"}})", false}}) {
        client.serve(path, answer);
        EXPECT_EQ(post(), isAccepted) << answer;
    }
    // Only the request is encrypted; the answers above are plain text. The score of 40 travels as
    // a string, and the details that were not given go out as empty texts.
    EXPECT_EQ(CryptoUtil::DecryptData(client.requests[path].last().body),
              R"({"id":"7","gameId":"ludo-android","point":"40","facebookId":"","countryCode":"","count":0,)"
              R"("lbCategory":0,"userDetail":{"name":"Asha","pic":"","lan":"en"}})");
    client.forEachFailure(path, [&] { EXPECT_FALSE(post()); });
}

TEST(Leaderboard, BoardsAreSortedHoldThePlayerAndStayCached) {
    Framework client;
    const QString path = "/liveops/getLeaderboard";
    const auto fetchBoards = [&] {
        const LeaderboardRequestData request{.id = "me", .lbCategory = LeaderBoardCategory::FRIENDS};
        return client.answerOf<Boards>(
            [&](auto done) { LeaderboardManager::GetLeaderboardFromServer("Asha", "5", request, done); });
    };
    const auto scoresOf = [](const Board& board) {
        QString scores;
        for (const auto& row : board)
            scores += row.score + ' ';
        return scores;
    };
    client.serve("/identity/b/picture", pngOf(6));
    // The daily board has a rank that is not a number, so that board is left out while the others
    // stay. The lifetime rows come unsorted and without the player.
    client.serve(path, R"({"friends":{"daily":[{"rank":"first"}], "weekly":[{"id":"me","rank":1,"point":9}],
        "lifetime":[{"id":"a","point":10}, {"id":"b","point":30}, {"id":"../c?","point":20}]}})");
    const Boards boards = fetchBoards();
    EXPECT_TRUE(client.requests[path].last().body.contains(R"("lbType":[2])"));
    EXPECT_FALSE(boards.contains(LeaderBoardType::DAILY));
    EXPECT_EQ(boards.at(LeaderBoardType::WEEKLY).at(0).GetRank(), 1);
    const Board& lifetime = boards.at(LeaderBoardType::LIFETIME);
    EXPECT_EQ(lifetime.at(0).GetProfileImage().width(), 6);
    // An id becomes part of the picture's address. Its slash and question mark are escaped, so it
    // remains a single path segment.
    EXPECT_TRUE(lifetime.at(1).profileImageUrl.contains("/..%2Fc%3F/"));

    client.forEachFailure(path, [&] { EXPECT_TRUE(fetchBoards().empty()); });
    const auto cached = [] {
        return LeaderboardManager::GetLeaderboardFromCache(LeaderBoardCategory::FRIENDS,
                                                           LeaderBoardType::LIFETIME);
    };
    // Three rows arrived and three remain: sorted they are 30, 20 and 10, and the player with 5
    // takes the last place from the 10. The failed fetches before this did not touch the cache.
    EXPECT_EQ(scoresOf(*cached()), "30 20 5 ");
    // The cached board itself is passed, not a copy, so the next read sees the change. The
    // player's row is updated from 5 to 8 rather than added a second time.
    LeaderboardManager::AddCurrentPlayerDetails("me", "Asha", 8, "", *cached());
    EXPECT_EQ(scoresOf(*cached()), "30 20 8 ");
}

} // namespace
