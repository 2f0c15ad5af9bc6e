// The designers' sound components on scene objects.
#include <gtest/gtest.h>

#include "audio/core/AudioServices.h"
#include "audio/mixer/AudioMixerControl.h"
#include "audio/mixer/MixerGuard.h"
#include "audio/scene/AudioLoadingMuteObject.h"
#include "audio/scene/Muffle.h"
#include "audio/scene/SimpleSoundTrigger.h"
#include "audio/scene/SoundEmitter.h"
#include "platform/audio/AudioMixer.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace SceneBehaviourTestsLocal {

using KorvaneAudio::SoundEmitter;

// Tests components that react to their object being enabled and disabled: emitters, triggers,
// muffles and the loading mute. Each test builds its component on an inactive object, fills in the
// fields, and then switches the object on and off to drive it. Sound components reach the
// fixture's playback through the service registry, and the mixer test registers a mixer control of
// its own in the same way. Steps count as sixtieths of a second.
class SceneSoundTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
    }
    // An inactive object with the component, to be set up before it wakes.
    template <typename T>
    T* Inactive(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
};

TEST_F(SceneSoundTest, AnEmitterIgnoresPlaysWithinItsCooldown) {
    auto* emitter = Inactive<SoundEmitter>("Bell");
    emitter->sound = MakeEffect(3.0f);
    emitter->cooldown = 2.0f;
    emitter->GetGameObject()->SetActive(true);
    int played = 0;
    emitter->OnPlay.Subscribe([&] { ++played; });
    emitter->Play();
    // One second of the 2 s cooldown has gone, so the next Play is refused: it starts no voice and
    // does not raise OnPlay. The 61 steps that follow bring the total to 121, about 2.02 s, and
    // Play works again.
    Step(60);
    emitter->Play();
    EXPECT_EQ(played, 1);
    EXPECT_EQ(VoicesOf(emitter->sound), 1u);
    Step(61);
    emitter->Play();
    EXPECT_EQ(played, 2);
}

TEST_F(SceneSoundTest, DisablingAPlayingEmitterStopsItAndAnIdleOnePlays) {
    auto* emitter = Inactive<SoundEmitter>("Door");
    emitter->sound = MakeEffect(3.0f);
    // With a fade the stopped voice could linger and still be counted after a single step, so
    // fading is switched off.
    emitter->sound->EnableFadeOut = false;
    emitter->playOnDisable = true;
    emitter->GetGameObject()->SetActive(true);
    emitter->Play();
    // The emitter is playing, so this disable only stops it, although playOnDisable is set. The
    // second disable finds it idle and starts the disable sound, which must survive the object
    // being inactive.
    emitter->GetGameObject()->SetActive(false);
    EXPECT_FALSE(emitter->IsPlaying());
    Step(1);
    EXPECT_EQ(VoicesOf(emitter->sound), 0u);  // stopped, nothing new
    emitter->GetGameObject()->SetActive(true);
    emitter->GetGameObject()->SetActive(false);
    EXPECT_EQ(VoicesOf(emitter->sound), 1u);  // idle: the disable play
}

// Pitch is held between 0.1 and 3, so 5 becomes 3 and 0 becomes 0.1. Volume does not go below 0.
// The setters are used on an object that has never been active.
TEST_F(SceneSoundTest, EmitterVolumeAndPitchAreClamped) {
    auto* emitter = Inactive<SoundEmitter>("Clamp");
    emitter->SetPitch(5.0f);
    emitter->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(emitter->Pitch(), 3.0f);
    EXPECT_FLOAT_EQ(emitter->Volume(), 0.0f);
    emitter->SetPitch(0.0f);
    EXPECT_FLOAT_EQ(emitter->Pitch(), 0.1f);
}

TEST_F(SceneSoundTest, ALoopingTriggerStopsOnlyItsLoopWhenDisabled) {
    auto* trigger = Inactive<KorvaneAudio::SimpleSoundTrigger>("Generator");
    trigger->soundToPlayOnEnable = MakeEffect(5.0f);
    trigger->soundToPlayOnEnable->Loop = true;
    // Without a fade the loop is gone after one step. Both voices come from the same trigger, so
    // the counts show that the disable stops the loop alone and not everything the trigger
    // started.
    trigger->soundToPlayOnEnable->EnableFadeOut = false;
    trigger->soundToPlayOnDisable = MakeEffect(1.0f);
    trigger->playSoundOnDisable = true;
    trigger->loopSound = true;
    trigger->GetGameObject()->SetActive(true);
    EXPECT_EQ(VoicesOf(trigger->soundToPlayOnEnable), 1u);
    trigger->GetGameObject()->SetActive(false);
    Step(1);
    EXPECT_EQ(VoicesOf(trigger->soundToPlayOnEnable), 0u);
    EXPECT_EQ(VoicesOf(trigger->soundToPlayOnDisable), 1u);  // the disable sound plays out
}

TEST_F(SceneSoundTest, MuffleAndLoadingObjectsHoldTheirMixerStatesWhileActive) {
    Engine::AudioMixer mixer;
    // Both filters start at 22000, the open setting, which is also the value the music filter must
    // return to once the muffle is off.
    for (const char* name : {"GameSoundsFilter", "GameMusicFilter"}) mixer.ExposeParameter(name, 22000.0f);
    for (const char* name : {"GameVol", "AmbVol"}) mixer.ExposeParameter(name, 0.0f);
    KorvaneAudio::MixerGuard::SetCanonical(&mixer);
    auto* control = Engine::GameObject::Create("Mixer")->AddComponent<KorvaneAudio::AudioMixerControl>();
    control->InitializeModule();
    KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioMixerControl>(control);

    auto* muffle = Inactive<KorvaneAudio::Muffle>("Cave");
    muffle->MuffleOnlyMusic = true;
    muffle->GetGameObject()->SetActive(true);
    // Seventy steps, about 1.17 s, give the filter change time to finish; the value is not
    // expected at once. Because MuffleOnlyMusic is set, the music filter reaches 1500 while the
    // sounds filter stays at 22000.
    Step(70);
    float music = 0.0f, sounds = 0.0f;
    mixer.GetFloat("GameMusicFilter", music);
    mixer.GetFloat("GameSoundsFilter", sounds);
    EXPECT_FLOAT_EQ(music, 1500.0f);
    EXPECT_FLOAT_EQ(sounds, 22000.0f);
    muffle->GetGameObject()->SetActive(false);
    Step(70);
    mixer.GetFloat("GameMusicFilter", music);
    EXPECT_FLOAT_EQ(music, 22000.0f);

    auto* loading = Inactive<KorvaneAudio::AudioLoadingMuteObject>("Loading");
    loading->GetGameObject()->SetActive(true);
    // The loading state is entered as soon as the object is enabled, with no step in between.
    // Leaving it is checked only after 70 steps.
    EXPECT_TRUE(control->MixerInLoadingState());
    loading->GetGameObject()->SetActive(false);
    Step(70);
    EXPECT_FALSE(control->MixerInLoadingState());
    // The guard was given the address of the mixer local to this test, so it has to forget it
    // before the mixer goes out of scope.
    KorvaneAudio::MixerGuard::Reset();
}

}  // namespace SceneBehaviourTestsLocal
}  // namespace AudioTests
