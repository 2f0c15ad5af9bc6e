/*
 * Moves an inventory panel in from the side and back, and reads its position at chosen moments of
 * game time. The component takes its resting place from where the panel stands at Init and mirrors
 * x to get the place on screen, so -500 gives 500. A full run lasts 2 s: 0.5 s in, 1 s of waiting
 * and 0.5 s out.
 */
#include <gtest/gtest.h>

#include "hud/flying/DynamicResourcesFlightDestinationComponent.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace DynamicResourcesFlightDestinationTestsLocal {

using Tundralis::ItemId;
using Tundralis::UI::DynamicResourcesFlightDestinationComponent;

class SlidingInventoryTest : public ::testing::Test {
protected:
    SlidingInventoryTest() {
        host.GetRuntime().CreateScene("Window");
        auto* object = Engine::GameObject::Create("Inventory");
        panel = object->AddComponent<Engine::RectTransform>();
        // Must come before Init, which takes this x as the hidden place.
        panel->SetAnchoredPosition({-500.0f, 40.0f});
        pivot = Engine::GameObject::Create("Pivot", &object->GetTransform())->AddComponent<Engine::RectTransform>();
        destination = object->AddComponent<DynamicResourcesFlightDestinationComponent>();
        destination->SetViews(panel, pivot);
        destination->Init();
    }

    // Steps of 0.1 s of game time.
    void Tenths(int count) { host.StepFrames(count, 0.1f); }
    float X() const { return panel->GetAnchoredPosition().x; }

    Tests::TestHost host;
    Engine::RectTransform* panel = nullptr;
    Engine::RectTransform* pivot = nullptr;
    DynamicResourcesFlightDestinationComponent* destination = nullptr;
};

TEST_F(SlidingInventoryTest, SlidesInStaysASecondAndSlidesBackWithEveryItemOnThePivot) {
    EXPECT_FLOAT_EQ(destination->DisappearX(), -500.0f);
    EXPECT_FLOAT_EQ(destination->AppearX(), 500.0f);
    // The item makes no difference: flights of any of the tested kinds end on the pivot, which is
    // a child of the panel and moves with it.
    EXPECT_EQ(destination->GetDestination(ItemId::Wood), pivot);
    EXPECT_EQ(destination->GetDestination(ItemId::Coins), pivot);

    destination->StartAppear();
    // 0.2 s of a 0.5 s slide is progress 0.4, applied to a travel of 1000 units from -500.
    Tenths(2);
    // Out-back: well on its way, y untouched.
    EXPECT_NEAR(X(), -500.0f + 1000.0f * Engine::EvaluateEase(Engine::Ease::OutBack, 0.4f), 0.5f);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().y, 40.0f);
    Tenths(3);
    EXPECT_FLOAT_EQ(X(), 500.0f);
    Tenths(10);  // 1.5 s: the second on screen is over
    EXPECT_FLOAT_EQ(X(), 500.0f);
    Tenths(5);
    EXPECT_FLOAT_EQ(X(), -500.0f);
    EXPECT_FALSE(destination->IsAppearing());
}

TEST_F(SlidingInventoryTest, AnotherAppearFinishesTheRunningSlideAndKillPutsThePanelAwayAtOnce) {
    destination->StartAppear();
    Tenths(3);
    // Completing the first run means jumping to its end, which is the hidden place, not the
    // visible one.
    destination->StartAppear();  // the first completes (back at -500), the new one starts from there
    EXPECT_FLOAT_EQ(X(), -500.0f);
    Tenths(5);
    EXPECT_FLOAT_EQ(X(), 500.0f);

    destination->KillAppear();
    EXPECT_FLOAT_EQ(X(), -500.0f);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().y, 40.0f);
    EXPECT_FALSE(destination->IsAppearing());
    // As long as a full run, so a tween that survived the kill would have moved the panel by now.
    Tenths(20);
    EXPECT_FLOAT_EQ(X(), -500.0f);
}

TEST_F(SlidingInventoryTest, ASetUpAgainMidSlideKeepsTheAuthoredPlaces) {
    destination->StartAppear();
    Tenths(3);
    ASSERT_GT(X(), 0.0f) << "shown part-way";
    // If Init took the current x as the hidden place, both ends would shift with every showing of
    // the window. It puts the panel back at -500 first.
    destination->Init();  // the owning window is shown again
    EXPECT_FLOAT_EQ(X(), -500.0f);
    EXPECT_FLOAT_EQ(destination->DisappearX(), -500.0f);
    EXPECT_FLOAT_EQ(destination->AppearX(), 500.0f);
    destination->StartAppear();
    Tenths(5);
    EXPECT_FLOAT_EQ(X(), 500.0f);
    Tenths(15);
    EXPECT_FLOAT_EQ(X(), -500.0f);
}

}  // namespace DynamicResourcesFlightDestinationTestsLocal
}  // namespace HudTests
