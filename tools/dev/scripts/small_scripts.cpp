/*
 * Holds small, independent scene scripts: one restarts the game with cleared preferences, one
 * starts and stops an animation by key, and one tries out screenshots, logging and a word filter.
 */
#include "dev/scripts/small_scripts.hpp"

#include "app_state/game_states.hpp"
#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/scene/scenes.hpp"
#include "platform/system/console_log.hpp"
#include "platform/system/image_codec.hpp"

#include <QFile>
#include <QQuickWindow>

void DummyScript::onStart() {
    // Cleared first, so that the splash scene starts without stored values.
    prefs().clear();
    world().scenes().load(scene::Splash);
}

void TestScript::onKey(Qt::Key key) {
    if (key == Qt::Key_F1)
        QMetaObject::invokeMethod(anim, "start");
    else if (key == Qt::Key_F2)
        QMetaObject::invokeMethod(anim, "stop");
}

void Test::onStart() {
    const Json list = shippedJson(badWordsTextFile);
    for (const Json& word : list.at("Words"))
        badWordsData.append(word.get<QString>());
}

void Test::ShareScreenshotWithText(const QString& /*text*/) {
    const QString path = world().options().dataFolder + "/" + ScreenshotName;
    // `delayedShare` waits for this file to exist, so a picture from an earlier call would end the
    // wait at once.
    QFile::remove(path);
    if (QQuickWindow* window = item()->window())
        writeFileAtomically(path, encodeImage(window->grabWindow(), "PNG"));
    startTask(delayedShare(path));
}

// Takes the path by value because the coroutine needs it across waits, when the caller's string
// has gone.
Task Test::delayedShare(QString path) {
    while (!QFile::exists(path))
        co_await wait(50ms);
    emit screenshotSaved(path);
}

Task Test::logFrameTime() {
    constexpr int lines = 3500;
    // One frame is measured, and its time is logged 3500 times.
    const Seconds frameTime = co_await nextFrame();
    for (int line = 0; line < lines; ++line)
        consoleLog("time  = " + QString::number(frameTime.count()));
}

void Test::RemoveBadWordsOne() {
    consoleLog("pressed enter");
    QString text = textOf(inputText);
    allWords = text.split(' ');
    // Each replacement changes the text that the next word is tested against. Matches inside
    // longer words are masked too.
    for (const QString& word : std::as_const(badWordsData))
        if (text.toUpper().contains(word) || text.toLower().contains(word)) {
            text.replace(word, "***", Qt::CaseInsensitive);
            consoleLog("it has bad word === " + word);
        }
    setText(inputText, text);
}
