// A save-all of the game's shape: 60 models holding 20,000 values in all
// (composite keys registered, numbers, flags and small JSON records), with 1%
// or all of the values changed since the last one. Timed is the frame
// thread's part, up to the bytes handed to the file writer; the writer's disk
// work is waited for outside the timing. Beside it plain writes of the same
// bytes. Counters: file_kb, vs_plain / vs_plain_fsync (the save-all's time
// over the plain write without and with fsync), vs_plain_cpu (the same ratio
// of thread CPU times, which a busy machine disturbs far less than wall
// time), cpu_us and plain_cpu_us (those CPU times per save-all) and allocs
// per save-all (the frame thread's). A timer frame that is not due must not
// allocate. Instruction counts, steadier still, come from
// valgrind --tool=callgrind --toggle-collect='*TimedSaveAll*' (the plain
// write's work is the kernel's, which callgrind does not see). A changed
// record is rebuilt in its own buffer, as the game's models do: what is timed
// besides the framework is the models' re-adding, not string allocation.
// BM_SaveAllOfModelsWritingOnlyChanges is the same save whose models hand
// over only what changed, as the game's destructibles do.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/AllocationCounter.h"
#include "bench/PlainFileTiming.h"
#include "bench/SaveWorld.h"
#include "framework/save/DataByGroups.h"
#include "platform/io/Application.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "spine/models/IGameState.h"
#include "spine/models/IGameStatesController.h"
#include "spine/models/ModelBase.h"
#include "spine/models/ModelDataBase.h"
#include "spine/saving/SavingModel.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using BenchSave::World;

using BenchPlainFile::Seconds;

// The timed call alone, so a profiler can be told to count only it
// (valgrind --toggle-collect='*TimedSaveAll*').
[[gnu::noinline]] bool TimedSaveAll(Tundralis::SavingModel& saving) { return saving.SaveAll(); }

// Arguments: the percentage of values changed before each save-all, and 1
// for the in-place gathering of changes or 0 for the snapshot path. With
// onlyChanges the models hand over only their changed values after the
// first gathering, as the game's biggest data (the destructibles') does;
// else they hand over every value each time.
void SaveAllCase(benchmark::State& state, bool onlyChanges) {
    World world;
    world.state.listSaveables = state.range(1) != 0;
    for (auto& model : world.owned) model->Data().WriteOnlyChanges(onlyChanges);
    auto& saving = Tundralis::SavingModel::Instance();
    auto& writer = Engine::FileWriter::Shared();
    saving.SaveAll();  // the key lists settle after the first one
    writer.WaitIdle();
    const fs::path savePath = world.folder.Path() / "Save" / "CombinedSave.txt";
    const std::string bytes = Engine::File::ReadAllText(savePath);
    const fs::path plainPath = world.folder.Path() / "plain.txt";

    double saveAll = 0, plain = 0, plainFsync = 0, saveAllCpu = 0, plainCpu = 0;
    // All threads: the gathering on this one and, on the writer, joining the
    // pieces, writing, fsync, the backup copy and the rename.
    double saveAllThreadsCpu = 0, durable = 0, durableCpu = 0;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& model : world.owned) {
            const auto values = model->Data().Updates().Count();
            model->Data().ChangeNext(values * static_cast<std::size_t>(state.range(0)) / 100);
        }
        state.ResumeTiming();
        const long long before = BenchAllocations::count.load();
        const double processCpuStart = BenchPlainFile::ProcessCpuSeconds();
        const double cpuStart = BenchPlainFile::ThreadCpuSeconds();
        auto start = Clock::now();
        if (!TimedSaveAll(saving)) state.SkipWithError("save-all failed");
        saveAll += Seconds(Clock::now() - start);
        saveAllCpu += BenchPlainFile::ThreadCpuSeconds() - cpuStart;
        allocations += BenchAllocations::count.load() - before;

        state.PauseTiming();
        writer.WaitIdle();
        saveAllThreadsCpu += BenchPlainFile::ProcessCpuSeconds() - processCpuStart;
        BenchPlainFile::TimeWrites(plainPath, bytes, plain, plainFsync, &plainCpu);
        BenchPlainFile::TimeDurableNewFileWrite(plainPath, bytes, durable, durableCpu);
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["vs_plain"] = plain > 0 ? saveAll / plain : 0;
    state.counters["vs_plain_fsync"] = plainFsync > 0 ? saveAll / plainFsync : 0;
    state.counters["vs_plain_cpu"] = plainCpu > 0 ? saveAllCpu / plainCpu : 0;
    state.counters["cpu_us"] = saveAllCpu / iterations * 1e6;
    state.counters["plain_cpu_us"] = plainCpu / iterations * 1e6;
    state.counters["allocs"] = static_cast<double>(allocations) / iterations;
    // Against a durable write of the same bytes to a new file: the frame
    // thread's CPU, and every thread's.
    state.counters["vs_durable_frame_cpu"] = durableCpu > 0 ? saveAllCpu / durableCpu : 0;
    state.counters["vs_durable_all_cpu"] = durableCpu > 0 ? saveAllThreadsCpu / durableCpu : 0;
    state.counters["durable_cpu_us"] = durableCpu / iterations * 1e6;
    state.counters["all_threads_cpu_us"] = saveAllThreadsCpu / iterations * 1e6;
}
void BM_SaveAll(benchmark::State& state) { SaveAllCase(state, false); }
BENCHMARK(BM_SaveAll)
    ->ArgNames({"changed_pct", "in_place"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond);

void BM_SaveAllOfModelsWritingOnlyChanges(benchmark::State& state) { SaveAllCase(state, true); }
BENCHMARK(BM_SaveAllOfModelsWritingOnlyChanges)
    ->ArgNames({"changed_pct", "in_place"})
    ->Args({1, 1})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond);

std::string SavedBytes(World& world) {
    Tundralis::SavingModel::Instance().SaveAll();
    Engine::FileWriter::Shared().WaitIdle();
    return Engine::File::ReadAllText(world.folder.Path() / "Save" / "CombinedSave.txt");
}

void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
    World world;
    const std::string bytes = SavedBytes(world);
    const fs::path plainPath = world.folder.Path() / "plain.txt";
    for (auto _ : state) Engine::File::WriteAllText(plainPath, bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

void BM_DurableWriteOfTheSameBytes(benchmark::State& state) {
    World world;
    const std::string bytes = SavedBytes(world);
    const fs::path plainPath = world.folder.Path() / "plain.txt";
    for (auto _ : state) Engine::File::WriteAllTextDurable(plainPath, bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DurableWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

void BM_SaveTimerFrameNotDue(benchmark::State& state) {
    World world;
    auto& saving = Tundralis::SavingModel::Instance();
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = BenchAllocations::count.load();
        saving.Update();
        allocations += BenchAllocations::count.load() - before;
    }
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveTimerFrameNotDue);

}  // namespace

BENCHMARK_MAIN();
