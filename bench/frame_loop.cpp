// The bare frame loop: time per frame and heap allocations per steady-state
// frame (must be zero), with components that all update and with a mix where
// only one in ten overrides Update or LateUpdate, at growing sizes; and an
// event whose listeners come and go between raises, as enemies released and
// spawned again do (must allocate nothing either).
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace {

class Counter : public Engine::Component {
public:
    long long updates = 0;

protected:
    void Update() override { updates += static_cast<long long>(Engine::Time::FrameCount() & 1) + 1; }
    void LateUpdate() override { ++updates; }
};

// Overrides neither Update nor LateUpdate (most of a scene's components).
class Idle : public Engine::Component {};

void RunFrames(benchmark::State& state, int idlePerCounter) {
    const int components = static_cast<int>(state.range(0));
    Engine::Runtime runtime(".");
    runtime.CreateScene("Bench");
    for (int i = 0; i < components; ++i) {
        auto* object = Engine::GameObject::Create("Object" + std::to_string(i));
        if (idlePerCounter == 0 || i % (idlePerCounter + 1) == 0) object->AddComponent<Counter>();
        else object->AddComponent<Idle>();
    }
    for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 90.0f);  // Start calls and first-frame growth

    const long long before = BenchAllocations::count.load();
    long long frames = 0;
    for (auto _ : state) {
        runtime.Step(1.0f / 90.0f);
        ++frames;
    }
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    if (allocations != 0) state.SkipWithError("the steady-state frame allocated");
}

void BM_FrameLoop(benchmark::State& state) { RunFrames(state, 0); }
BENCHMARK(BM_FrameLoop)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Nine idle components for each one that updates.
void BM_FrameLoopMostlyIdle(benchmark::State& state) { RunFrames(state, 9); }
BENCHMARK(BM_FrameLoopMostlyIdle)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Each iteration removes the oldest listener, adds one back and raises.
void BM_EventListenersComeAndGo(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    Engine::Event<int> event;
    long long sum = 0;
    std::vector<Engine::SubscriptionId> ids;
    ids.reserve(static_cast<size_t>(listeners));
    for (int i = 0; i < listeners; ++i) ids.push_back(event.Subscribe([&sum](int value) { sum += value; }));
    size_t oldest = 0;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        event.Unsubscribe(ids[oldest]);
        ids[oldest] = event.Subscribe([&sum](int value) { sum += value; });
        oldest = (oldest + 1) % ids.size();
        event.Raise(1);
    }
    const long long allocations = BenchAllocations::count.load() - before;
    benchmark::DoNotOptimize(sum);
    state.counters["allocs_per_change"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("changing the listeners between raises allocated");
}
BENCHMARK(BM_EventListenersComeAndGo)->Arg(1)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
