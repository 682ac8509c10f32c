/*
 * Checks the text tables against each other and against the QML sources. One test walks the
 * English table and looks each key up in Hindi; the other searches the sources for keys and asks
 * the English table for them.
 */
#include "engine/json.hpp"
#include "engine/localisation.hpp"
#include "support/test_client.hpp"

#include <QDirIterator>
#include <QRegularExpression>

TEST(Texts, EveryKeyHasARealTextInBothLanguages) {
    const Json table = parseJson(readAsset("texts/English.json").value()).value();
    Localisation hindi(Localisation::hindi);
    // Three lower-case letters in a row mark a text that needs translating, so "OK" or "1/4" may
    // stay without Devanagari.
    const QRegularExpression word("[a-z]{3}");
    const QRegularExpression devanagari("[\\x{0900}-\\x{097F}]");
    for (const auto& [key, entry] : table.at("resultObject").items()) {
        const auto english = entry.at(0).get<QString>();
        const QString translated = hindi.lookUp(QString::fromStdString(key));
        EXPECT_FALSE(english.isEmpty() || translated.isEmpty()) << key;
        EXPECT_TRUE(!english.contains(word) || translated.contains(devanagari))
            << key << " is not translated";
        // Only the numbers of slashes and percent signs are compared, not their places.
        EXPECT_EQ(english.count('/'), translated.count('/')) << key;
        EXPECT_EQ(english.count('%'), translated.count('%')) << key;
    }
}

// The compiler checks the keys that C++ uses; this checks those of the scenes.
TEST(Texts, EveryKeyInAScreenIsInTheTables) {
    const Localisation english(Localisation::english);
    // `(?|` restarts group numbering in each alternative, so the key is group 1 whichever one
    // matched. An `objectName` counts as a key only where no `key` or `isHandleRunTime` stands in
    // the same braces.
    const QRegularExpression use(
        R"re((?|Texts\.get\("([^"]+)"\)|\bkey: "([^"]+)"\s*[;}\n]|TextUpdated \{(?![^{}]*\b(?:key|isHandleRunTime):)[^{}]*objectName: "([^"]+)"))re");
    int uses = 0;
    for (QDirIterator files(LUDO_SOURCE_DIR "/src", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString file = files.next();
        for (const auto& match : use.globalMatch(QString::fromUtf8(readFile(file).value()))) {
            EXPECT_TRUE(english.has(match.captured(1)))
                << file.toStdString() << ": " << match.captured(1).toStdString();
            ++uses;
        }
    }
    // Without this, a wrong folder or a pattern that matches nothing would pass.
    EXPECT_GT(uses, 5);
}
