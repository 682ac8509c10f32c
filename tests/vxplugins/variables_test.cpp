/*
 * Runs the client against a scripted server and checks which variables, files and news items it
 * keeps after good, bad and absent answers. A test scripts an answer, starts a run and then reads
 * back through PluginsManager, the stored prefs, the disk or the request log. What one run stores
 * is there for the next run on the same Framework, so the order of runs inside a test is part of
 * what it checks.
 */
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/framework.hpp"
#include "vxplugins/liveops/variables/game_balancing_plugin.hpp"

namespace {

using GameBalancing::GameBalancingPlugin;

const QString variablesPath = "/liveops/variables";

/// Starts a new run and its variables, and lets the downloads end.
void bootVariables(Framework& client, const QString& language = "English") {
    client.restart();
    bool isReady = false;
    GameBalancingPlugin::Initialize(
        language, false, [&] { isReady = true; }, false);
    EXPECT_TRUE(client.advanceUntil([&] { return isReady; }, 10500ms));
    // Readiness says nothing about file downloads, so tests that count requests or read files
    // depend on this extra time.
    client.advance(2s);
}

QString wowFactor() {
    return PluginsManager::GetVariableValue("WoW_Factor");
}

Json listed(const QString& name, const QString& md5, Json more = Json::object()) {
    // The three standard keys overwrite equal ones in more, while extra flags such as
    // isRequiredOnLaunch pass through untouched.
    more.update({{"name", name}, {"md5", md5}, {"cdnUrl", Framework::url("/cdn/" + name)}});
    return more;
}

void serveFiles(Framework& client, const Json& files) {
    // The answer has files but no gameVariables, so these tests also need a file list to be
    // handled on its own.
    client.serveSealed(variablesPath, writeJson({{"status", "ok"}, {"files", files}}));
}

TEST(Variables, ComeFromTheServerThenFromTheLastGoodCopyThenFromTheShippedOne) {
    Framework client;
    // Before the first Initialize even a shipped variable reads as null, not as its shipped value
    // of 20.
    EXPECT_TRUE(wowFactor().isNull());
    client.serveSealed(variablesPath, R"({"status":"OK", "gameVariableVersion":2.5, "cohortId":7,
        "gameVariables":{"WoW_Factor":55, "flag":true}})");
    bootVariables(client);
    EXPECT_EQ(wowFactor(), "55");
    // Values come back as text: the number 55 reads "55" and the JSON true reads "True", with a
    // capital.
    EXPECT_EQ(PluginsManager::GetVariableValue("flag"), "True");
    EXPECT_TRUE(PluginsManager::GetVariableValue("Legal_Age").isNull());

    bootVariables(client, "a&b");
    // The second run sends back the version and cohort stored from the first answer, with the
    // fraction of 2.5 intact. The ampersand in the language has to be escaped, or it would start a
    // new query parameter.
    const QString query = client.requests[variablesPath].last().url;
    EXPECT_TRUE(query.contains("&gameVariableVersion=2.5&cohortId=7&") &&
                query.endsWith("=false&language=a%26b"));

    const auto expectLastGoodCopy = [&] {
        bootVariables(client);
        EXPECT_EQ(wowFactor(), "55");
    };
    // Each answer is bad in one way: an error status, no object at all, variables that are no
    // object, a cohort that is no number, an empty set. Where WoW_Factor is 1, accepting the
    // answer would show as "1" instead of "55".
    for (const char* lie :
         {R"({"status":"error", "gameVariables":{"WoW_Factor":1}})", "[1]", R"({"gameVariables":7})",
          R"({"cohortId":"many", "gameVariables":{"WoW_Factor":1}})",
          R"({"gameVariableVersion":3, "gameVariables":{}})"}) {
        SCOPED_TRACE(lie);
        client.serveSealed(variablesPath, lie);
        expectLastGoodCopy();
    }
    client.forEachFailure(variablesPath, expectLastGoodCopy);

    // With the stored copy unreadable, the shipped value 20 is the last one left to fall back on.
    writeFileAtomically(client.path("GameVariable_JSON.bin"), "damaged");
    bootVariables(client);
    EXPECT_EQ(wowFactor(), "20");
}

TEST(Variables, AnAnswerWithoutAnyLeavesTheGoodCopyAndItsFiles) {
    Framework client;
    client.serveSealed(variablesPath, R"({"status":"ok"})");
    bootVariables(client);
    EXPECT_EQ(wowFactor(), "20");
    EXPECT_FALSE(QFile::exists(client.path("GameVariable_JSON.bin")));

    client.serve("/liveops/files/a.txt", "downloaded");
    // The relative cdnUrl resolves against the address of the variables, so it leads to
    // /liveops/files/a.txt, served above.
    client.serveSealed(variablesPath, R"({"gameVariableVersion":2, "gameVariables":{"WoW_Factor":55},
        "files":[{"name":"a.txt", "md5":"1", "cdnUrl":"files/a.txt"}]})");
    bootVariables(client);
    // An answer that names no files must not be read as an empty list, which would drop a.txt.
    client.serveSealed(variablesPath, R"({"status":"ok"})");
    bootVariables(client);
    // Nothing is served any more, so the last run can only find a.txt and version 2 in what was
    // stored.
    client.answers.clear();
    bootVariables(client);
    EXPECT_EQ(PluginsManager::GetFileData_Bytes("a.txt"), "downloaded");
    EXPECT_EQ(VXPlayerPref::GetFloat("local_game_variable_version"), 2);
}

TEST(Variables, TheVersionIsStoredOnlyWithItsCopy) {
    Framework client;
    client.serveSealed(variablesPath, R"({"gameVariableVersion":2, "gameVariables":{"WoW_Factor":55}})");
    // A folder under the copy's name makes writing the copy fail. The values still serve this run,
    // but storing version 2 would claim a copy that is not on the disk.
    QDir().mkpath(client.path("GameVariable_JSON.bin"));
    bootVariables(client);
    EXPECT_EQ(wowFactor(), "55");
    EXPECT_EQ(VXPlayerPref::GetFloat("local_game_variable_version"), 0);
}

TEST(CdnFiles, AreUnwrappedAndFetchedAgainOnlyWhenTheirTagChanges) {
    Framework client;
    const QString shipped = "MoreGames/MoreGameConfig.txt";
    const QString shippedText = PluginsManager::GetFileData(shipped);
    // Makes sure the shipped text is a real one, so that the comparison at the end means
    // something.
    EXPECT_TRUE(shippedText.contains("m_ThumbnailLogic"));
    const auto list = [&](const QString& tag) {
        serveFiles(client,
                   Json::array({listed(shipped, tag),
                                listed("packed.txt", "1", {{"isEncrypted", " Yes"}, {"isCompressed", "yes"}}),
                                listed("garbled.txt", "1", {{"isCompressed", "yes"}})}));
        bootVariables(client);
    };
    client.serve("/cdn/" + shipped, "downloaded");
    // The body is compressed, encrypted and then put in Base64, so the client has to undo the
    // steps in the reverse order.
    client.serve("/cdn/packed.txt", CryptoUtil::EncryptBytes(Util::CompressToBytes("unpacked")).toBase64());
    client.serve("/cdn/garbled.txt", "AAAA");
    list("1");
    list("1");
    // GetFileData returns the text with a line break at its end, while GetFileData_Bytes returns
    // the exact bytes.
    EXPECT_EQ(PluginsManager::GetFileData(shipped), "downloaded\n");
    EXPECT_EQ(PluginsManager::GetFileData_Bytes("packed.txt"), "unpacked");
    EXPECT_TRUE(PluginsManager::GetFileData("garbled.txt").isNull());
    EXPECT_EQ(client.requests["/cdn/packed.txt"].size(), 1);
    // Two runs with the same tag fetch packed.txt once but garbled.txt twice, because a file that
    // could not be unwrapped does not count as fetched.
    EXPECT_EQ(client.requests["/cdn/garbled.txt"].size(), 2);

    // A new tag whose download fails brings back the shipped text, and the stored tag becomes "0",
    // which matches neither tag of the list.
    client.answers.remove("/cdn/" + shipped);
    list("2");
    EXPECT_EQ(PluginsManager::GetFileData(shipped), shippedText);
    EXPECT_EQ(VXPlayerPref::GetString(shipped + "_local_md5"), "0");
}

TEST(CdnFiles, OptionalOnesWaitForTheRequired) {
    Framework client;
    const auto list = [&](const QString& tag) {
        serveFiles(client, Json::array({listed("optional.txt", "1"),
                                        listed("required.txt", tag, {{"isRequiredOnLaunch", 1}})}));
    };
    const auto hasChanged = [&] {
        return client.answerOf<bool>(GameBalancingPlugin::IsAnyRequiredFileChangeOnServer);
    };
    // required.txt is listed but not served yet, so its download fails and optional.txt must not
    // even be requested.
    list("1");
    client.serve("/cdn/optional.txt", "optional");
    bootVariables(client);
    EXPECT_FALSE(GameBalancingPlugin::IsAllRequiredFilesDownload());
    EXPECT_THAT(client.requests["/cdn/optional.txt"], IsEmpty());

    client.serve("/cdn/required.txt", "required");
    client.restart();
    QStringList heard;
    // The callbacks must be set after the restart and before Initialize, which is why this run
    // does not use bootVariables.
    GameBalancingPlugin::state().OnFileDownloadComplete = [&](const QString& name) { heard.append(name); };
    GameBalancingPlugin::state().OnAllRequiredFilesDownloadComplete = [&] { heard.append("all"); };
    GameBalancingPlugin::Initialize("English", false, nullptr, false);
    client.advance(5s);
    EXPECT_THAT(heard, ElementsAre("required.txt", "all", "optional.txt"));
    EXPECT_FALSE(hasChanged());
    // Only the server's list changes here: the new tag "2" of required.txt differs from the "1"
    // stored by the last download.
    list("2");
    EXPECT_TRUE(hasChanged());
}

TEST(CdnFiles, CannotReachOutOfTheirFolderOrSwellTheStore) {
    Framework client;
    const QString victim = client.path("victim.txt");
    writeFileAtomically(victim, "private");
    // A file address as the source would copy the victim's text into the store, to be read as
    // stolen.txt.
    Json files = Json::array({{{"name", "stolen.txt"}, {"md5", "1"}, {"cdnUrl", "file://" + victim}}});
    // The names climb out directly, climb out after entering a folder, are absolute, are empty, or
    // are 256 characters long.
    for (const QString& name :
         {QString("../victim.txt"), QString("a/../../victim.txt"), victim, QString(""), QString(256, 'n')})
        files.push_back({{"name", name}, {"md5", "1"}, {"cdnUrl", client.url("/evil")}});
    files.push_back({{"name", "tag.txt"}, {"md5", std::string(65, '1')}, {"cdnUrl", client.url("/evil")}});
    client.serve("/evil", "overwritten");
    serveFiles(client, files);
    bootVariables(client);
    // The entries are refused from the list alone, before a request goes out.
    EXPECT_THAT(client.requests["/evil"], IsEmpty());
    EXPECT_EQ(readFile(victim), "private");
    EXPECT_TRUE(PluginsManager::GetFileData("stolen.txt").isNull());
}

TEST(NewsInTheAnswer, IsSortedConfinedAndResetByANewVersion) {
    using Items = std::optional<AnswerNewsFeeds>;
    Framework client;
    const auto fetchItems = [&](int version, int secondPosition) {
        const Json first{{"feedId", "1"},
                         {"position", 5},
                         {"feedVersion", version},
                         {"feedName", "sale"},
                         {"isNew", "yes"},
                         {"language", "../.."},
                         {"urlBanner", client.url("/banner.png")}};
        // Feed 1 is at position 5, so with the second feed at 0 the sorted list is feed 2, feed 1,
        // and at(1) is feed 1.
        client.serveSealed(
            variablesPath,
            writeJson({{"newsFeeds", {first, {{"feedId", 2}, {"position", secondPosition}}}}}));
        bootVariables(client);
        return client
            .answerOf<Items>([](auto done) {
                PluginsManager::GetNewsFeedList([=](const Items& items, bool) { done(items); }, true);
            })
            .value();
    };
    client.serve("/banner.png", pngOf(3));
    const auto item = fetchItems(1, 0).at(1);
    EXPECT_EQ(item->textures[NewsFeed::Banner].width(), 3);
    // The language "../.." must not become part of the path; the picture lands under "en" instead.
    EXPECT_TRUE(QFile::exists(client.path("News_Feeds_Images/1/en/banner.png")));
    item->SetCanShowFlag(false);
    item->SetIsNewFlag(false);

    client.serve("/banner.png", pngOf(4));
    // The version is still 1, so the flags switched off in the earlier run stay off; version 2
    // below switches them on again and brings the wider picture.
    const auto seen = fetchItems(1, 0).at(1);
    seen->ReadIsNewFlag();
    EXPECT_FALSE(seen->canShow || seen->isNewsFeedNew);
    const auto renewed = fetchItems(2, 0).at(1);
    renewed->ReadIsNewFlag();
    EXPECT_TRUE(renewed->canShow && renewed->isNewsFeedNew);
    EXPECT_EQ(renewed->GetImage(NewsFeed::Banner).width(), 4);
    // With both feeds at position 5, the list comes back empty instead of losing just one of them.
    EXPECT_THAT(fetchItems(2, 5), IsEmpty());
}

} // namespace
