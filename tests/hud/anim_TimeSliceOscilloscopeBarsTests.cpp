/*
 * Runs the oscilloscope bars over a generated tone and compares the measured loudness with values
 * that can be worked out by hand. Steady gives settings without randomness, and Make builds the
 * object with its source, clip and bars. A test then calls Run on the bars and Play on the source,
 * and each frame takes one measurement that enters the row of bars. The other cases cover the
 * layout, the container, a missing source and settings out of range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "hud/anim/TimeSliceOscilloscopeBars.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestHost.h"

namespace TimeSliceOscilloscopeBarsTestsLocal {

using Tundralis::UI::TimeSliceOscilloscopeBars;

// Bars over a source playing a steady tone, measured once per frame of 0.05 s.
class OscilloscopeBarsTest : public ::testing::Test {
protected:
    static constexpr float Frame = 0.05f;

    TimeSliceOscilloscopeBars::Settings Steady() {
        TimeSliceOscilloscopeBars::Settings settings;
        settings.refreshRate = 0.0f;
        settings.randomVariation = 0.0f;
        settings.amplitudeMultiplier = 1.0f;
        // A frame closes smoothing times frame time of the gap to the measured level: 10 * 0.05 =
        // 0.5.
        settings.smoothing = 10.0f;  // half way each frame
        settings.barCount = 4;
        return settings;
    }
    TimeSliceOscilloscopeBars& Make(const TimeSliceOscilloscopeBars::Settings& settings, bool withSource = true,
                                    Engine::RectTransform* container = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create("Bars");
        // Kept inactive while it is put together, so that the component starts up with its source,
        // settings and container already in place.
        object->SetActive(false);
        if (withSource) {
            source = object->AddComponent<Engine::AudioSource>();
            // Playback is left to the tests, which need silence until they call Play.
            source->SetPlayOnAwake(false);
            // The source gets a plain pointer to this clip, so the clip has to live as long as
            // that source uses it.
            clip = std::make_unique<Engine::AudioClip>("voice", 30.0f, 48000);
            clip->SetTone(tone);
            source->SetClip(clip.get());
        }
        bars = object->AddComponent<TimeSliceOscilloscopeBars>();
        bars->Configure(settings);
        bars->SetBarsContainer(container);
        object->SetActive(true);
        return *bars;
    }
    float Height(size_t bar) const { return bars->BarRects().at(bar)->GetSizeDelta().y; }

    Tests::TestHost host;
    // At 48000 samples a second 750 Hz takes 64 samples per cycle. Make reads the value, so a test
    // must set it before that call.
    float tone = 750.0f;
    std::unique_ptr<Engine::AudioClip> clip;
    Engine::AudioSource* source = nullptr;
    TimeSliceOscilloscopeBars* bars = nullptr;
};

TEST_F(OscilloscopeBarsTest, TheRowIsCentredAndColouredInTurnOnItsOwnCanvas) {
    TimeSliceOscilloscopeBars::Settings settings = Steady();
    settings.uiMultiplier = 2.0f;
    settings.barColors = {Engine::Color(1, 0, 0), Engine::Color(0, 0, 1)};
    Make(settings);
    host.StepFrames(1, Frame);
    Engine::Runtime& runtime = host.GetRuntime();
    ASSERT_NE(bars->CreatedCanvas(), nullptr);
    EXPECT_NE(runtime.FindByPath("TimeSliceOscilloscopeCanvas/OscilloscopeContainer/Bar_3"), nullptr);
    ASSERT_EQ(bars->BarRects().size(), 4u);
    // Four bars of 40 with gaps of 10 make 190. The row starts at -95, so the first centre lies at
    // -95 + 20 = -75 and the others follow in steps of 50.
    const std::vector<float> xs = {-75.0f, -25.0f, 25.0f, 75.0f};  // w 40, step 50, row 190
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_FLOAT_EQ(bars->BarRects()[i]->GetAnchoredPosition().x, xs[i]) << i;
        EXPECT_FLOAT_EQ(bars->BarRects()[i]->GetSizeDelta().x, 40.0f) << i;
    }
    const auto colour = [&](size_t i) { return bars->BarRects()[i]->GetGameObject()->GetComponent<Engine::Image>()->GetColor(); };
    // Two colours over four bars repeat, so bar 2 gets the first colour again and bar 3 the
    // second.
    EXPECT_EQ(colour(2), Engine::Color(1, 0, 0));
    EXPECT_EQ(colour(3), Engine::Color(0, 0, 1));

    // The canvas it made goes with it.
    Engine::Destroy(bars->GetGameObject());
    host.StepFrames(1, Frame);
    EXPECT_EQ(runtime.FindByPath("TimeSliceOscilloscopeCanvas"), nullptr);
}

TEST_F(OscilloscopeBarsTest, AGivenContainerHoldsTheBars) {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    auto* container = holder->AddComponent<Engine::RectTransform>();
    Make(Steady(), true, container);
    host.StepFrames(1, Frame);
    // With a container given, no canvas is made and the bars become its children.
    EXPECT_EQ(bars->CreatedCanvas(), nullptr);
    ASSERT_EQ(bars->BarRects().size(), 4u);
    EXPECT_EQ(bars->BarRects()[0]->GetTransform()->GetParent(), &holder->GetTransform());
}

TEST_F(OscilloscopeBarsTest, TheLoudnessScrollsInFromTheRightAndSinksOnceStopped) {
    Make(Steady());
    bars->Run();
    source->Play();
    host.StepFrames(1, Frame);
    // Mean |sin| of the steady tone.
    const float level = 2.0f / std::numbers::pi_v<float>;
    // The level is 2 / pi, about 0.637. Starting from 0 and going half way, the first frame
    // reaches about 0.318.
    EXPECT_NEAR(bars->CurrentAmplitude(), 0.5f * level, 2e-3f);
    host.StepFrames(1, Frame);
    // Half of what is left is added: 0.5 + 0.25 = 0.75 of the level.
    EXPECT_NEAR(bars->CurrentAmplitude(), 0.75f * level, 2e-3f);
    ASSERT_EQ(bars->BarValues().size(), 4u);
    // The newest value sits in the last bar, index 3, and older ones move left. After two frames
    // 0.75 is at 3, 0.5 at 2, and nothing has reached 1 yet.
    EXPECT_FLOAT_EQ(bars->BarValues()[1], 0.0f);
    EXPECT_NEAR(bars->BarValues()[2], 0.5f * level, 2e-3f);
    // A value of 1 stands for a height of 200 here, so the last bar is about 95 high.
    EXPECT_NEAR(Height(3), 200.0f * 0.75f * level, 0.5f);

    bars->Stop();
    host.StepFrames(1, Frame);
    // Once stopped, the target is 0 and the value halves each frame, from 0.75 to 0.375 of the
    // level.
    EXPECT_NEAR(bars->CurrentAmplitude(), 0.375f * level, 2e-3f);
    // The row goes on scrolling after Stop: the 0.5 that stood at index 2 is now at 1.
    EXPECT_NEAR(bars->BarValues()[1], 0.5f * level, 2e-3f);
    // A running visualiser over a silent source sinks the same way.
    bars->Run();
    source->Stop();
    host.StepFrames(1, Frame);
    // Half of 0.375 again: silence from the source and a stopped visualiser lead to the same fall.
    EXPECT_NEAR(bars->CurrentAmplitude(), 0.1875f * level, 2e-3f);
}

TEST_F(OscilloscopeBarsTest, TheFrequencyModeAveragesTheBandsBins) {
    // Each bin covers 24000 / 256 = 93.75 Hz, and 32 * 93.75 is exactly 3000.
    tone = 3000.0f;  // bin 32 of 256 at 48 kHz
    struct Band {
        float minFreq, maxFreq, expected;
    };
    // The first band runs from about bin 30.9 to 33.1 and takes in the tone, averaged with its
    // empty neighbours. The second ends near bin 21.3, well below it, and reads nothing.
    for (const Band band : {Band{2900.0f, 3100.0f, 0.25f}, Band{200.0f, 2000.0f, 0.0f}}) {
        TimeSliceOscilloscopeBars::Settings settings = Steady();
        settings.useFrequencyDomain = true;
        // The tone fits the bins exactly, so without a tapering window its energy stays in one bin
        // and the average is predictable.
        settings.fftWindow = Engine::FFTWindow::Rectangular;
        // 20 * 0.05 = 1 closes the whole gap in a frame, so one step is enough to compare.
        settings.smoothing = 20.0f;  // follows at once
        settings.minFreq = band.minFreq;
        settings.maxFreq = band.maxFreq;
        Make(settings);
        bars->Run();
        source->Play();
        host.StepFrames(1, Frame);
        EXPECT_NEAR(bars->CurrentAmplitude(), band.expected, 2e-3f) << band.minFreq;
        // The old object has to be gone before the next Make, which replaces the clip its source
        // points to.
        Engine::Destroy(bars->GetGameObject());
        host.StepFrames(1, Frame);
    }
}

TEST_F(OscilloscopeBarsTest, WithoutASourceItWarnsAndOnlySinks) {
    Make(Steady(), false);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, "No AudioSource found or assigned. Visualization won't run."));
    // Running without a source is allowed. The bars exist, but with nothing to measure every value
    // stays at exactly 0, hence the exact comparisons.
    bars->Run();
    host.StepFrames(3, Frame);
    ASSERT_EQ(bars->BarValues().size(), 4u);
    EXPECT_EQ(bars->CurrentAmplitude(), 0.0f);
    EXPECT_EQ(Height(3), 0.0f);
}

TEST_F(OscilloscopeBarsTest, AnUnreadableSpectrumSizeFallsBackTo256) {
    TimeSliceOscilloscopeBars::Settings settings = Steady();
    settings.useFrequencyDomain = true;
    // 100 lies between the powers 64 and 128, so it is turned down although it is within the
    // range.
    settings.fftSize = 100;
    settings.barCount = 100000;
    Make(settings);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       "Oscilloscope fftSize 100 is no power of two from 64 to 8192; 256 is used."));
    bars->Run();
    source->Play();
    host.StepFrames(1, Frame);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
    // The 100000 bars asked for are cut to 512. The bad sizes cost a warning but no error, and the
    // visualiser still runs.
    EXPECT_EQ(bars->BarRects().size(), 512u);
}

}  // namespace TimeSliceOscilloscopeBarsTestsLocal
