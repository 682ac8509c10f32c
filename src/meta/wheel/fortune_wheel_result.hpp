#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"
#include "meta/decorations/bulb_on_off.hpp"

/// The wheel of eight prizes: its spin, its award and its buttons. It sits in the wheel's screen.
class FortuneWheelResult : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Holds the labels "Text1" to "Text8". The face and its lights are made at the wheel's first showing and
    /// handed in then, before the wheel is enabled.
    SCENE_OPTIONAL_AS(QQuickItem, Circle, circle)
    /// The hub, which starts the free spin only. The hub that is made with the face follows its state.
    SCENE_REF(QQuickItem, spinButton)
    /// The button below the wheel, which starts whichever spin is to be had.
    SCENE_REF_AS(QQuickItem, ButtonSpin, buttonSpin)
    /// Under that button: when the next free spin comes, or that a video paid for this one.
    SCENE_REF(QQuickItem, spinHint)
    /// Holds `btnwatchVideo`.
    SCENE_REF_AS(QQuickItem, ButtonWatchAd, buttonWatchAd)
    SCENE_REF(QQuickItem, btnwatchVideo)
    SCENE_REF_AS(QQuickItem, TimerContainer, timerContainer)
    SCENE_REF(QQuickItem, wheelPanel)
    SCENE_REF(QQuickItem, resultPanel)
    SCENE_REF(QQuickItem, txtWinCoin)
    SCENE_REF(QQuickItem, backbtn)
    SCENE_OPTIONAL(BulbOnOff, lights)
    SCENE_REF(AudioSource, spinSound)
    /// Where each label stands on the wheel, in degrees clockwise from the pointer.
    Q_PROPERTY(QList<int> labelAngles READ labelAngles CONSTANT)

public:
    /// Null outside the menu.
    static FortuneWheelResult* instance() { return World::current().find<FortuneWheelResult>(); }
    static bool IsFreeSpinAvailable();
    static QList<int> labelAngles();

    void updateValues();
    void UpdateBtnStates();
    Q_INVOKABLE void TurnWheel();
    /// The spin that a video granted, which leaves the cool-down as it is.
    void Activebtn();
    /// `Activebtn` during a cool-down, else `TurnWheel`.
    Q_INVOKABLE void spin();
    Q_INVOKABLE void CollectCoinMenu();

    Q_INVOKABLE void BtnClickWatchVideo();
    static bool checkIfAdAvailable();
    void WatchVideo();
    void checkAdAvailable();
    void WatchAdSuccess();

    bool isSpinning = false;
    bool isSpinDone = false;

private:
    void onEnable() override;
    void onDisable() override;

    Task rotate(int sector);
    Task bendSpinSound();
    void PlaySpinSound();
    void GiveAwardByAngle(int sector);
    void WinCoin(int prize);
    void showResult(bool isShown);
    void setLocked(bool isLocked);

    int _startAngle = 0;
};
