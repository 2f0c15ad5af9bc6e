// Play requests, handles and the effect asset's own values.
#include <gtest/gtest.h>

#include "audio/playback/SoundPlayRequest.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace RequestTestsLocal {

using KorvaneAudio::SoundEffect;
using KorvaneAudio::SoundPlayRequest;

// Checks play requests as plain values, the effect asset's starting numbers and the handles that
// playback returns. The request and asset tests need no engine objects, while the handle tests run
// on the shared playback fixture and count live voices. The last test drives the effect's own play
// and stop calls, which reach playback through the service registry and so do nothing until an
// IAudioPlayback is registered.
TEST(SoundPlayRequestBuilders, ReturnChangedCopiesAndLeaveTheOriginal) {
    SoundEffect effect;
    const SoundPlayRequest base = SoundPlayRequest::Create2D(&effect);
    const SoundPlayRequest changed = base.WithVolume(0.3f).WithPitch(2.0f).WithDelay(1.5f).WithClipIndex(4);
    EXPECT_FLOAT_EQ(base.VolumeMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(base.PitchMultiplier, 1.0f);
    EXPECT_FALSE(base.ForceIndex);
    EXPECT_FLOAT_EQ(changed.VolumeMultiplier, 0.3f);
    EXPECT_FLOAT_EQ(changed.PitchMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(changed.PlaybackCallDelay, 1.5f);
    EXPECT_TRUE(changed.ForceIndex);
    EXPECT_EQ(changed.ClipIndex, 4);

    const SoundPlayRequest placed = base.WithPosition(glm::vec3(1, 2, 3));
    EXPECT_FALSE(placed.Is3D);
    EXPECT_TRUE(placed.HasPosition);
    const SoundPlayRequest at = SoundPlayRequest::Create3D(&effect, glm::vec3(4, 5, 6));
    EXPECT_TRUE(at.Is3D);
    EXPECT_TRUE(at.HasPosition);
    EXPECT_EQ(at.Position, glm::vec3(4, 5, 6));
}

TEST(SoundEffectDefaults, MatchANewAsset) {
    SoundEffect effect;
    EXPECT_TRUE(effect.Enabled);
    EXPECT_FLOAT_EQ(effect.Volume, 1.0f);
    EXPECT_EQ(effect.MaxConcurrentSounds, 10);
    EXPECT_FLOAT_EQ(effect.MinimumTimeBetweenCalls, 0.0f);
    EXPECT_TRUE(effect.IgnoreDistanceCheck);
    EXPECT_EQ(effect.StealPriority, KorvaneAudio::StealPriority::Medium);
    EXPECT_FLOAT_EQ(effect.FadeOutDuration, 0.0125f);
    EXPECT_EQ(effect.Priority, 127);
}

// The halves fall on both sides of an even number to tell this rounding from rounding up: 2.5 goes
// down to 2, 3.5 goes up to 4. Zero and negative sizes give 1, so the length cannot come out as
// zero.
TEST(SoundEffectQueueLength, RoundsHalfToEvenAndIsAtLeastOne) {
    struct Case {
        float size;
        int length;
    };
    SoundEffect effect;
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.0f, 1}, Case{-3.0f, 1}, Case{10.0f, 10}}) {
        effect.MaxQueueSize = c.size;
        EXPECT_EQ(effect.QueueLength(), c.length) << c.size;
    }
}

class HandleTest : public PlaybackTest {};

TEST_F(HandleTest, HandleOutlivingItsPoolResolvesToNone) {
    auto* effect = MakeEffect(5.0f);
    KorvaneAudio::VoiceHandle handle = playback->PlaySound(SoundPlayRequest::Create2D(effect));
    ASSERT_TRUE(handle.IsValid());
    EXPECT_NE(handle.AudioSource(), nullptr);
    // The handle outlives the module and its voices. Destruction takes effect over the following
    // step, so the handle is asked again only after it.
    Engine::Destroy(module);
    Step();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.AudioSource(), nullptr);
    EXPECT_FALSE(KorvaneAudio::VoiceHandle::Invalid().IsValid());
}

TEST_F(HandleTest, EffectEntryPointsGoThroughTheFacadeOnlyWhenItHasPlayback) {
    auto* effect = MakeEffect(5.0f);
    Engine::Transform* follow = MakeObject("Follow");
    effect->Play2D();
    effect->Play3D(follow);
    // Nothing is registered yet, so both calls end without a voice and without failing.
    EXPECT_EQ(ActiveCount(), 0u);

    KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(
        static_cast<KorvaneAudio::IAudioPlayback*>(playback));
    effect->Play2D(KorvaneAudio::SoundContext::Value(1), nullptr, 0.5f);
    effect->Play3D(follow, follow);
    ASSERT_EQ(VoicesOf(effect), 2u);
    EXPECT_FLOAT_EQ(Voices().GetVoicesForEffect(effect)[0]->BaseVolume, 0.5f);
    // The first voice was started with the context Value(1) and the second with follow as its
    // owner, so a stop naming follow leaves one voice. The later stop names no owner and takes
    // that one too.
    effect->Stop(0.0001f, follow);  // the owner's voice only
    EXPECT_EQ(VoicesOf(effect), 1u);
    effect->Stop(0.0001f);
    EXPECT_EQ(VoicesOf(effect), 0u);
}

}  // namespace RequestTestsLocal
}  // namespace AudioTests
