/*
 * Checks the formats that the plugin code reads and writes, from object files and sealed texts to
 * preferences, JSON, CSV and enumeration names, together with the file helpers and picture
 * decoding. Object files are compared with recorded samples, and sealed text with what the
 * `openssl` command produces during the test; other cases go round trip or compare with literal
 * results. Tests that need storage build a `Framework` first and work in its data folder.
 */
#include "vxplugins/core/framework_settings.hpp"
#include "vxplugins/core/storage/plugins_cloud_pref.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/storage/vx_pref.hpp"
#include "vxplugins/core/util/csv_file_reader.hpp"
#include "vxplugins/core/util/json_helper.hpp"
#include "vxplugins/framework.hpp"

#include <QProcess>

namespace {

/// Written by Mono's BinaryFormatter.
QByteArray monoFile(const QString& name) {
    // `value()` throws when the sample is missing, so the test fails instead of comparing with
    // nothing.
    return readFile(LUDO_SOURCE_DIR "/tests/fuzz/corpus/object_file/" + name).value();
}

// The C++ type of each literal matters: `2.5F` and `0.1` stand for different stored types. "same"
// holds the text of the first key, so one string occurs twice. A change here also needs new sample
// files.
const StoredDictionary monoPreferences{{"text", QString("नमस्ते")},
                                       {"int", -7},
                                       {"long", qint64{5'000'000'000}},
                                       {"single", 2.5F},
                                       {"double", 0.1},
                                       {"flag", true},
                                       {"nothing", {}},
                                       {"same", QString("text")},
                                       {"again", 3}};
// The second entry leaves its country code null, to cover an absent text inside a record.
const CurrencyTable monoCurrencies{{"INR", {"Rupee", "₹", "INR", "IN", 80}},
                                   {"EUR", {"Euro", "€", "EUR", {}, 0.9}}};

TEST(ObjectFile, ReadsAnotherWritersFilesAndItsOwn) {
    const std::pair<const char*, StoredObject> cases[] = {{"preferences.bin", monoPreferences},
                                                          {"currencies.bin", monoCurrencies},
                                                          {"empty.bin", StoredDictionary()}};
    for (const auto& [name, object] : cases) {
        EXPECT_TRUE(decodeObjectFile(monoFile(name)) == object) << name;
        // Bytes after the end of the object are ignored, not refused.
        EXPECT_TRUE(decodeObjectFile(encodeObjectFile(object) + "left over") == object) << name;
    }
}

// Mono has loaded exactly these bytes. After a change to the writer, try it again.
TEST(ObjectFile, WritesWhatAnotherReaderLoads) {
    // Stricter than a round trip: a different but readable encoding fails here.
    EXPECT_EQ(encodeObjectFile(monoPreferences), monoFile("own_preferences.bin"));
    EXPECT_EQ(encodeObjectFile(monoCurrencies), monoFile("own_currencies.bin"));
}

TEST(ObjectFile, RefusesOtherTypesAndEveryCut) {
    EXPECT_FALSE(decodeObjectFile(monoFile("list.bin")));
    EXPECT_FALSE(decodeObjectFile(monoFile("byte_value.bin")));
    const QByteArray whole = monoFile("currencies.bin");
    // Tries each proper prefix, from no bytes to all but the last. `ASSERT` stops at the first one
    // accepted, whose length is then printed.
    for (qsizetype size = 0; size < whole.size(); ++size)
        ASSERT_FALSE(decodeObjectFile(whole.first(size))) << size;
}

TEST(Envelope, AgreesWithTheOpensslCommand) {
    Framework client;
    const QString text = "नमस्ते, and more than one block of it";
    QProcess openssl;
    // `-K` and `-iv` expect hexadecimal, hence `toHex`, and `-A` keeps the Base64 on one line.
    openssl.start("openssl", {"enc", "-aes-256-cbc", "-base64", "-A", "-K", settings().key.toLatin1().toHex(),
                              "-iv", settings().iv.toLatin1().toHex()});
    openssl.write(text.toUtf8());
    // The command reads to the end of its input, so without this it would go on waiting and
    // `waitForFinished` would time out.
    openssl.closeWriteChannel();
    ASSERT_TRUE(openssl.waitForFinished());
    const QString sealed = openssl.readAllStandardOutput().trimmed();
    // Space around the text is dropped before sealing, so the padded text gives the same result as
    // the bare one. A line break after the sealed text does not disturb opening it.
    EXPECT_EQ(CryptoUtil::EncryptData(" " + text + "\n"), sealed);
    EXPECT_EQ(CryptoUtil::DecryptData(sealed + "\r\n"), text);
}

TEST(Envelope, PadsInEveryModeAndGivesNullOnFailure) {
    Framework client;
    const QString key(16, 'k'), iv(16, 'i');
    // "short" leaves a block partly filled, while 32 characters fill two 16-byte blocks exactly,
    // the case in which PKCS7 adds a whole block of padding.
    for (const auto mode :
         {PaddingMode::PKCS7, PaddingMode::Zeros, PaddingMode::ANSIX923, PaddingMode::ISO10126})
        for (const QString& text : {QString("short"), QString(32, 'x')})
            EXPECT_EQ(CryptoUtil::DecryptData(CryptoUtil::EncryptData(text, key, iv, mode), key, iv, mode),
                      text);

    // Five bytes without padding do not fill a block, and 31 bytes is no AES key length; those are
    // 16, 24 and 32.
    EXPECT_TRUE(CryptoUtil::EncryptData("short", key, iv, PaddingMode::None).isNull());
    EXPECT_TRUE(CryptoUtil::EncryptData("text", QString(31, 'k'), iv, PaddingMode::PKCS7).isNull());
    // Sealed properly, but with a key other than the default one that the loop below opens it
    // with.
    const QString foreign = CryptoUtil::EncryptData("text", key, iv, PaddingMode::PKCS7);
    for (const QString& bad : {foreign, QString("not Base64!"), QString("AA=A"), QString("")})
        EXPECT_TRUE(CryptoUtil::DecryptData(bad).isNull()) << bad.toStdString();

    const QString file = client.path("secret.txt");
    // A missing file is reported as a failure and is not created on the way.
    EXPECT_FALSE(CryptoUtil::EncryptFile(file));
    EXPECT_FALSE(QFile::exists(file));
    Util::WriteFile(file, "plain");
    EXPECT_FALSE(CryptoUtil::DecryptFile(file));
    // `&&` fixes the order, sealing before opening. The content compared afterwards also shows
    // that the refused decryption above left the file intact.
    EXPECT_TRUE(CryptoUtil::EncryptFile(file) && CryptoUtil::DecryptFile(file));
    EXPECT_EQ(readFile(file), "plain");
}

TEST(Envelope, InflatesOnlyWholeStreamsOfABoundedSize) {
    const std::string stream = envelope::deflate(std::string(100'000, 'a'));
    EXPECT_EQ(envelope::inflate(stream), std::string(100'000, 'a'));
    // One missing byte at the end is enough for refusal; the part already inflated is not handed
    // out.
    EXPECT_FALSE(envelope::inflate(stream.substr(0, stream.size() - 1)));
    // A run of zeros deflates to very little, so it is the size of the output that is limited,
    // here passed by one byte.
    EXPECT_FALSE(envelope::inflate(envelope::deflate(std::string(envelope::maxInflatedSize + 1, '\0'))));
}

TEST(PlayerPref, KeepsTypesAcrossRunsAndConvertsOnlyWhereItMay) {
    Framework client;
    VXPlayerPref::SetInt("five", 5);
    VXPlayerPref::SetString("twelve", "12");
    VXPlayerPref::SetString("fraction", "12.5");
    VXPlayerPref::SetFloat("half", 2.5F);
    VXPlayerPref::SetLong("big", 5'000'000'000);
    // An empty key is not stored, as the last check after the restart shows.
    VXPlayerPref::SetString("", "lost");
    // What is read below comes from storage, not from memory.
    client.killAndRestart();

    EXPECT_EQ(VXPlayerPref::GetString("five"), "5");
    EXPECT_TRUE(VXPlayerPref::GetBool("five"));
    // A stored int can be read as text or bool, but asking for a float or a long gives the default
    // instead of a widened 5.
    EXPECT_EQ(VXPlayerPref::GetFloat("five", 1.5F), 1.5F);
    EXPECT_EQ(VXPlayerPref::GetLong("five", -1), -1);
    EXPECT_EQ(VXPlayerPref::GetInt("twelve"), 12);
    // Text becomes an int only if it is a whole number: "12" gives 12, but "12.5" gives the
    // default. A stored float of 2.5 does give 2.
    EXPECT_EQ(VXPlayerPref::GetInt("fraction", -1), -1);
    EXPECT_EQ(VXPlayerPref::GetInt("half"), 2);
    // A long beyond the range of an int gives the default and is not wrapped.
    EXPECT_EQ(VXPlayerPref::GetInt("big", -1), -1);
    EXPECT_EQ(VXPlayerPref::GetLong("big"), 5'000'000'000);
    EXPECT_FALSE(VXPlayerPref::HasKey(""));

    // A damaged file counts as holding no preferences, and once restarted the client has a
    // readable file in its place.
    writeFileAtomically(client.path("VXPlayerPref.bin"), "damaged");
    client.restart();
    EXPECT_FALSE(VXPlayerPref::HasKey("five"));
    EXPECT_TRUE(Util::ReadObjectFromStorage(client.path("VXPlayerPref.bin")));
}

TEST(JsonPref, GivesNumbersBackWidened) {
    Framework client;
    VXPref written(client.path("index.json"));
    written.SetFloat("float", 1.5F);
    written.SetInt("int", 7);
    // In the object that stored it, 7 is still an int and not available as a long. Read back from
    // JSON it is a long, so the same question succeeds below.
    EXPECT_EQ(written.GetLong("int", -1), -1);
    // Nothing is saved explicitly in between, so the setters themselves must have written the
    // file.
    const VXPref read(client.path("index.json"));
    EXPECT_EQ(read.GetFloat("float"), 1.5F);
    EXPECT_EQ(read.GetLong("int"), 7);
}

TEST(CloudPref, MergesOnceWithTheNewerSideWinning) {
    // The local side was last synchronised at 100. A server time of 100 is not newer, so the local
    // value stays; 101 is, so the server's value wins.
    for (const auto& [serverTime, winner] : {std::pair(100, "local"), std::pair(101, "server")}) {
        Framework client;
        PluginsCloudPref::UpdateLocalSyncTimeInPref("100");
        PluginsCloudPref::SetStringInCloud("both", "local");
        PluginsCloudPref::instance()->MergerLocalAndCloudPrefData(
            StoredDictionary{{"syncTime", serverTime}, {"both", QString("server")}, {"extra", true}});
        // A second merge is ignored, even with a much newer time; otherwise "both" would become 0.
        PluginsCloudPref::instance()->MergerLocalAndCloudPrefData(
            StoredDictionary{{"syncTime", 999}, {"both", 0}});
        EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("both"), winner);
        // A key that only the server has is taken over whichever side wins, and a stored `true`
        // reads as "True".
        EXPECT_EQ(PluginsCloudPref::GetStringFromCloud("extra"), "True");
    }
}

TEST(JsonRecords, MatchKeysInAnyCaseAndLeaveNullsOutOfTextsOnly) {
    Framework client;
    // "NAME" finds `name`, the quoted "2" becomes a number, and the unknown "other" is skipped.
    // The empty name is not null, so it appears in both outputs below.
    const auto record = JsonHelper::DeserializeObject<CurrencyData>(R"({"NAME":"","amount":"2","other":[]})");
    EXPECT_EQ(JsonHelper::SerializeObject(record), R"({"name":"","amount":2.0})");
    EXPECT_EQ(JsonHelper::SerializeObject_Bytes(record),
              R"({"name":"","currencySymbol":null,"currencyCode":null,"countryCode":null,"amount":2.0})");
    // Malformed text, a JSON null, a wrong outer type and a wrong field type all give no record
    // instead of a partly filled one.
    for (const char* bad : {"", "{", "null", "[]", R"({"amount":"much"})", R"({"name":{}})"})
        EXPECT_FALSE(JsonHelper::DeserializeObject<CurrencyData>(bad)) << bad;
}

TEST(Csv, KeepsItsDialect) {
    // A comma at the end of a line adds an empty cell, but at the end of the text it does not:
    // `a,b,` gives three cells in the first place and two in the second. An empty line is a row
    // with one empty cell. Quotes inside a cell are kept, yet a comma between them does not split
    // it.
    const std::pair<QString, CSVFileReader::Table> cases[] = {
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"a,b,\na,b,", {{"a", "b", ""}, {"a", "b"}}},
        {R"("x,y",z)", {{"x,y", "z"}}},
        {R"("say ""hi""",z)", {{R"(say "hi")", "z"}}},
        {R"("","""")", {{"\"", ""}}},
        {"\"a\nb\"", {{"a\nb"}}},
        {R"(ab"c,d")", {{R"(ab"c,d")"}}},
    };
    for (const auto& [text, table] : cases)
        EXPECT_EQ(CSVFileReader::ReadCSV(text), table) << text.toStdString();

    // Only the first slash of the key survives, so "Game/Title/Sub" becomes "Game/TitleSub". The
    // spaces around value and comment are trimmed.
    const auto term = CSVFileReader::TextAsset_ReadLine("[Menu]Game/Title/Sub = Start // first").value();
    EXPECT_THAT((QStringList{term.termType, term.key, term.value, term.comment}),
                ElementsAre("Menu", "Game/TitleSub", "Start", "first"));
}

enum class Fruit { None, Apple, Pear };

// The unnamed parameter serves only to select the overload for this enumeration. `None` is not
// listed, and `Pear` has no description, which the test below relies on.
constexpr std::array<EnumMember<Fruit>, 2> membersOf(Fruit) {
    return {{{Fruit::Apple, "Apple", "A round one"}, {Fruit::Pear, "Pear"}}};
}

TEST(Enumerations, GoByExactNamesAndDescriptions) {
    EXPECT_EQ(Util::ParseEnum<Fruit>("Pear"), Fruit::Pear);
    // Case matters, and an unknown name gives `None`, the enumerator with value zero.
    EXPECT_EQ(Util::ParseEnum<Fruit>("pear"), Fruit::None);
    EXPECT_EQ(EnumUtils::FromDescription<Fruit>(Util::GetDescription(Fruit::Apple)), Fruit::Apple);
    // For a member without a description the two helpers differ: this one returns the text "None",
    // the other throws.
    EXPECT_EQ(EnumUtils::GetDescription(Fruit::Pear), "None");
    EXPECT_THROW(Util::GetDescription(Fruit::Pear), std::invalid_argument);
}

TEST(Util, FilesDigestsAndTimeStamps) {
    Framework client;
    Util::WriteFile(client.path("a/Log.txt"), "a\r\nb");
    Util::WriteFile(client.path("a/MyLog.meta"), "x");
    Util::WriteFile(client.path("a/sub/y.meta"), "x");
    Util::WriteFile(client.path("empty"), "");
    // Line ends become "\n" and the last line gains one. An empty file gives a null string, not an
    // empty one.
    EXPECT_EQ(Util::ReadFile(client.path("a/Log.txt")), "a\nb\n");
    EXPECT_TRUE(Util::ReadFile(client.path("empty")).isNull());
    EXPECT_TRUE(Util::LoadTextureFromFile(client.path("a/Log.txt")).isNull());

    // The excluded ending applies to the top folder only: "MyLog.meta" is left out, but
    // "sub/y.meta" is copied.
    Util::CopyDirectory(client.path("a"), client.path("b"), true, ".meta");
    EXPECT_EQ(Util::SearchFileAtPath(client.path("b"), "*", SearchOption::AllDirectories),
              (QStringList{client.path("b/Log.txt"), client.path("b/sub/y.meta")}));
    // A folder now stands where "Log.txt" should go, so that one copy must fail. The `QDir`
    // overload then gives up before the subfolder, whereas the overload with path strings below
    // goes on and copies it.
    QDir().mkpath(client.path("c/Log.txt"));
    EXPECT_FALSE(Util::CopyDirectory(QDir(client.path("a")), QDir(client.path("c")), true));
    EXPECT_FALSE(QFile::exists(client.path("c/sub")));
    Util::CopyDirectory(client.path("a"), client.path("c"), true);
    EXPECT_TRUE(QFile::exists(client.path("c/sub/y.meta")));
    // The pattern is matched from the start of the file name, so "Log.txt" goes and "MyLog.meta"
    // stays.
    Util::DeleteFileRegex(client.path("a/Log"));
    EXPECT_THAT(QDir(client.path("a")).entryList(QDir::Files), ElementsAre("MyLog.meta"));

    EXPECT_EQ(Util::GenerateMD5FromString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A character outside ASCII is digested as a question mark, so different texts can share a
    // digest.
    EXPECT_EQ(Util::GenerateMD5FromString("é"), Util::GenerateMD5FromString("?"));
    // The clock reading is counted as it stands: 1.5 s past midnight gives 1500, although the
    // offset of 19800 s puts that moment five and a half hours earlier in UTC.
    EXPECT_EQ(
        Util::GetMilliSeconds(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1, 500), Qt::OffsetFromUTC, 19800)),
        1500);
}

} // namespace

TEST(Pictures, AreDecodedFromTheirOwnBytesHoweverOftenTheyComeAgain) {
    TestClient client;
    const std::array colours{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)};
    std::vector<QByteArray> sameSize;
    // The pictures have equal dimensions and differ in colour, so a result left from an earlier
    // one would show as a wrong colour.
    for (const QColor& colour : colours) {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(colour);
        sameSize.push_back(encodeImage(image, "PNG"));
    }
    // The second round brings the same bytes again after other pictures and a failed one.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t index = 0; index < colours.size(); ++index)
            EXPECT_EQ(decodeImage(sameSize[index]).pixelColor(1, 1), colours.at(index)) << round;
        for (int width = 1; width <= 12; ++width)
            EXPECT_EQ(decodeImage(pngOf(width)).width(), width) << round;
        // Half a file gives a null image, even though the whole of it was decoded just before.
        EXPECT_TRUE(decodeImage(sameSize[0].left(sameSize[0].size() / 2)).isNull());
    }
}
