// A prop's idle loop on its own audio source, with unscaled fades.
#include <gtest/gtest.h>

#include <memory>

#include "audio/core/AudioServices.h"
#include "audio/modules/AudioPauseManager.h"
#include "audio/playback/SoundRoutineHelper.h"
#include "audio/scene/PropIdleSoundTrigger.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace PropIdleSoundTriggerTestsLocal {

using KorvaneAudio::PropIdleSoundTrigger;

// Checks a scene component that plays an effect on an audio source of its own, outside the voice
// system, so the tests read that source directly instead of counting voices. SetUp registers a
// pause manager and prepares one effect with 3D settings. A test may edit that effect, then Prop
// builds the object and runs its first frame, and Wait moves the fades along. Edits to the effect
// have to come before Prop, because the source is set up from it there. The fade helper keeps
// static state, so it is reset before and after a test.
class PropIdleSoundTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        KorvaneAudio::SoundRoutineHelper::ResetStatic();
        pause = Engine::GameObject::Create("Pause")->AddComponent<KorvaneAudio::AudioPauseManager>();
        pause->InitializeModule();
        // Registered before any prop exists, so that a prop can find the pause manager when it
        // sets up its source; RegisteredCount later shows whether it did.
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPauseManager>(pause);
        hum = MakeEffect(4.0f);
        // Volume and pitch differ from the 1.0 of a new effect, so a value that isn't copied to
        // the source shows up.
        hum->Volume = 0.8f;
        hum->Pitch = 1.2f;
        hum->Priority = 40;
        hum->MixerRouting = &group;
        KorvaneAudio::SoundSettings3D* settings = MakeSettings();
        settings->Blend = 0.9f;
        settings->DopplerLevel = 0.5f;
        settings->Spread = 90;
        settings->MinDistance = 2.0f;
        settings->MaxDistance = 40.0f;
        settings->RolloffMode = Engine::AudioRolloffMode::Logarithmic;
        hum->SoundSettings3D = settings;
    }
    void TearDown() override {
        PlaybackTest::TearDown();
        KorvaneAudio::SoundRoutineHelper::ResetStatic();
    }

    PropIdleSoundTrigger* Prop(bool playOnEnable = false) {
        Engine::GameObject* object = Engine::GameObject::Create("Generator");
        // The object is inactive while the component is added and its fields are filled, so
        // activation finds the effect, the multiplier and playOnEnable already in place.
        object->SetActive(false);
        auto* prop = object->AddComponent<PropIdleSoundTrigger>();
        prop->SoundToPlay = hum;
        prop->howFarAwayMultiplier = 2.5f;
        prop->playOnEnable = playOnEnable;
        object->SetActive(true);
        Step(1);  // Start
        return prop;
    }
    // Seconds of unscaled time in whole frames.
    void Wait(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f)); }

    // The effect's MixerRouting holds the address of this group, so the group is a fixture member
    // and not a local of SetUp.
    Engine::AudioMixerGroup group{"Props"};
    KorvaneAudio::AudioPauseManager* pause = nullptr;
    KorvaneAudio::SoundEffect* hum = nullptr;
};

TEST_F(PropIdleSoundTest, ItsSourceIsSetUpFromTheEffectAndItsThreeDimensionalSettings) {
    // playOnEnable is false here and the loop plays all the same: the first start doesn't depend
    // on that flag, which matters when the component is enabled again.
    Engine::AudioSource* source = Prop()->Source();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->GetLoop());
    EXPECT_FALSE(source->GetPlayOnAwake());
    EXPECT_EQ(source->GetOutputAudioMixerGroup(), &group);
    EXPECT_EQ(source->GetClip(), hum->Clips.front());
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.8f);
    EXPECT_FLOAT_EQ(source->GetPitch(), 1.2f);
    EXPECT_EQ(source->GetPriority(), 40);
    EXPECT_FLOAT_EQ(source->GetSpatialBlend(), 0.9f);
    EXPECT_FLOAT_EQ(source->GetDopplerLevel(), 0.5f);
    EXPECT_FLOAT_EQ(source->GetSpread(), 90.0f);
    EXPECT_FLOAT_EQ(source->GetMinDistance(), 2.0f);
    EXPECT_FLOAT_EQ(source->GetMaxDistance(), 100.0f);  // 2.5 x 40
    EXPECT_EQ(source->GetRolloffMode(), Engine::AudioRolloffMode::Logarithmic);
    EXPECT_EQ(pause->RegisteredCount(), 1u);
    EXPECT_EQ(ActiveCount(), 0u);  // no voice of the voice system
}

TEST_F(PropIdleSoundTest, AnEffectWithoutThreeDimensionalSettingsSetsNothingUp) {
    hum->SoundSettings3D = nullptr;
    PropIdleSoundTrigger* prop = Prop(true);
    EXPECT_EQ(prop->Source(), nullptr);
    EXPECT_EQ(prop->GetGameObject()->GetComponent<Engine::AudioSource>(), nullptr);
    // Without a source, disabling and enabling must still go through, and playOnEnable is true, so
    // the return does try the play path. Nothing may reach the pause manager either.
    prop->SetEnabled(false);
    prop->SetEnabled(true);
    EXPECT_EQ(pause->RegisteredCount(), 0u);
}

TEST_F(PropIdleSoundTest, TheFadeInEasesOnUnscaledTimeEvenWhileTheGameIsPaused) {
    hum->EnableFadeIn = true;
    hum->FadeInDuration = 1.0f;
    // Time is stopped before the prop is made, so the whole fade runs at scale 0. A fade on scaled
    // time would stay at volume 0.
    Engine::Time::SetTimeScale(0.0f);
    Engine::AudioSource* source = Prop()->Source();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetVolume(), 0.0f, 0.02f);
    Wait(0.25f);  // a quarter: in-quad, 2 x 0.25^2 of the way
    // The easing gives 2 x 0.0625 = 0.125 of 0.8, which is 0.1. One frame more would already give
    // about 0.114, outside the tolerance, so the frame run inside Prop must not count towards the
    // fade.
    EXPECT_NEAR(source->GetVolume(), 0.8f * 0.125f, 1e-3f);
    Wait(0.5f);  // three quarters: (4 - 1.5) x 0.75 - 1
    EXPECT_NEAR(source->GetVolume(), 0.8f * 0.875f, 1e-3f);
    Wait(0.5f);
    // 1.25 s have passed in a 1 s fade, so the volume must have landed on the target itself and
    // not overshot it; hence the exact comparison.
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.8f);
}

TEST_F(PropIdleSoundTest, DisablingFadesOutOnTheSharedHelperAndAReturnCancelsTheFade) {
    hum->EnableFadeOut = true;
    hum->FadeOutDuration = 0.5f;
    PropIdleSoundTrigger* prop = Prop(true);
    Engine::AudioSource* source = prop->Source();
    // The component is disabled from here on and can't drive its own fade, which is why the shared
    // helper carries it.
    prop->SetEnabled(false);
    Wait(0.25f);  // halfway: in-quad at 0.5 is half of the way down
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetVolume(), 0.4f, 1e-3f);
    Wait(0.3f);
    // 0.55 s are past the 0.5 s fade. Reaching volume 0 isn't enough: the source has to be stopped
    // as well.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.0f);

    // Back on: it plays again, and a return during the next fade-out keeps it playing.
    prop->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
    // The finished fade left the volume at 0, so the return has to restore 0.8 or the loop would
    // play unheard.
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.8f);
    prop->SetEnabled(false);
    Wait(0.1f);
    prop->SetEnabled(true);
    // The return comes 0.1 s into a 0.5 s fade. Waiting 1 s goes well past its end, so a fade that
    // was still running would have silenced and stopped the source by now.
    Wait(1.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.8f);
}

TEST_F(PropIdleSoundTest, WithoutAFadeOutItStopsAtOnceAndStaysOffWithoutPlayOnEnable) {
    hum->EnableFadeOut = false;
    PropIdleSoundTrigger* prop = Prop(false);
    Engine::AudioSource* source = prop->Source();
    prop->SetEnabled(false);
    // No frame runs between disabling and this check, so the stop has to happen inside the disable
    // call.
    EXPECT_FALSE(source->IsPlaying());
    prop->SetEnabled(true);
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace PropIdleSoundTriggerTestsLocal
}  // namespace AudioTests
