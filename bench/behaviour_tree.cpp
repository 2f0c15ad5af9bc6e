// Per-frame cost of ticking behaviour trees of twenty-one nodes while game
// code writes their variables by name, and of the shipped wolf tree on scene
// objects written through the enemies' variable cache as a spawned wolf's
// components write it; heap allocations are counted in steady state (there
// must be none).
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>

#include "bench/AllocationCounter.h"
#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/tasks/RegisterEnemyTreeTasks.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/TypeRegistry.h"

namespace {

constexpr float kDelta = 1.0f / 90.0f;

// A selector over four sequences of four leaves: a guard, a wait, a write and an event.
std::string TreeText() {
    std::string branches;
    for (int i = 0; i < 4; ++i) {
        const std::string flag = "flag" + std::to_string(i);
        if (i > 0) branches += ", ";
        branches += R"({"$type": "Engine.BT.Sequence", "children": [
            {"$type": "Engine.BT.CheckBool", "variable": {"$var": ")" + flag + R"("}, "value": false},
            {"$type": "Engine.BT.Wait", "seconds": {"$var": "delay"}},
            {"$type": "Engine.BT.SetBool", "variable": {"$var": ")" + flag + R"("}, "value": true},
            {"$type": "Engine.BT.SendEvent", "event": "Step"}]})";
    }
    return R"({"clockVariable": "l_time", "variables": [
        {"name": "flag0", "type": "bool"}, {"name": "flag1", "type": "bool"},
        {"name": "flag2", "type": "bool"}, {"name": "flag3", "type": "bool"},
        {"name": "delay", "type": "float", "value": 0.05},
        {"name": "c_HeadRotationTarget", "type": "vector3"}],
        "root": {"$type": "Engine.BT.Selector", "children": [)" +
           branches + "]}}";
}

void BM_BehaviourTreeFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::TypeRegistry types;
    Engine::RegisterPlatformBtTypes(types);
    const std::string text = TreeText();
    std::vector<std::unique_ptr<Engine::BehaviourTree>> trees;
    long long events = 0;
    for (int i = 0; i < count; ++i) {
        auto tree = std::make_unique<Engine::BehaviourTree>();
        if (!tree->Load(text, "bench.json", types)) {
            state.SkipWithError("the tree did not load");
            return;
        }
        tree->On("Step", [&events] { ++events; });
        tree->Enable();
        trees.push_back(std::move(tree));
    }
    int frame = 0;
    auto runFrame = [&] {
        ++frame;
        // Every few frames the game clears a flag so the trees keep walking their branches.
        const bool clear = frame % 7 == 0;
        for (auto& tree : trees) {
            Engine::BtBlackboard& board = tree->Blackboard();
            board.Set("c_HeadRotationTarget", glm::vec3(static_cast<float>(frame), 0.0f, 1.0f));
            if (clear) board.Set(frame % 2 ? "flag0" : "flag3", false);
            tree->Tick(kDelta);
        }
    };
    for (int i = 0; i < 60; ++i) runFrame();
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) runFrame();
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["trees"] = count;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["events"] = static_cast<double>(events);
    if (allocations != 0) state.SkipWithError("heap allocation in steady state");
}

BENCHMARK(BM_BehaviourTreeFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// The shipped wolf tree (content/bt/WolfTree.json) on `count` scene objects;
// each frame every wolf's components write a position, its aggro flags and
// the knockback through the variable cache, and every tree ticks.
void BM_WolfTreeFrame(benchmark::State& state) {
    namespace V = Tundralis::Gameplay::Enemies::EnemyAIVariables;
    using Ext = Tundralis::Gameplay::Enemies::BehaviorExtensions;
    const int count = static_cast<int>(state.range(0));
    // The shipped tree uses the engine's nodes and the game's enemy tasks.
    Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
    Tundralis::RegisterEnemyTreeTasks(Engine::TypeRegistry::Global());
    Engine::Runtime runtime(TUNDRALIS_CONTENT_DIR);
    std::vector<Engine::BehaviourTreeOwner*> wolves;
    long long events = 0;
    std::size_t nodes = 0;
    for (int i = 0; i < count; ++i) {
        auto* owner = Engine::GameObject::Create("Wolf" + std::to_string(i))->AddComponent<Engine::BehaviourTreeOwner>();
        if (!owner->LoadAsset("bt/WolfTree.json")) {
            state.SkipWithError("the wolf tree did not load");
            return;
        }
        for (const char* event : {"AgroedTriggered", "AttackTriggered", "LookingAroundTriggered"})
            owner->Tree().On(event, [&events] { ++events; });
        Ext::WarmUpVariableCache(owner);
        Ext::TrySetVariableValue(owner, V::rAlive, true);
        owner->Tree().Enable();
        wolves.push_back(owner);
    }
    auto countNodes = [](auto& self, const Engine::BtNode& node) -> std::size_t {
        std::size_t n = 1;
        for (const auto& child : node.Children()) n += self(self, *child);
        return n;
    };
    nodes = countNodes(countNodes, *wolves.front()->Tree().Root());
    int frame = 0;
    auto runFrame = [&] {
        ++frame;
        const bool engaged = (frame / 45) % 2 == 0;
        for (Engine::BehaviourTreeOwner* wolf : wolves) {
            Ext::TrySetVariableValue(wolf, V::lOrigin, glm::vec3(static_cast<float>(frame), 0.0f, 1.0f));
            Ext::TrySetVariableValue(wolf, V::rHasTarget, engaged);
            Ext::TrySetVariableValue(wolf, V::rHasAggro, engaged);
            Ext::TrySetVariableValue(wolf, V::rKnockbackEndTime, Ext::GetVariableValue<float>(wolf, V::lCurrentTime) + 0.25f);
            wolf->Tree().Tick(kDelta);
        }
    };
    for (int i = 0; i < 180; ++i) runFrame();
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) runFrame();
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["trees"] = count;
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["events"] = static_cast<double>(events);
    if (allocations != 0) state.SkipWithError("heap allocation in steady state");
}

BENCHMARK(BM_WolfTreeFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
