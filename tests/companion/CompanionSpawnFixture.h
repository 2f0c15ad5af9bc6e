/*
 * Gives tests of the companion spawn model a ready scene: a fake story, plain dog states, a dog
 * template and a fixture that joins them into the model's collaborators. Types are registered
 * before the template is loaded, because the template refers to them by name. A test then makes
 * the model, sets dogTaskDone, raises a task change and counts the dogs in the scene.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "combat/RegisterCombatTypes.h"
#include "companion/Companion.h"
#include "companion/config/CompanionConfig.h"
#include "companion/config/CompanionsConfigs.h"
#include "companion/config/CompanionsSpawnData.h"
#include "companion/RegisterCompanionTypes.h"
#include "companion/spawn/CompanionsSpawnModel.h"
#include "companion/spawn/DogCompanionSpawnResolver.h"
#include "companion/statemachine/IState.h"
#include "companion/states/AttackStateDataContainer.h"
#include "companion/states/DiggingLootStateDataContainer.h"
#include "companion/states/ForceUnstuckStateDataContainer.h"
#include "companion/states/GoToRestPointStateDataContiner.h"
#include "companion/states/IsInBedStateDataContainer.h"
#include "companion/states/IsWaitingForPetStateDataContainer.h"
#include "companion/states/ScavengeForLootCacheStateDataContainer.h"
#include "companion/states/SittingInTheSnowMobileStateDataContainer.h"
#include "companion/states/WaitingIdleStateDataContainer.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tests/combat/RecordingMover.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"

namespace CompanionSpawnTests {

using namespace Tundralis::Gameplay::Companion;
using Tundralis::FriendshipableObjectId;

// The story as the spawn model asks it: whether the dog's task is done, and the task changes.
class FakeSession : public Tundralis::IGameplaySessionTasks {
public:
    // There is no current task, the settings list stays empty and the index is fixed at 0; the one
    // answer a test can change is whether the companion may spawn.
    Tundralis::Gameplay::Tasks::Task* CurrentTask() const override { return nullptr; }
    const std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override {
        return _settings;
    }
    int LatestReachedTaskIndex() const override { return 0; }
    // Ignores the id, so any companion asked about gets the dog's answer.
    bool CanSpawnCompanion(FriendshipableObjectId) const override { return dogTaskDone; }
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*>& CurrentTaskChangedEvent()
        override {
        return taskChanged;
    }
    // Raised with no old and no new task: it only tells listeners that something changed. Set
    // dogTaskDone first, as a listener that asks during the event gets the value of that moment.
    void ChangeTask() { taskChanged.Raise(nullptr, nullptr); }

    bool dogTaskDone = false;
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*> taskChanged;

private:
    std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*> _settings;
};

// Dog states whose containers the features write.
template <typename Container>
class PlainState : public Tundralis::SimpleStateMachine::IState {
public:
    // The dog is not used, but the parameter must stay: RegisterState registers a constructor that
    // takes exactly a Companion pointer.
    explicit PlainState(Companion*) {}
    // Ties the state to its container type; this is what sets one PlainState apart from another,
    // as the other methods do nothing.
    std::type_index DataTypeForState() const override { return typeid(Container); }
    void OnEnter() override {}
    void Tick() override {}
    void OnExit() override {}
};
using UnstuckState = PlainState<ForceUnstuckStateDataContainer>;
using BedState = PlainState<IsInBedStateDataContainer>;
using RestState = PlainState<GoToRestPointStateDataContiner>;
using AttackState = PlainState<AttackStateDataContainer>;
// The rest of what the dog's requests write: a dog without them is refused.
using ScavengeState = PlainState<ScavengeForLootCacheStateDataContainer>;
using DigState = PlainState<DiggingLootStateDataContainer>;
using PetState = PlainState<IsWaitingForPetStateDataContainer>;
using IdleState = PlainState<WaitingIdleStateDataContainer>;
using VehicleState = PlainState<SittingInTheSnowMobileStateDataContainer>;

template <typename State>
void RegisterState(const std::string& name) {
    auto& types = Engine::TypeRegistry::Global();
    // The global registry outlives a single test, so a name that is already there ends the call
    // and repeated set-ups register nothing twice.
    if (types.Contains(name)) return;
    types.Register<State, Tundralis::SimpleStateMachine::IState>(name);
    // The constructor's parameter list is passed as a type; type_identity carries it without a
    // tuple of pointers being made.
    types.RegisterConstructor<State, Tundralis::SimpleStateMachine::IState>(std::type_identity<std::tuple<Companion*>>());
}

// Inline because the header may be included in more than one source file of the program.
inline void RegisterTestTypes() {
    auto& types = Engine::TypeRegistry::Global();
    // One mover's name stands for the whole combat set: when it is there, the rest is not
    // registered again.
    if (!types.Contains("Tundralis.Gameplay.Enemies.BlockableNavmeshMover")) Tundralis::RegisterCombatTypes(types);
    // Registering again is harmless; other cases of this program may have registered only part of it.
    Tundralis::RegisterCompanionTypes(types);
    // These names must match the template's _stateDataTypes letter for letter, so a state added
    // here has to be listed there as well.
    RegisterState<UnstuckState>("CompanionSpawnTests.UnstuckState");
    RegisterState<BedState>("CompanionSpawnTests.BedState");
    RegisterState<RestState>("CompanionSpawnTests.RestState");
    RegisterState<AttackState>("CompanionSpawnTests.AttackState");
    RegisterState<ScavengeState>("CompanionSpawnTests.ScavengeState");
    RegisterState<DigState>("CompanionSpawnTests.DigState");
    RegisterState<PetState>("CompanionSpawnTests.PetState");
    RegisterState<IdleState>("CompanionSpawnTests.IdleState");
    RegisterState<VehicleState>("CompanionSpawnTests.VehicleState");
    // Registered as a Component and not as a state, since the template puts it on the dog's
    // object.
    if (!types.Contains("CompanionSpawnTests.RecordingMover"))
        types.Register<CombatTests::RecordingMover, Engine::Component>("CompanionSpawnTests.RecordingMover");
}

// The dog's template: the companion with two states over a recording mover,
// so teleports show as moves of the object.
inline constexpr const char* kDogTemplate = R"({
  "name": "Dog", "position": [5, 0, 5],
  "components": [
    {"$type": "CompanionSpawnTests.RecordingMover"},
    {"$type": "Tundralis.Gameplay.Enemies.BlockableNavmeshMover"},
    {"$type": "Tundralis.Gameplay.Companion.CompanionPathfindingBehaviour"},
    {"$type": "Tundralis.Gameplay.Companion.CompanionAnimation"},
    {"$type": "Tundralis.Gameplay.Companion.Companion", "fields": {
      "_stateDataTypes": ["CompanionSpawnTests.UnstuckState", "CompanionSpawnTests.BedState",
                          "CompanionSpawnTests.RestState", "CompanionSpawnTests.AttackState",
                          "CompanionSpawnTests.ScavengeState", "CompanionSpawnTests.DigState", "CompanionSpawnTests.PetState",
                          "CompanionSpawnTests.IdleState", "CompanionSpawnTests.VehicleState"],
      "_pathfindingBehaviour": ".", "_companionAnimation": "."}}]})";

// A scene, the dog's template and lookup assets, and a story whose dog task the test completes.
class SpawnFixture {
public:
    SpawnFixture() {
        Tundralis::SceneObjectsRegistry::Clear();
        // Has to come before LoadTemplate below, which meets these types by name.
        RegisterTestTypes();
        // Written as a file under templates and loaded below by its bare name, TestDog, without
        // folder or ending.
        host.WriteContent("templates/TestDog.json", kDogTemplate);
        CompanionsSpawnData::CompanionSpawnData dog;
        dog.CompanionId = FriendshipableObjectId::DogCompanion;
        // Keeps a pointer to the template the runtime returned. host is declared first among the
        // members and so is destroyed last, after the spawn data that holds the pointer.
        dog.CompanionTemplate = &host.GetRuntime().LoadTemplate("TestDog");
        // The resolver is given twice, as a type and by its registered name; both must mean the
        // same class.
        dog.SpawnResolverType = std::type_index(typeid(DogCompanionSpawnResolver));
        dog.SpawnResolverName = "Tundralis.Gameplay.Companion.DogCompanionSpawnResolver";
        spawnData.Add(dog);
        configs.Add(FriendshipableObjectId::DogCompanion, &config);
        // The fake session never looks at this task id, so dogTaskDone alone decides whether the
        // task counts as done.
        spawnConfig.Add({FriendshipableObjectId::DogCompanion, "dog-task"});
    }

    // Puts together a fresh set at each call, so a test that changes spawnDataInUse or
    // configsInUse must do so before making the model. The pointers lead to members of this
    // fixture, which therefore has to outlive the model.
    CompanionsSpawnModel::Collaborators Collaborators() {
        CompanionsSpawnModel::Collaborators c;
        c.models = &models;
        c.session = &session;
        c.spawnConfig = spawnConfig;
        c.spawnData = spawnDataInUse;
        c.configs = configsInUse;
        return c;
    }
    std::unique_ptr<CompanionsSpawnModel> MakeSpawnModel() {
        auto model = std::make_unique<CompanionsSpawnModel>(Collaborators());
        // Listed after it has been built, so the model cannot be found among the models while its
        // constructor runs. The caller owns the model.
        models.Add(*model);
        return model;
    }
    // Counts the companions actually in the scene, whoever made them, so a dog spawned twice shows
    // up as 2.
    std::size_t DogsInScene() { return host.GetRuntime().FindObjectsOfType<Companion>().size(); }

    Tests::TestHost host;
    Tests::ModelsByType models;
    FakeSession session;
    CompanionConfig config;
    CompanionsConfigs configs;
    CompanionsSpawnData spawnData;
    CompanionsSpawnConfig spawnConfig;
    // What the spawn model is given; a test may point them elsewhere or at nothing.
    const CompanionsSpawnData* spawnDataInUse = &spawnData;
    const CompanionsConfigs* configsInUse = &configs;
    // Left empty by the constructor; a test can point spawnDataInUse at it to work with data other
    // than the dog's.
    CompanionsSpawnData otherSpawnData;
};

}  // namespace CompanionSpawnTests
