// The base's guards at work: 10 defence NPCs whose trees look for the nearest
// of 200 live enemies each tick (range and sight-cone test per enemy), and 50
// interrupting NPCs checking for their idle interrupt on their routines; the
// frame is timed and its heap allocations counted in steady state (there must
// be none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeindex>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/FrameServices.h"
#include "scavenges/IEntitiesSpawnModel.h"
#include "scavenges/defence/DefenceNpc.h"
#include "scavenges/defence/ICombatTarget.h"
#include "scavenges/defence/IDamageablePart.h"
#include "scavenges/defence/RegisterDefenceTypes.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/RegisterNpcTypes.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "tasks/kinds/IEnemy.h"
#include "tests/support/ModelsByType.h"

namespace {

using namespace Tundralis;
using namespace Tundralis::Gameplay;
using namespace Tundralis::Gameplay::Enemies;

// The warm-up of 180 steps at this length covers two simulated seconds.
constexpr float kDelta = 1.0f / 90.0f;
// Ten guards at 4 m spacing from x = -18 end at x = 18, so the row is centred on zero. Another
// count moves the centre unless the start in SceneDocument changes too.
constexpr int Guards = 10;
// The constructor lays the enemies out in rows of 20, so 200 gives ten rows, from z = -10 to z =
// 8.
constexpr int EnemyCount = 200;
constexpr int Interrupting = 50;

// An enemy as the guards see it: alive, standing still.
class BenchEnemy : public Engine::Component,
                   public EntitiesSpawnSystem::ISpawnableEntity,
                   public ICombatTarget,
                   public IDamageablePart {
public:
    ENGINE_CLASS(BenchEnemy, Component)
    bool IsReadyToRelease() const override { return false; }
    void SetIsReadyToRelease(bool) override {}
    Engine::Transform& transform() override { return *GetTransform(); }
    void OnEntitySpawned() override {}
    void OnEntityReleased() override {}
    Engine::Transform* Transform() const override { return GetTransform(); }
    bool IsAlive() const override { return true; }
    // The interface returns a mutable pointer from a const method, hence the cast. The enemy is
    // its own damageable part, and Owner leads back from the part to the same object.
    IDamageablePart* MainDamageablePart() const override { return const_cast<BenchEnemy*>(this); }
    UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const override { return nullptr; }
    VisualEffectType DamageReceivedEffect() const override { return VisualEffectType::None; }
    IHealth* Health() const override { return nullptr; }
    Engine::CapsuleCollider* Collider() const override { return nullptr; }
    // Damage leaves no trace and IsAlive stays true, so the number of candidates is the same on
    // the last frame as on the first.
    void ApplyDamage(const CombatDamage&, bool, bool, bool) override {}
    void ReactToSniperHit() override {}
    void Flash() override {}
    Engine::Rigidbody* Rigidbody() const override { return nullptr; }
    ICombatTarget* Owner() const override { return const_cast<BenchEnemy*>(this); }
    float GetDamageForPart(float damage) const override { return damage; }
    void ResolveAdditionalEvents(IModelsHolder&, const glm::vec3&) override {}
};

// The spawn model's live enemies.
class BenchSpawn : public IEntitiesSpawnModel {
public:
    void SpawnSingleEntity(const std::string&, const std::string&, const std::vector<std::string>&) override {}
    Engine::Event<EntitiesSpawnSystem::ISpawnableEntity&>& EntitySpawnedEvent() override { return spawned; }
    // The match is on the exact type: another type gets null, not an empty list. The result points
    // at the member vector, so a query copies nothing and adds no allocation to the counted
    // frames.
    const std::vector<EntitiesSpawnSystem::ISpawnableEntity*>* GetEntitiesByType(std::type_index type) const override {
        return type == std::type_index(typeid(BenchEnemy)) ? &enemies : nullptr;
    }
    Engine::Event<EntitiesSpawnSystem::ISpawnableEntity&> spawned;
    // Not owned: the components belong to their game objects. The pointers must not be used once
    // the runtime is gone.
    std::vector<EntitiesSpawnSystem::ISpawnableEntity*> enemies;
};

// Creates the missing parent directories first, so "scenes/Base.json" needs no separate step. An
// existing file is replaced, and binary mode writes the line ends as they stand in the text.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The guard's tree: the nearest enemy within its scout range, every tick.
constexpr const char* GuardTree = R"({"repeat": true, "variables": [
    {"name": "_self", "type": "object", "class": "Tundralis.Gameplay.DefenceNpc"},
    {"name": "_selfGo", "type": "object"},
    {"name": "_aggroRange", "type": "float"}, {"name": "_searchRange", "type": "float"},
    {"name": "_isIdle", "type": "bool"}, {"name": "_isAgroed", "type": "bool"},
    {"name": "_currentTarget", "type": "object"}],
  "root": {"$type": "Tundralis.Gameplay.SetClosestEnemyInRange", "_self": {"$var": "_self"},
           "_currentTarget": {"$var": "_currentTarget"}, "_choosenRange": {"$var": "_searchRange"}}})";

// The default state must be one of the listed states, and its clip is the Idle.json that the
// constructor writes beside the controller.
constexpr const char* GuardController = R"({"name": "Guard", "parameters": [{"name": "AimVertical", "type": "Float"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle.json"}]}]})";

constexpr const char* NpcController = R"({"name": "Npc", "parameters": [{"name": "Interupt", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle.json"}]}]})";

// The kind fills the first group and the index the last, both in hex, so ids of different kinds
// cannot collide: Guid(2, 10) gives 00000002-0000-4000-8000-00000000000a. The text has 36
// characters and a terminator, which fits the buffer of 40.
std::string Guid(int kind, int i) {
    char text[40];
    std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", kind, i);
    return text;
}

// Guards in a row along x facing +z, a 90 degree cone each; enemies in a
// 40 x 20 m field in front of and behind them, so every query meets enemies
// outside the range, outside the cone and inside both.
std::string SceneDocument() {
    std::string objects;
    for (int i = 0; i < Guards; ++i) {
        // The name doubles as the reference in the component fields below ("Guard3",
        // "Guard3/Head"), so it must be unique in the scene.
        const std::string name = "Guard" + std::to_string(i);
        // The first object takes no leading comma, since the list is still empty; the later ones
        // do. Positions step by 4 m: i = 0 stands at x = -18, i = 9 at x = 18.
        objects += (objects.empty() ? "" : ",") + std::string(R"({"name": ")") + name + R"(", "position": [)" +
                   std::to_string(-18 + 4 * i) + R"(, 0, 0], "components": [
            {"$type": "Engine.BehaviourTree", "fields": {"asset": "Guard.bt.json"}},
            {"$type": "Engine.Animator", "fields": {"controller": "Guard.controller.json"}},
            {"$type": "Tundralis.Gameplay.DefenceNpc", "fields": {"_id": ")" + Guid(1, i) + R"(", "_behaviorTree": ")" +
                   name + R"(", "_settings": {"ScoutRange": 10, "AgroRange": 6, "AfterKillCooldown": 2, "AfterCombatDelay": 1,
                   "InteruptionInterval": 3}}},
            {"$type": "Tundralis.Gameplay.DefenceNpcAimingBehavior", "fields": {"_aimingBehavior": ")" + name + R"("}},
            {"$type": "Tundralis.Gameplay.LineOfSightHandler", "fields": {"_limitMode": "Both", "_sightConePivot": ")" +
                   name + R"(", "_sightConeAngle": 90}},
            {"$type": "Tundralis.Gameplay.TargetingBehavior", "fields": {"_animator": ")" + name + R"("}},
            {"$type": "Tundralis.Gameplay.BaseAimingBehavior", "fields": {"_targetingBehavior": ")" + name +
                   R"(", "_lineOfSightHandler": ")" + name + R"(", "_directionSource": ")" + name + R"(/Head"}}],
          "children": [{"name": "Head", "position": [0, 1.6, 0]}]})";
    }
    // These objects start with a comma unconditionally, which gives valid JSON because at least
    // one guard comes before them.
    for (int i = 0; i < Interrupting; ++i) {
        const std::string name = "Survivor" + std::to_string(i);
        // Rows of ten behind the enemy field: i = 37 stands at x = 7, z = 33. The nearest row is
        // at z = 30, well beyond the guards' scout range of 10.
        objects += R"(,{"name": ")" + name + R"(", "position": [)" + std::to_string(i % 10) + ", 0, " +
                   std::to_string(30 + i / 10) + R"(], "components": [
            {"$type": "Engine.Animator", "fields": {"controller": "Npc.controller.json"}},
            {"$type": "Tundralis.Gameplay.InterruptingNPC", "fields": {"_id": ")" + Guid(2, i) + R"(", "_animator": ")" +
                   name + R"(", "_interactions": [")" + name + R"(/Point"]}}],
          "children": [{"name": "Point", "components": [{"$type": "Tundralis.Gameplay.NpcInteraction", "fields": {
              "_id": ")" + Guid(3, i) + R"(", "_behaviourTypes": {"assemblyQualifiedNames":
              ["Tundralis.Gameplay.NpcPeriodicInterruptBehaviour"]}}}]}]})";
    }
    return R"({"objects": [)" + objects + "]}";
}

// Builds the whole world in its constructor: types, then files, then the runtime and scene, then
// enemies, and last the Init calls that connect guards and NPCs to what they query.
struct Guarding {
    Guarding() : root(std::filesystem::temp_directory_path() / "tundralis-bench-defence") {
        // The registry is global and outlives this object, while the benchmark function may be
        // called several times in one process.
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformAnimationTypes(types);
        Engine::RegisterPlatformBtTypes(types);
        RegisterNpcTypes(types);
        RegisterDefenceTypes(types);
        // The enemy class the guards ask the spawn model for.
        if (!types.Contains(IEnemy::EnemyClassName)) types.Register<BenchEnemy>(IEnemy::EnemyClassName);
        // The files must be on disk before LoadScene, because the scene names the controllers and
        // the tree, and the controllers name the clip.
        Write(root / "Idle.json", R"({"name": "Idle", "length": 1, "loop": true})");
        Write(root / "Guard.controller.json", GuardController);
        Write(root / "Npc.controller.json", NpcController);
        Write(root / "Guard.bt.json", GuardTree);
        Write(root / "scenes/Base.json", SceneDocument());
        runtime = std::make_unique<Engine::Runtime>(root);
        Engine::InstallFrameServices(*runtime);
        // The registry is static, so entries of an earlier run could still be in it. Clearing must
        // come before the load, which fills it with the objects fetched below.
        SceneObjectsRegistry::Clear();
        runtime->LoadScene("Base");
        for (int i = 0; i < EnemyCount; ++i) {
            // Column i % 20 spreads x from -20 to 20 and row i / 20 steps z by 2 from -10. Enemy
            // 45 is in column 5, row 2: x is about -9.5 and z is -6.
            auto* object = Engine::GameObject::Create("Enemy" + std::to_string(i));
            object->GetTransform().SetPosition(
                {-20.0f + 40.0f * static_cast<float>(i % 20) / 19.0f, 0.0f, -10.0f + 2.0f * static_cast<float>(i / 20)});
            spawn.enemies.push_back(object->AddComponent<BenchEnemy>());
        }
        // The guards are found through the registry rather than by name, so one that failed to
        // load is simply absent; the benchmark compares the count. They get the address of spawn,
        // which must outlive them.
        for (DefenceNpc* guard : SceneObjectsRegistry::GetAllGuidOwners<DefenceNpc>()) {
            guard->Init(&spawn, nullptr, nullptr, nullptr);
            guards.push_back(guard);
        }
        for (BaseNPC* npc : SceneObjectsRegistry::GetAllGuidOwners<BaseNPC>()) npc->Init(models);
    }
    ~Guarding() {
        // The runtime goes first, by hand: spawn and models are declared after it and would
        // otherwise be destroyed before it, while guards and NPCs still refer to them. The
        // directory is removed once nothing runs from it.
        runtime.reset();
        SceneObjectsRegistry::Clear();
        std::filesystem::remove_all(root);
    }
    // How many guards hold a target.
    int Targeting() const {
        // Reads the blackboard variable that the tree's root node writes, so it shows the result
        // of the last step and runs no query itself.
        int count = 0;
        for (const DefenceNpc* guard : guards)
            if (guard->BehaviorTree()->Tree().Blackboard().GetObject<ICombatTarget>(DefenceNpc::CurrentTargetVariable))
                ++count;
        return count;
    }

    std::filesystem::path root;
    std::unique_ptr<Engine::Runtime> runtime;
    BenchSpawn spawn;
    Tests::ModelsByType models;  // none: no model is looked up by type here
    // Not owned: the guards live in the runtime's scene.
    std::vector<DefenceNpc*> guards;
};

void BM_DefenceFrame10GuardsOver200EnemiesAnd50InterruptingNpcs(benchmark::State& state) {
    Guarding guarding;
    auto step = [&] { guarding.runtime->Step(kDelta); };
    // The first frames fill the trees' and routines' caches.
    for (int i = 0; i < 180; ++i) step();
    // Both counters are taken after the warm-up and before the timed frames. A targeting value of
    // zero would mean that the queries find nothing.
    state.counters["guards"] = static_cast<double>(guarding.guards.size());
    state.counters["targeting"] = guarding.Targeting();
    // SkipWithError marks the run as failed but does not leave the function.
    if (guarding.guards.size() != Guards) state.SkipWithError("not every guard is in the scene");
    BenchAllocations::RunSteadyFrames(state, step, "heap allocation in steady state");
}
BENCHMARK(BM_DefenceFrame10GuardsOver200EnemiesAnd50InterruptingNpcs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
