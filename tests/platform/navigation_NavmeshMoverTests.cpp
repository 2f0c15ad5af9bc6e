#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/NavmeshMover.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/TestHost.h"

namespace {

// A 24 x 24 floor with a wall across x 0..16 at z 12, and a mover at (4, 0, 6).
class NavmeshMoverTest : public ::testing::Test {
protected:
    NavmeshMoverTest() {
        Box("Floor", {12, -0.5f, 12}, {24, 1, 24});
        Box("Wall", {8, 1, 12}, {16, 2, 0.6f});
        auto* navigation = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
        Engine::RecastGraphSettings settings;
        settings.forcedBoundsCenter = {12, 0, 12};
        settings.forcedBoundsSize = {24, 8, 24};
        settings.tileSize = 12.0f;
        settings.cellSize = 0.25f;
        navigation->SetGraphSettings(settings);
        host.StepFrames(1);
        navigation->Scan();
        auto* object = Engine::GameObject::Create("Walker");
        object->GetTransform().SetPosition({4, 0, 6});
        mover = object->AddComponent<Engine::NavmeshMover>();
        mover->SetMaxSpeed(3.0f);
        mover->SetAcceleration(30.0f);
        mover->SetEndReachedDistance(0.3f);
    }
    void Box(const std::string& name, glm::vec3 position, glm::vec3 size) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }
    // Frames until the destination is reached or `limit` ran; the largest speed seen.
    float Walk(int limit, int& frames) {
        float fastest = 0.0f;
        for (frames = 0; frames < limit && !mover->ReachedDestination(); ++frames) {
            host.StepFrames(1, 0.05f);
            fastest = std::max(fastest, glm::length(mover->GetVelocity()));
        }
        return fastest;
    }

    Tests::TestHost host;
    Engine::NavmeshMover* mover = nullptr;
};

TEST_F(NavmeshMoverTest, WalksRoundTheWallToItsDestinationAtItsSpeedAndStops) {
    const glm::vec3 goal{4, 0, 18};
    mover->SetDestination(goal);
    int frames = 0;
    const float fastest = Walk(400, frames);
    ASSERT_TRUE(mover->ReachedDestination()) << "after " << frames << " frames at " << mover->GetPosition().x << ", "
                                             << mover->GetPosition().z;
    EXPECT_LE(std::hypot(mover->GetPosition().x - goal.x, mover->GetPosition().z - goal.z), 0.35f);
    EXPECT_LE(fastest, 3.0f + 1e-3f);
    // Round the wall's end at x 16: well over the 12 m straight line.
    EXPECT_GT(frames * 0.05f * 3.0f, 20.0f);
    EXPECT_NEAR(mover->GetPosition().y, 0.0f, 0.3f);
    const glm::vec3 stopped = mover->GetPosition();
    host.StepFrames(10, 0.05f);
    EXPECT_LE(glm::distance(mover->GetPosition(), stopped), 0.05f);
}

TEST_F(NavmeshMoverTest, TheSameDestinationAgainAsksForNoNewPath) {
    mover->SetDestination({20, 0, 6});
    host.StepFrames(1, 0.05f);
    for (int i = 0; i < 10; ++i) {
        mover->SetDestination({20, 0, 6});
        host.StepFrames(1, 0.05f);
    }
    EXPECT_EQ(mover->PathRequests(), 1);
    mover->SetDestination({20, 0, 8});
    host.StepFrames(1, 0.05f);
    EXPECT_EQ(mover->PathRequests(), 2);
}

TEST_F(NavmeshMoverTest, AMoverThatMayNotMoveStaysAndATeleportPlacesItAtOnce) {
    mover->SetCanMove(false);
    mover->SetDestination({20, 0, 6});
    host.StepFrames(20, 0.05f);
    EXPECT_EQ(mover->GetPosition(), glm::vec3(4, 0, 6));
    mover->Teleport({10, 0, 4}, true);
    EXPECT_EQ(mover->GetPosition(), glm::vec3(10, 0, 4));
    mover->SetCanMove(true);
    int frames = 0;
    Walk(200, frames);
    EXPECT_TRUE(mover->ReachedDestination());
    EXPECT_NEAR(mover->GetPosition().x, 20.0f, 0.35f);
}

TEST_F(NavmeshMoverTest, AMoveIsPutBackOnTheMesh) {
    mover->Move({2, 3, 0});
    EXPECT_NEAR(mover->GetPosition().x, 6.0f, 1e-4f);
    EXPECT_NEAR(mover->GetPosition().y, 0.0f, 0.3f);
}

}  // namespace
