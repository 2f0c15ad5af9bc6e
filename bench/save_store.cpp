// The local save store against plain file calls on the same bytes:
// WriteOnDisk (the frame's part: serialise and hand to the file writer, whose
// flushed .tmp write, .bak copy and replace are waited for untimed) and the
// load with recovery (read, parse, map; freeing the load before is not
// timed), for saves of 1,000, 10,000 and 100,000 pairs. The counters
// vs_plain / vs_plain_fsync are the store's time over the plain write
// (without and with fsync) or plain read of the file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "bench/PlainFileTiming.h"
#include "bench/SaveWorld.h"
#include "framework/save/LocalSaveCombined.h"
#include "platform/io/Application.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Each pair count in a folder of its own.
class BenchFolder : public BenchSave::BenchFolder {
public:
    explicit BenchFolder(long pairs) : BenchSave::BenchFolder("-" + std::to_string(pairs)) {}
};

// Keys and values shaped like the game's: composite keys with ids, short
// numbers and flags, and some JSON records.
void Fill(Brask::LocalSaveCombined& save, long pairs) {
    for (long i = 0; i < pairs; ++i) {
        std::string key = "Destructible_10_" + std::to_string(i * 7919) + "-4c1e-9a7f";
        std::string value;
        switch (i % 4) {
            case 0: value = std::to_string(i * 31); break;
            case 1: value = (i & 8) ? "True" : "False"; break;
            case 2: value = "0." + std::to_string(i % 1000); break;
            default: value = R"({"id":")" + std::to_string(i) + R"(","state":2,"hp":[40,20]})";
        }
        save.SetString(Brask::DataGroupKey::DestructibleObjectsModel, key, value);
    }
}

using BenchPlainFile::Seconds;

// A filled save already on the disk once, its bytes, and where the plain
// write of the same bytes goes: what the write benchmarks start from.
struct WrittenSave {
    explicit WrittenSave(long pairs) : folder(pairs) {
        Fill(save, pairs);
        save.WriteOnDisk();
        Engine::FileWriter::Shared().WaitIdle();
        bytes = Engine::File::ReadAllText(save.GetSavePath());
        plainPath = folder.Path() / "plain.txt";
    }
    BenchFolder folder;
    Brask::LocalSaveCombined save;
    std::string bytes;
    fs::path plainPath;
};

void SetRatios(benchmark::State& state, double store, double plain, double plainFsync) {
    state.counters["vs_plain"] = plain > 0 ? store / plain : 0;
    if (plainFsync > 0) state.counters["vs_plain_fsync"] = store / plainFsync;
}

// What WriteOnDisk itself takes on the calling thread: the hand-over of the
// document to the writer thread (the writing is timed below).
void BM_WriteOnDiskHandOver(benchmark::State& state) {
    WrittenSave written(state.range(0));
    Brask::LocalSaveCombined& save = written.save;
    const std::string& bytes = written.bytes;
    const fs::path& plainPath = written.plainPath;

    double store = 0, plain = 0, plainFsync = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        save.WriteOnDisk();
        store += Seconds(Clock::now() - start);

        state.PauseTiming();
        Engine::FileWriter::Shared().WaitIdle();
        BenchPlainFile::TimeWrites(plainPath, bytes, plain, plainFsync);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024.0;
    SetRatios(state, store, plain, plainFsync);
}
BENCHMARK(BM_WriteOnDiskHandOver)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The whole of it: serialisation, the hand-over and the writer's write until
// the file is on the disk, every thread's CPU against a durable write of the
// same bytes to a new file.
void BM_WriteOnDiskThroughToTheFile(benchmark::State& state) {
    WrittenSave written(state.range(0));
    Brask::LocalSaveCombined& save = written.save;
    const std::string& bytes = written.bytes;
    const fs::path& plainPath = written.plainPath;

    double store = 0, storeCpu = 0, durable = 0, durableCpu = 0;
    for (auto _ : state) {
        const double cpuStart = BenchPlainFile::ProcessCpuSeconds();
        auto start = Clock::now();
        save.WriteOnDisk();
        Engine::FileWriter::Shared().WaitIdle();
        store += Seconds(Clock::now() - start);
        storeCpu += BenchPlainFile::ProcessCpuSeconds() - cpuStart;

        state.PauseTiming();
        BenchPlainFile::TimeDurableNewFileWrite(plainPath, bytes, durable, durableCpu);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["vs_durable"] = durable > 0 ? store / durable : 0;
    state.counters["vs_durable_cpu"] = durableCpu > 0 ? storeCpu / durableCpu : 0;
}
BENCHMARK(BM_WriteOnDiskThroughToTheFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    const long pairs = state.range(0);
    BenchFolder folder(pairs);
    {
        Brask::LocalSaveCombined save;
        Fill(save, pairs);
        save.WriteOnDisk();
    }
    const fs::path savePath = folder.Path() / "Save" / "CombinedSave.txt";

    double store = 0, plain = 0;
    size_t size = 0;
    std::optional<Brask::LocalSaveCombined> loaded;
    for (auto _ : state) {
        auto start = Clock::now();
        loaded.emplace();
        benchmark::DoNotOptimize(loaded->RawData().Dict.size());
        store += Seconds(Clock::now() - start);

        state.PauseTiming();
        loaded.reset();  // freeing the last load is no part of the next one
        start = Clock::now();
        std::string bytes = Engine::File::ReadAllText(savePath);
        plain += Seconds(Clock::now() - start);
        size = bytes.size();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    SetRatios(state, store, plain, 0);
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
