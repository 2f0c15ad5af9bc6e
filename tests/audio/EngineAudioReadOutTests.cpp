// The headless output read-out: a source's waveform and spectrum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSpectrum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tests/support/TestHost.h"

namespace AudioTests {
namespace EngineAudioReadOutTestsLocal {

// Sources hold a bare pointer to the clip, which the fixture owns. The clip is declared before the
// host, so the host and its sources go first and the clip outlives them. Tests start a source, set
// its position by hand and read its buffers, without stepping a frame.
class AudioReadOutTest : public ::testing::Test {
protected:
    // Replaces the fixture's clip, so a source made earlier loses its own: use one source at a
    // time. Without levels the tone sounds at full loudness.
    Engine::AudioSource* MakeSource(float tone, std::vector<float> levels = {}) {
        Engine::GameObject* object = Engine::GameObject::Create("Source");
        auto* source = object->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        clip = std::make_unique<Engine::AudioClip>("clip", 2.0f, 48000);
        clip->SetTone(tone);
        clip->SetLevels(std::move(levels));
        source->SetClip(clip.get());
        return source;
    }
    // The bins must not be empty, since the result of the search is read directly.
    static float Peak(const std::vector<float>& bins) { return *std::max_element(bins.begin(), bins.end()); }
    // Gives the index of the strongest bin, the lowest one if several are equal.
    static size_t PeakBin(const std::vector<float>& bins) {
        return static_cast<size_t>(std::max_element(bins.begin(), bins.end()) - bins.begin());
    }

    std::unique_ptr<Engine::AudioClip> clip;
    Tests::TestHost host;
};

TEST_F(AudioReadOutTest, TheEnvelopeRunsEvenlyOverTheClip) {
    Engine::AudioClip ramp("ramp", 2.0f);
    ramp.SetLevels({0.0f, 1.0f, 0.5f});
    // Three levels over two seconds stand at 0, 1 and 2 s, with straight lines between them: 1.5 s
    // lies midway between 1 and 0.5 and gives 0.75. Before the start and past the end the level is
    // 0.
    const std::vector<std::pair<float, float>> cases = {
        {0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {1.5f, 0.75f}, {2.0f, 0.5f}, {-0.1f, 0.0f}, {2.1f, 0.0f}};
    for (const auto& [at, level] : cases) EXPECT_FLOAT_EQ(ramp.GetLevelAt(at), level) << at;
    // An empty envelope means full loudness, not silence.
    ramp.SetLevels({});
    EXPECT_FLOAT_EQ(ramp.GetLevelAt(1.2f), 1.0f);
    // Loudness outside 0..1 would read out as noise.
    ramp.SetLevels({2.0f, -1.0f, std::nanf("")});
    // Levels are limited as they are stored: 2 becomes 1, -1 becomes 0, and a NaN ends as 0 too.
    EXPECT_EQ(ramp.GetLevels(), (std::vector<float>{1.0f, 0.0f, 0.0f}));
}

TEST_F(AudioReadOutTest, ASoundingSourcePutsOutItsToneAtItsLoudness) {
    Engine::AudioSource* source = MakeSource(1000.0f, {0.5f});
    source->SetVolume(0.8f);
    source->Play();
    // Sets the read position directly, so the expected wave can be worked out without any frame
    // timing.
    ASSERT_TRUE(source->SetTime(0.25f));
    std::vector<float> samples(64);
    source->GetOutputData(samples, 1);
    const double rate = Engine::AudioSettings::GetConfiguration().sampleRate;
    // The buffer ends at the current position: the last sample is the one at 0.25 s, and sample 0
    // lies 63 sample periods earlier. The amplitude is the clip's level times the volume, 0.5 *
    // 0.8 = 0.4.
    for (size_t i = 0; i < samples.size(); i += 7) {
        const double at = 0.25 - double(samples.size() - 1 - i) / rate;
        EXPECT_NEAR(samples[i], 0.4 * std::sin(2.0 * std::numbers::pi * 1000.0 * at), 1e-4) << i;
    }
}

TEST_F(AudioReadOutTest, StoppedPausedMutedOrMissingChannelsAreSilent) {
    struct Case {
        const char* name;
        void (*apply)(Engine::AudioSource&);
        int channel;
    };
    // The first four cases change the source's state and read a valid channel. The last two leave
    // it sounding and only ask for a channel that does not exist. The scheduled start lies so far
    // ahead that it is not reached.
    const std::vector<Case> cases = {
        {"stopped", [](Engine::AudioSource& s) { s.Stop(); }, 0},
        {"paused", [](Engine::AudioSource& s) { s.Pause(); }, 0},
        {"muted", [](Engine::AudioSource& s) { s.SetMute(true); }, 0},
        {"waiting for its start", [](Engine::AudioSource& s) { s.PlayScheduled(1e9); }, 0},
        {"a channel the clip lacks", [](Engine::AudioSource&) {}, 2},
        {"a negative channel", [](Engine::AudioSource&) {}, -1},
    };
    for (const Case& c : cases) {
        Engine::AudioSource* source = MakeSource(1000.0f);
        source->Play();
        source->SetTime(0.5f);
        std::vector<float> samples(128, 7.0f);
        source->GetOutputData(samples, 0);
        ASSERT_GT(*std::max_element(samples.begin(), samples.end()), 0.5f) << c.name;  // sounding before the change
        c.apply(*source);
        // The buffer still holds sound from the read above, so silence has to be written into it;
        // leaving it untouched would fail. Largest and smallest both at 0 mean that each sample is
        // 0.
        source->GetOutputData(samples, c.channel);
        EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 0.0f) << c.name;
        EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), 0.0f) << c.name;
    }
}

TEST_F(AudioReadOutTest, TheSpectrumPeaksAtTheTonesBinWithItsAmplitude) {
    // 512 samples at 48 kHz: bins of 93.75 Hz; 3000 Hz is bin 32.
    Engine::AudioSource* source = MakeSource(3000.0f, {0.5f});
    source->Play();
    // The window looks back from the current position, so the source is moved well into the clip.
    // At time 0 it would reach before the start, where there is only silence.
    source->SetTime(1.0f);
    std::vector<float> bins(256);
    source->GetSpectrumData(bins, 0, Engine::FFTWindow::Rectangular);
    EXPECT_EQ(PeakBin(bins), 32u);
    // The peak reads as the tone's amplitude, here the clip's level of 0.5, and not as a power or
    // an unscaled sum.
    EXPECT_NEAR(Peak(bins), 0.5f, 1e-3f);
    EXPECT_LT(bins[100], 1e-3f);
    // These windows spread a tone over neighbouring bins, so the limits are ten times wider. The
    // peak must still read 0.5, which means that the loss each window causes is made up for.
    for (Engine::FFTWindow window : {Engine::FFTWindow::Triangle, Engine::FFTWindow::Hamming, Engine::FFTWindow::Hanning,
                                     Engine::FFTWindow::Blackman, Engine::FFTWindow::BlackmanHarris}) {
        source->GetSpectrumData(bins, 0, window);
        EXPECT_EQ(PeakBin(bins), 32u) << static_cast<int>(window);
        EXPECT_NEAR(Peak(bins), 0.5f, 1e-2f) << static_cast<int>(window);
        EXPECT_LT(bins[100], 1e-2f) << static_cast<int>(window);
    }
}

TEST_F(AudioReadOutTest, ASpectrumSizeOutsideThePowersOfTwoIsRefused) {
    Engine::AudioSource* source = MakeSource(3000.0f);
    source->Play();
    // One size for each way to fail: 100 is no power of two, 32 is one but too small, and 16384 is
    // one but too large.
    for (size_t count : {100u, 32u, 16384u}) {
        // Filled with 3 so that a refused call is seen to clear the buffer and not just leave it.
        std::vector<float> bins(count, 3.0f);
        source->GetSpectrumData(bins, 0, Engine::FFTWindow::Hanning);
        EXPECT_EQ(Peak(bins), 0.0f) << count;
        EXPECT_TRUE(host.GetLog().Contains(
            Engine::LogLevel::Error,
            "GetSpectrumData: the sample count must be a power of two from 64 to 8192, not " + std::to_string(count)));
    }
}

}  // namespace EngineAudioReadOutTestsLocal
}  // namespace AudioTests
