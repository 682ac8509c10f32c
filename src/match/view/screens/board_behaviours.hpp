#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"

// Small behaviours of the board scenes, each with one job.

/// The music of a match.
class InGameAudioPlay : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AudioSource, audioSource)

private:
    void onStart() override;
    void onPause(bool paused) override;
    void onQuit() override { audioSource->stop(); }
};

/// Squeezes the board on a few landscape screens.
class ScreenSet : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double verticalScale READ verticalScale CONSTANT)

public:
    static double scaleFor(QSizeF screen);
    static double verticalScale();
};

/// Keeps a board's interface clear of the upper and the lower edge of a screen with a notch.
class NotchInset : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The boards fill their height, so they are squeezed between the edges and not cut.
    Q_PROPERTY(double verticalScale READ verticalScale CONSTANT)

public:
    static double verticalScale();
};

/// Shows two background animations in turn.
class BGAnimationHandller : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, uptoDown)
    SCENE_REF(QQuickItem, righttoleft)

public:
    static BGAnimationHandller* SharedInstance() { return World::current().find<BGAnimationHandller>(); }

    Q_INVOKABLE void ShowAnim(bool isShow);
    Q_INVOKABLE void Showrightleft(bool isShow) { ShowAnim(!isShow); }

private:
    void onStart() override { ShowAnim(true); }
};

/// Sits in the troubleshooting panel.
class TroubleShootingScript : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, text)

public:
    void showText(const QString& str) { setText(text, str); }
    Q_INVOKABLE void closeThisPanel() { destroyItem(item()); }
};
