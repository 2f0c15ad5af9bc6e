// The headless engine audio: sources keep time, state and the DSP clock.
#include <gtest/gtest.h>

#include "audio/RegisterAudioTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/TestHost.h"

namespace AudioTests {
namespace EngineAudioTestsLocal {

// The fixture owns the clip and sources only point to it; being declared before the host, it
// outlives them. Tests drive time through StepFrames with chosen frame lengths, so each expected
// position is the sum of those steps.
class EngineAudioTest : public ::testing::Test {
protected:
    // At 1000 samples a second one sample is one millisecond, which makes sample positions easy to
    // check. Play on awake is off, so sound starts only when a test asks.
    Engine::AudioSource* MakeSource(float clipLength, bool loop = false) {
        Engine::GameObject* object = Engine::GameObject::Create("Source");
        auto* source = object->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        clip = std::make_unique<Engine::AudioClip>("clip", clipLength, 1000);
        source->SetClip(clip.get());
        source->SetLoop(loop);
        return source;
    }

    std::unique_ptr<Engine::AudioClip> clip;
    Tests::TestHost host;
};

TEST_F(EngineAudioTest, SourcePlaysToTheEndOfItsClipOnUnscaledTime) {
    Engine::AudioSource* source = MakeSource(0.5f);
    source->Play();
    // With game time stopped, progress can only come from unscaled time: ten steps of 0.04 s give
    // 0.4 s.
    Engine::Time::SetTimeScale(0.0f);
    host.StepFrames(10, 0.04f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.4f, 1e-4f);
    EXPECT_NEAR(source->GetTimeSamples(), 400, 1);
    // These steps pass the end, 0.52 s against a clip of 0.5 s. The source stops and goes back to
    // the start.
    host.StepFrames(3, 0.04f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
    // The time scale is global and would stay at 0 for later tests.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(EngineAudioTest, LoopingWrapsAndPitchScalesTheAdvance) {
    Engine::AudioSource* source = MakeSource(0.5f, true);
    // Only the size of the pitch counts for the advance: 0.4 s at 2 is 0.8 s, which wraps once to
    // 0.3. Running backwards would end at 0.2.
    source->SetPitch(-2.0f);
    source->Play();
    host.StepFrames(4, 0.1f);  // 0.8 s of clip at twice the speed
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.3f, 1e-4f);
}

TEST_F(EngineAudioTest, PausedAndDisabledSourcesHoldStill) {
    Engine::AudioSource* source = MakeSource(2.0f);
    source->Play();
    host.StepFrames(1, 0.25f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // A whole second passes while paused and none of it is counted, so UnPause goes on from 0.25
    // s.
    host.StepFrames(4, 0.25f);
    EXPECT_NEAR(source->GetTime(), 0.25f, 1e-5f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // Deactivating the object stops the source and also takes it off the engine's list.
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Engine::AudioEngine::Current()->SourceCount(), 0u);
}

TEST_F(EngineAudioTest, ScheduledPlayStartsAtItsDspTime) {
    Engine::AudioSource* source = MakeSource(1.0f);
    host.StepFrames(2, 0.1f);
    const double now = Engine::AudioSettings::DspTime();
    EXPECT_NEAR(now, 0.2, 1e-6);
    // The start is set at 0.45 on the DSP clock. Until then the source counts as playing and as
    // scheduled, but its position does not move.
    source->PlayScheduled(now + 0.25);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->IsScheduled());
    host.StepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
    // The clock goes from 0.4 to 0.5, across the start. Only the part of the frame after the start
    // counts, so the position is 0.05 and not 0.1.
    host.StepFrames(1, 0.1f);  // 0.05 s past the start
    EXPECT_FALSE(source->IsScheduled());
    EXPECT_NEAR(source->GetTime(), 0.05f, 1e-4f);
}

TEST_F(EngineAudioTest, TimeIsClampedToTheClipAndNeedsOne) {
    Engine::AudioSource* source = MakeSource(1.0f);
    // A time past the end is accepted but held just below the clip's length.
    EXPECT_TRUE(source->SetTime(5.0f));
    EXPECT_LT(source->GetTime(), 1.0f);
    EXPECT_TRUE(source->SetTimeSamples(250));
    EXPECT_FLOAT_EQ(source->GetTime(), 0.25f);
    // Without a clip there is no length to clamp to: SetTime reports failure and Play has no
    // effect.
    source->SetClip(nullptr);
    EXPECT_FALSE(source->SetTime(0.5f));
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(EngineAudioTest, DestroyedClipStopsItsSource) {
    Engine::AudioSource* source = MakeSource(1.0f);
    source->Play();
    // The clip is freed while its source is playing it. By the end of the next frame the source
    // has dropped the pointer and stopped.
    clip.reset();
    host.StepFrames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetClip(), nullptr);
}

TEST_F(EngineAudioTest, SourcesReadTheirFieldsFromContent) {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    // The scene below names its components by type, so these must be registered before it is
    // loaded.
    KorvaneAudio::RegisterAudioTypes(types);
    KorvaneAudio::RegisterAudioTypes(types);  // a second call is harmless
    host.WriteContent("scenes/Sound.json", R"({ "objects": [ { "name": "Speaker", "components": [
        { "$type": "Engine.AudioSource", "fields": { "volume": 0.5, "pitch": 1.5, "loop": true,
          "spatialBlend": 1, "priority": 12, "playOnAwake": false, "maxDistance": 30, "rolloffMode": 1 } },
        { "$type": "Engine.AudioListener" } ] } ] })");
    // The values in the content differ from one another, so a field read into the wrong place
    // would show. The rolloff mode is stored as a number, where 1 is Linear.
    host.GetRuntime().LoadScene("Sound");
    Engine::GameObject* speaker = host.GetRuntime().FindByPath("Speaker");
    ASSERT_NE(speaker, nullptr);
    auto* source = speaker->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(source->GetPitch(), 1.5f);
    EXPECT_TRUE(source->GetLoop());
    EXPECT_FLOAT_EQ(source->GetSpatialBlend(), 1.0f);
    EXPECT_EQ(source->GetPriority(), 12);
    EXPECT_FLOAT_EQ(source->GetMaxDistance(), 30.0f);
    EXPECT_EQ(source->GetRolloffMode(), Engine::AudioRolloffMode::Linear);
    EXPECT_TRUE(types.Contains("KorvaneAudio.SoundEffect"));
    EXPECT_TRUE(types.Contains("KorvaneAudio.AudioCore"));
}

}  // namespace EngineAudioTestsLocal
}  // namespace AudioTests
