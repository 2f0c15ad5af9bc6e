/*
 * Follows an area marker's scale through one whole cycle: zero after Init, growth to the set size,
 * a repeated shrink and regrowth, and zero again after Stop.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/player/AoeIndicator.h"
#include "platform/core/GameObject.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace AoeIndicatorTestsLocal {

TEST(AoeIndicator, GrowsToItsSizeThenBreathesDownToEightyFivePercentUntilStopped) {
    Tests::TestHost host;
    auto* marker = Engine::GameObject::Create("Marker");
    auto* holder = Engine::GameObject::Create("Effect", &marker->GetTransform());
    auto* indicator = marker->AddComponent<Tundralis::AoeIndicator>();
    indicator->Setup(&holder->GetTransform(), 4.0f);
    indicator->Init();
    EXPECT_FALSE(indicator->IsActive());
    EXPECT_EQ(holder->GetTransform().GetLocalScale(), glm::vec3(0.0f));

    indicator->Animate();
    EXPECT_TRUE(indicator->IsActive());
    // The 23 frames make 0.255 s at 90 frames a second, by which time the growth has reached its
    // full size.
    host.StepFrames(23);  // 0.255 s
    EXPECT_NEAR(holder->GetTransform().GetLocalScale().x, 4.0f, 0.05f);
    float smallest = 4.0f;
    float largest = 0.0f;
    // At the same rate 180 frames cover two seconds, and the extremes are gathered each frame
    // because the moment of the turn is not assumed.
    for (int frame = 0; frame < 180; ++frame) {
        host.StepFrames(1);
        smallest = std::min(smallest, holder->GetTransform().GetLocalScale().x);
        largest = std::max(largest, holder->GetTransform().GetLocalScale().x);
    }
    // The lower limit is 85 percent of the size given to Setup: 4.0 * 0.85 = 3.4.
    EXPECT_NEAR(smallest, 3.4f, 0.05f);
    EXPECT_NEAR(largest, 4.0f, 0.05f);

    indicator->Stop();
    host.StepFrames(10);
    EXPECT_FALSE(indicator->IsActive());
    EXPECT_EQ(holder->GetTransform().GetLocalScale(), glm::vec3(0.0f));
}

}  // namespace AoeIndicatorTestsLocal
}  // namespace CombatTests
