/*
 * Steps the swipe animation frame by frame and reads where it puts the shine inside the mask. The
 * fixture gives it a linear curve, so the position is start + share of the duration x 120, and the
 * expected places can be worked out by hand. Configure takes the mask, the shine, the sweep's
 * duration and the cooldown between sweeps, and optionally whether it plays by itself.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestHost.h"
#include "world/scene/SwipeThroughMaskAnimation.h"

namespace SwipeThroughMaskAnimationTestsLocal {

using namespace Tundralis::Gameplay;

constexpr float Frame = 0.1f;

// A 100 wide mask holding a 20 wide shine: the sweep runs from x = -60 to 60.
struct SwipeFixture : ::testing::Test {
    Tests::TestHost host;
    Engine::RectTransform* mask = nullptr;
    Engine::RectTransform* shine = nullptr;
    SwipeThroughMaskAnimation* swipe = nullptr;

    void SetUp() override {
        auto* maskObject = Engine::GameObject::Create("Mask");
        mask = maskObject->AddComponent<Engine::RectTransform>();
        mask->SetSizeDelta({100.0f, 40.0f});
        auto* shineObject = Engine::GameObject::Create("Shine", &maskObject->GetTransform());
        shine = shineObject->AddComponent<Engine::RectTransform>();
        shine->SetSizeDelta({20.0f, 40.0f});
        // The height is set to something other than 0, so that a sweep that overwrote y would be
        // noticed.
        shine->SetAnchoredPosition({0.0f, 7.0f});
        swipe = maskObject->AddComponent<SwipeThroughMaskAnimation>();
        swipe->SetMoveCurve(Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    }
    float ShineX() const { return shine->GetAnchoredPosition().x; }
};

TEST_F(SwipeFixture, SweepsFromOutsideOneEdgeToOutsideTheOtherKeepingItsHeight) {
    // The cooldown of 100 s is far longer than the test, so a second sweep cannot begin and move
    // the shine off its end position.
    swipe->Configure(mask, shine, 1.0f, 100.0f);
    host.StepFrames(1, Frame);
    // Half of 100 plus half of 20 is 60: with its centre at -60 the shine's right edge just
    // touches the mask's left edge.
    EXPECT_FLOAT_EQ(swipe->StartX(), -60.0f);
    EXPECT_FLOAT_EQ(swipe->EndX(), 60.0f);
    EXPECT_TRUE(swipe->IsPlaying());
    EXPECT_LT(ShineX(), 0.0f);
    // 13 frames in all make 1.3 s, past the 1 s sweep.
    host.StepFrames(12, Frame);
    EXPECT_FLOAT_EQ(ShineX(), 60.0f);
    EXPECT_FLOAT_EQ(shine->GetAnchoredPosition().y, 7.0f);
    EXPECT_FALSE(swipe->IsPlaying());
}

TEST_F(SwipeFixture, ACurveAboveOneIsClampedToTheFarEdge) {
    swipe->Configure(mask, shine, 1.0f, 100.0f);
    // Without the clamp a curve value of 3 would put the shine at -60 + 3 x 120 = 300.
    swipe->SetMoveCurve(Engine::AnimationCurve::Constant(0.0f, 1.0f, 3.0f));
    host.StepFrames(3, Frame);
    EXPECT_FLOAT_EQ(ShineX(), 60.0f);
}

TEST_F(SwipeFixture, ACooldownShorterThanTheSweepRestartsItBeforeTheFarEdge) {
    swipe->Configure(mask, shine, 2.0f, 0.5f);
    float furthest = -1000.0f;
    bool restarted = false;
    // Starts below the sweep's range, so the first frame cannot pass for a restart. Within a sweep
    // x grows, so a fall means a new one has begun.
    float previous = -1000.0f;
    for (int frame = 0; frame < 30; ++frame) {
        host.StepFrames(1, Frame);
        furthest = std::max(furthest, ShineX());
        if (ShineX() < previous) restarted = true;
        previous = ShineX();
    }
    EXPECT_TRUE(restarted);
    // 0.5 s of a 2 s sweep is 0.25 of the way: -60 + 0.25 x 120 = -30.
    EXPECT_LT(furthest, 0.0f);  // a quarter of the way at most
}

TEST_F(SwipeFixture, WithoutPlayOnUpdateItWaitsToBeAsked) {
    swipe->Configure(mask, shine, 1.0f, 100.0f, false);
    host.StepFrames(5, Frame);
    EXPECT_FLOAT_EQ(ShineX(), 0.0f);
    swipe->Play();
    // Play puts the shine at the start of the sweep at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(ShineX(), -60.0f);
    EXPECT_TRUE(swipe->IsPlaying());
}

TEST_F(SwipeFixture, AMissingRectangleDoesNothing) {
    swipe->Configure(mask, nullptr, 1.0f, 100.0f);
    host.StepFrames(3, Frame);
    EXPECT_FALSE(swipe->IsPlaying());
    EXPECT_FLOAT_EQ(ShineX(), 0.0f);
}

TEST_F(SwipeFixture, DisablingStopsTheSweepWhereItIs) {
    swipe->Configure(mask, shine, 1.0f, 100.0f);
    host.StepFrames(4, Frame);
    swipe->SetEnabled(false);
    const float stoppedAt = ShineX();
    EXPECT_FALSE(swipe->IsPlaying());
    host.StepFrames(5, Frame);
    EXPECT_FLOAT_EQ(ShineX(), stoppedAt);
    // After about 0.4 s of a 1 s sweep the shine is still short of the end, so the standstill
    // above is not just a finished sweep.
    EXPECT_LT(stoppedAt, 60.0f);
}

}  // namespace SwipeThroughMaskAnimationTestsLocal
