// The shipped game from the persistent scene: frames and milliseconds from
// the root's creation to the end of the persistent models' loading, and,
// once the story state runs, microseconds and heap allocations per frame of
// that state with every model built so far (allocations must be zero).
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/Host.h"
#include "framework/PellumoConfig.h"
#include "sdk/core/Pellumo.h"
#include "bench/AllocationCounter.h"
#include "platform/FrameServices.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/Application.h"
#include "platform/ui/InstallUiEvents.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/PersistentModelsHolder.h"

namespace {

constexpr float Delta = 1.0f / 90.0f;
constexpr int MaxFrames = 90 * 60;

// One data folder for the process; every boot starts from no save (the
// save store's folder itself stays: the store is process-wide).
class DataFolder {
public:
    DataFolder() {
        static const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("tundralis-bench-boot-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Save");
        for (const auto& entry : std::filesystem::directory_iterator(path / "Save"))
            std::filesystem::remove_all(entry.path());
        std::filesystem::remove(path / "playerprefs.json");
        Engine::Application::SetPersistentDataPath(path);
    }
};

// The host's start without its option parsing and scripted input.
class BootedGame {
public:
    BootedGame() {
        static const bool registered = [] {
            Tundralis::Host::RegisterAllTypes(Engine::TypeRegistry::Global());
            return true;
        }();
        (void)registered;
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        runtime = std::make_unique<Engine::Runtime>(TUNDRALIS_CONTENT_DIR, Engine::TypeRegistry::Global());
        Engine::InstallFrameServices(*runtime);
        Engine::InstallUiEvents(*runtime);
        catalogue = std::make_unique<Engine::AssetCatalogue>(*runtime);
        catalogue->Initialize();
        Engine::Time::SetFixedDeltaTime(Delta);
        // As the host's start-up hook: the SDK starts before the first scene.
        Pellumo::Pellumo::Init(Brask::PellumoConfig::gameId, Brask::PellumoConfig::remoteConfig());
    }
    ~BootedGame() {
        runtime->SendApplicationQuit();
        catalogue.reset();
        runtime.reset();
    }

    void LoadPersistentScene() { runtime->LoadScene("PersistentScene", Engine::LoadSceneMode::Additive); }

    Tundralis::Game* Root() const {
        auto games = runtime->FindObjectsOfType<Tundralis::Game>();
        return games.empty() ? nullptr : games.front();
    }

    DataFolder data;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::AssetCatalogue> catalogue;
};

void BM_BootToPersistentModelsLoaded(benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        BootedGame game;
        const auto start = std::chrono::steady_clock::now();
        game.LoadPersistentScene();
        Tundralis::PersistentModelsHolder* holder = game.Root()->GetPersistentModelsHolder();
        frames = 0;
        while (!holder->IsLoaded() && frames < MaxFrames) {
            game.runtime->Step(Delta);
            ++frames;
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        if (!holder->IsLoaded()) {
            state.SkipWithError("the persistent models never finished loading");
            break;
        }
        state.counters["models"] = static_cast<double>(holder->EnumerateModels().size());
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_BootToPersistentModelsLoaded)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StoryStateFrame(benchmark::State& state) {
    BootedGame game;
    game.LoadPersistentScene();
    Tundralis::Game* root = game.Root();
    int frames = 0;
    auto inStory = [root] {
        Tundralis::GameStateBase* current = root->GetState();
        return current != nullptr && current->GetStateType() == Tundralis::GameStateType::E1_TheBeginning &&
               current->IsLoaded();
    };
    while (!inStory() && frames++ < MaxFrames) game.runtime->Step(Delta);
    if (!inStory()) {
        state.SkipWithError("the game never reached a loaded E1 state");
        return;
    }
    // Let one-off work after the state's start settle (the new task's camera
    // focus comes 2.5 s after it).
    for (int i = 0; i < 3 * 90; ++i) game.runtime->Step(Delta);

    long long allocations = 0;
    for (auto _ : state) {
        const long long before = BenchAllocations::count.load();
        game.runtime->Step(Delta);
        allocations += BenchAllocations::count.load() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) state.SkipWithError("heap allocations in a steady story frame");
}
// 1,000 frames are about 11 s of game time, measured from about 5 s after
// the boot: short of the SDK's 20 s ping event and the periodic save-all,
// which allocate by design (the save benchmarks measure the latter).
BENCHMARK(BM_StoryStateFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
