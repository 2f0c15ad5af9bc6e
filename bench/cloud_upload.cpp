// The cloud upload's part on the frame thread for a save of 20,000 values in
// the game's data groups: after the upload's one save-all (timed apart), the
// save read back by data group straight from the store, the cloud-save group
// left out, serialised into the one storage object the upload writes (the
// first build finds each key in the store, later ones where it was found).
// Counters: payload_kb, payload_ms, first_payload_ms (the first build
// alone), save_all_ms (a save-all of the same save, changed_pct changed, in
// the same loop), vs_save_all (payload over save-all; the target is 2 at
// most) and allocs per payload.
#include <benchmark/benchmark.h>

#include <chrono>

#include "backend/cloudsave/CloudSaveService.h"
#include "bench/AllocationCounter.h"
#include "bench/PlainFileTiming.h"
#include "bench/SaveWorld.h"
#include "framework/save/DataGroupKey.h"
#include "framework/save/DataKeysHelper.h"
#include "platform/io/FileWriter.h"

namespace {

using Clock = std::chrono::steady_clock;
using BenchPlainFile::Seconds;

// The timed call alone, for a profiler (valgrind --toggle-collect='*TimedPayload*').
[[gnu::noinline]] std::size_t TimedPayload(Tundralis::SavingModel& saving) {
    return saving.SavedSnapshotJson(Brask::DataGroupKey::CloudSaveModel).size();
}

// The payload as it was built before: a snapshot of bags, then their JSON.
[[gnu::noinline]] std::size_t TimedSnapshotPayload(Tundralis::SavingModel& saving) {
    Brask::DataByGroups snapshot = saving.GetSaveData();
    snapshot.RemoveData(Brask::DataGroupKey::CloudSaveModel);
    return Tundralis::CloudSave::CloudSaveService::GetProgressUploadEntry(snapshot).Data.size();
}

// The game's data groups but the coordinator's and the cloud save's own.
std::vector<Brask::DataGroupKey> GameGroups() {
    std::vector<Brask::DataGroupKey> groups;
    for (Brask::DataGroupKey group : Brask::DataKeysHelper::AllDataGroupKeys())
        if (group != Brask::DataGroupKey::None && group != Brask::DataGroupKey::SavingModel &&
            group != Brask::DataGroupKey::CloudSaveModel)
            groups.push_back(group);
    return groups;
}

void RunPayload(benchmark::State& state, std::size_t (*build)(Tundralis::SavingModel&)) {
    BenchSave::World world(GameGroups());
    auto& saving = Tundralis::SavingModel::Instance();
    auto& writer = Engine::FileWriter::Shared();
    saving.SaveAll();
    writer.WaitIdle();
    double payload = 0, saveAll = 0, first = -1;
    std::size_t bytes = 0;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& model : world.owned) model->Data().ChangeNext(model->Data().Updates().Count() * static_cast<std::size_t>(state.range(0)) / 100);
        const auto saveStart = Clock::now();
        saving.SaveAll();
        saveAll += Seconds(Clock::now() - saveStart);
        writer.WaitIdle();
        state.ResumeTiming();
        const long long before = BenchAllocations::count.load();
        const auto start = Clock::now();
        bytes = build(saving);
        const double took = Seconds(Clock::now() - start);
        if (first < 0) first = took;
        payload += took;
        allocations += BenchAllocations::count.load() - before;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["payload_kb"] = static_cast<double>(bytes) / 1024.0;
    state.counters["payload_ms"] = payload / iterations * 1e3;
    state.counters["first_payload_ms"] = first * 1e3;
    state.counters["save_all_ms"] = saveAll / iterations * 1e3;
    state.counters["vs_save_all"] = saveAll > 0 ? payload / saveAll : 0;
    state.counters["allocs"] = static_cast<double>(allocations) / iterations;
}
void BM_CloudUploadPayload(benchmark::State& state) { RunPayload(state, TimedPayload); }
BENCHMARK(BM_CloudUploadPayload)->ArgName("changed_pct")->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_CloudUploadPayloadThroughSnapshot(benchmark::State& state) { RunPayload(state, TimedSnapshotPayload); }
BENCHMARK(BM_CloudUploadPayloadThroughSnapshot)->ArgName("changed_pct")->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
