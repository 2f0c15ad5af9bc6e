// Sounds for particle effects: start, stop and each wrap of a loop.
#include <gtest/gtest.h>

#include "audio/core/AudioServices.h"
#include "audio/scene/SoundOnParticlePlay.h"
#include "platform/render/ParticleSystem.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace ParticleSoundTestsLocal {

// Wires a looping particle system to three different effects, one each for start, stop and loop
// wrap, so that counting the voices of an effect tells which event played it.
class ParticleSoundTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        Engine::GameObject* object = Engine::GameObject::Create("Sparks");
        // Kept inactive until the system and the sounds are assigned, so the component does not
        // become active half wired.
        object->SetActive(false);
        system = object->AddComponent<Engine::ParticleSystem>();
        system->Main().loop = true;
        system->Main().duration = 1.0f;
        sounds = object->AddComponent<KorvaneAudio::SoundOnParticlePlay>();
        sounds->SetParticleSystem(system);
        sounds->onPlaySound = MakeEffect(10.0f);
        // Without a fade-out the start sound ends at once when the system stops, so two steps
        // suffice for its voice count to reach 0.
        sounds->onPlaySound->EnableFadeOut = false;
        sounds->onStopSound = MakeEffect(10.0f);
        sounds->onEachLoopStartSound = MakeEffect(10.0f);
        object->SetActive(true);
    }
    Engine::ParticleSystem* system = nullptr;
    KorvaneAudio::SoundOnParticlePlay* sounds = nullptr;
};

TEST_F(ParticleSoundTest, ThreePassesOfALoopPlayTheLoopSoundTwiceBesidesTheStart) {
    Step(1);
    EXPECT_EQ(VoicesOf(sounds->onPlaySound), 1u);
    EXPECT_EQ(VoicesOf(sounds->onEachLoopStartSound), 0u);  // the first pass has none
    // Each pass lasts 1 s, so the wraps come at 1 s and 2 s: two loop sounds by the third pass.
    Step(170);  // into the third pass
    EXPECT_EQ(VoicesOf(sounds->onEachLoopStartSound), 2u);
    system->Stop();
    Step(2);
    EXPECT_EQ(VoicesOf(sounds->onPlaySound), 0u);  // stopped with the system
    EXPECT_EQ(VoicesOf(sounds->onStopSound), 1u);
}

}  // namespace ParticleSoundTestsLocal
}  // namespace AudioTests
