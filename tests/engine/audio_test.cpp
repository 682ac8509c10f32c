/*
 * Checks playback by time alone and mixing by exact samples: the source runs on simulated time,
 * while the mixer is asked for buffers directly.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "support/test_client.hpp"

using testing::ElementsAre;

TEST(Audio, ASourceKeepsTimeWithoutADevice) {
    TestClient client;
    const Seconds length = AudioClip::load("click")->length();
    AudioSource source;
    source.clip = "click";
    // Half pitch doubles the playing time, so one length plays half the clip. Paused time does not
    // count, which leaves 0.9 of a length too short and 1.1 enough.
    source.pitch = 0.5;
    source.play();
    client.advance(length);
    source.pause();
    client.advance(10s);
    EXPECT_FALSE(source.isPlaying());
    source.unpause();
    client.advance(length * 0.9);
    EXPECT_TRUE(source.isPlaying());
    client.advance(length * 0.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST(Audio, TheMixerSumsLoopsResamplesAndClips) {
    const std::array<qint16, 2> ramp{0, 20000};
    const AudioClip clip{QByteArray(reinterpret_cast<const char*>(ramp.data()), sizeof ramp)};
    const auto once = std::make_shared<Voice>(Voice{.clip = clip, .volume = 2});
    auto looped = std::make_shared<Voice>(Voice{.clip = clip, .pitch = 0.5, .loops = true});
    Mixer mixer;
    mixer.add(once);
    mixer.add(looped);

    std::array<qint16, 6> out{};
    EXPECT_TRUE(mixer.mix(out));
    // The second sample is clamped: 40000 + 10000 gives 32767. The loop interpolates from 20000
    // back to 0.
    EXPECT_THAT(out, ElementsAre(0, 32767, 20000, 10000, 0, 10000));
    looped.reset();
    EXPECT_FALSE(mixer.mix(out));
}
