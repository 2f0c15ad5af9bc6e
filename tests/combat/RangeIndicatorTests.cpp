/*
 * Drives a RangeIndicator frame by frame through a TestHost and checks what reaches its
 * LineRenderer: enabled flag, colours, width, point positions and material tint. The fixture
 * builds one object carrying both components and hands the line to the ring through Setup, so each
 * test starts from a ring that has not been shown. Show, range and enemy status only set targets;
 * the visible result needs StepFrames, which by default advances a ninetieth of a second per
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "combat/ICombatRangeIndicator.h"
#include "combat/player/RangeIndicator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace RangeIndicatorTestsLocal {

using Tundralis::Gameplay::RangeIndicator;

void ExpectColor(const Engine::Color& actual, const Engine::Color& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// A ring under the player: its line renderer with a material of its own colour.
class RangeIndicatorTest : public ::testing::Test {
protected:
    // The host member is already built when this body runs, so the objects are created inside a
    // live test runtime. The material starts clear, so the white and red read later must have been
    // written by the ring.
    RangeIndicatorTest() {
        auto* object = Engine::GameObject::Create("Ring");
        object->GetTransform().SetPosition(glm::vec3(3.0f, 0.0f, -1.0f));
        line = object->AddComponent<Engine::LineRenderer>();
        auto material = std::make_shared<Engine::Material>();
        material->SetColor("_BaseColor", Engine::Color::Clear());
        line->SetSharedMaterial(material);
        ring = object->AddComponent<RangeIndicator>();
        ring->Setup(line, 0.1f, 60);
    }
    Engine::Color MaterialColor() { return line->GetMaterial()->GetColor("_BaseColor"); }

    Tests::TestHost host;
    Engine::LineRenderer* line = nullptr;
    RangeIndicator* ring = nullptr;
};

TEST_F(RangeIndicatorTest, AShownRingWithoutARangeStaysHidden) {
    ring->Show(true);
    host.StepFrames(10);
    EXPECT_FALSE(line->IsEnabled());
    EXPECT_TRUE(ring->IsActive());
    ring->GetGameObject()->SetActive(false);
    EXPECT_FALSE(ring->IsActive());
}

TEST_F(RangeIndicatorTest, ARangeGrowsTheCircleFromZeroFadingItInPastHalfAUnitWhileItSpins) {
    Tundralis::Gameplay::ICombatRangeIndicator& contract = *ring;
    contract.Show(true);
    contract.SetRange(3.0f);
    host.StepFrames(1);

    // After one frame the radius must still be under half a unit, because the alpha formula
    // checked below holds only before the fade-in is complete.
    const float early = ring->LastRange();
    ASSERT_GT(early, 0.0f);
    ASSERT_LT(early, 0.5f);
    EXPECT_TRUE(line->IsEnabled());
    EXPECT_NEAR(line->GetStartColor().a, 2.0f * early, 1e-5f);
    EXPECT_EQ(line->GetStartColor(), line->GetEndColor());
    // Width follows alpha: the base 0.1 grows by up to half, so an alpha of 0.2 gives 0.11 and
    // full alpha gives 0.15.
    EXPECT_NEAR(line->WidthMultiplier(), 0.1f * (1.0f + 0.5f * 2.0f * early), 1e-5f);
    ASSERT_EQ(line->GetPositionCount(), 60);
    EXPECT_NEAR(line->GetPosition(0).x, early, 1e-5f);

    host.StepFrames(89);  // one second in all
    const float radius = ring->LastRange();
    EXPECT_NEAR(radius, 3.0f, 0.01f);
    EXPECT_GT(radius, early);
    EXPECT_EQ(line->GetStartColor(), Engine::Color(1, 1, 1, 1));
    EXPECT_NEAR(line->WidthMultiplier(), 0.15f, 1e-5f);
    // A quarter turn of the circle lies on the ring's z axis, one step short of closing.
    EXPECT_NEAR(line->GetPosition(15).x, 0.0f, 1e-4f);
    // Point 15 of 60 is at 15 / 60 * 360 = 90 degrees, so the whole radius is on z. Point 59 is at
    // 354 degrees and does not repeat point 0.
    EXPECT_NEAR(line->GetPosition(15).z, radius, 1e-4f);
    EXPECT_NEAR(line->GetPosition(59).x, radius * std::cos(59.0f / 60.0f * 2.0f * 3.14159265f), 1e-4f);
    // 15 degrees a second about the vertical, held at its height.
    const glm::quat expected = glm::angleAxis(glm::radians(15.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // A quaternion and its negative describe the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::abs(glm::dot(ring->GetTransform()->GetRotation(), expected)), 1.0f, 1e-4f);
    EXPECT_NEAR(ring->GetTransform()->GetPosition().y, 1.3f, 1e-5f);
    EXPECT_NEAR(ring->GetTransform()->GetPosition().x, 3.0f, 1e-5f);
    ExpectColor(MaterialColor(), Engine::Color(1, 1, 1, 1));
}

TEST_F(RangeIndicatorTest, HidingFadesToClearRedThenSwitchesOffAndShowingFadesInWhite) {
    ring->SetGunRange(4.0f);
    ring->Show(true);
    ring->SetEnemyStatus(true);
    host.StepFrames(100);
    ExpectColor(MaterialColor(), RangeIndicator::EnemyInRangeColor);

    ring->Show(false);
    // The hide target keeps the red and drops only alpha to zero, so the ring does not turn white
    // while it fades.
    ExpectColor(ring->TargetColor(), Engine::Color(0.957f, 0.318f, 0.318f, 0.0f), 1e-5f);
    // Half a second in, the fade must be under way with the line still on; the line goes off once
    // the fade has ended.
    host.StepFrames(45);
    EXPECT_TRUE(line->IsEnabled());
    EXPECT_GT(MaterialColor().a, 0.0f);
    EXPECT_LT(MaterialColor().a, 1.0f);
    host.StepFrames(50);
    EXPECT_FALSE(line->IsEnabled());
    ExpectColor(MaterialColor(), Engine::Color(0.957f, 0.318f, 0.318f, 0.0f));
    // The same target again does not restart the fade.
    ring->Show(false);
    host.StepFrames(2);
    EXPECT_FALSE(line->IsEnabled());

    ring->SetEnemyStatus(false);
    ring->Show(true);
    host.StepFrames(1);
    EXPECT_TRUE(line->IsEnabled());
    host.StepFrames(100);
    ExpectColor(MaterialColor(), Engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(line->IsEnabled());
}

}  // namespace RangeIndicatorTestsLocal
}  // namespace CombatTests
