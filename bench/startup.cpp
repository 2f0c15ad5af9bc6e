// Start-up: frames and milliseconds from loading the shipped persistent scene
// (the root and its persistent models' steps) to the end of the persistent
// models' loading, with every type the host knows; the runtime, catalogue and
// SDK exist before the clock starts (the boot benchmark times those too). Also the root's
// steady frame over every state with per-frame listeners: heap allocations per
// frame (must be zero).
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/Host.h"
#include "framework/PellumoConfig.h"
#include "sdk/core/Pellumo.h"
#include "platform/core/Time.h"
#include "platform/ui/InstallUiEvents.h"
#include "bench/AllocationCounter.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/TypeRegistry.h"
#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Application.h"
#include "spine/models/ILateUpdateListener.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/GameStateCreators.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/saving/SavingModel.h"

namespace {

// Times two things at a simulated 90 frames per second: bringing up the shipped persistent scene,
// and stepping a small root once it has settled. The start-up run builds a fresh World per
// iteration, loads the scene and steps the runtime until the persistent models holder reports that
// it is loaded. The steady-frame run assembles its root by hand through CreateRoot, fills it with
// Ticker models and compares the allocation counter before and after the measured frames. Both
// point persistent data at Folders and destroy the SavingModel instance before building a World
// and again at the end.
constexpr float Delta = 1.0f / 90.0f;

// A temporary content and data folder for one run.
class Folders {
public:
    // The process id keeps two bench processes out of each other's folder. Within one process the
    // path is the same for every Folders, so two must not be alive together: the first destructor
    // would delete the other's files.
    Folders() : _root(std::filesystem::temp_directory_path() / ("tundralis-bench-startup-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_root / "content");
        std::filesystem::create_directories(_root / "data");
        Engine::Application::SetPersistentDataPath(_root / "data");
    }
    // The error_code overload reports a failed removal through its argument instead of throwing
    // out of a destructor, which would end the program.
    ~Folders() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    std::filesystem::path Content() const { return _root / "content"; }

private:
    std::filesystem::path _root;
};

struct World {
    explicit World(const std::filesystem::path& content) : runtime(content) { Engine::InstallFrameServices(runtime); }
    Engine::Runtime runtime;
};

// Creates the root on a new object, as the persistent scene does.
Tundralis::Game& CreateRoot(Tundralis::PersistentModelsHolder*& holder,
                            const std::function<void(Tundralis::Game&, Tundralis::PersistentModelsHolder&)>& setUp = {}) {
    Engine::GameObject* object = Engine::GameObject::Create("Game");
    // The object stays inactive until the holder is linked and setUp has run, so the steps and
    // state creators are in place before activation. The holder reference is already assigned when
    // setUp is called.
    object->SetActive(false);
    holder = object->AddComponent<Tundralis::PersistentModelsHolder>();
    Tundralis::Game* game = object->AddComponent<Tundralis::Game>();
    game->SetPersistentModelsHolder(holder);
    if (setUp) setUp(*game, *holder);
    object->SetActive(true);
    return *game;
}

void BM_StartUp(benchmark::State& state) {
    Folders folders;
    // The benchmark library may call this function several times while it settles on an iteration
    // count. The static initialiser runs once per process, so the global registry is filled here
    // only once.
    static const bool registered = [] {
        Tundralis::Host::RegisterAllTypes(Engine::TypeRegistry::Global());
        return true;
    }();
    (void)registered;
    const Engine::LogLevel level = Engine::Log::MinimumLevel();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    long long frames = 0;
    long long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Tundralis::SavingModel::DestroyInstance();
        // Content comes from the shipped directory; of Folders, this run uses only the data path.
        // The catalogue is built on this world's runtime and declared after it, so it is destroyed
        // first.
        World world(TUNDRALIS_CONTENT_DIR);
        Engine::InstallUiEvents(world.runtime);
        Engine::AssetCatalogue catalogue(world.runtime);
        catalogue.Initialize();
        Engine::Time::SetFixedDeltaTime(Delta);
        Pellumo::Pellumo::Init(Brask::PellumoConfig::gameId, Brask::PellumoConfig::remoteConfig());
        state.ResumeTiming();
        world.runtime.LoadScene("PersistentScene", Engine::LoadSceneMode::Additive);
        auto games = world.runtime.FindObjectsOfType<Tundralis::Game>();
        if (games.empty()) {
            state.SkipWithError("the persistent scene has no root");
            break;
        }
        Tundralis::PersistentModelsHolder* holder = games.front()->GetPersistentModelsHolder();
        int steps = 0;
        // Gives up after 90 * 60 = 5400 steps, one simulated minute, so a model that never
        // finishes ends in an error instead of a hang. A holder already loaded after LoadScene
        // adds no frames.
        while (!holder->IsLoaded() && steps++ < 90 * 60) {
            world.runtime.Step(Delta);
            ++frames;
        }
        if (!holder->IsLoaded()) {
            state.SkipWithError("the persistent models never finished loading");
            break;
        }
        ++runs;
        state.PauseTiming();
        // The frame that follows the destruction runs with the clock paused and is not added to
        // the frames count.
        Engine::Destroy(holder->GetGameObject());
        world.runtime.Step(Delta);
        state.ResumeTiming();
    }
    Tundralis::SavingModel::DestroyInstance();
    Engine::Log::SetMinimumLevel(level);
    // Mean over completed runs: 240 frames in 2 runs give 120. With no completed run the result is
    // 0 instead of a division by zero.
    state.counters["frames"] = runs ? static_cast<double>(frames) / static_cast<double>(runs) : 0;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// A per-frame and after-frame listener that allocates nothing.
class Ticker : public Tundralis::ModelBase, public Tundralis::IUpdateListener, public Tundralis::ILateUpdateListener {
public:
    // The qualified call goes straight to ModelBase; an unqualified one would call this override
    // again without end.
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
    long long ticks = 0;
};

// Empty types used only for their typeid, as distinct keys: 0 to 2 for the models of a state, 100
// and up for the states themselves, so the two ranges do not meet.
template <int N>
struct Tag {};

class BusyState : public Tundralis::GameStateBase {
public:
    BusyState(Tundralis::IPersistentModelsHolder& holder, Tundralis::GameStateType type) : GameStateBase(holder), _type(type) {}
    Tundralis::GameStateType GetStateType() const override { return _type; }
    // Equals the number of LoadModel calls in CreateModelsAsync; change the two together.
    int GetTotalModelsCount() const override { return 3; }

protected:
    Engine::Routine CreateModelsAsync() override {
        co_yield LoadModel(typeid(Tag<0>), std::make_unique<Ticker>());
        co_yield LoadModel(typeid(Tag<1>), std::make_unique<Ticker>());
        co_yield LoadModel(typeid(Tag<2>), std::make_unique<Ticker>());
    }

private:
    Tundralis::GameStateType _type;
};

// Pairs a key with a factory: Busy<1> is keyed by Tag<101>. The state type is captured by value
// because the creator is kept and called after this function has returned.
template <int N>
Tundralis::GameStateCreator Busy(Tundralis::GameStateType type) {
    return {typeid(Tag<100 + N>), [type](Tundralis::PersistentModelsHolder& holder, Tundralis::Game&) {
                return std::unique_ptr<Tundralis::GameStateBase>(std::make_unique<BusyState>(holder, type));
            }};
}

void BM_StateFrame(benchmark::State& state) {
    Folders folders;
    Tundralis::SavingModel::DestroyInstance();
    {
        // The inner block ends the world's life before the final DestroyInstance, while the
        // folders are still there.
        World world(folders.Content());
        Tundralis::PersistentModelsHolder* holder = nullptr;
        CreateRoot(holder, [](Tundralis::Game& game, Tundralis::PersistentModelsHolder& persistent) {
            std::vector<Tundralis::PersistentModelStep> steps;
            steps.push_back(Tundralis::PersistentModelStep::Routine("Ticker", [](auto&, auto&) {
                return Tundralis::CreatedModel::Own(std::make_unique<Ticker>());
            }));
            persistent.SetSteps(std::move(steps));
            Tundralis::GameStateCreators creators;
            creators.creators = {Busy<0>(Tundralis::GameStateType::GameLoading), Busy<1>(Tundralis::GameStateType::ScenesSwitching),
                                 Busy<2>(Tundralis::GameStateType::Cinematic)};
            // Copies the first creator's key, typeid(Tag<100>), so the root begins in GameLoading.
            // It has to be read after the list is filled and before the creators are moved away.
            creators.startState = creators.creators.front().stateClass;
            game.SetStateCreators(std::move(creators));
        });
        for (int i = 0; i < 10; ++i) world.runtime.Step(Delta);  // loading and first-frame growth

        const long long before = BenchAllocations::count.load();
        long long frames = 0;
        for (auto _ : state) {
            world.runtime.Step(Delta);
            ++frames;
        }
        const long long allocations = BenchAllocations::count.load() - before;
        state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
        // Tests the total, not the mean, so a single allocation in the whole measured run is
        // enough to fail it.
        if (allocations != 0) state.SkipWithError("the steady-state frame allocated");
    }
    Tundralis::SavingModel::DestroyInstance();
}
BENCHMARK(BM_StateFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
