// Voice fades: timing on unscaled time, their end actions, pauses.
#include <gtest/gtest.h>

#include "audio/playback/FadeManager.h"
#include "audio/playback/SoundPlayRequest.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace FadesTestsLocal {

using KorvaneAudio::FadeManager;
using KorvaneAudio::SoundPlayRequest;
using KorvaneAudio::Voice;

// Tests play through the playback module but look at the voice behind the source, since gain,
// targets and release holds are kept there. One Step is a sixtieth of a second, from which the
// frame counts below follow.
class FadesTest : public PlaybackTest {
protected:
    // Null when Play refuses the request, so a caller that reads the voice should check it first.
    Voice* PlayVoice(KorvaneAudio::SoundEffect* effect) {
        Engine::AudioSource* source = playback->Play(SoundPlayRequest::Create2D(effect));
        return source != nullptr ? Voices().GetVoiceForSource(source) : nullptr;
    }
};

TEST(FadeEase, InOutQuadraticPassesThroughItsEndsAndMiddle) {
    EXPECT_FLOAT_EQ(FadeManager::Ease(0.0f), 0.0f);
    // The first half follows 2t², so 0.25 gives 0.125. The second mirrors it as 1 - 2(1 - t)², so
    // 0.75 gives 0.875.
    EXPECT_FLOAT_EQ(FadeManager::Ease(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(FadeManager::Ease(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(FadeManager::Ease(0.75f), 0.875f);
    EXPECT_FLOAT_EQ(FadeManager::Ease(1.0f), 1.0f);
    // With no effect to take a duration from, the given one is returned as it is, zero included.
    EXPECT_FLOAT_EQ(FadeManager::GetFadeOutDuration(nullptr, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(FadeManager::GetFadeOutDuration(nullptr, 0.3f), 0.3f);
}

TEST_F(FadesTest, InstantFadeOutReleasesWithinTheCall) {
    auto* effect = MakeEffect(5.0f);
    auto handle = playback->PlaySound(SoundPlayRequest::Create2D(effect));
    // So short a fade is treated as none: the voice is released and the handle invalid before any
    // frame has run.
    playback->StopSound(handle, 0.0001f);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(FadesTest, DefaultFadeOutEndsAtTheNextUpdateAtSixtyFramesPerSecond) {
    auto* effect = MakeEffect(5.0f);
    Voice* voice = PlayVoice(effect);
    ASSERT_NE(voice, nullptr);
    playback->StopAllSoundEffects(effect);  // EnableFadeOut: 0.0125 s
    EXPECT_TRUE(voice->IsFading);
    EXPECT_EQ(ActiveCount(), 1u);
    // One frame lasts about 0.0167 s, longer than the fade, so a single step completes it and
    // releases the voice.
    Step();
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(FadesTest, StopWithoutFadeOutStopsEveryVoiceAtOnce) {
    auto* effect = MakeEffect(5.0f);
    effect->EnableFadeOut = false;
    // Two voices of one effect, so that stopping only the first one found would leave a count of
    // 1.
    PlayVoice(effect);
    PlayVoice(effect);
    playback->StopAllSoundEffects(effect);
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(FadesTest, FadesRunOnUnscaledTimeAndStandStillWhilePaused) {
    auto* effect = MakeEffect(5.0f);
    Voice* voice = PlayVoice(effect);
    Engine::AudioSource* source = voice->GetSource();
    Engine::Time::SetTimeScale(0.0f);
    playback->FadeOutAndStop(effect, 0.5f);
    Step(15);  // 0.25 s: halfway
    // Half the time gives half the gain here only because the easing curve passes through its
    // middle. The source's volume follows the voice's gain.
    EXPECT_NEAR(voice->FadeVolumeGain, 0.5f, 1e-4f);
    EXPECT_NEAR(source->GetVolume(), 0.5f, 1e-4f);

    Voices().PauseVoice(voice);
    Step(60);
    EXPECT_NEAR(voice->FadeVolumeGain, 0.5f, 1e-4f);
    Voices().ResumeVoice(voice);
    // A full second of pause has not been counted. The 15 steps before it and these 16 make 0.517
    // s, just past the fade's 0.5 s.
    Step(16);
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(FadesTest, StoppingAnEffectLeavesItsPausedVoicesAlone) {
    auto* effect = MakeEffect(5.0f);
    Voice* paused = PlayVoice(effect);
    Voice* playing = PlayVoice(effect);
    Voices().PauseVoice(paused);
    // The playing voice is released within the call. The paused one is passed over entirely and is
    // not even marked as fading, so it can still be resumed.
    playback->FadeOutAndStop(effect, 0.0001f);
    EXPECT_TRUE(paused->IsActive);
    EXPECT_FALSE(paused->IsFading);
    EXPECT_FALSE(playing->IsActive);
}

TEST_F(FadesTest, FadeOutDuringFadeInStartsFromTheGainReached) {
    auto* effect = MakeEffect(5.0f);
    effect->EnableFadeIn = true;
    effect->FadeInDuration = 1.0f;
    Voice* voice = PlayVoice(effect);
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(voice->FadeVolumeGain, 0.0f);
    Step(30);  // half the fade-in
    const float reached = voice->FadeVolumeGain;
    EXPECT_NEAR(reached, 0.5f, 1e-4f);
    // The fade-out takes over the voice's running fade and does not add a second one: one fading
    // voice, one hold against release. Starting from the gain reached avoids a jump to full
    // loudness.
    Manager().Fades().HandleFadeOut(effect, voice, 1.0f);
    EXPECT_FLOAT_EQ(voice->FadeStartGain, reached);
    EXPECT_FLOAT_EQ(voice->FadeTargetGain, 0.0f);
    EXPECT_EQ(voice->ReleasePreventionCount, 1);
    EXPECT_EQ(Manager().Fades().FadingCount(), 1u);
}

TEST_F(FadesTest, FadeInIsShortenedForShortClips) {
    auto* effect = MakeEffect(0.2f);
    effect->EnableFadeIn = true;
    effect->FadeInDuration = 1.0f;
    Voice* voice = PlayVoice(effect);
    ASSERT_NE(voice, nullptr);
    // A fade-in may not outlast its clip: the full second is cut to 0.01 s less than the clip's
    // 0.2 s.
    EXPECT_NEAR(voice->FadeDuration, 0.19f, 1e-5f);
}

TEST_F(FadesTest, PromotedVoiceStaysMutedUntilTheNextFadeStepAndWhilePaused) {
    auto* loop = MakeDistantLoop(10.0f);
    // The loop is played out of range, so its voice is virtual and has no source until the
    // listener moves to it and the voice is promoted.
    playback->Play(SoundPlayRequest::Create3D(loop, glm::vec3(50, 0, 0)));
    Voice* voice = Voices().GetVirtualVoices()[0];
    listener.position = glm::vec3(50, 0, 0);
    ASSERT_TRUE(Manager().GetVoicePool().OnPromoteVirtualVoice(*voice));
    ASSERT_NE(voice->GetSource(), nullptr);
    // A promoted voice gets its source muted and at zero gain, so it cannot be heard at full
    // loudness before its fade-in begins.
    EXPECT_TRUE(voice->GetSource()->GetMute());
    EXPECT_FLOAT_EQ(voice->FadeVolumeGain, 0.0f);
    EXPECT_TRUE(voice->PendingUnmuteFadeIn);

    Voices().PauseVoice(voice);
    // A paused voice is skipped by the fade steps, so the pending unmute waits however many frames
    // go by.
    Step(5);
    EXPECT_TRUE(voice->GetSource()->GetMute());
    Voices().ResumeVoice(voice);
    // The first step after the resume lifts the mute and starts the fade-in; the 20 steps after it
    // are enough to reach full gain.
    Step();
    EXPECT_FALSE(voice->GetSource()->GetMute());
    EXPECT_TRUE(voice->IsFading);
    Step(20);
    EXPECT_FLOAT_EQ(voice->FadeVolumeGain, 1.0f);
}

TEST_F(FadesTest, OwnerStopFadesOnlyThatOwnersVoices) {
    auto* effect = MakeEffect(5.0f);
    Engine::Transform* owner = MakeObject("Owner");
    playback->Play(SoundPlayRequest::Create2D(effect).WithOwner(owner));
    Voice* other = PlayVoice(effect);
    // Both voices play the same effect and differ only in their owner, so the survivor shows that
    // the stop selects by owner as well as by effect.
    playback->FadeoutStopAllEffectForOwner(effect, owner, 0.0001f);
    EXPECT_EQ(ActiveCount(), 1u);
    EXPECT_TRUE(other->IsActive);
    // The owner's index is gone with its last voice.
    EXPECT_TRUE(Voices().GetVoicesForOwner(owner).empty());
    effect->Stop(0.0f, owner);  // no core: the entry point does nothing
    EXPECT_EQ(ActiveCount(), 1u);
}

}  // namespace FadesTestsLocal
}  // namespace AudioTests
