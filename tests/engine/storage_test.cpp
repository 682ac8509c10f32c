#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/parse.hpp"
#include "engine/preferences.hpp"
#include "support/test_client.hpp"

TEST(Preferences, AreOnDiskShortlyAfterAChangeAndKeepTheirTypes) {
    TestClient client;
    prefs().setInt("coins", -7);
    prefs().setFloat("whole", 2);
    prefs().setString("name", "नाम 12");
    client.advance(100ms);
    client.killAndRestart();

    EXPECT_EQ(prefs().getInt("coins"), -7);
    EXPECT_EQ(prefs().getFloat("whole"), 2);
    EXPECT_EQ(prefs().getString("name"), "नाम 12");
    EXPECT_EQ(prefs().getInt("whole", 9), 9);
    EXPECT_EQ(prefs().getString("coins", "none"), "none");
}

TEST(Preferences, AnUnreadableFileIsSetAsideAndTheDeviceIdStays) {
    TestClient client;
    const QString deviceId = client.world().deviceId();
    const QString file = client.dataFolder() + "/preferences.json";
    for (const char* content : {"{\"coins\": 1", "{\"coins\": 1, \"list\": []}"}) {
        writeFileAtomically(file, content);
        client.killAndRestart();
        EXPECT_FALSE(prefs().has("coins"));
    }
    EXPECT_EQ(readFile(file + ".unreadable"), "{\"coins\": 1");
    EXPECT_TRUE(QFile::exists(file + ".unreadable2"));
    EXPECT_EQ(client.world().deviceId(), deviceId);
    EXPECT_FALSE(QFile::permissions(client.dataFolder() + "/device_id") &
                 (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Parsing, IntegersAreParsedWhole) {
    EXPECT_EQ(parseInt(" -12 "), -12);
    for (const char* text : {"", "1021_3#", "1.0", "1,000", "0x10", "2147483648"})
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
}

TEST(Parsing, JsonKeepsItsOrderAndRefusesAbsurdDepth) {
    const auto json = parseJson(QString(R"({"z": "é[", "a": [7]})"));
    ASSERT_TRUE(json);
    EXPECT_EQ(writeAsciiJson(*json), R"({"z":"\u00e9[","a":[7]})");
    EXPECT_EQ(asInt(element(member(*json, "a"), 0)), 7);
    EXPECT_TRUE(member(element(member(*json, "z"), 3), "x").is_null());
    EXPECT_FALSE(parseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')));

    QByteArray wide = "{", tall = "[";
    for (int key = 0; key < 7'000; ++key) {
        wide += '"' + QByteArray::number(key) + "\":0,";
        tall += R"({"a":":","b":0},)";
    }
    EXPECT_FALSE(parseJson(QByteArray(wide + R"("last":0})")));
    EXPECT_TRUE(parseJson(QByteArray(tall + "0]")));
}

TEST(Assets, AShippedFileThatIsMissingOrIsNotJsonThrows) {
    EXPECT_EQ(shippedJson("data/app.json").at("storePage"), "https://brightreel.example/ludo");
    for (const char* absent : {"data/none.json", "../CMakeLists.txt", ""})
        EXPECT_THROW(shippedAsset(absent), std::logic_error) << absent;
    EXPECT_THROW(shippedJson("data/countries.txt"), std::logic_error);
}

TEST(Preferences, EachSaveWritesTheValuesAsTheyAreNow) {
    const QTemporaryDir home;
    const QString file = home.path() + "/preferences.json";
    Preferences preferences(file, [] {});
    preferences.setInt("b", 1);
    preferences.setString("a", "say \"नमस्ते\"");
    preferences.setFloat("c", 0.5);
    ASSERT_TRUE(preferences.save());
    EXPECT_EQ(readFile(file), R"({"a":"say \"नमस्ते\"","b":1,"c":0.5})");

    preferences.setInt("b", 2);
    preferences.remove("c");
    preferences.setFloat("d", 1e-7);
    ASSERT_TRUE(preferences.save());
    EXPECT_EQ(readFile(file), R"({"a":"say \"नमस्ते\"","b":2,"d":1e-07})");

    preferences.clear();
    preferences.setString("b", "two");
    ASSERT_TRUE(preferences.save());
    EXPECT_EQ(readFile(file), R"({"b":"two"})");
    EXPECT_EQ(Preferences(file, [] {}).getString("b"), "two");
}

TEST(Preferences, AFailedSaveIsReportedAndTriedAgain) {
    TestClient client;
    const QString file = client.dataFolder() + "/preferences.json";
    QDir().mkdir(file);
    prefs().setInt("coins", 5);
    client.advance(1s);
    EXPECT_EQ(client.takeErrors().size(), 1);
    QDir().rmdir(file);
    client.advance(10s);
    client.killAndRestart();
    EXPECT_EQ(prefs().getInt("coins"), 5);
}

TEST(Files, AnAtomicWriteMakesItsFolderAndLeavesNothingBehindWhenItFails) {
    const QTemporaryDir home;
    const QString file = home.path() + "/a/b/record.json";
    ASSERT_TRUE(writeFileAtomically(file, "{}", FileAccess::OwnerOnly));
    ASSERT_TRUE(writeFileAtomically(file, "[1]", FileAccess::OwnerOnly));
    EXPECT_EQ(readFile(file), "[1]");
    EXPECT_EQ(QFile::permissions(file) &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFile::Permissions());

    const QString taken = home.path() + "/a/b/folder";
    QDir().mkdir(taken);
    EXPECT_FALSE(writeFileAtomically(taken, "{}"));
    EXPECT_EQ(QDir(home.path() + "/a/b").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"folder", "record.json"}));
}
