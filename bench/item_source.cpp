// The item source service among 1000 breakables: the nearest source of an
// item with its neighbours (the find button, the scavenge's indicators) and
// the reachability test the scavenge's completion check runs every frame for
// each open requirement (here nothing drops the item: a full walk). No heap
// allocation once running.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/gathering/IGatheringTool.h"

namespace {

using Tundralis::ItemId;
using Tundralis::Gameplay::DestructibleObject;

// Places a character amid rings of destructible objects and measures two queries of the item
// source model on them. World builds the scene once per run and keeps the same objects in two
// lists, one for each query's parameter type. The model reaches the gathering tool through a
// callback and the character through a transform pointer, so World must stay alive and in place
// while the model is used. Both benchmarks read the allocation count around the loop and report an
// error if it moved.
class Tool : public Tundralis::Gameplay::IGatheringTool {
public:
    std::int32_t Level() const override { return 3; }
    const Engine::Template* View() const override { return nullptr; }
    Tundralis::GatheringToolType Type() const override { return Tundralis::GatheringToolType::Main; }
    const std::vector<Tundralis::ItemTypeAmountPair>& ItemsToSpendPerHit() const override { return _none; }

private:
    std::vector<Tundralis::ItemTypeAmountPair> _none;
};

struct World {
    World() {
        runtime = std::make_unique<Engine::Runtime>(".");
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        character = Engine::GameObject::Create("Character");
        // Rings of breakables around the character; every fifth drops metal.
        for (int i = 0; i < 1000; ++i) {
            // Each ring has 50 objects, 7.2 degrees apart, and each next ring is one unit further
            // out, from 5 to 24. Object 57, for example, sits at 50.4 degrees and distance 6. The
            // metal ones fall every 36 degrees, ten to a ring.
            const float angle = float(i % 50) * (6.2831853f / 50.0f);
            const float distance = 5.0f + float(i / 50);
            auto* object = Engine::GameObject::Create("Rock");
            // Kept inactive until its health, drop, guid and level are set, so it never becomes
            // active half configured.
            object->SetActive(false);
            object->GetTransform().SetPosition({distance * std::sin(angle), 0.0f, distance * std::cos(angle)});
            object->AddComponent<Tundralis::Gameplay::Health>()->Init(100.0f);
            object->AddComponent<Tundralis::Gameplay::DestructibleDrop>()->Override(
                {Tundralis::Gameplay::ItemsDropConfig({{i % 5 == 0 ? ItemId::Metal : ItemId::Wood, 2}})});
            auto* rock = object->AddComponent<DestructibleObject>();
            rock->SetGuid("rock-" + std::to_string(i));
            // Levels run from 0 to 3, so none is above the tool's level of 3.
            rock->SetLevel(i % 4);
            object->SetActive(true);
            objects.push_back(rock);
            relevant.push_back(rock);
        }
        Tundralis::ItemSourceModel::Collaborators c;
        c.mainTool = [this]() -> const Tundralis::Gameplay::IGatheringTool* { return &tool; };
        c.character = &character->GetTransform();
        model = std::make_unique<Tundralis::ItemSourceModel>(std::move(c));
        // Room for 64 entries up front. clear() keeps the capacity, so refilling the list within
        // it needs no heap.
        neighbours.reserve(64);
        runtime->Step(1.0f / 90.0f);
    }

    // Declared first and so destroyed last, after the model and the lists that point into its
    // scene.
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::GameObject* character = nullptr;
    Tool tool;
    std::vector<DestructibleObject*> objects;
    std::vector<Tundralis::IDestructibleObject*> relevant;
    std::vector<Engine::GameObject*> neighbours;
    std::unique_ptr<Tundralis::ItemSourceModel> model;
};

void BM_ClosestResourceSourceAmong1000Breakables(benchmark::State& state) {
    World world;
    DestructibleObject* found = nullptr;
    world.neighbours.clear();
    // One search before counting, so buffers that grow on first use do so outside the measured
    // loop.
    world.model->GetClosestResourceSource(world.objects, ItemId::Metal, &world.neighbours);
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        world.neighbours.clear();
        found = world.model->GetClosestResourceSource(world.objects, ItemId::Metal, &world.neighbours);
        benchmark::DoNotOptimize(found);
    }
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_search"] =
        state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
    if (found == nullptr) state.SkipWithError("no metal source found");
    if (allocations != 0) state.SkipWithError("a search allocated");
}
BENCHMARK(BM_ClosestResourceSourceAmong1000Breakables)->Unit(benchmark::kMicrosecond);

void BM_CompletionReachabilityOver1000TaskObjects(benchmark::State& state) {
    World world;
    // Starts as true, the failing answer, so the check after the loop passes only if a call really
    // returned false.
    bool obtainable = true;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        // The objects drop only metal or wood, so no object can end the search early with a match.
        // That makes this the costliest case for the list.
        obtainable = world.model->CheckCanBeObtained(ItemId::Rubber, world.relevant);
        benchmark::DoNotOptimize(obtainable);
    }
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] =
        state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
    if (obtainable) state.SkipWithError("rubber should not be obtainable");
    if (allocations != 0) state.SkipWithError("a check allocated");
}
BENCHMARK(BM_CompletionReachabilityOver1000TaskObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
