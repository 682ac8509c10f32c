#pragma once

#include "app/gates/year_ring.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"

namespace AgeGate {

/// The wheel on which the player gives the year of birth. It hides itself once that is done.
class AgeScroller : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AudioSource, tapSfx)
    /// Take the legal age from the game variable when online.
    SCENE_VALUE(bool, webSync)
    /// The five cells, from the top.
    Q_PROPERTY(QStringList captions READ captions NOTIFY scrolled)
    Q_PROPERTY(bool canSelect READ canSelect NOTIFY scrolled)

public:
    /// Scrolls at once and then on, until the release. +1 brings a later year to the centre.
    Q_INVOKABLE void ButtonDown(int down);
    Q_INVOKABLE void ButtonReleased();
    Q_INVOKABLE void SelectAge();
    Q_INVOKABLE void OnHyperlinBtnClick(const QString& link);
    void OnSelectAgeAndroidPermission();

signals:
    void scrolled(int dir);
    void minorAgeSelected();

private:
    void onWake() override;
    void onPause(bool paused) override;
    Task scrollWhileHeld(int dir);
    void playTap();
    QStringList captions() const;
    bool canSelect() const { return centre_ != years_.dash(); }

    int dashAfterAge = 13;
    YearRing years_{world().localTime().date().year(), dashAfterAge};
    int centre_ = years_.dash();
};

} // namespace AgeGate
