/*
 * Runs a clip player, a distance fade, a scale animation and an event relay in a TestHost and
 * checks the state they reach. The timed tests start something and advance it with StepFrames, so
 * the expected values follow from the number of frames times the frame length. The clip player
 * tests journal their callbacks in calls, which shows their order as well as their number.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/animation/AnimationEventsInvoker.h"
#include "framework/animation/CustomAnimationPlayer.h"
#include "framework/animation/Fade_Out_On_Close_By.h"
#include "framework/animation/ScaleToSizeAnimation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/TestHost.h"

namespace AnimationComponentsTestsLocal {

using Brask::CustomAnimationPlayer;

// In seconds, so 20 frames make one second and a 0.2 s blend takes 4 frames.
constexpr float kFrame = 0.05f;

class CustomAnimationPlayerTest : public ::testing::Test {
protected:
    CustomAnimationPlayer& Make() {
        auto* object = Engine::GameObject::Create("Avatar");
        // The Animator goes on first, so it is already there when the player is added.
        object->AddComponent<Engine::Animator>();
        return *object->AddComponent<CustomAnimationPlayer>();
    }
    static std::shared_ptr<const Engine::AnimationClip> Clip(float length) {
        return std::make_shared<Engine::AnimationClip>("Custom", length, false);
    }

    Tests::TestHost host;
    std::vector<std::string> calls;
};

TEST_F(CustomAnimationPlayerTest, TheClipBlendsInAndOutAndFinishesOnce) {
    CustomAnimationPlayer& player = Make();
    player.PlayCustomAnimation(Clip(1.0f), [this] { calls.push_back("finished"); }, 0.2f, 0.2f);
    EXPECT_FLOAT_EQ(player.Weight(), 0.0f);
    // Two frames are 0.1 s, half of the 0.2 s blend-in, hence the weight of 0.5.
    host.StepFrames(2, kFrame);
    EXPECT_NEAR(player.Weight(), 0.5f, 1e-4f);
    const auto* graph = player.Graph();
    EXPECT_NEAR(graph->GetInputWeight(player.Mixer(), 0), 0.5f, 1e-4f);
    EXPECT_NEAR(graph->GetOutputWeight(), 0.5f, 1e-4f);
    // 0.5 s in all: past the blend-in and before the blend-out, which starts at 1.0 - 0.2 = 0.8 s.
    host.StepFrames(8, kFrame);
    EXPECT_FLOAT_EQ(player.Weight(), 1.0f);
    host.StepFrames(8, kFrame);  // 0.9 s: 0.1 s left of a 0.2 s blend-out
    EXPECT_NEAR(player.Weight(), 0.5f, 1e-3f);
    host.StepFrames(6, kFrame);
    EXPECT_FALSE(player.IsClipPlaying());
    EXPECT_FALSE(graph->IsPlaying());
    EXPECT_EQ(calls, std::vector<std::string>{"finished"});
    // Stopping after the clip has ended by itself must not run the finish callback a second time.
    player.StopCurrentAnimation();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CustomAnimationPlayerTest, WithoutBlendsTheClipIsFullFromTheStartAndStopsAtItsLength) {
    CustomAnimationPlayer& player = Make();
    // A blend of zero length has no ramp, so the weight is 1 at once. The clip lasts two frames:
    // it still plays after the first and ends with the second.
    player.PlayCustomAnimation(Clip(0.1f), [this] { calls.push_back("finished"); }, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(player.Weight(), 1.0f);
    host.StepFrames(1, kFrame);
    EXPECT_TRUE(player.IsClipPlaying());
    host.StepFrames(1, kFrame);
    EXPECT_FALSE(player.IsClipPlaying());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CustomAnimationPlayerTest, ANewClipFinishesTheOldOneBeforeItStarts) {
    CustomAnimationPlayer& player = Make();
    player.ClipStarted.Subscribe([this] { calls.push_back("started"); });
    player.PlayCustomAnimation(Clip(1.0f), [this] { calls.push_back("first finished"); }, 0.2f, 0.0f);
    player.PlayCustomAnimation(Clip(1.0f), [this] { calls.push_back("second finished"); }, 0.2f, 0.0f);
    // A null clip is ignored: the second clip plays on, its callback does not run, and neither
    // does the one passed here.
    player.PlayCustomAnimation(nullptr, [this] { calls.push_back("never"); }, 0.2f, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"started", "first finished", "started"}));
    EXPECT_TRUE(player.IsClipPlaying());
}

TEST(FadeOutOnCloseByTest, FadesWithTheDistanceAndStaysHiddenOnceClose) {
    Tests::TestHost host;
    auto* watcher = Engine::GameObject::Create("Watcher");
    auto* target = Engine::GameObject::Create("Player");
    auto* faded = Engine::GameObject::Create("Fence");
    auto* renderer = faded->AddComponent<Engine::MeshRenderer>();
    const auto shared = std::make_shared<Engine::Material>();
    shared->SetFloat("_Alpha", 1.0f);
    renderer->SetSharedMaterial(shared);
    auto* fade = watcher->AddComponent<Brask::Fade_Out_On_Close_By>();
    fade->Target = target;
    fade->TargetToFade = faded;
    // The watcher is never moved, so the target's x serves as the distance. Each call starts from
    // the state the one before left, so the order of the checks matters.
    const auto alphaAt = [&](float distance) {
        target->GetTransform().SetPosition({distance, 0, 0});
        host.StepFrames(1);
        return fade->m_Material->GetFloat("_Alpha");
    };
    EXPECT_FLOAT_EQ(alphaAt(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(alphaAt(0.5f), 0.5f);
    // At 0.5 the alpha still equalled the distance, but at 0.3 it drops to 0. From then on the
    // object stays hidden, even when the target moves back to 0.8.
    EXPECT_FLOAT_EQ(alphaAt(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(alphaAt(0.8f), 0.0f);
    // The fade works on a material of its own; writing to the shared one would fade other objects
    // that use it.
    EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1.0f);
}

TEST(ScaleToSizeAnimationTest, GrowsToTheMaximumAndReversesFromWhereItIs) {
    Tests::TestHost host;
    auto* zone = Engine::GameObject::Create("Zone");
    auto* scale = zone->AddComponent<Brask::ScaleToSizeAnimation>();
    // Adding the component switches the object off, and Init switches it on again at the minimum
    // size.
    EXPECT_FALSE(zone->IsActiveSelf());
    scale->Init(1.0f, 3.0f);
    EXPECT_TRUE(zone->IsActiveSelf());
    EXPECT_EQ(zone->GetTransform().GetLocalScale(), glm::vec3(1.0f, 1.0f, 1.0f));
    scale->AnimateToMax();
    host.StepFrames(12, kFrame);  // past the 0.5 s
    EXPECT_NEAR(zone->GetTransform().GetLocalScale().x, 3.0f, 1e-4f);
    // Only the horizontal size is animated; the height keeps its value of 1.
    EXPECT_FLOAT_EQ(zone->GetTransform().GetLocalScale().y, 1.0f);
    scale->AnimateToMin();
    // Six frames are 0.3 s, so the way back from 3 is still in progress. Only the range is
    // checked, not the exact curve.
    host.StepFrames(6, kFrame);
    const float halfWay = zone->GetTransform().GetLocalScale().x;
    EXPECT_GT(halfWay, 1.0f);
    EXPECT_LT(halfWay, 3.0f);
}

TEST(AnimationEventsInvokerTest, AnswersOnlyItsOwnIndex) {
    Tests::TestHost host;
    auto* invoker = Engine::GameObject::Create("Npc")->AddComponent<Brask::AnimationEventsInvoker>();
    invoker->invokerIndex = 2;
    int raised = 0;
    invoker->eventsToInvoke.Subscribe([&raised] { ++raised; });
    // The index is 2, so this call raises nothing and only the next one counts.
    invoker->InvokeEvent(1);
    invoker->InvokeEvent(2);
    EXPECT_EQ(raised, 1);
}

}  // namespace AnimationComponentsTestsLocal
