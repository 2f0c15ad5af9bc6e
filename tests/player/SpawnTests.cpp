/*
 * Checks where and when CharacterSpawnModel puts the avatar into the world, at construction and
 * again after a death. The fixture adds spawn points to the world of PlayerFixture and gives the
 * model two callbacks: one reports story progress, the other runs a routine on the frame
 * scheduler. A respawn therefore advances while a test steps frames on the host. Spawns are
 * counted through the character's Spawned event.
 */
#include <gtest/gtest.h>

#include "platform/async/FrameScheduler.h"
#include "platform/core/Runtime.h"
#include "player/character/CharacterSettings.h"
#include "player/character/CharacterSpawnModel.h"
#include "player/character/CharacterSpawnPoint.h"
#include "player/character/SpawnPointsSettings.h"
#include "tests/player/player_fixture.h"

namespace SpawnTestsLocal {

using namespace PlayerTests;
using Tundralis::Gameplay::CharacterSpawnModel;
using Tundralis::Gameplay::CharacterSpawnPoint;
using Tundralis::Gameplay::SpawnPointsSettings;

class SpawnTest : public ::testing::Test, public PlayerFixture {
protected:
    SpawnTest() {
        auto* root = Engine::GameObject::Create("Spawns");
        points = root->AddComponent<SpawnPointsSettings>();
        routineHost = root->AddComponent<Engine::Component>();
        initial = Point("Initial", {0, 0, 0});
        points->SetInitialSpawnPoint(initial);
        // The x of a bound point equals its task number, so the avatar's x alone tells which point
        // was chosen. Tasks 1, 2, 4 and 6 have no point.
        points->AddSpawnPoint("task-3", Point("AfterTask3", {3, 0, 0}));
        points->AddSpawnPoint("task-5", Point("AfterTask5", {5, 0, 0}));
        health->Init(100.0f);
    }
    CharacterSpawnPoint* Point(const std::string& name, glm::vec3 position) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<CharacterSpawnPoint>();
    }
    CharacterSpawnModel::Collaborators WithCurrentTask(std::optional<std::string> current) {
        CharacterSpawnModel::Collaborators collaborators;
        // Current is captured by value because the parameter is gone by the time the model asks;
        // tasks is read through the fixture at the moment of the call.
        collaborators.progress = [this, current] {
            return CharacterSpawnModel::StoryProgress{tasks, current};
        };
        collaborators.startRoutine = [this](Engine::Routine routine) {
            return Engine::FrameScheduler::For(host.GetRuntime()).StartRoutine(*routineHost, std::move(routine));
        };
        return collaborators;
    }

    std::vector<std::string> tasks{"task-1", "task-2", "task-3", "task-4", "task-5", "task-6"};
    SpawnPointsSettings* points = nullptr;
    Engine::Component* routineHost = nullptr;
    CharacterSpawnPoint* initial = nullptr;
};

struct PointCase {
    const char* name;
    std::optional<std::string> current;
    float expectedX;
};

// SpawnTest already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class SpawnPointTest : public SpawnTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(SpawnPointTest, LatestFinishedTaskWithAPointWins) {
    CharacterSpawnModel model(*character, points, WithCurrentTask(GetParam().current));
    EXPECT_FLOAT_EQ(character->GetTransform()->GetPosition().x, GetParam().expectedX);
    EXPECT_TRUE(avatar->IsActiveInHierarchy());
    model.Dispose();
}

// With task-5 current, tasks 1 to 4 are finished and the latest with a point is task-3, so x is 3.
// With no current task the whole chain is finished; task-6 has no point, so task-5 gives 5. With
// task-2 current, task-1 alone is finished and has no point, so the initial point at 0 is used.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnPointTest,
                         ::testing::Values(PointCase{"CurrentTaskOwnPointIsNotUsed", "task-5", 3.0f},
                                           PointCase{"AfterTaskFive", "task-6", 5.0f},
                                           PointCase{"BeforeAnyBoundTask", "task-2", 0.0f},
                                           PointCase{"ChainFinishedCountsAll", std::nullopt, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnTest, ExpeditionPointWins) {
    points->SetExpeditionSpawnPoint(Point("Snowmobile", {9, 0, 9}));
    CharacterSpawnModel model(*character, points, WithCurrentTask("task-6"));
    EXPECT_EQ(character->GetTransform()->GetPosition(), glm::vec3(9, 0, 9));
}

TEST_F(SpawnTest, MissingInitialPointLogsAndShowsTheAvatarWhereItStands) {
    points->SetInitialSpawnPoint(nullptr);
    avatar->GetTransform().SetPosition({7, 0, 7});
    health->Init(42.0f);
    int spawned = 0;
    // Subscribed before the model is built, so a spawn made by its constructor would be counted.
    // The odd health of 42 would likewise show a reset to full.
    Engine::Subscription subscription(character->Spawned, [&] { ++spawned; });
    CharacterSpawnModel model(*character, points, WithCurrentTask("task-1"));
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, CharacterSpawnModel::MissingSpawnPointError));
    EXPECT_TRUE(avatar->IsActiveInHierarchy());
    EXPECT_EQ(character->GetTransform()->GetPosition(), glm::vec3(7, 0, 7));
    EXPECT_EQ(spawned, 0);
    EXPECT_FLOAT_EQ(health->Current(), 42.0f);
}

TEST(SpawnMaxHpTest, ProductRoundedHalfToEven) {
    struct Case {
        float base, power;
        int expected;
    };
    // The halves are exact in binary, so they are true ties: 2.5 goes down to 2, 3.5 up to 4 and
    // 0.5 down to 0.
    for (const Case& c : {Case{100, 1, 100}, Case{100, 1.5f, 150}, Case{2.5f, 1, 2}, Case{3.5f, 1, 4}, Case{0.5f, 1, 0}})
        EXPECT_EQ(CharacterSpawnModel::MaxHpOf(c.base, c.power), c.expected) << c.base << " x " << c.power;
}

TEST_F(SpawnTest, RespawnFollowsTheDeathAnimationByOneFrame) {
    CharacterSpawnModel model(*character, points, WithCurrentTask("task-6"));
    int spawned = 0;
    // Subscribed after the constructor has placed the avatar, so the count covers respawns alone.
    Engine::Subscription subscription(character->Spawned, [&] { ++spawned; });
    character->GetTransform()->SetPosition({40, 0, 40});
    character->ApplyDamage(500.0f);
    ASSERT_FALSE(character->IsAlive());
    host.StepFrames(1, kDelta);
    character->DeathCompleted();
    EXPECT_EQ(spawned, 0) << "never in the frame the animation ended";
    host.StepFrames(1, kDelta);
    EXPECT_EQ(spawned, 1) << "in the next one";
    host.StepFrames(2, kDelta);
    EXPECT_EQ(spawned, 1);
    EXPECT_TRUE(character->IsAlive());
    EXPECT_FLOAT_EQ(health->Current(), 100.0f);
    EXPECT_FLOAT_EQ(character->GetTransform()->GetPosition().x, 5.0f) << "back at the progress point";
}

TEST_F(SpawnTest, DisposedModelNoLongerRespawns) {
    auto model = std::make_unique<CharacterSpawnModel>(*character, points, WithCurrentTask("task-6"));
    int spawned = 0;
    Engine::Subscription subscription(character->Spawned, [&] { ++spawned; });
    character->ApplyDamage(500.0f);
    character->DeathCompleted();
    // Disposed while the respawn is still waiting for its frame. The second DeathCompleted below
    // checks that the model no longer listens either.
    model->Dispose();
    model.reset();
    host.StepFrames(3, kDelta);
    EXPECT_EQ(spawned, 0);
    character->DeathCompleted();
    host.StepFrames(3, kDelta);
    EXPECT_EQ(spawned, 0);
}

}  // namespace SpawnTestsLocal
