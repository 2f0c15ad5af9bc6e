/*
 * Checks the path of shake tweens against values worked out by hand: swings of equal length
 * alternate in sign, optionally fade, and end on the start value. A helper starts a one-second
 * shake on a plain float, and the tests advance the library with Step and read the float between
 * steps. The last test applies the same motion to a transform's rotation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween_fixture.h"
#include "tests/support/TestHost.h"

namespace ShakeTestsLocal {

using Engine::Tween;
using Engine::Tweens;
using TweenTests::Box;

using TweenShake = TweenTests::TweenFixture;

// The lambdas hold box by reference, so the Box must outlive every Step that follows. The duration
// is fixed at 1 second, which makes a step's delta also the fraction of the shake it covers.
Tween ShakeBox(Box& box, float strength, int vibrato, float randomness, bool fadeOut) {
    return Tweens::Shake([&box] { return box.value; }, [&box](float v) { box.value = v; }, strength, 1.0f, vibrato,
                         randomness, fadeOut)
        .SetTarget(&box);
}

TEST_F(TweenShake, SwingsAlternateFadeAndEndOnTheStart) {
    Box box{2.0f};
    ShakeBox(box, 10.0f, 4, 0.0f, true);
    Step(0.125f);  // the middle of the first swing
    // Four swings share 1 second, so each lasts 0.25. At 0.125 the fade leaves 1 - 0.125 = 0.875
    // of the strength, giving 10.75; at 0.375 it leaves 0.625, giving -4.25.
    EXPECT_NEAR(box.value, 2.0f + 10.0f * 0.875f, 1e-4f);
    Step(0.25f);  // the middle of the second, the other way
    EXPECT_NEAR(box.value, 2.0f - 10.0f * 0.625f, 1e-4f);
    Step(0.625f);
    EXPECT_EQ(box.value, 2.0f);
}

TEST_F(TweenShake, WithoutFadeOutEverySwingReachesTheFullStrength) {
    Box box;
    ShakeBox(box, 10.0f, 4, 0.0f, false);
    Step(0.375f);
    EXPECT_NEAR(box.value, -10.0f, 1e-4f);
    // Moves from 0.375 to 0.875, from the middle of the second swing to the middle of the fourth.
    // Both are negative swings, so without a fade the value repeats.
    Step(0.5f);
    EXPECT_NEAR(box.value, -10.0f, 1e-4f);
}

struct SwingCase {
    const char* name;
    int vibrato;
    int expectedSwings;
};

class TweenShakeSwings : public TweenTests::TweenFixture, public ::testing::WithParamInterface<SwingCase> {};

// Counted as sign changes of the offset, sampled finely.
TEST_P(TweenShakeSwings, MakeAsManySwingsAsVibrations) {
    Box box;
    ShakeBox(box, 1.0f, GetParam().vibrato, 0.0f, true);
    int swings = 0;
    float previousSign = 0.0f;
    // 999 steps of 0.001 stop just short of the 1-second end, so the samples cover the swings but
    // not the final return to the start.
    for (int i = 0; i < 999; ++i) {
        Step(0.001f);
        const float sign = box.value > 0.0f ? 1.0f : box.value < 0.0f ? -1.0f : 0.0f;
        // Zero samples neither count nor replace the previous sign, so passing exactly through
        // zero between swings is not taken for an extra swing.
        if (sign != 0.0f && sign != previousSign) ++swings;
        if (sign != 0.0f) previousSign = sign;
    }
    EXPECT_EQ(swings, GetParam().expectedSwings);
}

INSTANTIATE_TEST_SUITE_P(Vibrations, TweenShakeSwings,
                         ::testing::Values(SwingCase{"One", 1, 1}, SwingCase{"Five", 5, 5},
                                           SwingCase{"Fifteen", 15, 15}, SwingCase{"ZeroCountsAsOne", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenShake, RandomnessTiltsSwingsWithinTheStrength) {
    Box plain, tilted;
    ShakeBox(plain, 10.0f, 10, 0.0f, false);
    ShakeBox(tilted, 10.0f, 10, 60.0f, false);
    bool anyTilted = false;
    for (int i = 0; i < 20; ++i) {
        Step(0.05f);
        // The untilted shake has the same timing, so it gives the upper bound at each sample. The
        // small tolerance matters at the swing boundaries, where both values are close to zero.
        EXPECT_LE(std::abs(tilted.value), std::abs(plain.value) + 1e-4f);
        // cos(60 degrees) is the smallest a tilt may leave.
        EXPECT_GE(std::abs(tilted.value), 0.5f * std::abs(plain.value) - 1e-4f);
        if (std::abs(tilted.value) < std::abs(plain.value) - 1e-3f) anyTilted = true;
    }
    EXPECT_TRUE(anyTilted);
}

TEST_F(TweenShake, ARotationShakeTurnsOnlyTheShakenAxisAndRestoresTheRotation) {
    Tests::TestHost host;
    auto* tree = Engine::GameObject::Create("Tree");
    tree->GetTransform().SetLocalEulerAngles({0, 30, 0});
    Engine::TransformTweens::ShakeRotation(tree->GetTransform(), {0, 10, 0}, 1.0f, 2, 0.0f, true);
    Step(0.25f);
    const glm::vec3 mid = tree->GetTransform().GetLocalEulerAngles();
    EXPECT_NEAR(mid.x, 0.0f, 1e-3f);
    // Two swings last 0.5 seconds each, so 0.25 is the middle of the first and the fade leaves
    // 0.75: 30 + 7.5 = 37.5 degrees.
    EXPECT_NEAR(mid.y, 30.0f + 10.0f * 0.75f, 1e-3f);
    EXPECT_NEAR(mid.z, 0.0f, 1e-3f);
    EXPECT_TRUE(Tweens::IsTweening(&tree->GetTransform()));
    Step(0.75f);
    EXPECT_NEAR(tree->GetTransform().GetLocalEulerAngles().y, 30.0f, 1e-3f);
}

}  // namespace ShakeTestsLocal
