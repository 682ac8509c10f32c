#pragma once

#include "engine/scene/behaviour.hpp"

/// Starts the game over as on a first launch.
class DummyScript : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

private:
    void onStart() override;
};

/// F1 plays an animation, and F2 stops it.
class TestScript : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QObject, anim)

private:
    void onKey(Qt::Key key) override;
};

/// Trials of screenshots and of a bad-word filter.
class Test : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, inputText)
    /// By its path below assets/.
    SCENE_VALUE(QString, badWordsTextFile)

public:
    /// Saves a screenshot. It shares nothing.
    Q_INVOKABLE void ShareScreenshotWithText(const QString& text);
    /// Floods the console, to see what that costs.
    Q_INVOKABLE void RemoveBadWords() { startTask(logFrameTime()); }
    /// Masks the bad words of the input, also inside other words.
    Q_INVOKABLE void RemoveBadWordsOne();

    QString ScreenshotName = "screenshot.png";
    QStringList allWords;

signals:
    void screenshotSaved(const QString& path);

private:
    void onStart() override;
    Task delayedShare(QString path);
    static Task logFrameTime();

    QStringList badWordsData;
};
