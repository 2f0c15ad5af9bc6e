// Path reads of one riding frame on a 200-knot path (position, tangent and up,
// the heading ahead, a channel at the current knot index), and proof that
// reading a built path allocates nothing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/splines/Spline.h"

namespace {

constexpr int KnotCount = 200;

Engine::Spline WindingPath() {
    std::vector<glm::vec3> knots;
    for (int k = 0; k < KnotCount; ++k)
        knots.push_back({float(k) * 6.0f, 2.0f * std::sin(float(k) * 0.3f), 15.0f * std::sin(float(k) * 0.11f)});
    Engine::Spline path(knots);
    auto& offsets = path.FloatData("offsets");
    auto& stops = path.Float4Data("stops");
    for (int k = 0; k < KnotCount; k += 10) {
        offsets.Add(float(k), 2.0f + float(k % 3));
        stops.Add(float(k), glm::vec4(float(k), 0.0f, 0.0f, 1.0f));
    }
    return path;
}

void BM_RidingFrameReads(benchmark::State& state) {
    const Engine::Spline path = WindingPath();
    const Engine::SplineData<float>& offsets = *path.FindFloatData("offsets");
    const float ahead = 1.5f / path.GetLength();
    float t = 0.0f;
    glm::vec3 sum(0.0f);
    const std::int64_t before = BenchAllocations::count.load();
    for (auto _ : state) {
        glm::vec3 position, tangent, up;
        path.Evaluate(t, position, tangent, up);
        const glm::vec3 future = path.EvaluateTangent(t + ahead);
        const float offset = offsets.Evaluate(path.ConvertNormalizedDistanceToIndex(t), 3.0f);
        sum += position + tangent + up + future * offset;
        t += 0.0001f;
        if (t > 1.0f) t = 0.0f;
    }
    const std::int64_t allocations = BenchAllocations::count.load() - before;
    benchmark::DoNotOptimize(sum);
    state.counters["allocations"] = benchmark::Counter(double(allocations));
    state.counters["knots"] = benchmark::Counter(double(KnotCount));
    if (allocations != 0) state.SkipWithError("reading the path allocated on the heap");
}
BENCHMARK(BM_RidingFrameReads);

// Rebuilding the arc-length table after one knot moved (an editing cost, not a frame cost).
void BM_TableRebuildAfterAnEdit(benchmark::State& state) {
    Engine::Spline path = WindingPath();
    float lift = 0.0f;
    for (auto _ : state) {
        lift += 0.01f;
        path.SetKnot(KnotCount / 2, Engine::Spline::Knot{{600.0f, lift, 0.0f}});
        benchmark::DoNotOptimize(path.GetLength());
    }
}
BENCHMARK(BM_TableRebuildAfterAnEdit);

}  // namespace

BENCHMARK_MAIN();
