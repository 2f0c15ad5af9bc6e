// Concurrency reservations and minimum delays within their scopes.
#include <gtest/gtest.h>

#include "audio/playback/SoundLimiter.h"
#include "audio/playback/Vector3Key.h"
#include "audio/playback/Voice.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace LimiterTestsLocal {

using KorvaneAudio::InstanceLimitMode;
using KorvaneAudio::SoundContext;
using KorvaneAudio::SoundLimiter;
using KorvaneAudio::SoundPlayRequest;

// The limiter alone, on the engine clock of a test world.
class LimiterTest : public PlaybackTest {
protected:
    // Tests call it directly, without playing a sound. GoogleTest builds a new fixture for each
    // test, so counts and recorded times start empty.
    SoundLimiter limiter;
};

// 0.125, 0.375 and -0.125 are exact in binary, so scaled by 100 they are true ties: 12.5 goes to
// 12, 37.5 to 38 and -12.5 to -12. Rounding halves away from zero would give 13 for the first.
TEST(Vector3KeyQuantisation, PositionsOnAHundredthGridRoundHalfToEven) {
    struct Case {
        float x;
        int expected;
    };
    for (const Case c : {Case{0.12f, 12}, Case{0.125f, 12}, Case{0.375f, 38}, Case{-0.125f, -12}, Case{1.0f, 100}})
        EXPECT_EQ(KorvaneAudio::Vector3Key::Quantize(c.x), c.expected) << c.x;
    KorvaneAudio::SoundEffect effect;
    // Both positions round to 12 on x, so they share one key; 0.13 rounds to 13 and makes another.
    EXPECT_TRUE(KorvaneAudio::Vector3Key(&effect, glm::vec3(0.12f, 0, 0)) ==
                KorvaneAudio::Vector3Key(&effect, glm::vec3(0.125f, 0, 0)));
    EXPECT_FALSE(KorvaneAudio::Vector3Key(&effect, glm::vec3(0.12f, 0, 0)) ==
                 KorvaneAudio::Vector3Key(&effect, glm::vec3(0.13f, 0, 0)));
}

// CanReserveSlot takes the slot when it returns true, which is why the second identical call is
// refused. Each success therefore has to be matched by a release.
TEST_F(LimiterTest, GlobalLimitOfOneWaitsForTheRelease) {
    auto* effect = MakeEffect();
    effect->MaxConcurrentSounds = 1;
    const SoundPlayRequest request = SoundPlayRequest::Create2D(effect);
    EXPECT_TRUE(limiter.CanReserveSlot(request));
    EXPECT_FALSE(limiter.CanReserveSlot(request));
    limiter.ReleaseSlotFromRequest(request);
    // If the count could fall to -1 here, two later reservations would pass a limit of one.
    limiter.ReleaseSlotFromRequest(request);  // never below zero
    EXPECT_EQ(limiter.GlobalCount(effect), 0);
    EXPECT_TRUE(limiter.CanReserveSlot(request));
}

TEST_F(LimiterTest, UnlimitedEffectsCountNothing) {
    auto* effect = MakeEffect();
    // Zero means no limit for an effect, and nothing is counted, so such plays have no slot to
    // give back.
    effect->MaxConcurrentSounds = 0;
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(limiter.CanReserveSlot(SoundPlayRequest::Create2D(effect)));
    EXPECT_EQ(limiter.GlobalCount(effect), 0);
}

// An effect limited per owner but asked for without one has no scope of its own. Its timing check
// fails outright, while its reservation falls back to the effect-wide count.
TEST_F(LimiterTest, PerTransformWithoutOwnerRefusesTimedPlaysAndCountsEffectWide) {
    auto* effect = MakeEffect();
    effect->LimitMode = InstanceLimitMode::PerTransform;
    effect->MinimumTimeBetweenCalls = 0.5f;
    effect->MaxConcurrentSounds = 2;
    // WithOwner returns a changed copy, so this request stays ownerless and can be reused for each
    // owner below.
    const SoundPlayRequest ownerless = SoundPlayRequest::Create2D(effect);
    EXPECT_FALSE(limiter.CanPlayByMinimumDelay(ownerless));
    EXPECT_EQ(SoundLimiter::ResolveLimiterMode(ownerless), InstanceLimitMode::Global);
    EXPECT_TRUE(limiter.CanReserveSlot(ownerless));
    EXPECT_EQ(limiter.GlobalCount(effect), 1);

    // Owners have scopes of their own.
    Engine::Transform* a = MakeObject("A");
    Engine::Transform* b = MakeObject("B");
    // The slot taken above without an owner does not use up this scope: owner a still gets its
    // full two, and the third is refused.
    EXPECT_TRUE(limiter.CanReserveSlot(ownerless.WithOwner(a)));
    EXPECT_TRUE(limiter.CanReserveSlot(ownerless.WithOwner(a)));
    EXPECT_FALSE(limiter.CanReserveSlot(ownerless.WithOwner(a)));
    EXPECT_TRUE(limiter.CanReserveSlot(ownerless.WithOwner(b)));
    EXPECT_TRUE(limiter.CanPlayByMinimumDelay(ownerless.WithOwner(a)));
    // Starts the wait for owner a alone; b may still play.
    limiter.RecordMinimumDelay(ownerless.WithOwner(a));
    EXPECT_FALSE(limiter.CanPlayByMinimumDelay(ownerless.WithOwner(a)));
    EXPECT_TRUE(limiter.CanPlayByMinimumDelay(ownerless.WithOwner(b)));
}

TEST_F(LimiterTest, PolyGroupSharesItsLimitAcrossEffects) {
    auto* group = MakeGroup();
    // Zero means the opposite here of what it means on an effect: a group limited to zero admits
    // no play at all.
    group->MaxConcurrentSoundsForGroup = 0;
    auto* never = MakeEffect();
    never->PolyGroup = group;
    EXPECT_FALSE(limiter.CanReserveSlot(SoundPlayRequest::Create2D(never)));

    auto* shared = MakeGroup();  // 15, 0.01 s, each effect's own minimum time
    auto* first = MakeEffect();
    auto* second = MakeEffect();
    first->PolyGroup = second->PolyGroup = shared;
    first->MaxConcurrentSounds = 1;  // ignored inside a group
    // The second effect takes 8 slots and the first takes 7, 15 in all. The first effect's own
    // limit of one would already have refused it at i = 3.
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(limiter.CanReserveSlot(SoundPlayRequest::Create2D(i % 2 ? first : second)));
    EXPECT_FALSE(limiter.CanReserveSlot(SoundPlayRequest::Create2D(first)));
    EXPECT_EQ(limiter.GroupCount(shared), 15);

    // While the group uses each effect's own minimum time, recording the first effect does not
    // hold back the second.
    limiter.RecordMinimumDelay(SoundPlayRequest::Create2D(first));
    EXPECT_TRUE(limiter.CanPlayByMinimumDelay(SoundPlayRequest::Create2D(second)));
    // With the flag off, the group's delay of 0.5 s is shared, so a play of one effect makes the
    // other wait. No frame runs between record and check, so the elapsed time is zero.
    shared->UseSoundEffectMinimumTime = false;
    shared->MinimumDelayForGroup = 0.5f;
    limiter.RecordMinimumDelay(SoundPlayRequest::Create2D(first));
    EXPECT_FALSE(limiter.CanPlayByMinimumDelay(SoundPlayRequest::Create2D(second)));
}

TEST_F(LimiterTest, PlaysExactlyTheMinimumApartAreTooSoon) {
    auto* effect = MakeEffect();
    // 0.25 is exact in binary, so the first step lands exactly on the limit rather than a rounding
    // error away from it.
    effect->MinimumTimeBetweenCalls = 0.25f;
    const SoundPlayRequest request = SoundPlayRequest::Create2D(effect);
    limiter.RecordMinimumDelay(request);
    Step(1, 0.25f);
    EXPECT_FALSE(limiter.CanPlayByMinimumDelay(request));
    // Elapsed time must be greater than the minimum: 0.25 s is refused, 0.251 s is accepted.
    Step(1, 0.001f);
    EXPECT_TRUE(limiter.CanPlayByMinimumDelay(request));
}

TEST_F(LimiterTest, PurgeForgetsOldPositionsAndDeadOwnersOnly) {
    auto* effect = MakeEffect();
    // Both effects are given a minimum time, so there is a delay to record in each scope.
    effect->MinimumTimeBetweenCalls = 0.1f;
    effect->LimitMode = InstanceLimitMode::PerVector3;
    limiter.RecordMinimumDelay(SoundPlayRequest::Create3D(effect, glm::vec3(1, 2, 3)));
    auto* perOwner = MakeEffect();
    perOwner->MinimumTimeBetweenCalls = 0.1f;
    perOwner->LimitMode = InstanceLimitMode::PerTransform;
    Engine::Transform* owner = MakeObject("Owner");
    limiter.RecordMinimumDelay(SoundPlayRequest::Create2D(perOwner).WithOwner(owner));

    // At 59 s the position entry stays; one second later, at exactly 60 s, the purge drops it.
    Step(1, 59.0f);
    limiter.PurgeStaleEntries();
    EXPECT_EQ(limiter.PerPositionTimeCount(), 1u);
    Step(1, 1.0f);
    limiter.PurgeStaleEntries();
    EXPECT_EQ(limiter.PerPositionTimeCount(), 0u);
    // Age alone does not remove an owner's entry, which is as old as the position's. It goes when
    // the owner is destroyed.
    EXPECT_EQ(limiter.PerTransformTimeCount(), 1u);
    Engine::Destroy(owner->GetGameObject());
    Step();
    limiter.PurgeStaleEntries();
    EXPECT_EQ(limiter.PerTransformTimeCount(), 0u);
}

TEST_F(LimiterTest, ContextsEqualByValueShareAScopeButPlatformObjectsOnlyWhenSame) {
    auto* effect = MakeEffect();
    effect->LimitMode = InstanceLimitMode::PerContext;
    effect->MaxConcurrentSounds = 1;
    const SoundPlayRequest base = SoundPlayRequest::Create2D(effect);
    // Two separate Value(42) contexts share one scope, so the second is refused; 43 gets a slot of
    // its own.
    EXPECT_TRUE(limiter.CanReserveSlot(base.WithContext(SoundContext::Value(42))));
    EXPECT_FALSE(limiter.CanReserveSlot(base.WithContext(SoundContext::Value(42))));
    EXPECT_TRUE(limiter.CanReserveSlot(base.WithContext(SoundContext::Value(43))));

    // The two objects have the same name, so passing for both shows that identity is compared, not
    // the name.
    Engine::Transform* a = MakeObject("Same");
    Engine::Transform* b = MakeObject("Same");
    EXPECT_TRUE(limiter.CanReserveSlot(base.WithContext(SoundContext::Of(a))));
    EXPECT_FALSE(limiter.CanReserveSlot(base.WithContext(SoundContext::Of(a))));
    EXPECT_TRUE(limiter.CanReserveSlot(base.WithContext(SoundContext::Of(b))));

    // A destroyed context is missing: the play counts effect-wide, and a timed play is refused.
    Engine::Destroy(b->GetGameObject());
    // No frame has run since Destroy, so an object awaiting destruction already counts as missing.
    const SoundPlayRequest gone = base.WithContext(SoundContext::Of(b));
    EXPECT_EQ(SoundLimiter::ResolveLimiterMode(gone), InstanceLimitMode::Global);
    effect->MinimumTimeBetweenCalls = 0.1f;
    EXPECT_FALSE(limiter.CanPlayByMinimumDelay(gone));
}

// A voice keeps the scope that was chosen when it reserved. If the scope were worked out again at
// release, a destroyed owner would resolve to the effect-wide one and the wrong count would drop.
TEST_F(LimiterTest, VoiceReturnsItsReservationToTheKeyItWasMadeWith) {
    auto* effect = MakeEffect();
    effect->LimitMode = InstanceLimitMode::PerTransform;
    effect->MaxConcurrentSounds = 1;
    Engine::Transform* owner = MakeObject("Owner");
    const SoundPlayRequest request = SoundPlayRequest::Create2D(effect).WithOwner(owner);
    // Puts the effect-wide count at 1, so a release sent to the wrong scope would show as 0 at the
    // end.
    ASSERT_TRUE(limiter.CanReserveSlot(SoundPlayRequest::Create2D(effect)));  // ownerless: effect-wide
    ASSERT_TRUE(limiter.CanReserveSlot(request));
    KorvaneAudio::Voice voice;
    // Filled in by hand, since no playback made this voice. It then stands for the one that holds
    // the owner's reservation taken just above.
    voice.Effect = effect;
    voice.EffectIdentity = effect;
    voice.OwnerTransform = owner;
    voice.OwnerIdentity = owner;
    voice.HasConcurrencyReservation = true;
    // Also copies the request's resolved mode onto the voice, which the next check reads.
    limiter.BindVoicePositionKey(voice, request);
    EXPECT_EQ(voice.LimiterMode, InstanceLimitMode::PerTransform);
    EXPECT_TRUE(limiter.MatchesConcurrencyScope(voice, request));
    EXPECT_FALSE(limiter.MatchesConcurrencyScope(voice, request.WithOwner(MakeObject("Other"))));

    // The owner goes first; the reservation still comes back to its own key,
    // not to the effect-wide count.
    Engine::Destroy(owner->GetGameObject());
    Step();
    limiter.ReleaseSlotFromVoice(&voice);
    EXPECT_EQ(limiter.GlobalCount(effect), 1);
}

}  // namespace LimiterTestsLocal
}  // namespace AudioTests
