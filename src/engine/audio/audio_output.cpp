#include "engine/audio/audio_output.hpp"

#include "engine/files.hpp"

std::optional<AudioClip> AudioClip::load(const QString& name) {
    // The synthesiser writes the plain WAV header, and assets are mapped for the whole run.
    constexpr qsizetype headerSize = 44;
    const auto file = readAsset("sounds/" + name + ".wav");
    if (!file || file->size() <= headerSize)
        return std::nullopt;
    return AudioClip{QByteArray::fromRawData(file->constData() + headerSize, file->size() - headerSize)};
}
