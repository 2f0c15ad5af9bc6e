// Per-frame cost of ticking behaviour trees of twenty-one nodes while game
// code writes their variables by name; heap allocations are counted in steady
// state (there must be none).
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>

#include "bench/AllocationCounter.h"
#include "platform/bt/BehaviourTree.h"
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

}  // namespace

BENCHMARK_MAIN();
