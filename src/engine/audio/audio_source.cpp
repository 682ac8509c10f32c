/*
 * Starts, pauses and re-pitches sounds, and reckons from the real clock when each one ends.
 * `begin` takes a clip from a cache shared across the `World`, records the sound with its end time
 * and hands the voice to the output, if there is one. The source holds the owning pointer, so
 * erasing a sound also lets go of its voice.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/world.hpp"

#include <QHash>

namespace {

/// The clips that this `World` has played, or found missing: finding one among the assets costs more than
/// playing it, and a pawn plays one at every step.
struct Clips {
    QHash<QString, std::optional<AudioClip>> byName;
};

const std::optional<AudioClip>& clipNamed(World& world, const QString& name) {
    QHash<QString, std::optional<AudioClip>>& clips = world.local<Clips>().byName;
    auto found = clips.constFind(name);
    // A failed load is stored too, as an empty optional, so a missing file is looked up once. The
    // returned reference holds only until the next insertion.
    if (found == clips.constEnd())
        found = clips.insert(name, AudioClip::load(name));
    return *found;
}

} // namespace

AudioSource::AudioSource(QObject* parent) : QObject(parent), world_(World::current()) {}

void AudioSource::play() {
    // One-shots survive, while the earlier `play` goes even if it is paused or the new clip turns
    // out to be missing.
    std::erase_if(sounds_, [](const Sound& sound) { return !sound.isOneShot; });
    begin(clip, 1, false);
}

void AudioSource::playOneShot(const QString& name, double volumeScale) {
    begin(name, volumeScale, true);
}

void AudioSource::begin(const QString& name, double volumeScale, bool isOneShot) {
    const std::optional<AudioClip>& samples = clipNamed(world_, name);
    if (!samples)
        return world_.reportError("There is no sound " + name);
    // Finished sounds are cleared here. Paused ones also count as not sounding, so they are spared
    // explicitly.
    std::erase_if(sounds_,
                  [this](const Sound& sound) { return !sound.voice->isPaused && !isSounding(sound); });

    const auto voice = std::make_shared<Voice>(
        Voice{*samples, volume * volumeScale, std::max(pitch, 0.1), loop && !isOneShot});
    // Pitch shortens the run: a 2 s clip at pitch 2 ends after 1 s.
    sounds_.push_back({voice, world_.realTime() + samples->length() / voice->pitch, isOneShot});
    if (AudioOutput* output = world_.audio())
        output->play(voice);
}

void AudioSource::pause() {
    // With an end of 12 s at time 10 s, `end` becomes 2 s. The exchange keeps a second pause from
    // subtracting the clock again.
    for (Sound& sound : sounds_)
        if (!std::exchange(sound.voice->isPaused, true))
            sound.end -= world_.realTime();
}

void AudioSource::unpause() {
    for (Sound& sound : sounds_) {
        if (!std::exchange(sound.voice->isPaused, false))
            continue;
        sound.end += world_.realTime();
        if (AudioOutput* output = world_.audio())
            output->play(sound.voice);
    }
}

void AudioSource::setPitch(double newPitch) {
    pitch = std::max(newPitch, 0.1);
    for (Sound& sound : sounds_) {
        const Seconds now = sound.voice->isPaused ? 0s : world_.realTime();
        // The time left scales by old pitch over new: 3 s at pitch 1 becomes 2 s at pitch 1.5. A
        // paused sound already stores time left, hence the zero for `now`.
        sound.end = now + (sound.end - now) * std::exchange(sound.voice->pitch, pitch) / pitch;
    }
}

bool AudioSource::isSounding(const Sound& sound) const {
    return !sound.voice->isPaused && (sound.voice->loops || world_.realTime() < sound.end);
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(sounds_, [this](const Sound& sound) { return isSounding(sound); });
}
