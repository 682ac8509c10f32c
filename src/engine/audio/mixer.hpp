#pragma once

#include "engine/audio/audio_output.hpp"

#include <span>
#include <vector>

/// Sums voices into one stream of samples.
class Mixer {
public:
    void add(const std::shared_ptr<Voice>& voice);
    /// Fills the buffer and moves the voices on. False when nothing sounded.
    bool mix(std::span<qint16> buffer);

private:
    std::vector<std::weak_ptr<Voice>> voices_;
};
