/*
 * Checks what is kept on disk and how numbers and JSON are read. Most preference tests make
 * changes, let time pass and restart the client, so that only what reached the file can come back.
 * The JSON tests hold the project's own reader and writer against the library's: both must accept
 * the same texts, build the same tree and write the same bytes, save for the limits on depth and
 * width, which are tested on their own. The remaining tests cover shipped assets and atomic file
 * writes.
 */
#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/parse.hpp"
#include "engine/preferences.hpp"
#include "support/same_tree.hpp"
#include "support/test_client.hpp"

#include <climits>
#include <random>

TEST(Preferences, AreOnDiskShortlyAfterAChangeAndKeepTheirTypes) {
    TestClient client;
    prefs().setInt("coins", -7);
    prefs().setFloat("whole", 2);
    prefs().setString("name", "नाम 12");
    // Nothing here asks for a save: the changes have to reach the disk by themselves within 100 ms
    // to survive the restart.
    client.advance(100ms);
    client.killAndRestart();

    EXPECT_EQ(prefs().getInt("coins"), -7);
    EXPECT_EQ(prefs().getFloat("whole"), 2);
    EXPECT_EQ(prefs().getString("name"), "नाम 12");
    // A value read as another type gives the caller's default: 2 stored as a float is no int,
    // though it is whole.
    EXPECT_EQ(prefs().getInt("whole", 9), 9);
    EXPECT_EQ(prefs().getString("coins", "none"), "none");
}

TEST(Preferences, AnUnreadableFileIsSetAsideAndTheDeviceIdStays) {
    TestClient client;
    const QString deviceId = client.world().deviceId();
    const QString file = client.dataFolder() + "/preferences.json";
    // The first text is cut short; the second is sound JSON, but a list is no preference value.
    // Either way the whole file is refused, its readable `coins` included.
    for (const char* content : {"{\"coins\": 1", "{\"coins\": 1, \"list\": []}"}) {
        writeFileAtomically(file, content);
        client.killAndRestart();
        EXPECT_FALSE(prefs().has("coins"));
    }
    // The second bad file takes a new name, so the first one set aside is not overwritten.
    EXPECT_EQ(readFile(file + ".unreadable"), "{\"coins\": 1");
    EXPECT_TRUE(QFile::exists(file + ".unreadable2"));
    EXPECT_EQ(client.world().deviceId(), deviceId);
    EXPECT_FALSE(QFile::permissions(client.dataFolder() + "/device_id") &
                 (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Parsing, IntegersAreParsedWhole) {
    EXPECT_EQ(parseInt(" -12 "), -12);
    // Outer spaces are trimmed, but nothing else may stand beside the digits and their sign. The
    // last text is one above the largest int and has to be refused, not wrapped.
    for (const char* text : {"", "-", "--1", "1-", "1021_3#", "1.0", "1,000", "0x10", "2147483648"})
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
    // Short runs of digits take a way of their own, which must read as the longer ones do.
    for (const auto& [text, number] :
         std::initializer_list<std::pair<const char*, int>>{{"0", 0},
                                                            {"-0", 0},
                                                            {"007", 7},
                                                            {"-57", -57},
                                                            {"+5", 5},
                                                            {"999999999", 999999999},
                                                            {"-1000000000", -1000000000},
                                                            {"2147483647", 2147483647}})
        EXPECT_EQ(parseInt(text), number) << text;
}

TEST(Parsing, AJsonNumberIsAnIntegerOnlyWithinRange) {
    const auto numbers = parseJson(QString("[7, -7, 2147483647, -2147483648, 2147483648, -2147483649, "
                                           "9223372036854775807, -9223372036854775808, 9223372036854775808, "
                                           "18446744073709551615, 7.0, 1e2, true]"));
    ASSERT_TRUE(numbers);
    // The numbers above are ordered to suit these lists: the first four fit an int, the first
    // eight a qint64, the rest neither. Past the end of a list nothing is expected, so 7.0 and 1e2
    // are no integers though their values are whole, nor is true a 1.
    const std::vector<std::optional<int>> ints{7, -7, INT_MAX, INT_MIN};
    const std::vector<std::optional<qint64>> longs{
        7, -7, INT_MAX, INT_MIN, 2147483648LL, -2147483649LL, LLONG_MAX, LLONG_MIN};
    for (std::size_t index = 0; index < numbers->size(); ++index) {
        const Json& number = element(*numbers, index);
        EXPECT_EQ(asInt(number), index < ints.size() ? ints[index] : std::nullopt) << number;
        EXPECT_EQ(asInt64(number), index < longs.size() ? longs[index] : std::nullopt) << number;
        // Whatever the type, a value and its text read alike.
        EXPECT_EQ(asInt(number), asInt(Json(asText(number).value().toStdString()))) << number;
        EXPECT_EQ(asInt64(number), asInt64(Json(asText(number).value().toStdString()))) << number;
    }
    EXPECT_EQ(asInt(Json(std::int64_t{7})), 7);
    EXPECT_EQ(asInt(Json(std::uint64_t{7})), 7);
    // Strings of digits are read without QString, as the text would be parsed.
    for (const char* text : {"0",
                             "-0",
                             "007",
                             "-007",
                             "2147483647",
                             "2147483648",
                             "-2147483648",
                             "-2147483649",
                             "123456789012345678",
                             "-123456789012345678",
                             "1234567890123456789",
                             "-9223372036854775808",
                             " 5",
                             "5 ",
                             "+5",
                             "-",
                             "",
                             "5a",
                             "--5",
                             "\u0663"}) {
        // The text parser is the reference here. Any 18 digits fit a qint64 while 19 may not, so
        // the list has both, along with a digit that is not ASCII.
        EXPECT_EQ(asInt(Json(text)), parseInt(QString::fromUtf8(text))) << text;
        EXPECT_EQ(asInt64(Json(text)), parseInt64(QString::fromUtf8(text))) << text;
    }
}

TEST(Parsing, JsonReadsAsTheLibraryReadsIt) {
    for (const char* text :
         {R"({"a":1,"b":{"c":[1,-1,1.5,"x",null,true,false,{}],"d":[]},"e":"\u00e9\ud83d\ude00"})",
          R"({"b":1,"a":2,"b":{"x":3},"c":4,"a":[5]})",
          R"([{"k":1,"k":2},{"k":[{"k":{"k":0}}]}])",
          R"( [ 18446744073709551615 , 18446744073709551616 , -9223372036854775809 , -0 , 0.0 , 1E+2 ] )",
          R"("just a string")",
          "7",
          "null",
          "[]",
          "{}",
          "",
          " ",
          "[1,]",
          R"({"a":1,})",
          R"({"a" 1})",
          "01",
          "[1] [2]",
          "\"\x01\"",
          "\"\xc3\"",
          "\"\xed\xa0\x80\"",
          R"("\ud800")",
          "1e999",
          "[nan]",
          "tru",
          "{\"a\":\"b\"}\n",
          "/* no */ 1",
          R"({ } )",
          "[ ]",
          R"(["\"\\\/\b\f\n\r\t", "\x7f"])",
          R"("\q")",
          "\xef\xbb\xbf[1]",
          "[123456789012345678,1234567890123456789,-123456789012345678,-1234567890123456789]",
          "[-0,-,-01,00,0-1,1x,2.,.5]",
          "[true,false,null,nul,truex]",
          "[1,2",
          R"({"a":)",
          R"({"a")",
          R"({"a":1)",
          R"({1:2})",
          "[\"\\u0000\"]"}) {
        const std::optional<Json> ours = parseJson(QByteArray(text));
        // With exceptions off, the library returns a discarded value for bad text, which makes the
        // two verdicts comparable.
        const Json theirs = Json::parse(text, nullptr, false);
        ASSERT_EQ(ours.has_value(), !theirs.is_discarded()) << text;
        if (ours) {
            EXPECT_TRUE(isSameTree(*ours, theirs)) << text;
            // Comparing the written text also pins the order of keys and what becomes of a
            // repeated one, as with the two "b" keys in the second text. The handler keeps `dump`
            // from throwing on bytes that are not UTF-8.
            EXPECT_EQ(writeJson(*ours).toStdString(),
                      theirs.dump(-1, ' ', false, Json::error_handler_t::replace))
                << text;
        }
    }
}

// Strings are scanned many bytes at a time: whatever ends a run of plain bytes must be met wherever it lies,
// in a key or a value, on reading and on writing.
TEST(Parsing, JsonStringsEndTheirPlainRunsWhereverTheBreakLies) {
    // Some of these are fine inside a string, such as the escape \n, the byte 7f or the two bytes
    // of é; others spoil the text, such as \q, a lone byte ff or a bare quote, which ends the
    // string early.
    for (const std::string_view breaking :
         {"\\\"", "\\n", "\\/", "\\q", "\x01", "\x7f", "\xc3\xa9", "\xff", "\"", "\\"}) {
        // Offsets 0 to 40 put the break before, on and after the multiples of 8, 16 and 32 in that
        // range, with at least 8 plain bytes following, so it meets every place in a block of such
        // a size.
        for (std::size_t at = 0; at <= 40; ++at) {
            std::string plain(48, 'x');
            plain.insert(at, breaking);
            for (const std::string& text : {"{\"" + plain + "\":[\"" + plain + "\"]}", "\"" + plain + "\""}) {
                bool isAsWritten = false;
                const std::optional<Json> ours = parseJson(QByteArray::fromStdString(text), isAsWritten);
                const Json theirs = Json::parse(text, nullptr, false);
                ASSERT_EQ(ours.has_value(), !theirs.is_discarded()) << text;
                if (!ours)
                    continue;
                EXPECT_TRUE(isSameTree(*ours, theirs)) << text;
                EXPECT_EQ(writeJson(*ours).toStdString(),
                          theirs.dump(-1, ' ', false, Json::error_handler_t::replace))
                    << text;
                if (isAsWritten) {
                    EXPECT_EQ(writeJson(*ours).toStdString(), text);
                }
            }
        }
    }
}

// A text known to be as written is not written again to be searched, so the flag must never be wrong.
TEST(Parsing, AJsonTextIsAsWrittenOnlyWhenWritingItsTreeGivesItBack) {
    for (const auto& [text, expected] : std::initializer_list<std::pair<const char*, bool>>{
             {R"({"a":[1,-2,"x\"\\\n\t",true,null,{},[]],"b":{"c":"\u007f"}})", false},
             {R"({"a":[1,-2,"x\"\\\n\t",true,null,{},[]],"b":{"c":"~"}})", true},
             {"7", true},
             {R"({"a":1,"a":2})", false},
             {R"({"a": 1})", false},
             {"[1] ", false},
             {R"(["\/"])", false},
             {"[-0]", false},
             {"[0,-1]", true},
             {"[1.5]", false},
         }) {
        bool isAsWritten = false;
        const std::optional<Json> json = parseJson(QByteArray(text), isAsWritten);
        ASSERT_TRUE(json) << text;
        EXPECT_EQ(isAsWritten, expected) << text;
        if (isAsWritten) {
            EXPECT_EQ(writeJson(*json), QByteArray(text)) << text;
        }
    }
}

TEST(Parsing, JsonIsWrittenAsTheLibraryWritesIt) {
    const Json tree{{"plain", "text / with spaces ~"},
                    {"escaped", "a\"b\\c\nd\te\x01\x1f\x7f"},
                    {"wide", "é नाम"},
                    {"broken", "\xff\xc3"},
                    {"numbers", {0, -1, 7, INT64_MIN, UINT64_MAX, 1.5, -0.0, 1e300}},
                    {"nested", {{"a", Json::array()}, {"b", Json::object()}, {"c", {true, false, nullptr}}}},
                    {"key \"quoted\"", 1},
                    {"", Json::array({Json::object(), Json::array()})}};
    // Each entry goes alone first, so a failure names its key; the whole tree follows.
    for (const auto& [key, value] : tree.items()) {
        const Json one{{key, value}};
        EXPECT_EQ(writeJson(one).toStdString(), one.dump(-1, ' ', false, Json::error_handler_t::replace))
            << key;
        EXPECT_EQ(writeJson(value).toStdString(), value.dump(-1, ' ', false, Json::error_handler_t::replace))
            << key;
    }
    EXPECT_EQ(writeJson(tree).toStdString(), tree.dump(-1, ' ', false, Json::error_handler_t::replace));
    EXPECT_EQ(writeAsciiJson(tree).toStdString(), tree.dump(-1, ' ', true, Json::error_handler_t::replace));
}

TEST(Parsing, JsonReadsAsTheLibraryReadsItWhateverIsBroken) {
    const QByteArray message =
        R"({"gameResultObject":[{"player":"first","playerId":"7","firstPawnPosition":0,"secondPawnPosition":57},)"
        R"({"player":"second","playerId":"-300"}],"dice":"5","from":7,"life":-2,"ok":true,"none":null,)"
        R"("list":[[],{},[1,{"a":"b\"c"}]],"matchDetails":"{\"gameData\":{\"7\":\"0;0;0;0;\"}}"})";
    // The second part needs its explicit length because it starts with a zero byte. Many of these
    // bytes mean something in JSON, so a change can hit the grammar and not just the content of a
    // string.
    const QByteArray bytes = R"( "\{}[]:,.-+0159eEtrufalsn/bu)" + QByteArray("\x00\x1f\x7f\xc3\xa9\xff", 6);
    std::mt19937 random(7);
    for (int trial = 0; trial < 10'000; ++trial) {
        QByteArray text = message;
        // All changes in a trial are of one kind: trial 0 removes bytes, trial 1 inserts them,
        // trial 2 overwrites them, and trial 3 removes again.
        for (int change = std::uniform_int_distribution(1, 3)(random); change > 0; --change) {
            const auto at = std::uniform_int_distribution<qsizetype>(0, text.size() - 1)(random);
            const char byte = bytes[std::uniform_int_distribution<qsizetype>(0, bytes.size() - 1)(random)];
            if (trial % 3 == 0)
                text.remove(at, 1);
            else if (trial % 3 == 1)
                text.insert(at, byte);
            else
                text[at] = byte;
        }
        const std::optional<Json> ours = parseJson(text);
        // Parsing by iterators matters here: an inserted zero byte would end a C string early.
        const Json theirs = Json::parse(text.begin(), text.end(), nullptr, false);
        ASSERT_EQ(ours.has_value(), !theirs.is_discarded()) << text.toStdString();
        if (ours) {
            ASSERT_TRUE(isSameTree(*ours, theirs)) << text.toStdString();
            // And it is written as the library writes it.
            ASSERT_EQ(writeJson(*ours).toStdString(),
                      theirs.dump(-1, ' ', false, Json::error_handler_t::replace))
                << text.toStdString();
        }
    }
}

TEST(Parsing, JsonKeepsItsOrderAndRefusesAbsurdDepth) {
    const auto json = parseJson(QString(R"({"z": "é[", "a": [7]})"));
    ASSERT_TRUE(json);
    EXPECT_EQ(writeAsciiJson(*json), R"({"z":"\u00e9[","a":[7]})");
    EXPECT_EQ(asInt(element(member(*json, "a"), 0)), 7);
    // `z` is a string, so its element 3 is null, and a member of that null is null again: lookups
    // may be chained without a check at each step.
    EXPECT_TRUE(member(element(member(*json, "z"), 3), "x").is_null());
    EXPECT_FALSE(parseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')));
    // Wraps `inside` in objects and arrays by turns, from the inside out: depth 2 around 0 gives
    // [{"a":0}]. The limit is 64 levels, both kinds counted together.
    const auto nested = [](int depth, const char* inside) {
        QByteArray text = inside;
        for (int level = 0; level < depth; ++level)
            text = (level % 2 ? "[" : R"({"a":)") + text + (level % 2 ? "]" : "}");
        return text;
    };
    for (const char* inside : {"0", R"("\u0030")"}) {
        EXPECT_TRUE(parseJson(nested(64, inside))) << inside;
        EXPECT_FALSE(parseJson(nested(65, inside))) << inside;
    }

    // `wide` ends with 7,001 keys in one object and is refused. `tall` holds 14,000 keys, two to
    // an object, and more colons still, some of them inside strings, yet passes: the limit is on a
    // single object, not on the text.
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
    // A path that is absent, leads out of the shipped files or is empty throws and does not pass
    // for an empty file; so does a file that exists but is not JSON.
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
    // Keys are written in sorted order, not in the order they were set.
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
    // A folder under the file's own name makes the write fail. Once it has gone, no further change
    // is made, so the value can only reach the disk by another attempt.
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
    // Qt reports the rights of the owner and of the current user under separate flags; with both
    // masked out, any bit left would be a right for group or others, or one to execute.
    EXPECT_EQ(QFile::permissions(file) &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFile::Permissions());

    const QString taken = home.path() + "/a/b/folder";
    QDir().mkdir(taken);
    EXPECT_FALSE(writeFileAtomically(taken, "{}"));
    // A temporary file left by the failed write would show up in this list.
    EXPECT_EQ(QDir(home.path() + "/a/b").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"folder", "record.json"}));
}
