// The base upgrades' steady frame: the upgradable objects model with 100
// objects and the progressables model with 30 progressables, 10 of each
// upgrading with time left (nothing due). The frame allocates nothing. And the
// load's restore of 100 scene objects inside one navigation batch.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/io/Application.h"
#include "player/INavmeshUpdateBatch.h"
#include "spine/models/IGameState.h"
#include "spine/models/IGameStatesController.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/saving/SavingModel.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/UpgradableObjectsSettings.h"

namespace {

using namespace Tundralis;

// The clock is pinned to this value and not moved on, so upgrades of 3600 seconds stay unfinished
// however long the benchmark runs.
constexpr std::int64_t T0 = 1'800'000'000;
constexpr int Objects = 100;
constexpr int Progressables = 30;
// Has to fit the strides used in Frame: the last object started is 9 * 10 = 90, below 100, and the
// last progressable is 9 * 3 = 27, below 30.
constexpr int Upgrading = 10;

// Ids run from 2000 to 2099. The cast does not check that the enum has a name for the value.
UpgradableObjectId ObjectAt(int i) { return static_cast<UpgradableObjectId>(2000 + i); }

// Gives every object three upgrades, levels 0 to 2, of 3600 seconds each. Both benchmarks use it,
// so a change here moves both results.
void FillObjectSettings(UpgradableObjectsSettings& settings) {
    std::vector<UpgradableObjectSettings> objects;
    for (int i = 0; i < Objects; ++i) {
        UpgradableObjectSettings object;
        object._id = ObjectAt(i);
        object._name = "Object" + std::to_string(i);
        for (int level = 0; level < 3; ++level) {
            ObjectUpgradeSettings upgrade;
            upgrade._level = level;
            upgrade._duration = 3600.0f;
            object._upgrades.push_back(upgrade);
        }
        objects.push_back(std::move(object));
    }
    settings.SetObjects(std::move(objects));
}

// Must list the same ids as FillObjectSettings; both take them from ObjectAt over the same range.
std::vector<UpgradableObjectId> AllObjects() {
    std::vector<UpgradableObjectId> ids;
    for (int i = 0; i < Objects; ++i) ids.push_back(ObjectAt(i));
    return ids;
}

// Brings both models to the steady state that is measured: loaded, with ten upgrades running in
// each and the first update already done.
struct Frame {
    Frame() {
        FillObjectSettings(objectSettings);
        // Pinned before the upgrades are started, so that their start and the later updates work
        // from the same time.
        Engine::Clock::Set(T0);
        std::vector<std::unique_ptr<ProgressableSettings>> list;
        for (int i = 0; i < Progressables; ++i) {
            auto settings = std::make_unique<SimpleProgressableSettings>();
            settings->_id = static_cast<ProgressableId>(100 + i);
            ProgressableUpgradeSettings upgrade;
            upgrade._duration = 3600.0f;
            settings->_upgrades = {upgrade, upgrade};
            list.push_back(std::move(settings));
        }
        progressableSettings.SetProgressables(std::move(list));
        // The collaborators are left at their defaults, which keeps the frame to the model's own
        // work.
        objects = std::make_unique<UpgradableObjectsModel>(objectSettings, Scene::E1_TheBeginning, AllObjects(),
                                                           UpgradableObjectsModel::Collaborators{});
        // No save is read here, so the loaded mark is set by hand; the levels are then filled in
        // by the loop that follows.
        objects->SaveableData().SetIsLoaded(true);
        // What the load does for a fresh save: every object at level 0 with its requirements.
        for (const auto& entry : objects->Data().UpgradableObjects()) entry.second->SetLevel(0);
        progressables = std::make_unique<ProgressablesModel>(progressableSettings, ProgressablesModel::Collaborators{});
        progressables->SaveableData().SetIsLoaded(true);
        for (int i = 0; i < Upgrading; ++i) {
            // Starts objects 0, 10, ... 90 and progressables 100, 103, ... 127, spreading the
            // running ones among the idle ones instead of putting them all at the front.
            objects->Upgrade(ObjectAt(i * 10));
            progressables->StartUpgrade(static_cast<ProgressableId>(100 + i * 3));
        }
        // One update of each model before measuring, so that work done only on the first pass is
        // not counted as steady cost.
        objects->Update();
        progressables->Update();
    }
    // The registry and the clock are static and outlive this object, so both are put back for
    // whatever runs next in the process.
    ~Frame() {
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // The settings are declared ahead of the models built from them. Members are destroyed in
    // reverse order, so the models go first.
    UpgradableObjectsSettings objectSettings;
    ProgressablesSettings progressableSettings;
    std::unique_ptr<UpgradableObjectsModel> objects;
    std::unique_ptr<ProgressablesModel> progressables;
};

void BM_UpgradesFrameWith100ObjectsAnd30Progressables(benchmark::State& state) {
    Frame frame;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        frame.objects->Update();
        frame.progressables->Update();
    }
    const long long allocations = BenchAllocations::count.load() - before;
    // The check avoids a division by zero when no iteration has run.
    state.counters["allocs_per_frame"] = state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
    // Looks at the first started upgrade of each model. Had they finished or never begun, the loop
    // would have timed idle models and given a flattering figure.
    if (frame.objects->GetUpgradableObjectState(ObjectAt(0)) != UpgradableObjectState::Upgrading ||
        frame.progressables->GetProgressableState(static_cast<ProgressableId>(100)) != ProcessingState::InProgress)
        state.SkipWithError("an upgrade is not running");
    if (allocations != 0) state.SkipWithError("a frame allocated");
}
BENCHMARK(BM_UpgradesFrameWith100ObjectsAnd30Progressables)->Unit(benchmark::kMicrosecond);

// A fresh save in a folder of its own, with the coordinator ready.
class FreshSave final : public IGameState, public IGameStatesController {
public:
    // The order matters: the folder is emptied and made the persistent path before the saving
    // model is created and loads, so it starts with nothing saved.
    FreshSave() {
        _path = std::filesystem::temp_directory_path() / ("tundralis-bench-upgrades-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
        Engine::Application::SetPersistentDataPath(_path);
        // Drops any instance left from before, so that the next Instance() call starts anew and is
        // tied to this object.
        SavingModel::DestroyInstance();
        SavingModel::Instance().InjectDependencies(*this);
        SavingModel::Instance().LoadSync();
    }
    ~FreshSave() override {
        // The saving model was given a reference to this object, so it has to go before the object
        // does.
        SavingModel::DestroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    Brask::DataByGroups GetDataUpdates() override { return {}; }
    bool CollectSaveables(std::vector<Brask::ISaveableDataSource*>&) override { return true; }
    // One object plays both roles: the states controller hands out itself as the state.
    IGameState* GetState() override { return this; }
    void Reload() override {}

private:
    std::filesystem::path _path;
};

// Does no navigation work and only counts the calls, so the benchmark can check the batching
// without paying for a navmesh.
struct CountingBatch : Gameplay::INavmeshUpdateBatch {
    void BeginUpdateBatch() override { ++begun; }
    void EndUpdateBatch() override { ++ended; }
    int begun = 0;
    int ended = 0;
};

// 100 registered scene objects of three visuals each; every iteration loads a
// fresh model, which pushes the saved levels (none: level 0) into all of them.
void BM_RestoreHundredObjectsInOneBatch(benchmark::State& state) {
    // Declared first and so destroyed last, after the save and everything else in this function.
    Engine::Runtime runtime(".");
    FreshSave save;
    SceneObjectsRegistry::Clear();
    UpgradableObjectsSettings settings;
    FillObjectSettings(settings);
    for (int i = 0; i < Objects; ++i) {
        auto* object = Engine::GameObject::Create("Object" + std::to_string(i));
        // Kept inactive until the id and the levels are set, so that the component is fully set up
        // when it is activated.
        object->SetActive(false);
        std::vector<UpgradableObjectLevel*> levels;
        for (int level = 0; level < 3; ++level) {
            auto* visual = Engine::GameObject::Create("Level" + std::to_string(level), &object->GetTransform());
            levels.push_back(visual->AddComponent<UpgradableObjectLevel>());
        }
        auto* upgradable = object->AddComponent<UpgradableObject>();
        upgradable->SetId(ObjectAt(i));
        upgradable->SetLevels(levels);
        object->SetActive(true);
    }
    CountingBatch batch;
    std::size_t restored = 0;
    for (auto _ : state) {
        // Building and destroying the model lie inside the timed loop, so the figure covers them
        // as well as the load.
        UpgradableObjectsModel::Collaborators c;
        c.navmesh = &batch;
        UpgradableObjectsModel model(settings, Scene::E1_TheBeginning, AllObjects(), c);
        model.LoadSync();
        restored += model.RestoredLevels().size();
    }
    // For 10 iterations this expects 1000 restored levels, 10 begins and 10 ends. A batch for each
    // object would give 1000 begins and fail.
    if (restored != static_cast<std::size_t>(Objects) * state.iterations() || batch.begun != batch.ended ||
        batch.begun != static_cast<int>(state.iterations()))
        state.SkipWithError("the restore did not reach every object in one batch");
    // Clears the static registry while the runtime and the scene objects are still there.
    SceneObjectsRegistry::Clear();
}
BENCHMARK(BM_RestoreHundredObjectsInOneBatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
