/*
 * Adds up the live voices in floating point and clamps the total to 16 bits. It holds voices
 * weakly, so one that its owner drops falls out at the next call.
 */
#include "engine/audio/mixer.hpp"

#include <QtEndian>

#include <cmath>

namespace {

void addVoice(Voice& voice, std::vector<double>& sum) {
    const qsizetype count = voice.clip.sampleCount();
    // The modulo keeps the neighbour of the last sample in range by wrapping to the first.
    const auto sample = [&](qsizetype index) {
        return static_cast<double>(
            qFromLittleEndian<qint16>(voice.clip.samples.constData() + 2 * (index % count)));
    };
    for (double& value : sum) {
        if (voice.loops)
            voice.position = std::fmod(voice.position, count);
        const auto index = static_cast<qsizetype>(voice.position);
        if (index >= count)
            return;
        // Position 2.5 gives the midpoint of samples 2 and 3.
        value += voice.volume * std::lerp(sample(index), sample(index + 1), voice.position - index);
        voice.position += voice.pitch;
    }
}

} // namespace

void Mixer::add(const std::shared_ptr<Voice>& voice) {
    // A resumed voice may still be listed; twice in the list, it would be added twice and advance
    // at double speed.
    std::erase_if(voices_, [&](const auto& known) { return known.expired() || known.lock() == voice; });
    voices_.push_back(voice);
}

bool Mixer::mix(std::span<qint16> buffer) {
    std::erase_if(voices_, [](const auto& weak) {
        const auto voice = weak.lock();
        return !voice || voice->isPaused || (!voice->loops && voice->position >= voice->clip.sampleCount());
    });
    std::vector<double> sum(buffer.size());
    // The erase above has removed expired voices, so `lock` is not tested again.
    for (const auto& voice : voices_)
        addVoice(*voice.lock(), sum);
    std::ranges::transform(sum, buffer.begin(), [](double value) {
        return static_cast<qint16>(std::clamp(value, -32768.0, 32767.0));
    });
    return !voices_.empty();
}
