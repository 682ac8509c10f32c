#pragma once

#include "engine/time/duration.hpp"

#include <QByteArray>

#include <memory>
#include <optional>

/// A shipped sound: 16-bit mono samples.
struct AudioClip {
    static constexpr int sampleRate = 22050;

    /// assets/sounds/<name>, or nothing.
    static std::optional<AudioClip> load(const QString& name);

    qsizetype sampleCount() const { return samples.size() / 2; }
    Seconds length() const { return Seconds(static_cast<double>(sampleCount()) / sampleRate); }

    QByteArray samples;
};

/// One sounding clip. Its source owns it; the output plays it for as long as it exists.
struct Voice {
    AudioClip clip;
    double volume = 1;
    double pitch = 1;
    bool loops = false;
    double position = 0; ///< In samples; moved on by the output.
    bool isPaused = false;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Also called when a paused voice goes on.
    virtual void play(const std::shared_ptr<Voice>& voice) = 0;
    /// Holds every voice where it is.
    virtual void setSuspended(bool /*suspended*/) {}
};
