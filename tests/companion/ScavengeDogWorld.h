/*
 * Builds a small world in which a real companion dog can be sent to loot caches. The constructor
 * registers the types, lays the floors, scans them for navigation and then makes the player and
 * the dog, in that order, since each step uses the ones before. Tests add caches with MakeCache,
 * drive the dog's states through events to its behaviour tree and read the state containers
 * through Data. The recorders and plain states at the top replace the toasts, the player's combat
 * and those dog states that a scavenge test does not care about.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "companion/Companion.h"
#include "companion/config/CompanionConfig.h"
#include "companion/RegisterCompanionTypes.h"
#include "companion/scavenge/LootCacheUpgradableBehaviour.h"
#include "companion/states/DiggingLootState.h"
#include "companion/states/DiggingLootStateDataContainer.h"
#include "companion/states/IsWaitingForPetStateDataContainer.h"
#include "companion/states/ScavengeForLootCacheState.h"
#include "companion/states/ScavengeForLootCacheStateDataContainer.h"
#include "companion/states/WaitingIdleStateDataContainer.h"
#include "crafting/views/IToastPresenter.h"
#include "framework/SerializableType.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "player/character/Character.h"
#include "player/ICharacterCombatEvents.h"
#include "player/RegisterPlayerTypes.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/spawn/LootCache.h"
#include "tests/companion/DogRig.h"
#include "tests/player/ScriptedCombatEvents.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ScannedNavigation.h"
#include "tests/support/TestHost.h"
#include "upgrades/RegisterUpgradesTypes.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/UpgradableObjectLevel.h"

namespace CompanionTests {

// The toasts the game showed.
class RecordingToasts : public Tundralis::ModelBase, public Tundralis::UI::IToastPresenter {
public:
    // The view is copied into a string, because the text behind it need not outlive the call.
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// The player's automatic combat as far as the dog listens to it.
class ScriptedCombat : public Tundralis::ModelBase, public PlayerTests::ScriptedCombatEvents {
public:
    using State = Tundralis::Gameplay::CharacterCombatState;
    // Changes the state through the base's Set, so that listeners are reached; writing the state
    // field directly only changes what a later query reads.
    void Enter(State next) { Set(next); }
};

// A state of the dog that does nothing, with the container it names: the
// dog idles in one while a test needs it out of the scavenge states, and the
// other holds the wait-for-pet request the dig ends with.
template <typename Container>
class PlainTestState : public Tundralis::SimpleStateMachine::IState {
public:
    // The companion is not used, but the parameter must stay: it is the constructor signature that
    // RegisterTestState registers.
    explicit PlainTestState(Tundralis::Gameplay::Companion::Companion*) {}
    // Ties the state to its data container, which is how the dog's machine comes to hold a
    // container of this type.
    std::type_index DataTypeForState() const override { return typeid(Container); }
    void OnEnter() override {}
    void Tick() override {}
    void OnExit() override {}
};
using IdleTestState = PlainTestState<Tundralis::Gameplay::Companion::WaitingIdleStateDataContainer>;
using PetTestState = PlainTestState<Tundralis::Gameplay::Companion::IsWaitingForPetStateDataContainer>;

template <typename State>
void RegisterTestState(const char* name) {
    auto& types = Engine::TypeRegistry::Global();
    // The global registry lives as long as the process, while a world is made for each test, so
    // later worlds find the name and stop here.
    if (types.Contains(name)) return;
    types.Register<State, Tundralis::SimpleStateMachine::IState>(name);
    // The constructor's argument types are passed as a type only; no tuple is ever made.
    types.RegisterConstructor<State, Tundralis::SimpleStateMachine::IState>(
        std::type_identity<std::tuple<Tundralis::Gameplay::Companion::Companion*>>());
}

// The types are named by their registered names, so the player types must be registered before
// this template is loaded.
inline constexpr const char* kScavengePlayerTemplate = R"({"name": "Player", "components": [
    {"$type": "Tundralis.Gameplay.Health", "fields": {"_maxHealth": 100}},
    {"$type": "Tundralis.Gameplay.Character"}]})";

// A scene for the dog's scavenge sends: a walkable floor around the origin
// and an island out of reach at x = 24, the player, and a dog whose states
// are the real scavenge and digging states, ready and ticking. Caches are
// four-state loot caches with their digging spot one metre in front.
class ScavengeDogWorld {
public:
    ScavengeDogWorld() {
        Tundralis::SceneObjectsRegistry::Clear();
        auto& types = Engine::TypeRegistry::Global();
        // One known name per module tells whether the whole module is registered already, as it is
        // from the second world in a process on.
        if (!types.Contains("Engine.BehaviourTreeOwner")) Engine::RegisterPlatformBtTypes(types);
        if (!types.Contains("Engine.Rigidbody")) Engine::RegisterPlatformPhysicsTypes(types);
        if (!types.Contains("Tundralis.Gameplay.Character")) Tundralis::RegisterPlayerTypes(types);
        if (!types.Contains("Tundralis.StateChangableObjectEntity")) Tundralis::RegisterUpgradesTypes(types);
        if (!types.Contains("Tundralis.LootCacheUpgradableBehaviour")) Tundralis::RegisterCompanionTypes(types);
        RegisterTestState<IdleTestState>("CompanionTests.IdleTestState");
        RegisterTestState<PetTestState>("CompanionTests.PetTestState");

        // The centre lies half a metre down and the slab is one metre thick, so its top is at y =
        // 0. It reaches from -10 to 10 in x and z.
        Floor({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
        // This one covers x from 22 to 26, which leaves a gap of 12 metres to the main floor.
        Floor({24.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
        // The scan comes after both floors, since it can only take in colliders that exist.
        navigation = Tests::ScannedNavigation(host);

        host.WriteContent("templates/Player.json", kScavengePlayerTemplate);
        player = Engine::Instantiate(host.GetRuntime().LoadTemplate("Player"))->GetComponent<Tundralis::Gameplay::Character>();
        player->GetGameObject()->SetActive(true);
        player->Init(100.0f);
        player->GetTransform()->SetPosition({-3.0f, 0.0f, 0.0f});

        tree = rig.object->AddComponent<Engine::BehaviourTreeOwner>();
        companion = rig.object->AddComponent<Tundralis::Gameplay::Companion::Companion>();
        Tundralis::Gameplay::Companion::Companion::Parts parts;
        for (const char* name : {"Tundralis.Gameplay.Companion.ScavengeForLootCacheState",
                                 "Tundralis.Gameplay.Companion.DiggingLootState", "CompanionTests.PetTestState",
                                 "CompanionTests.IdleTestState"})
            parts.stateDataTypes.push_back(*SerializableType::FromString(name));
        parts.behaviorTree = tree;
        parts.pathfinding = rig.pathfinding;
        parts.animation = rig.animation;
        parts.rigidbody = rig.body;
        companion->SetParts(std::move(parts));
        // The dog gets the address of the config member, so the config lives in the world and not
        // in this constructor.
        companion->Init(player, &config);
        companion->SetIsReady(true);
    }
    ~ScavengeDogWorld() { Tundralis::SceneObjectsRegistry::Clear(); }

    using Machine = Tundralis::Gameplay::Companion::Companion::Machine;
    Machine& DogMachine() { return *companion->GetStateMachine(); }
    template <typename T>
    T& Data() {
        return DogMachine().GetData<T>();
    }
    // The event is the bare class name of the state, such as "IdleTestState", without its
    // namespace.
    void Enter(const char* state) { tree->Tree().SendEvent(state); }

    // A buried cache of four states at the position, its loot behaviour (unless
    // without) with a digging spot one metre towards the origin, also its waiting spot.
    Tundralis::StateChangableObjectEntity* MakeCache(const std::string& name, const glm::vec3& at, bool withLoot = true) {
        constexpr int states = 4;
        Engine::GameObject* root = Engine::GameObject::Create(name);
        // As long as the root is inactive, nothing on it starts half wired; it is switched on once
        // states, behaviour and spots are set.
        root->SetActive(false);
        root->GetTransform().SetPosition(at);
        std::vector<Tundralis::UpgradableObjectLevel*> levels;
        for (int i = 0; i < states; ++i) {
            auto* state = Engine::GameObject::Create("State" + std::to_string(i), &root->GetTransform());
            state->SetActive(i == 0);
            levels.push_back(state->AddComponent<Tundralis::UpgradableObjectLevel>());
        }
        auto* digging = Engine::GameObject::Create("DigSpot", &root->GetTransform());
        // The offset runs along x only. A cache at x = 4 is dug from x = 3; one at x = 0 or below
        // gets +1, so a cache at (0, 0, 4) is dug from (1, 0, 4).
        digging->GetTransform().SetLocalPosition({at.x > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f});
        auto* loot = withLoot ? root->AddComponent<Tundralis::LootCacheUpgradableBehaviour>() : nullptr;
        auto* cache = root->AddComponent<Tundralis::StateChangableObjectEntity>();
        cache->SetStates(levels);
        cache->SetBehaviourObject(root);
        cache->SetParentObject(root);
        cache->SetUpgradableIdValue(Tundralis::UpgradableObjectId::DiggableLootCache);
        cache->SetSpawnableType(typeid(Tundralis::EntitiesSpawnSystem::LootCache));
        if (loot != nullptr) loot->SetUp(cache, nullptr, &digging->GetTransform(), &digging->GetTransform(), nullptr);
        root->SetActive(true);
        // The cache is given the models as they stand now, so a fixture adds its own before it
        // makes caches.
        cache->InjectAndInit(models);
        // Starts the cache as buried and unclaimed, and comes last because it needs the finished
        // wiring.
        if (loot != nullptr) loot->LootCacheSpawned();
        caches.push_back(cache);
        return cache;
    }

    // Frames for that many seconds of game time.
    void Seconds(float seconds) { host.StepFrames(static_cast<int>(seconds * 90.0f + 0.5f)); }

    // The host must stay above the rig: members are built in this order, and the rig's initialiser
    // already uses it.
    Tests::TestHost host;
    Tests::ModelsByType models;
    Engine::NavigationService* navigation = nullptr;
    Tundralis::Gameplay::Character* player = nullptr;
    DogRig rig{host, {0.0f, 0.0f, 0.0f}};
    Tundralis::Gameplay::Companion::CompanionConfig config;
    Engine::BehaviourTreeOwner* tree = nullptr;
    Tundralis::Gameplay::Companion::Companion* companion = nullptr;
    std::vector<Tundralis::StateChangableObjectEntity*> caches;

private:
    // A floor is only a box collider, with its position as the centre of the box.
    static void Floor(const glm::vec3& at, const glm::vec3& size) {
        auto* floor = Engine::GameObject::Create("Floor");
        floor->GetTransform().SetPosition(at);
        floor->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }
};

}  // namespace CompanionTests
