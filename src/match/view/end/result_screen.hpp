#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"
#include "match/rules/colour.hpp"

/// The screen at the end of any match. It shows what it is given, and pays nothing.
class ResultScreen : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, background)
    SCENE_REF(QQuickItem, character)
    SCENE_REF(QQuickItem, winPanel)
    SCENE_REF(QQuickItem, losePanel)
    SCENE_REF(QQuickItem, headline)
    SCENE_REF(QQuickItem, standings)
    SCENE_REF(QQuickItem, prize)
    SCENE_REF(QQuickItem, txtdoubleUp)
    SCENE_REF(QQuickItem, doubleUpButton)
    SCENE_REF(QQuickItem, counters)
    SCENE_REF(QQuickItem, winCount)
    SCENE_REF(QQuickItem, loseCount)
    SCENE_REF(QQuickItem, soundImg)
    /// Shows only on the boards from which sharing sends something.
    SCENE_REF(QQuickItem, shareButton)
    SCENE_REF(AudioSource, winsound)
    SCENE_REF(AudioSource, crowdSound)

public:
    struct Row {
        QString name;
        Colour colour;
        bool isWinner;
    };

    void show(bool isWin, const QString& title, const std::vector<Row>& rows);
    /// Also offers the double-up when it is offered, while the day's videos last.
    void showPrize(const QString& text, bool offersDoubleUp);
    void showCounters(int wins, int losses);
    /// Plays or silences the result's sound, as the sound switch says.
    void playSound();
    void stopSound();

private:
    void onPause(bool /*paused*/) override { stopSound(); }
    void onQuit() override { stopSound(); }

    /// The mascot cheers a win and consoles a loss.
    void SetCharacterImages(bool isWin);
};
