/*
 * Runs the interaction model over a dog built by code and checks that the dog's reach scan comes
 * out as the model's started and ended events. A dog gets filed either because the spawn source
 * already has it when the model is made or through the spawned event later. Doors with real
 * colliders are placed and moved, and stepped frames let the scan notice them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/Companion.h"
#include "companion/CompanionInteraction.h"
#include "companion/config/CompanionConfig.h"
#include "companion/models/CompanionInteractionModel.h"
#include "crafting/IInteractable.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/companion/DogRig.h"

namespace CompanionModelsTestsLocal {

using namespace Tundralis::Gameplay::Companion;
using Tundralis::Gameplay::IInteractable;

// The plainest interactable: it accepts at any time, so in these tests its position decides
// whether it is reached.
class Door : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(Door, Component)
    bool IsInteractable() const override { return true; }
};

// A dog with its reach scan, made by code, and what the interaction model reports.
class CompanionInteractionModelTest : public ::testing::Test {
protected:
    CompanionInteractionModelTest() { Tundralis::SceneObjectsRegistry::Clear(); }
    ~CompanionInteractionModelTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Builds the dog but neither sets spawned nor raises the event, so each test chooses how the
    // model learns of it.
    Companion* MakeDog(CompanionTests::DogRig& rig) {
        auto* interaction = rig.object->AddComponent<CompanionInteraction>();
        auto* dog = rig.object->AddComponent<Companion>();
        Companion::Parts parts;
        parts.animation = rig.animation;
        parts.interaction = interaction;
        dog->SetParts(std::move(parts));
        dog->Init(nullptr, &config);
        return dog;
    }
    CompanionSpawnSource Source() {
        // The function reads spawned when it is called, so a dog meant to be there already must be
        // stored before the model is made.
        return CompanionSpawnSource{[this](Tundralis::FriendshipableObjectId) { return spawned; }, &companionSpawned};
    }
    void Listen(CompanionInteractionModel& model) {
        // Both events are written as text into one list, so a single comparison checks what came,
        // how often and in which order.
        started = Engine::Subscription(model.InteractionStarted(), [this](IInteractable&, Engine::Transform& at) {
            reports.push_back("started at " + at.GetGameObject()->GetName());
        });
        ended = Engine::Subscription(model.InteractionEnded(), [this](IInteractable&) { reports.push_back("ended"); });
    }
    Engine::GameObject* PlaceDoor(glm::vec3 at) {
        auto* door = Engine::GameObject::Create("Door");
        door->GetTransform().SetPosition(at);
        door->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
        door->AddComponent<Door>();
        return door;
    }

    Tests::TestHost host;
    CompanionConfig config;
    Companion* spawned = nullptr;
    Engine::Event<Companion&> companionSpawned;
    std::vector<std::string> reports;
    Engine::Subscription started;
    Engine::Subscription ended;
};

TEST_F(CompanionInteractionModelTest, ADogSpawnedLaterIsFiledAndItsReachBecomesTheModelsEvents) {
    CompanionInteractionModel model(Source());
    Listen(model);
    EXPECT_EQ(model.FiledCount(), 0u);
    CompanionTests::DogRig rig{host};
    Companion* dog = MakeDog(rig);
    companionSpawned.Raise(*dog);
    EXPECT_EQ(model.FiledCount(), 1u);

    Engine::GameObject* door = PlaceDoor({1.0f, 0.0f, 0.0f});
    // Three frames of 0.05 make 0.15 seconds for the scan to find the door. It is then moved from
    // 1 to 9 along x, out of reach.
    host.StepFrames(3, 0.05f);
    door->GetTransform().SetPosition({9.0f, 0.0f, 0.0f});
    host.StepFrames(2, 0.05f);
    // The list must match exactly: one start although the door stayed in reach for several frames,
    // then one end.
    EXPECT_EQ(reports, (std::vector<std::string>{"started at Dog", "ended"}));
}

TEST_F(CompanionInteractionModelTest, ADogAlreadyThereIsFiledOnceAndDisposingStopsTheEvents) {
    CompanionTests::DogRig rig{host};
    spawned = MakeDog(rig);
    // The dog is found while the model is being made, as no spawned event has been raised yet.
    CompanionInteractionModel model(Source());
    Listen(model);
    EXPECT_EQ(model.FiledCount(), 1u);
    // Another companion of the same id is not filed again.
    CompanionTests::DogRig other{host, {30.0f, 0.0f, 0.0f}};
    // The second dog stands 30 units off, well apart from the first, but has the same id, so the
    // count stays at 1.
    companionSpawned.Raise(*MakeDog(other));
    EXPECT_EQ(model.FiledCount(), 1u);

    model.Dispose();
    EXPECT_EQ(model.FiledCount(), 0u);
    // The same door and frames gave a start in the test above; after disposal they must give
    // nothing.
    PlaceDoor({1.0f, 0.0f, 0.0f});
    host.StepFrames(3, 0.05f);
    EXPECT_TRUE(reports.empty());
}

}  // namespace CompanionModelsTestsLocal
