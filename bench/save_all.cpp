// A save-all of the game's shape: 60 models holding 20,000 values in all
// (composite keys registered, numbers, flags and small JSON records), from the
// request to the replaced file, beside plain writes of the same bytes.
// Counters: file_kb, vs_plain / vs_plain_fsync (the save-all's time over the
// plain write without and with fsync) and allocs per save-all. A timer frame
// that is not due is measured too: it must not allocate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/AllocationCounter.h"
#include "bench/PlainFileTiming.h"
#include "framework/save/DataByGroups.h"
#include "platform/io/Application.h"
#include "platform/io/File.h"
#include "spine/models/IGameState.h"
#include "spine/models/IGameStatesController.h"
#include "spine/models/ModelBase.h"
#include "spine/models/ModelDataBase.h"
#include "spine/saving/SavingModel.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int ModelCount = 60;
constexpr int ValueCount = 20000;

class BenchFolder {
public:
    BenchFolder() {
        _path = fs::temp_directory_path() / ("tundralis-bench-save-all-" + std::to_string(::getpid()));
        fs::remove_all(_path);
        fs::create_directories(_path);
        Engine::Application::SetPersistentDataPath(_path);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

class BenchData final : public Tundralis::ModelDataBase {
public:
    BenchData(int index, int values) : _group(static_cast<Brask::DataGroupKey>(100 + index)) {
        for (int i = 0; i < values; ++i)
            _keys.push_back("Destructible_" + std::to_string(index) + "_" + std::to_string(i * 7919));
    }
    Brask::DataGroupKey DataGroupKey() const override { return _group; }

protected:
    void ProvideUpdates() override {
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            switch (i % 4) {
                case 0: AddUpdate(_keys[i], static_cast<int>(i * 31), true); break;
                case 1: AddUpdate(_keys[i], (i & 8) != 0, true); break;
                case 2: AddUpdate(_keys[i], static_cast<float>(i % 1000) / 7.0f, true); break;
                default: AddUpdate(_keys[i], R"({"id":")" + std::to_string(i) + R"(","state":2,"hp":[40,20]})", true);
            }
        }
    }
    void OnDataLoaded(const Brask::IModelDataUpdates&) override {}

private:
    Brask::DataGroupKey _group;
    std::vector<std::string> _keys;
};

class BenchModel final : public Tundralis::ModelBase {
public:
    BenchModel(int index, int values) : _data(index, values) {}
    Tundralis::ModelDataBase& SaveableData() override { return _data; }

private:
    BenchData _data;
};

class BenchState final : public Tundralis::IGameState, public Tundralis::IGameStatesController {
public:
    std::vector<Tundralis::ModelBase*> models;
    Brask::DataByGroups GetDataUpdates() override {
        std::vector<Brask::ISaveableDataSource*> sources;
        sources.reserve(models.size());
        for (auto* model : models) sources.push_back(&model->SaveableData());
        return Brask::DataByGroups::FromModels(sources);
    }
    IGameState* GetState() override { return this; }
    void Reload() override {}
};

// The coordinator and 59 loaded models (the coordinator's own key lists are the 60th).
struct World {
    World() {
        Tundralis::SavingModel::DestroyInstance();
        auto& saving = Tundralis::SavingModel::Instance();
        saving.InjectDependencies(state);
        saving.LoadSync();
        const int models = ModelCount - 1;
        for (int i = 0; i < models; ++i) {
            const int values = ValueCount / models + (i < ValueCount % models ? 1 : 0);
            owned.push_back(std::make_unique<BenchModel>(i, values));
            owned.back()->LoadSync();
            state.models.push_back(owned.back().get());
        }
        state.models.push_back(&saving);
    }
    ~World() { Tundralis::SavingModel::DestroyInstance(); }

    BenchFolder folder;
    BenchState state;
    std::vector<std::unique_ptr<BenchModel>> owned;
};

using BenchPlainFile::Seconds;

void BM_SaveAll(benchmark::State& state) {
    World world;
    auto& saving = Tundralis::SavingModel::Instance();
    saving.SaveAll();  // the key lists settle after the first one
    const fs::path savePath = world.folder.Path() / "Save" / "CombinedSave.txt";
    const std::string bytes = Engine::File::ReadAllText(savePath);
    const fs::path plainPath = world.folder.Path() / "plain.txt";

    double saveAll = 0, plain = 0, plainFsync = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = BenchAllocations::count.load();
        auto start = Clock::now();
        if (!saving.SaveAll()) state.SkipWithError("save-all failed");
        saveAll += Seconds(Clock::now() - start);
        allocations += BenchAllocations::count.load() - before;

        state.PauseTiming();
        BenchPlainFile::TimeWrites(plainPath, bytes, plain, plainFsync);
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["vs_plain"] = plain > 0 ? saveAll / plain : 0;
    state.counters["vs_plain_fsync"] = plainFsync > 0 ? saveAll / plainFsync : 0;
    state.counters["allocs"] = static_cast<double>(allocations) / iterations;
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
    World world;
    Tundralis::SavingModel::Instance().SaveAll();
    const std::string bytes = Engine::File::ReadAllText(world.folder.Path() / "Save" / "CombinedSave.txt");
    const fs::path plainPath = world.folder.Path() / "plain.txt";
    for (auto _ : state) Engine::File::WriteAllTextDurable(plainPath, bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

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
