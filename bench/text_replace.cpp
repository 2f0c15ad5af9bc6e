// Replacing in long texts: a designer template or a localisation row of
// escaped braces must cost one pass, not a copy of the tail per match.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/FormatedString.h"
#include "framework/IntFormatedStringVariable.h"
#include "platform/core/Invariant.h"

namespace {

void BM_ReplaceAllEscapedBraces(benchmark::State& state) {
    const std::string text(static_cast<size_t>(state.range(0)), '{');
    for (auto _ : state) {
        std::string copy = text;
        Engine::Invariant::ReplaceAll(copy, "{{", "{");
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ReplaceAllEscapedBraces)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_FormatedStringOfAMebibyteOfBraces(benchmark::State& state) {
    FormatedString::Variables variables;
    variables.push_back(std::make_unique<IntFormatedStringVariable>("a", 1));
    const FormatedString text("{a}" + std::string(1 << 20, '{'), std::move(variables));
    for (auto _ : state) benchmark::DoNotOptimize(text.Build());
}
BENCHMARK(BM_FormatedStringOfAMebibyteOfBraces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
