// Pooled sources and debug labels.
#include <gtest/gtest.h>

#include "audio/playback/AudioSourcePool.h"
#include "audio/playback/DebugManager.h"
#include "tests/support/TestHost.h"

namespace AudioTests {
namespace SourcePoolTestsLocal {

using KorvaneAudio::AudioSourcePool;

// Tests the pool that lends out audio sources and takes them back, and the short-lived labels that
// name a sound in the scene. A source moves between a free set and an in-use set, and the counts
// of both are the main evidence. Sources are scene objects, so they can also be destroyed from
// outside, and CleanupDestroyedSources then removes them from the pool's books. The parent object
// is made after the host, which the engine calls need.
class SourcePoolTest : public ::testing::Test {
protected:
    Tests::TestHost host;
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
};

TEST_F(SourcePoolTest, HandsOutNoneOnceItsMaximumIsInUse) {
    // Two sources are made in advance and three is the limit. The first two requests use up the
    // free ones, the third creates a source, and the fourth gets null.
    AudioSourcePool pool(&parent->GetTransform(), "AudioSources2D", 2, false, 3, false);
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(pool.SourcesRoot()->GetParent(), &parent->GetTransform());
    Engine::AudioSource* a = pool.GetFreeAudioSource(nullptr, nullptr);
    Engine::AudioSource* b = pool.GetFreeAudioSource(nullptr, nullptr);
    Engine::AudioSource* c = pool.GetFreeAudioSource(nullptr, nullptr);  // made on demand
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetGameObject()->GetName(), "-_AudioSource2D");
    EXPECT_TRUE(b->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(pool.GetFreeAudioSource(nullptr, nullptr), nullptr);
    pool.ForceRelease(a);
    EXPECT_FALSE(a->GetGameObject()->IsActiveSelf());
    // The released source is the only free one, so the pool must hand back that same object and
    // not create a fourth.
    EXPECT_EQ(pool.GetFreeAudioSource(nullptr, nullptr), a);
}

TEST_F(SourcePoolTest, SourceForceReleasedTwiceIsReturnedOnce) {
    AudioSourcePool pool(&parent->GetTransform(), "AudioSources3D", 1, true, 4, false);
    Engine::AudioSource* source = pool.GetFreeAudioSource(nullptr, &parent->GetTransform());
    EXPECT_EQ(pool.FollowedTarget(source), &parent->GetTransform());
    pool.ForceRelease(source);
    // The second release must change nothing. If the source went into the free set twice, two
    // later requests could be given the same source and cut each other off.
    pool.ForceRelease(source);
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_EQ(pool.InUseCount(), 0);
    // Releasing also forgets the transform being followed, so an idle source is no longer tied to
    // it.
    EXPECT_EQ(pool.FollowedTarget(source), nullptr);
}

TEST_F(SourcePoolTest, ReturnedSourcesAreResetToTheirKindsNeutralSettings) {
    struct Case {
        bool is3D;
        float blend;
        float curve;
    };
    for (const Case c : {Case{true, 1.0f, 1.0f}, Case{false, 0.0f, 0.0f}}) {
        AudioSourcePool pool(&parent->GetTransform(), "Sources", 1, c.is3D, 4, false);
        Engine::AudioSource* source = pool.GetFreeAudioSource(nullptr, nullptr);
        // The settings are moved away from neutral first, so that the checks after the release can
        // tell a reset from values that were never touched.
        source->SetSpatialBlend(0.3f);
        source->SetVolume(0.2f);
        source->SetLoop(true);
        source->SetPriority(5);
        pool.ForceRelease(source);
        EXPECT_FLOAT_EQ(source->GetSpatialBlend(), c.blend);
        ASSERT_NE(source->GetSpatialBlendCurve(), nullptr);
        // The blend is also held in a curve, sampled here at its middle: 1 for a 3D source, 0 for
        // a 2D one. The pointer is asserted beforehand because this line dereferences it.
        EXPECT_FLOAT_EQ(source->GetSpatialBlendCurve()->Evaluate(0.5f), c.curve);
        // A quarter of the way along, the curve gives 0.75, as a straight fall from 1 to 0 would.
        EXPECT_FLOAT_EQ(source->GetCustomRolloffCurve()->Evaluate(0.25f), 0.75f);
        EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
        EXPECT_FALSE(source->GetLoop());
        EXPECT_EQ(source->GetPriority(), 128);
        EXPECT_FLOAT_EQ(source->GetMaxDistance(), 500.0f);
        EXPECT_EQ(source->GetRolloffMode(), Engine::AudioRolloffMode::Logarithmic);
        pool.Dispose();
    }
}

TEST_F(SourcePoolTest, DisposedPoolHandsOutNothingAndDestroyedSourcesAreDropped) {
    AudioSourcePool pool(&parent->GetTransform(), "AudioSources2D", 2, false, 4, false);
    Engine::AudioSource* source = pool.GetFreeAudioSource(nullptr, nullptr);
    // This source is still in use when its object goes. The step carries out the destruction, and
    // the cleanup then takes it off the in-use count.
    Engine::Destroy(source->GetGameObject());
    host.StepFrames(1);
    pool.CleanupDestroyedSources();
    EXPECT_EQ(pool.InUseCount(), 0);
    pool.Dispose();
    // A repeated Dispose is allowed and has no further effect. Afterwards the pool answers
    // requests with null and has no root.
    pool.Dispose();
    EXPECT_EQ(pool.GetFreeAudioSource(nullptr, nullptr), nullptr);
    EXPECT_EQ(pool.SourcesRoot(), nullptr);
}

// The cleanup skips its scan while no object was destroyed; a source
// destroyed after quiet frames is still found.
TEST_F(SourcePoolTest, SourcesDestroyedAfterQuietFramesAreStillDropped) {
    AudioSourcePool pool(&parent->GetTransform(), "AudioSources3D", 3, true, 4, false);
    Engine::AudioSource* taken = pool.GetFreeAudioSource(nullptr, &parent->GetTransform());
    // These frames destroy nothing, which puts the cleanup into its skipping state before the real
    // check begins.
    for (int frame = 0; frame < 3; ++frame) {
        host.StepFrames(1);
        pool.CleanupDestroyedSources();
    }
    ASSERT_EQ(pool.FreeCount(), 2);
    ASSERT_EQ(pool.InUseCount(), 1);
    Engine::GameObject* idle = pool.SourcesRoot()->GetChild(0)->GetGameObject();
    // The root holds the lent source as well as the free ones. If the first child is the lent one,
    // the second is used, so an idle source is destroyed and the free count drops from 2 to 1.
    if (idle == taken->GetGameObject()) idle = pool.SourcesRoot()->GetChild(1)->GetGameObject();
    Engine::Destroy(idle);
    pool.CleanupDestroyedSources();
    EXPECT_EQ(pool.FreeCount(), 1) << "marked in this frame, it is dropped at once";
    Engine::Destroy(taken->GetGameObject());
    host.StepFrames(1);
    pool.CleanupDestroyedSources();
    EXPECT_EQ(pool.InUseCount(), 0);
    EXPECT_EQ(pool.FollowedTarget(taken), nullptr);
    pool.Dispose();
}

TEST_F(SourcePoolTest, DebugLabelsNameTheSoundAndGoAfterTwoSeconds) {
    KorvaneAudio::DebugManager debug(nullptr);
    // An empty name makes no label, so the count stays at zero.
    debug.SpawnDebugText("");
    EXPECT_EQ(debug.LabelCount(), 0u);
    debug.SpawnDebugText("Thud", glm::vec3(1, 2, 3));
    ASSERT_EQ(debug.LabelCount(), 1u);
    Engine::GameObject* label = host.GetRuntime().FindByPath("DebugText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTransform().GetPosition(), glm::vec3(1, 2, 3));
    // 100 frames of 0.019 s make 1.9 s, just under the two-second life, and ten more make 2.09 s.
    // Update is called after each stretch, as it is what removes expired labels.
    host.StepFrames(100, 0.019f);
    debug.Update();
    EXPECT_EQ(debug.LabelCount(), 1u);
    host.StepFrames(10, 0.019f);
    debug.Update();
    EXPECT_EQ(debug.LabelCount(), 0u);
}

}  // namespace SourcePoolTestsLocal
}  // namespace AudioTests
