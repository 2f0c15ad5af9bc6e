// Per-frame cost of the routine and task scheduler, with heap allocations
// counted in steady state (there must be none), short routines and tasks
// started each frame included.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/async/FrameScheduler.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {

constexpr float kDelta = 1.0f / 90.0f;

class BenchHost : public Engine::Component {};

Engine::Routine OneFrame() { co_yield nullptr; }
Engine::Task<> OneFrameTask() { co_await Engine::NextFrame(); }

// Starts short routines and tasks each frame, as enemies do when their idle
// is interrupted: their frames and states must be reused, not allocated.
class Starter : public Engine::Component {
public:
    int routinesPerFrame = 0;
    int tasksPerFrame = 0;

protected:
    void Update() override {
        for (int i = 0; i < routinesPerFrame; ++i) Engine::StartRoutine(*this, OneFrame());
        for (int i = 0; i < tasksPerFrame; ++i) OneFrameTask().Forget();
    }
};

struct World {
    Engine::Runtime runtime{std::filesystem::temp_directory_path()};
    BenchHost* host = Engine::GameObject::Create("Host")->AddComponent<BenchHost>();
    bool never = false;
};

// Runs the frames under measurement: one iteration is one frame.
void MeasureFrames(benchmark::State& state, World& world, int count) {
    for (int i = 0; i < 10; ++i) world.runtime.Step(kDelta);  // warm up: lists reach their size
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) world.runtime.Step(kDelta);
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["waiting"] = count;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["ns/wait"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (allocations != 0) state.SkipWithError("heap allocation in steady state");
}

Engine::Routine WaitUntilNever(const bool* never) {
    co_yield Engine::WaitUntil([never] { return *never; });
}

Engine::Routine WaitLong() { co_yield Engine::WaitForSeconds(1.0e6f); }

Engine::Routine YieldEveryFrame() {
    while (true) co_yield nullptr;
}

Engine::Task<> AwaitNever(const bool* never) {
    co_await Engine::WaitUntil([never] { return *never; });
}

Engine::Task<> DelayLong() { co_await Engine::Delay(1.0e6f); }

Engine::Task<> NextFrameForever() {
    while (true) co_await Engine::NextFrame();
}

// Routines whose waits are not due: half WaitUntil, half WaitForSeconds.
void BM_WaitingRoutines(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        Engine::StartRoutine(*world.host, i % 2 == 0 ? WaitUntilNever(&world.never) : WaitLong());
    MeasureFrames(state, world, count);
}
BENCHMARK(BM_WaitingRoutines)->Arg(1000);

// Routines resumed every frame with `co_yield nullptr`.
void BM_YieldingRoutines(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Engine::StartRoutine(*world.host, YieldEveryFrame());
    MeasureFrames(state, world, count);
}
BENCHMARK(BM_YieldingRoutines)->Arg(1000);

// Forgotten tasks whose waits are not due: half WaitUntil, half Delay.
void BM_WaitingTasks(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) (i % 2 == 0 ? AwaitNever(&world.never) : DelayLong()).Forget();
    MeasureFrames(state, world, count);
}
BENCHMARK(BM_WaitingTasks)->Arg(1000);

// Tasks resumed every frame by `co_await NextFrame()`.
void BM_ResumingTasks(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) NextFrameForever().Forget();
    MeasureFrames(state, world, count);
}
BENCHMARK(BM_ResumingTasks)->Arg(1000);

// Routines that start, wait one frame and end, every frame.
void BM_RoutinesStartedEachFrame(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    world.host->GetGameObject()->AddComponent<Starter>()->routinesPerFrame = count;
    MeasureFrames(state, world, count);
}
BENCHMARK(BM_RoutinesStartedEachFrame)->Arg(10);

// Forgotten tasks that start, wait one frame and end, every frame.
void BM_TasksStartedEachFrame(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    world.host->GetGameObject()->AddComponent<Starter>()->tasksPerFrame = count;
    MeasureFrames(state, world, count);
}
BENCHMARK(BM_TasksStartedEachFrame)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
