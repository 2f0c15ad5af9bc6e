/*
 * Checks how hit animations squash and shake a destructible's visual. A fixture makes a tree with
 * a child visual; each test adds an animation component to the tree, points it at the child and
 * plays a hit type. Frames are then stepped by hand with a fixed delta, and the child's scale and
 * yaw are read back. Besides the motion, the tests cover reuse of cached sequences, their release
 * on death and the rejection of values outside the enum.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "player/destructibles/DefaultDestructibleObjectAnimation.h"
#include "player/destructibles/InflammableDestructibleObjectAnimation.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace DestructibleAnimationTestsLocal {

using Tundralis::Gameplay::DefaultDestructibleObjectAnimation;
using Tundralis::Gameplay::InflammableDestructibleObjectAnimation;
using Type = Tundralis::Gameplay::DestructibleObjectAnimation::Type;

// The fastest case makes 15 swings in 0.4 s, about 27 ms each, so a 2 ms step samples every swing
// some 13 times. A step near the swing length would miss sign changes and count too few.
constexpr float kStep = 0.002f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class AnimationFixture : public ::testing::Test {
protected:
    AnimationFixture() {
        tree = Engine::GameObject::Create("Tree");
        visual = Engine::GameObject::Create("Visual", &tree->GetTransform());
    }

    // Swings of the visual's yaw (sign changes) until `seconds` have passed.
    int CountYawSwings(float seconds) {
        // Samples within 1e-4 of zero are skipped and leave the last sign in place, so touching
        // zero without crossing it adds nothing. Yaws of 0, 3, 0, 2, -1 give 2 swings: one for the
        // first move away from rest and one for the crossing.
        int swings = 0;
        float previous = 0.0f;
        for (float t = 0.0f; t < seconds; t += kStep) {
            host.StepFrames(1, kStep);
            const float yaw = Yaw();
            const float sign = yaw > 1e-4f ? 1.0f : yaw < -1e-4f ? -1.0f : 0.0f;
            if (sign != 0.0f && sign != previous) ++swings;
            if (sign != 0.0f) previous = sign;
        }
        return swings;
    }

    float Yaw() const {
        // Angles above 180 are folded to negative ones, so 350 becomes -10. Without this a swing
        // to the left would read as a large positive yaw and no sign change would be seen.
        float yaw = visual->GetTransform().GetLocalEulerAngles().y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }

    Tests::TestHost host;
    Engine::GameObject* tree = nullptr;
    Engine::GameObject* visual = nullptr;
};

// One row of the table: the scale expected straight after the call, the yaw swings over the whole
// shake, and its length in seconds.
struct HitCase {
    const char* name;
    Type type;
    float strength;
    glm::vec3 squashed;
    int swings;
    float duration;
};

class DefaultHitAnimation : public AnimationFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(DefaultHitAnimation, SquashesAtOnceShakesAndComesBackToRest) {
    auto* animation = tree->AddComponent<DefaultDestructibleObjectAnimation>();
    animation->SetObjectToAnimate(&visual->GetTransform());
    animation->PlayAdjusted(GetParam().type, GetParam().strength);
    // No frame has been stepped yet, so the squash has to be applied inside the call itself.
    ExpectNear(visual->GetTransform().GetLocalScale(), GetParam().squashed);
    // The extra 0.05 s carries the count past the end of the tween, so the rest checks below do
    // not read its tail.
    EXPECT_EQ(CountYawSwings(GetParam().duration + 0.05f), GetParam().swings);
    ExpectNear(visual->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, DefaultHitAnimation,
    ::testing::Values(HitCase{"Hit", Type::Hit, 1.0f, {1.25f, 0.35f, 1.25f}, 5, 0.3f},
                      HitCase{"StrongHitAtFourTenths", Type::StrongHit, 0.4f, {1.4f, 0.7f, 1.4f}, 4, 0.3f},
                      HitCase{"UltraStrongHit", Type::UltraStrongHit, 1.0f, {2.5f, 0.125f, 2.5f}, 15, 0.4f},
                      HitCase{"HitFailedAtFourTenths", Type::HitFailed, 0.4f, glm::vec3(1.2f), 2, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationFixture, TheSameStrengthRestartsTheCachedTweenAndANewOneRebuildsThem) {
    auto* animation = tree->AddComponent<DefaultDestructibleObjectAnimation>();
    animation->SetObjectToAnimate(&visual->GetTransform());
    animation->Play(Type::Hit);
    const Engine::Sequence first = animation->CachedAnimation(Type::Hit);
    // One second in total, well past the 0.3 s that a Hit lasts.
    host.StepFrames(100, 0.01f);
    ASSERT_TRUE(first.IsActive()) << "kept after completing, so it can be restarted";
    ExpectNear(visual->GetTransform().GetLocalScale(), glm::vec3(1.0f));

    animation->Play(Type::Hit);
    EXPECT_TRUE(animation->CachedAnimation(Type::Hit) == first);
    // The step is tiny so that the scale has hardly left its squashed value; the wider tolerance
    // absorbs what recovery there is.
    host.StepFrames(1, 0.0001f);
    EXPECT_NEAR(visual->GetTransform().GetLocalScale().x, 1.25f, 1e-2f) << "a restart squashes again";

    // A strength other than the cached one kills the old sequence. The squash shrinks in
    // proportion: 1 + 0.25 x 0.4 = 1.1 on x and z, and 1 - 0.65 x 0.4 = 0.74 on y.
    animation->PlayAdjusted(Type::Hit, 0.4f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FLOAT_EQ(animation->CachedStrength(), 0.4f);
    EXPECT_TRUE(animation->CachedAnimation(Type::Hit).IsActive());
    ExpectNear(visual->GetTransform().GetLocalScale(), {1.1f, 0.74f, 1.1f});
}

TEST_F(AnimationFixture, TheDestructiblesDeathDropsTheCachedTweens) {
    auto* animation = tree->AddComponent<DefaultDestructibleObjectAnimation>();
    animation->SetObjectToAnimate(&visual->GetTransform());
    animation->Play(Type::Hit);
    animation->Play(Type::HitFailed);
    // Each type played has its own sequence. The count is not tied to this component, so it is 2
    // only while nothing else is tweening.
    ASSERT_EQ(Engine::Tweens::ActiveSequenceCount(), 2);
    animation->OnDestructibleDestroyed();
    EXPECT_EQ(Engine::Tweens::ActiveSequenceCount(), 0);
    EXPECT_FALSE(animation->CachedAnimation(Type::Hit).IsActive());
}

TEST_F(AnimationFixture, ATypeOutsideTheEnumIsAnArgumentError) {
    auto* animation = tree->AddComponent<DefaultDestructibleObjectAnimation>();
    animation->SetObjectToAnimate(&visual->GetTransform());
    auto* burning = tree->AddComponent<InflammableDestructibleObjectAnimation>();
    burning->SetObjectToAnimate(&visual->GetTransform());
    // One value below the enum and one above it, so a check of only one bound would fail here.
    for (const int value : {-1, 4}) {
        EXPECT_THROW(animation->Play(static_cast<Type>(value)), std::invalid_argument);
        EXPECT_THROW(burning->Play(static_cast<Type>(value)), std::invalid_argument);
    }
}

TEST_F(AnimationFixture, ABurntObjectShakesEveryAxisAndAFailedHitShowsNothing) {
    auto* animation = tree->AddComponent<InflammableDestructibleObjectAnimation>();
    animation->SetObjectToAnimate(&visual->GetTransform());
    animation->Play(Type::HitFailed);
    EXPECT_FALSE(Engine::Tweens::IsTweening(&visual->GetTransform()));

    animation->PlayAdjusted(Type::StrongHit, 0.4f);
    host.StepFrames(1, 0.01f);
    const glm::vec3 angles = visual->GetTransform().GetLocalEulerAngles();
    EXPECT_GT(angles.x, 0.0f);
    EXPECT_FLOAT_EQ(angles.x, angles.z) << "the same strength on every axis";
    // One frame of the shake has already run, but the count starts with no previous sign, so the
    // swing under way is still included.
    EXPECT_EQ(CountYawSwings(0.35f), 4) << "10 x 0.4 vibrations";
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

}  // namespace DestructibleAnimationTestsLocal
}  // namespace PlayerTests
