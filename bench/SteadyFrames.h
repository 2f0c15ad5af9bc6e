#pragma once

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

namespace BenchAllocations {

// Times `step` once per iteration after the caller's warm-up, reports the
// allocations per frame and fails the run with `allocatedError` when any frame
// allocated (with no error given, only reports them).
template <typename Step>
void RunSteadyFrames(benchmark::State& state, Step& step, const char* allocatedError) {
    const long long before = count.load();
    long long frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    const long long allocations = count.load() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    if (allocations != 0 && allocatedError != nullptr) state.SkipWithError(allocatedError);
}

}  // namespace BenchAllocations
