/*
 * Checks where the management model sends the dog: to a bed's rest points, to a scavenge spawn
 * point, or out of a stuck spot after the player respawns. Each test sets up the scene and session
 * first, then builds the spawn model and the management model, and steps frames so that delayed
 * placement can finish. Results are read from the dog's transform and its state containers. The
 * order matters, because the models find each other and the scene through the shared model
 * collection and the spawn fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "companion/management/CompanionScavengeSpawnPoint.h"
#include "companion/management/CompanionsManagementModel.h"
#include "companion/management/DogBedProgressable.h"
#include "companion/states/ForceUnstuckStateDataContainer.h"
#include "companion/states/GoToRestPointStateDataContiner.h"
#include "companion/states/IsInBedStateDataContainer.h"
#include "crafting/views/IScavengeActivity.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "player/world/SceneStateChangableObjectsModel.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/ISceneStateChangableObject.h"
#include "tasks/IStateChangeableObject.h"
#include "tasks/kinds/ProgressableId.h"
#include "tests/companion/CompanionSpawnFixture.h"
#include "tests/companion/DogBedStandIn.h"

namespace CompanionsManagementModelTestsLocal {

using namespace CompanionSpawnTests;
using Tundralis::SceneObjectsRegistry;
using Tundralis::UpgradableObjectId;

using FakeBedObject = CompanionTests::DogBedStandIn;
using SceneObjects = CompanionTests::SceneObjectsStandIn;

// Being a ModelBase lets it join the model collection, where it can be found as an active
// scavenge.
class Scavenging : public Tundralis::ModelBase, public Tundralis::IScavengeActivity {
public:
    bool IsScavengeActive() const override { return true; }
};

class CompanionsManagementTest : public ::testing::Test, public SpawnFixture {
protected:
    // A dog bed progressable with its two rest points, and the scene's bed object.
    void PlaceBed() {
        Engine::GameObject* bedObject = Engine::GameObject::Create("DogBed");
        // Kept inactive while the id and the points are set, so that the component becomes active
        // with both already in place.
        bedObject->SetActive(false);
        Engine::GameObject* defaultPoint = Engine::GameObject::Create("DefaultRestPoint");
        // The default point at (3, 0, 3) and the bed point at (-3, 0, -3) lie apart, so the dog's
        // position alone tells which was used.
        defaultPoint->GetTransform().SetPosition(glm::vec3(3, 0, 3));
        defaultPoint->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        Engine::GameObject* bedPoint = Engine::GameObject::Create("BedRestPoint");
        bedPoint->GetTransform().SetPosition(glm::vec3(-3, 0, -3));
        bed = bedObject->AddComponent<DogBedProgressable>();
        bed->SetId(Tundralis::ProgressableId::DogBedLevel);
        bed->SetPoints(&bedPoint->GetTransform(), &defaultPoint->GetTransform());
        bedObject->SetActive(true);
        bedState = Engine::GameObject::Create("DogBedObject")->AddComponent<FakeBedObject>();
        // Registration has to come before Collect, which gathers the scene's objects, and the
        // filled model is added to the collection last.
        bedState->Register();
        sceneObjects = std::make_unique<SceneObjects>();
        sceneObjects->Collect();
        models.Add(*sceneObjects);
    }
    // Without a character there are no deaths or respawns to follow; the respawn test is the one
    // that passes its own.
    std::unique_ptr<CompanionsManagementModel> MakeManagement(Tundralis::Gameplay::Character* character = nullptr) {
        auto model = std::make_unique<CompanionsManagementModel>(models, character);
        return model;
    }
    // Needs spawnModel to be set. The helpers below go through it as well and need a spawned dog.
    Companion* Dog() { return spawnModel->GetCompanion(FriendshipableObjectId::DogCompanion); }
    Engine::Transform* RestPoint() {
        return Dog()->GetStateMachine()->GetData<GoToRestPointStateDataContiner>().RestPoint.Get();
    }
    bool BedDone() { return Dog()->GetStateMachine()->GetData<IsInBedStateDataContainer>().IsBedDoneForEngage; }

    // Stays null in tests that do not call PlaceBed, as do bedState and sceneObjects.
    DogBedProgressable* bed = nullptr;
    FakeBedObject* bedState = nullptr;
    std::unique_ptr<SceneObjects> sceneObjects;
    std::unique_ptr<CompanionsSpawnModel> spawnModel;
};

TEST_F(CompanionsManagementTest, ADogSpawningBesideAnUnbuiltBedRestsAtItsDefaultPoint) {
    PlaceBed();
    // Set before the spawn model is built, so the dog is already due when the management model
    // starts.
    session.dogTaskDone = true;
    spawnModel = MakeSpawnModel();
    auto management = MakeManagement();
    host.StepFrames(3);
    EXPECT_EQ(Dog()->GetTransform()->GetPosition(), glm::vec3(3, 0, 3));
    // The container, the dog's position and the model's own answer have to agree on the default
    // point while the bed is unbuilt.
    EXPECT_EQ(RestPoint(), bed->DefaultRestPoint());
    EXPECT_FALSE(BedDone());
    EXPECT_EQ(management->ProvideCompanionRestPoint(FriendshipableObjectId::DogCompanion), bed->DefaultRestPoint());
}

TEST_F(CompanionsManagementTest, TheBedReachingItsLastStateSendsTheDogThereAfterOneFrameWithoutRestPoint) {
    PlaceBed();
    session.dogTaskDone = true;
    spawnModel = MakeSpawnModel();
    auto management = MakeManagement();
    host.StepFrames(3);
    bedState->state = 2;
    sceneObjects->SceneStateChangeableObjectChanged.Raise(*bedState);
    // The bed counts as done at once, but the rest point is empty until frames pass. This gap
    // makes the dog drop the old point before it takes the bed point.
    EXPECT_TRUE(BedDone());
    EXPECT_EQ(RestPoint(), nullptr);
    host.StepFrames(2);
    EXPECT_EQ(RestPoint(), bed->BedRestPoint());
}

TEST_F(CompanionsManagementTest, ADogSpawnedAfterTheManagementModelIsPlacedWhenItSpawns) {
    PlaceBed();
    // The task is not done yet, so the management model is built while there is no dog to place.
    spawnModel = MakeSpawnModel();
    auto management = MakeManagement();
    session.dogTaskDone = true;
    // The task change is what brings the dog in, and the management model has to react to that
    // spawn.
    session.ChangeTask();
    host.StepFrames(3);
    EXPECT_EQ(RestPoint(), bed->DefaultRestPoint());
    EXPECT_EQ(Dog()->GetTransform()->GetPosition(), glm::vec3(3, 0, 3));
}

TEST_F(CompanionsManagementTest, InsideAScavengeTheDogStartsAtTheFirstSpawnPoint) {
    Scavenging scavenge;
    // Has to be in the collection before the management model is built.
    models.Add(scavenge);
    // Both points are valid, so the one created first, at x = 7, has to win over the one at x =
    // -7.
    for (const glm::vec3& at : {glm::vec3(7, 0, 1), glm::vec3(-7, 0, 1)}) {
        Engine::GameObject* point = Engine::GameObject::Create("DogSpawnPoint");
        point->GetTransform().SetPosition(at);
        point->AddComponent<CompanionScavengeSpawnPoint>();
    }
    session.dogTaskDone = true;
    spawnModel = MakeSpawnModel();
    auto management = MakeManagement();
    host.StepFrames(3);
    EXPECT_EQ(Dog()->GetTransform()->GetPosition(), glm::vec3(7, 0, 1));
    EXPECT_EQ(management->ProvideCompanionRestPoint(FriendshipableObjectId::DogCompanion), nullptr);
}

TEST_F(CompanionsManagementTest, EachRespawnAfterADeathAsksTheDogToGetUnstuckOnce) {
    Engine::GameObject* avatar = Engine::GameObject::Create("Avatar");
    auto* character = avatar->AddComponent<Tundralis::Gameplay::Character>();
    session.dogTaskDone = true;
    spawnModel = MakeSpawnModel();
    auto management = MakeManagement(character);
    // The dog is there as soon as the spawn model is built, so no frame is stepped. The reference
    // stays bound to the same container throughout the test.
    auto& unstuck = Dog()->GetStateMachine()->GetData<ForceUnstuckStateDataContainer>();

    character->Spawned.Raise();
    EXPECT_FALSE(unstuck.IsForceUnstuckRequested) << "a respawn without a death asks nothing";
    // A death alone asks nothing either; it prepares the request that the next spawn makes.
    character->Died.Raise();
    EXPECT_FALSE(unstuck.IsForceUnstuckRequested);
    character->Spawned.Raise();
    EXPECT_TRUE(unstuck.IsForceUnstuckRequested);
    // Cleared by hand to see whether the next spawn raises it again. It must not, since the
    // earlier death has been used up.
    unstuck.IsForceUnstuckRequested = false;
    character->Spawned.Raise();
    EXPECT_FALSE(unstuck.IsForceUnstuckRequested);
    // A second death followed by a spawn asks again, so the model's reaction is not limited to the
    // first death.
    character->Died.Raise();
    character->Spawned.Raise();
    EXPECT_TRUE(unstuck.IsForceUnstuckRequested);
}

}  // namespace CompanionsManagementModelTestsLocal
