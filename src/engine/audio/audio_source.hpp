#pragma once

#include "engine/audio/audio_output.hpp"

#include <QObject>
#include <QQmlEngine>

class World;

/// Plays shipped sounds by name. It keeps time by itself, so it answers the same with and without a device.
class AudioSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clip MEMBER clip)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(double volume MEMBER volume)
    Q_PROPERTY(double pitch MEMBER pitch)

public:
    explicit AudioSource(QObject* parent = nullptr);

    /// Plays `clip` from its start, in place of an earlier `play`.
    void play();
    /// Plays a sound on top of whatever the source is playing.
    void playOneShot(const QString& name, double volumeScale = 1);
    void stop() { sounds_.clear(); }
    void pause();
    void unpause();
    bool isPlaying() const;
    /// Also bends the sounds that are playing.
    void setPitch(double newPitch);

    // Read when a sound starts.
    QString clip;
    bool loop = false;
    double volume = 1;
    double pitch = 1;

private:
    struct Sound {
        std::shared_ptr<Voice> voice;
        Seconds end; ///< On the real clock; while paused, the time that is left.
        bool isOneShot;
    };

    void begin(const QString& name, double volumeScale, bool isOneShot);
    bool isSounding(const Sound& sound) const;

    World& world_;
    std::vector<Sound> sounds_;
};
