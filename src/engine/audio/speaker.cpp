/*
 * Feeds the mixer's samples to the default audio device on a timer. The device opens at the first
 * `play` and closes after a stretch of silence, when it stops or on suspension; a later `play`
 * opens it again. Once opening has failed, it is not tried again.
 */
#include "engine/audio/speaker.hpp"

#include <QAudioSink>
#include <QMediaDevices>

namespace {

// Well below the buffer time, so that a late tick does not drain the sink.
constexpr auto feedInterval = 20ms;
constexpr Ticks bufferTime = 100ms;
// 110,250 samples, which is five seconds.
constexpr qsizetype silenceBeforeClosing = 5 * AudioClip::sampleRate;

} // namespace

Speaker::Speaker() {
    feeder_.callOnTimeout([this] { feed(); });
}

Speaker::~Speaker() = default;

void Speaker::play(const std::shared_ptr<Voice>& voice) {
    if (!sink_ && !isMissing_)
        open();
    if (sink_)
        mixer_.add(voice);
}

void Speaker::open() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull()) {
        QAudioFormat format;
        format.setSampleRate(AudioClip::sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(format.bytesForDuration(bufferTime.count()));
        stream_ = sink_->start();
    }
    isMissing_ = !stream_;
    silentSamples_ = 0;
    if (isMissing_)
        sink_.reset();
    else
        feeder_.start(feedInterval);
}

void Speaker::close() {
    // `feed` uses the sink and the stream unchecked, so the timer stops before they go.
    feeder_.stop();
    // `open` judges success by this pointer, so a stale one would hide a missing device.
    stream_ = nullptr;
    sink_.reset();
}

void Speaker::setSuspended(bool suspended) {
    if (suspended)
        close();
    else if (!sink_ && !isMissing_)
        open();
}

void Speaker::feed() {
    if (sink_->state() == QAudio::StoppedState || silentSamples_ > silenceBeforeClosing)
        return close();
    std::vector<qint16> samples(std::max<qsizetype>(sink_->bytesFree(), 0) / 2);
    // Without voices the mixer still fills the buffer with zeros, so silence is written and
    // counted.
    silentSamples_ = mixer_.mix(samples) ? 0 : silentSamples_ + std::ssize(samples);
    stream_->write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * 2);
}
