#pragma once

#include "engine/audio/mixer.hpp"

#include <QTimer>

class QAudioSink;
class QIODevice;

/// The machine's sound device, open only while something sounds. Without a device it is silent.
class Speaker final : public AudioOutput {
public:
    Speaker();
    ~Speaker() override;

    void play(const std::shared_ptr<Voice>& voice) override;
    void setSuspended(bool suspended) override;

private:
    void open();
    void close();
    void feed();

    Mixer mixer_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    QTimer feeder_;
    qsizetype silentSamples_ = 0;
    bool isMissing_ = false;
};
