// The ambience preset player: presets by scene, scatter and loop layers, and
// the hard stop when the sound volume changes.
#include <gtest/gtest.h>

#include <memory>

#include "audio/core/AudioCore.h"
#include "audio/core/AudioServices.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/scene/AmbienceSourcePlayer.h"
#include "audio/scene/AmbientPresetPlayer.h"
#include "audio/scene/AmbientSoundPreset.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace AmbienceTestsLocal {

using KorvaneAudio::AmbientPresetPlayer;
using KorvaneAudio::AmbientSoundPreset;
using KorvaneAudio::LayerPlaybackMode;

// Builds small presets of one layer and one effect and watches the player through the number of
// voices each effect has. SetUp leaves the player uninitialised, because a test may first have to
// set its default preset and scene mappings. Time moves only through Step, at 60 frames a second,
// so the waits below are counted in frames.
class AmbienceTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        ambience = Engine::GameObject::Create("Ambience")->AddComponent<AmbientPresetPlayer>();
    }

    // The preset is owned by the fixture's vector. Since the vector holds unique_ptrs, the
    // returned pointer stays valid when later calls make it grow. The layer is copied into the
    // preset, so it has to be complete before the push_back.
    AmbientSoundPreset* Preset(LayerPlaybackMode mode, float clipLength = 0.2f) {
        presets.push_back(std::make_unique<AmbientSoundPreset>());
        AmbientSoundPreset* preset = presets.back().get();
        KorvaneAudio::SoundLayer layer;
        layer.PlaybackMode = mode;
        layer.SoundEffects.push_back(MakeEffect(clipLength));
        preset->SoundLayers.push_back(layer);
        return preset;
    }
    // Relies on the single layer and single effect that Preset makes; a preset without layers
    // would be indexed out of range.
    KorvaneAudio::SoundEffect* EffectOf(AmbientSoundPreset* preset) { return preset->SoundLayers[0].SoundEffects[0]; }

    std::vector<std::unique_ptr<AmbientSoundPreset>> presets;
    AmbientPresetPlayer* ambience = nullptr;
};

TEST_F(AmbienceTest, ScenesFindTheirPresetWithoutCaseButNeverInTheExceptions) {
    AmbientSoundPreset* forest = Preset(LayerPlaybackMode::Scatter);
    AmbientSoundPreset* fallback = Preset(LayerPlaybackMode::Scatter);
    ambience->defaultPreset = fallback;
    ambience->scenePresetMappings = {{"", forest}, {"e1_thebeginning", forest}, {"PersistentScene", forest}};
    ambience->InitializeModule();  // the test scene has no mapping: the default
    EXPECT_EQ(ambience->CurrentPreset(), fallback);
    // PersistentScene is mapped to forest, yet the fallback has to stay: the exception wins over
    // the mapping.
    ambience->ApplyPresetForScene("PersistentScene", false);
    ambience->ApplyPresetForScene("GameLoadingScene", false);
    EXPECT_EQ(ambience->CurrentPreset(), fallback);
    // The mapping is written in lower case, so this finds it only if case is ignored.
    ambience->ApplyPresetForScene("E1_TheBeginning", false);
    EXPECT_EQ(ambience->CurrentPreset(), forest);
    // The initial scene preset follows the mapped scene, although the player was initialised on
    // the fallback.
    EXPECT_EQ(ambience->InitialScenePreset(), forest);
    ambience->ApplyPresetForScene("Unmapped", true);  // a preset is current: it stays
    EXPECT_EQ(ambience->CurrentPreset(), forest);
}

TEST_F(AmbienceTest, AScatterLayerPlaysAtOnceThenWithinItsIntervalOfGameTime) {
    // The clip lasts 0.1 s, or 6 frames, so each play is over long before the next one is due.
    AmbientSoundPreset* preset = Preset(LayerPlaybackMode::Scatter, 0.1f);
    ambience->InitializeModule();
    ambience->UpdatePreset(preset);
    Step(1);
    EXPECT_EQ(VoicesOf(EffectOf(preset)), 1u);
    Step(50);  // under a second: nothing new, the first has ended
    EXPECT_EQ(VoicesOf(EffectOf(preset)), 0u);
    // With the time scale at 0, 600 frames pass without a new play, which shows that the interval
    // does not run on real time.
    Engine::Time::SetTimeScale(0.0f);
    Step(600);
    EXPECT_EQ(VoicesOf(EffectOf(preset)), 0u);
    Engine::Time::SetTimeScale(1.0f);
    int played = 0;
    // 305 frames are just over 5 s. The voice lives for only about 6 frames, so it is looked for
    // after each one; a single look at the end could miss it.
    for (int frame = 0; frame < 5 * 60 + 5; ++frame) {
        Step(1);
        if (VoicesOf(EffectOf(preset)) > 0) {
            ++played;
            break;
        }
    }
    EXPECT_EQ(played, 1);
}

TEST_F(AmbienceTest, ALoopLayerRestartsHalfASecondAfterItsVoiceEnds) {
    AmbientSoundPreset* preset = Preset(LayerPlaybackMode::Loop, 0.25f);
    ambience->InitializeModule();
    ambience->UpdatePreset(preset);
    Step(1);
    ASSERT_EQ(VoicesOf(EffectOf(preset)), 1u);
    // 0.25 s are 15 frames, so by frame 17 the voice is gone. The restart is due about 30 frames
    // after the end, near frame 46: frame 42 is still silent and frame 52 has the voice again.
    Step(16);  // the 0.25 s voice has ended
    EXPECT_EQ(VoicesOf(EffectOf(preset)), 0u);
    Step(25);
    EXPECT_EQ(VoicesOf(EffectOf(preset)), 0u);
    Step(10);
    EXPECT_EQ(VoicesOf(EffectOf(preset)), 1u);
}

TEST_F(AmbienceTest, AVolumeChangeStopsTheLayersAtOnceAndTheyComeBack) {
    auto* mixer = Engine::GameObject::Create("Mixer")->AddComponent<KorvaneAudio::AudioMixerControl>();
    Engine::GameObject* coreObject = Engine::GameObject::Create("Core");
    // The core gets its mixer and playback modules while its object is inactive, so both are in
    // place when it is activated.
    coreObject->SetActive(false);
    auto* core = coreObject->AddComponent<KorvaneAudio::AudioCore>();
    core->SetMixerControlModule(mixer);
    core->SetPlaybackModule(playback);
    coreObject->SetActive(true);
    KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
    // With 20 s of clip the voice cannot end by itself during the test, so a silent source means
    // it was stopped.
    AmbientSoundPreset* preset = Preset(LayerPlaybackMode::Loop, 20.0f);
    EffectOf(preset)->EnableFadeOut = false;  // a fade-out effect would fade, as the playback module does
    ambience->InitializeModule();
    ambience->UpdatePreset(preset);
    Step(1);
    ASSERT_EQ(VoicesOf(EffectOf(preset)), 1u);
    // The source is fetched before the stop, while the effect still has its voice; the assertion
    // above makes front() valid.
    Engine::AudioSource* looping = Voices().GetVoicesForEffect(EffectOf(preset)).front()->GetSource();
    ASSERT_TRUE(looping->IsPlaying());
    mixer->SetSoundVolume(0.0f);
    // No frame is stepped between the volume change and this check, so the stop has to happen
    // inside the call.
    EXPECT_FALSE(looping->IsPlaying());
    // One frame is enough for the layer to play again; the half second that follows a natural end
    // does not apply here.
    Step(1);
    EXPECT_EQ(VoicesOf(EffectOf(preset)), 1u);
    ambience->UpdatePreset(preset);  // the same preset: nothing stops
    EXPECT_EQ(VoicesOf(EffectOf(preset)), 1u);
}

}  // namespace AmbienceTestsLocal
}  // namespace AudioTests

namespace AudioTests {
namespace AmbienceTestsLocal {

TEST_F(AmbienceTest, TwoQuickAmbienceChangesEndOnTheSecondClipWithTheOtherSourcePaused) {
    auto* sources = Engine::GameObject::Create("Sources")->AddComponent<KorvaneAudio::AmbienceSourcePlayer>();
    Engine::AudioClip* wind = MakeClip(30.0f);
    Engine::AudioClip* storm = MakeClip(30.0f);
    sources->MapClip("Wind", wind);
    sources->MapClip("Storm", storm);
    sources->InitializeModule();
    // No clip is mapped to this name, so neither source may start.
    sources->ApplyAmbience("Nowhere", 1.0f, 1.0f, 0.0f);
    EXPECT_FALSE(sources->SourceA()->IsPlaying());
    EXPECT_FALSE(sources->SourceB()->IsPlaying());
    Engine::AudioClip* fire = MakeClip(30.0f);
    sources->MapClip("Fire", fire);
    sources->ApplyAmbience("Wind", 1.0f, 1.0f, 0.0f);
    // 70 frames, about 1.17 s, let the first change finish, so that wind is settled on the active
    // source before the next two requests.
    Step(70);
    ASSERT_EQ(sources->ActiveSource()->GetClip(), wind);
    sources->ApplyAmbience("Storm", 1.0f, 1.0f, 0.0f);
    Step(10);
    sources->ApplyAmbience("Fire", 1.0f, 1.0f, 0.0f);  // before the swap
    Step(70);
    Engine::AudioSource* active = sources->ActiveSource();
    // The test does not fix which of the two sources ends up active, so the other one is found by
    // comparison.
    Engine::AudioSource* other = active == sources->SourceA() ? sources->SourceB() : sources->SourceA();
    EXPECT_EQ(active->GetClip(), fire);
    // Wind on the other source shows that storm was replaced before it reached a source of its
    // own.
    EXPECT_EQ(other->GetClip(), wind);
    (void)storm;
    EXPECT_TRUE(active->IsPlaying());
    EXPECT_FLOAT_EQ(active->GetVolume(), 0.05f);
    // The source left behind is paused and not stopped, and it keeps its clip.
    EXPECT_TRUE(other->IsPaused());
}

}  // namespace AmbienceTestsLocal
}  // namespace AudioTests
