// Tween library cost per frame with the game's capacities, and proof that the
// steady state allocates nothing (every operator new in this program counts).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int TweenCount = 1000;
constexpr float FrameDelta = 1.0f / 90.0f;

void Report(benchmark::State& state, std::int64_t allocations) {
    state.counters["allocations"] = benchmark::Counter(double(allocations));
    state.counters["tweens"] = benchmark::Counter(double(TweenCount));
    if (allocations != 0) state.SkipWithError("the steady state allocated on the heap");
}

// 1,000 endless tweens of different kinds and eases, all stepping every frame.
void BM_ThousandRunningTweens(benchmark::State& state) {
    Engine::Tweens::Reset();
    Engine::Tweens::SetCapacity(1400, 125);
    std::vector<float> floats(TweenCount / 2, 0.0f);
    std::vector<glm::vec3> vectors(TweenCount / 2, glm::vec3(0.0f));
    int updates = 0;
    for (size_t i = 0; i < floats.size(); ++i) {
        float& value = floats[i];
        Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                           0.5f + 0.001f * float(i))
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(static_cast<Engine::Ease>(1 + i % 31))
            .OnUpdate([&updates] { ++updates; });
    }
    for (size_t i = 0; i < vectors.size(); ++i) {
        glm::vec3& value = vectors[i];
        Engine::Tweens::To([&value] { return value; }, [&value](const glm::vec3& v) { value = v; },
                           glm::vec3(1, 2, 3), 0.75f + 0.001f * float(i))
            .SetLoops(-1, Engine::LoopType::Restart)
            .SetUnscaled(i % 2 == 0);
    }
    for (int frame = 0; frame < 10; ++frame) Engine::Tweens::Update(FrameDelta, FrameDelta);

    const std::int64_t before = BenchAllocations::count.load();
    for (auto _ : state) {
        Engine::Tweens::Update(FrameDelta, FrameDelta);
        benchmark::DoNotOptimize(floats.data());
        benchmark::DoNotOptimize(vectors.data());
    }
    const std::int64_t allocations = BenchAllocations::count.load() - before;
    benchmark::DoNotOptimize(updates);
    Report(state, allocations);
    Engine::Tweens::Reset();
}
BENCHMARK(BM_ThousandRunningTweens);

// A steady stream: about 1,000 short tweens and 100 sequences alive, each
// replaced by a new one from its completion callback, so every frame kills
// and creates tweens and sequences.
struct Stream {
    std::vector<float> values = std::vector<float>(TweenCount, 0.0f);
    std::int64_t completions = 0;

    // The first generation starts at scattered times: with frame-quantised
    // lengths, tweens started together would all finish together at common
    // multiples of their lengths, and each finishing tween briefly needs a
    // second slot for its successor.
    static float FirstDelay(size_t i) { return float((i * 7919) % 1000) * 0.0004f; }

    void StartTween(size_t i, float delay = 0.0f) {
        float& value = values[i];
        Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, value > 0.5f ? 0.0f : 1.0f,
                           0.2f + 0.0005f * float(i % 400))
            .SetTarget(&value)
            .SetDelay(delay)
            .OnComplete([this, i] {
                ++completions;
                StartTween(i);
            });
    }

    void StartSequence(size_t i, float delay = 0.0f) {
        float& value = values[i];
        const float length = 0.1f + 0.004f * float(i % 100);
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        sequence
            .Append(Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, length))
            .AppendCallback([this] { ++completions; })
            .Join(Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 0.0f, 0.1f))
            .AppendInterval(0.05f)
            .SetDelay(delay)
            .OnComplete([this, i] { StartSequence(i); });
    }
};

void BM_TweenAndSequenceStream(benchmark::State& state) {
    Engine::Tweens::Reset();
    Engine::Tweens::SetCapacity(1400, 125);
    Stream stream;
    constexpr size_t SequenceCount = 100;
    for (size_t i = 0; i < TweenCount - SequenceCount * 2; ++i) stream.StartTween(i, Stream::FirstDelay(i));  // 2 per sequence
    for (size_t i = TweenCount - SequenceCount; i < TweenCount; ++i) stream.StartSequence(i, Stream::FirstDelay(i));
    // Warm up: every pooled sequence slot has held a full item list once.
    for (int frame = 0; frame < 200; ++frame) Engine::Tweens::Update(FrameDelta, FrameDelta);

    const std::int64_t before = BenchAllocations::count.load();
    const std::int64_t completionsBefore = stream.completions;
    for (auto _ : state) {
        Engine::Tweens::Update(FrameDelta, FrameDelta);
        benchmark::DoNotOptimize(stream.values.data());
    }
    const std::int64_t allocations = BenchAllocations::count.load() - before;
    state.counters["completions/frame"] =
        benchmark::Counter(double(stream.completions - completionsBefore) / double(state.iterations()));
    if (Engine::Tweens::TweenCapacity() > 1408 || Engine::Tweens::SequenceCapacity() > 128)
        state.SkipWithError("the stream outgrew the reserved capacity");
    Report(state, allocations);
    Engine::Tweens::Reset();
}
BENCHMARK(BM_TweenAndSequenceStream);

}  // namespace

BENCHMARK_MAIN();
