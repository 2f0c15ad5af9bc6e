// The chunk goal handlers of an adventure chunk: 50 visits of a chunk with a
// kill goal over 40 enemy points, a destroy goal over 30 destructibles and a
// spawned-objects goal of 10 (instantiate, make the goals, Init the three
// handlers, an enemy spawned and killed on every enemy point, a crate placed
// and finished on every crate point, dispose, destroy): microseconds per
// visit and no
// growth of live components or heap bytes over the visits; and one spawn or
// death through the kill handler once its record exists: microseconds and
// heap allocations (must be zero).

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "bench/AllocationCounter.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/Enemy.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/goals/DestroyObjectChunkGoal.h"
#include "expeditions/goals/DestroyObjectChunkGoalSettings.h"
#include "expeditions/goals/DestructiblesChunkGoalHandler.h"
#include "expeditions/goals/EnemiesChunkGoalHandler.h"
#include "expeditions/goals/KillEnemiesChunkGoal.h"
#include "expeditions/goals/KillEnemiesChunkGoalSettings.h"
#include "expeditions/goals/SpawnedObjectsChunkGoal.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalHandler.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalSettings.h"
#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "player/RegisterPlayerTypes.h"
#include "spine/scenes/Scene.h"
#include "tests/support/ModelsByType.h"
#include "upgrades/RegisterUpgradesTypes.h"
#include "upgrades/StateChangeableObject.h"

namespace {

using namespace Tundralis::Gameplay;
using Tundralis::EntitiesSpawnSystem::EntitiesSpawnModel;
using Tundralis::EntitiesSpawnSystem::EntitiesSpawnResolversFactorySettings;
using Tundralis::EntitiesSpawnSystem::EntitySpawnPoint;
using Tundralis::Gameplay::Enemies::Enemy;

constexpr int EnemyPoints = 40;
constexpr int Destructibles = 30;
constexpr int Crates = 10;
constexpr int Visits = 50;
constexpr float kDelta = 1.0f / 90.0f;

std::string PointId(int i) {
    char text[40];
    std::snprintf(text, sizeof text, "8e3d5b27-1c4f-4a96-b8e0-%012d", i);
    return text;
}
std::string CrateId(int i) { return "crate-" + std::to_string(i); }
std::string CratePointId(int i) {
    char text[40];
    std::snprintf(text, sizeof text, "8e3d5b27-1c4f-4a96-b8e1-%012d", i);
    return text;
}

// A chunk with both handlers, 40 enemy points and 30 destructibles; a wolf
// that is only its enemy component.
std::filesystem::path WriteContent(const std::string& name) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(root / "templates");
    std::string children;
    for (int i = 0; i < EnemyPoints; ++i)
        children += std::string(i ? "," : "") + R"({"name": "Den)" + std::to_string(i) +
                    R"(", "components": [{"$type": "Tundralis.EntitiesSpawnSystem.EntitySpawnPoint", "fields": {"_spawnPointId": ")" +
                    PointId(i) + R"(", "_entityType": "Tundralis.Gameplay.Enemies.Enemy"}}]})";
    for (int i = 0; i < Destructibles; ++i)
        children += R"(, {"name": "Crate)" + std::to_string(i) + R"(", "components": [
                       {"$type": "Tundralis.Gameplay.Health", "fields": {"_maxHealth": 40}},
                       {"$type": "Tundralis.Gameplay.DestructibleObject", "fields": {"_guid": ")" +
                    CrateId(i) + R"("}}]})";
    for (int i = 0; i < Crates; ++i)
        children += R"(, {"name": "CratePoint)" + std::to_string(i) +
                    R"(", "components": [{"$type": "Tundralis.EntitiesSpawnSystem.EntitySpawnPoint", "fields": {"_spawnPointId": ")" +
                    CratePointId(i) + R"(", "_entityType": "Tundralis.StateChangableObjectEntity"}}]})";
    std::ofstream(root / "templates" / "GoalChunk.json")
        << R"({"name": "GoalChunk", "components": [{"$type": "Tundralis.EnemiesChunkGoalHandler"},
              {"$type": "Tundralis.DestructiblesChunkGoalHandler"}, {"$type": "Tundralis.SpawnedObjectsChunkGoalHandler"}],
              "children": [)"
        << children << "]}";
    std::ofstream(root / "templates" / "Crate.json") << R"({"name": "Crate", "components": [
        {"$type": "Tundralis.StateChangableObjectEntity", "fields": {"_upgradableId": "LockedChest",
         "_spawnableType": "Tundralis.EntitiesSpawnSystem.LootCrate", "_states": ["Closed", "Open"]}}],
        "children": [{"name": "Closed", "components": [{"$type": "Tundralis.UpgradableObjectLevel"}]},
                     {"name": "Open", "components": [{"$type": "Tundralis.UpgradableObjectLevel"}]}]})";
    std::ofstream(root / "templates" / "Wolf.json") << R"({"name": "Wolf", "components": [
        {"$type": "Tundralis.Gameplay.Enemies.Enemy", "fields": {"_enemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyNormal"}}]})";
    return root;
}

// The runtime over the bench content, the spawn model the kill handler
// listens to, the goal settings, and 40 wolves kept for every visit (a pool).
struct GoalWorld {
    explicit GoalWorld(const std::string& name) : root(WriteContent(name)) {
        auto& types = Engine::TypeRegistry::Global();
        Tundralis::RegisterPlayerTypes(types);
        Tundralis::RegisterCombatTypes(types);
        Tundralis::RegisterUpgradesTypes(types);
        RegisterExpeditionsTypes(types);
        runtime = std::make_unique<Engine::Runtime>(root);
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        Engine::Log::SetMinimumLevel(Engine::LogLevel::None);
        spawn = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning,
                                                     std::vector<EntitySpawnPoint*>{});
        models.Add(*spawn);
        chunkTemplate = &runtime->LoadTemplate("GoalChunk");
        for (int i = 0; i < EnemyPoints; ++i) {
            Enemy* wolf = Engine::Instantiate(runtime->LoadTemplate("Wolf"))->GetComponent<Enemy>();
            wolf->SetIsReadyToRelease(false);
            wolves.push_back(wolf);
        }
        for (int i = 0; i < Crates; ++i)
            crates.push_back(Engine::Instantiate(runtime->LoadTemplate("Crate"))->GetComponent<Tundralis::StateChangableObjectEntity>());
        spawnedSettings.SetGoalID(SerializableGuid("6d1f0a93-2c47-4b8e-9e35-1f8a7c2b4d31"));
        spawnedSettings.SetObjectType("Tundralis.EntitiesSpawnSystem.LootCrate");
        spawnedSettings.SetObjectCount(Crates);
        std::vector<SerializableGuid> monitored;
        for (int i = 0; i < EnemyPoints; ++i) monitored.emplace_back(PointId(i));
        killSettings.SetGoalID(SerializableGuid("6d1f0a93-2c47-4b8e-9e35-1f8a7c2b4d21"));
        killSettings.SetMonitoredSpawnPoints(monitored);
        std::vector<SerializableGuid> listed;
        for (int i = 0; i < Destructibles; ++i) listed.emplace_back(CrateId(i));
        destroySettings.SetGoalID(SerializableGuid("6d1f0a93-2c47-4b8e-9e35-1f8a7c2b4d13"));
        destroySettings.SetDestructibleObjects(listed);
    }
    ~GoalWorld() {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        spawn->Dispose();
        spawn.reset();
        runtime.reset();
        std::filesystem::remove_all(root);
    }

    // A chunk placed and its goals served; its points registered (and at the
    // end unregistered) as the chunk does.
    struct Visit {
        Engine::GameObject* chunk = nullptr;
        std::vector<EntitySpawnPoint*> points;  // the enemies' first, then the crates'
        std::unique_ptr<KillEnemiesChunkGoal> kill;
        std::unique_ptr<DestroyObjectChunkGoal> destroy;
        std::unique_ptr<SpawnedObjectsChunkGoal> spawned;
        EnemiesChunkGoalHandler* killHandler = nullptr;
        DestructiblesChunkGoalHandler* destroyHandler = nullptr;
        SpawnedObjectsChunkGoalHandler* spawnedHandler = nullptr;
    };
    Visit Enter() {
        Visit visit;
        visit.chunk = Engine::Instantiate(*chunkTemplate);
        visit.chunk->GetComponentsInChildren(visit.points, false);
        for (EntitySpawnPoint* point : visit.points) spawn->RegisterSpawnPoint(point);
        visit.kill = std::make_unique<KillEnemiesChunkGoal>(killSettings, models);
        visit.destroy = std::make_unique<DestroyObjectChunkGoal>(destroySettings, models);
        visit.spawned = std::make_unique<SpawnedObjectsChunkGoal>(spawnedSettings, models);
        visit.killHandler = visit.chunk->GetComponent<EnemiesChunkGoalHandler>();
        visit.destroyHandler = visit.chunk->GetComponent<DestructiblesChunkGoalHandler>();
        visit.spawnedHandler = visit.chunk->GetComponent<SpawnedObjectsChunkGoalHandler>();
        visit.killHandler->Init(models, {visit.kill.get()});
        visit.destroyHandler->Init(models, {visit.destroy.get()});
        visit.spawnedHandler->Init(models, {visit.spawned.get()});
        return visit;
    }
    void SpawnOn(Tundralis::EntitiesSpawnSystem::ISpawnableEntity& entity, EntitySpawnPoint& point) {
        spawn->EntityOnPointSpawned.Raise(entity, point, {});
    }
    // The player opened the crate to its last state; then the pool takes it back.
    void Finish(Tundralis::StateChangableObjectEntity& crate) {
        crate.AllStatesFinishedEvent.Raise(crate);
        spawn->EntityReleased.Raise(crate);
    }
    void Kill(Enemy& wolf) { spawn->BeforeReleased.Raise(wolf); }
    void Leave(Visit& visit) {
        visit.killHandler->Dispose();
        visit.destroyHandler->Dispose();
        visit.spawnedHandler->Dispose();
        visit.kill->Dispose();
        visit.destroy->Dispose();
        visit.spawned->Dispose();
        for (EntitySpawnPoint* point : visit.points) spawn->UnregisterSpawnPoint(point);
        Engine::Destroy(visit.chunk);
        runtime->Step(kDelta);
    }

    std::filesystem::path root;
    std::unique_ptr<Engine::Runtime> runtime;
    Tests::ModelsByType models;
    EntitiesSpawnResolversFactorySettings factory;
    std::unique_ptr<EntitiesSpawnModel> spawn;
    const Engine::Template* chunkTemplate = nullptr;
    std::vector<Enemy*> wolves;
    std::vector<Tundralis::StateChangableObjectEntity*> crates;
    KillEnemiesChunkGoalSettings killSettings;
    DestroyObjectChunkGoalSettings destroySettings;
    SpawnedObjectsChunkGoalSettings spawnedSettings;
};

// One whole visit: every enemy point gets its wolf and sees it die, every
// crate point its crate, finished; the kill and spawned-objects goals complete.
void RunVisit(GoalWorld& world) {
    GoalWorld::Visit visit = world.Enter();
    for (int i = 0; i < EnemyPoints; ++i) world.SpawnOn(*world.wolves[size_t(i)], *visit.points[size_t(i)]);
    for (int i = 0; i < EnemyPoints; ++i) world.Kill(*world.wolves[size_t(i)]);
    for (int i = 0; i < Crates; ++i) world.SpawnOn(*world.crates[size_t(i)], *visit.points[size_t(EnemyPoints + i)]);
    for (int i = 0; i < Crates; ++i) world.Finish(*world.crates[size_t(i)]);
    if (!visit.kill->CheckCompletion()) throw std::logic_error("the kill goal did not complete");
    if (!visit.spawned->CheckCompletion()) throw std::logic_error("the spawned-objects goal did not complete");
    world.Leave(visit);
}

void BM_ChunkGoalsVisit(benchmark::State& state) {
    GoalWorld world("tundralis-bench-chunk-goals-visit");
    // A first visit settles what is made once (type tables, log buffers).
    RunVisit(world);
    const size_t componentsBefore = world.runtime->LiveComponentCount();
    const size_t heapBefore = mallinfo2().uordblks;
    long long visits = 0;
    for (auto _ : state) {
        for (int i = 0; i < Visits; ++i) RunVisit(world);
        visits += Visits;
    }
    const size_t componentsAfter = world.runtime->LiveComponentCount();
    const size_t heapAfter = mallinfo2().uordblks;
    // Seconds per visit (printed with its unit prefix, u for microseconds).
    state.counters["per_visit"] = benchmark::Counter(double(visits), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["component_growth"] = double(componentsAfter) - double(componentsBefore);
    state.counters["heap_bytes_growth"] = double(heapAfter) - double(heapBefore);
    if (componentsAfter != componentsBefore) state.SkipWithError("live components grew over the visits");
    // The allocator's own caches move by a few kilobytes; a visit that kept
    // anything would grow by far more over thousands of visits.
    if (heapAfter > heapBefore + 64 * 1024) state.SkipWithError("heap bytes grew over the visits");
}

BENCHMARK(BM_ChunkGoalsVisit)->Unit(benchmark::kMicrosecond);

void BM_KillHandlerSpawnAndDeath(benchmark::State& state) {
    GoalWorld world("tundralis-bench-chunk-goals-kill");
    GoalWorld::Visit visit = world.Enter();
    // Every point's record entry exists: what follows only updates it.
    for (int i = 0; i < EnemyPoints; ++i) world.SpawnOn(*world.wolves[size_t(i)], *visit.points[size_t(i)]);
    for (int i = 0; i < EnemyPoints; ++i) world.Kill(*world.wolves[size_t(i)]);
    size_t next = 0;
    long long allocations = 0;
    long long events = 0;
    for (auto _ : state) {
        Enemy& wolf = *world.wolves[next];
        EntitySpawnPoint& point = *visit.points[next];
        next = (next + 1) % size_t(EnemyPoints);
        const long long before = BenchAllocations::count.load();
        world.SpawnOn(wolf, point);
        world.Kill(wolf);
        allocations += BenchAllocations::count.load() - before;
        events += 2;
    }
    state.counters["per_event"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_event"] = events ? double(allocations) / double(events) : 0.0;
    if (allocations != 0) state.SkipWithError("heap allocation in a spawn or death once the record exists");
    world.Leave(visit);
}

BENCHMARK(BM_KillHandlerSpawnAndDeath)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
