// The shipped E1 story with the HUD shown and a finger holding the HUD's
// joystick: every frame runs the held finger's pointer pass, the window's
// per-frame input and the view model's frame tick. Microseconds per frame and
// the heap allocations of the frames that save nothing: none with the stick
// held still (Arg 0), once the story's opening (its camera focus, the
// player's first speech bubble) is over. Pushed full up (Arg 1) the avatar walks; what the walk
// meets once (the first animation events of a kind, the player's speech
// bubble, a larger contact list) allocates, and the count is reported.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/Host.h"
#include "bench/AllocationCounter.h"
#include "framework/PellumoConfig.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/input/FloatingJoystick.h"
#include "platform/FrameServices.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Touches.h"
#include "platform/io/Application.h"
#include "platform/io/FileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/InstallUiEvents.h"
#include "player/character/Character.h"
#include "sdk/core/Pellumo.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/saving/SavingModel.h"
#include "ui_framework/facade/UIModel.h"

namespace {

constexpr float Delta = 1.0f / 90.0f;
constexpr int MaxFrames = 90 * 60;
constexpr int Finger = 3;
constexpr glm::vec2 StickPoint{540.0f, 480.0f};
// Full up: along +z from the spawn, towards the campfire's warm zone.
constexpr glm::vec2 FullUp{0.0f, 50.0f};

// The host's start on an empty data folder of this process.
class HudGame {
public:
    HudGame() {
        Engine::FileWriter::Shared().WaitIdle();
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("tundralis-bench-hud-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data / "Save");
        Engine::Application::SetPersistentDataPath(data);
        Tundralis::SavingModel::DestroyInstance();
        Engine::PlayerPrefs::Reload();
        Tundralis::Host::RegisterAllTypes(Engine::TypeRegistry::Global());
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        runtime = std::make_unique<Engine::Runtime>(TUNDRALIS_CONTENT_DIR, Engine::TypeRegistry::Global());
        Engine::InstallFrameServices(*runtime);
        Engine::InstallUiEvents(*runtime);
        catalogue = std::make_unique<Engine::AssetCatalogue>(*runtime);
        catalogue->Initialize();
        Engine::Time::SetFixedDeltaTime(Delta);
        Pellumo::Pellumo::Init(Brask::PellumoConfig::gameId, Brask::PellumoConfig::remoteConfig());
        runtime->LoadScene(Tundralis::Host::ReadGameSettings(TUNDRALIS_CONTENT_DIR), Engine::LoadSceneMode::Additive);
    }
    ~HudGame() {
        Engine::Touches::Reset();
        runtime->SendApplicationQuit();
        catalogue.reset();
        runtime.reset();
    }

    Tundralis::UI::GameplayWindow* Hud() const {
        const auto roots = runtime->FindObjectsOfType<Tundralis::Game>();
        if (roots.empty()) return nullptr;
        auto* adapter = roots.front()->GetPersistentModelsHolder()->Get<Tundralis::UI::UIModelPersistentAdapter>(true);
        Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
        auto* window = ui != nullptr ? ui->GetWindow<Tundralis::UI::GameplayWindow>() : nullptr;
        return window != nullptr && window->IsFullyVisible() ? window : nullptr;
    }

    // Up to the shown HUD, then the finger down on the stick and pushed up.
    bool HoldTheStick(glm::vec2 push) {
        for (int frame = 0; Hud() == nullptr; ++frame) {
            if (frame == MaxFrames) return false;
            runtime->Step(Delta);
        }
        // The story's opening settles first: the task's camera focus, the first speech bubble.
        for (int i = 0; i < 20 * 90; ++i) runtime->Step(Delta);
        Engine::Touches::Begin(Finger, StickPoint);
        runtime->Step(Delta);
        if (push != glm::vec2(0.0f)) Engine::Touches::Move(Finger, StickPoint + push);
        // A walk's first steps meet what allocates once.
        for (int i = 0; i < 3 * 90; ++i) runtime->Step(Delta);
        const Tundralis::UI::FloatingJoystick* stick = Hud()->Joystick();
        return stick != nullptr && glm::length(stick->Direction()) == glm::length(push) / stick->MovementRange();
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::AssetCatalogue> catalogue;
};

void BM_StoryFrameWithTheHudShownAndTheJoystickHeld(benchmark::State& state) {
    constexpr int Frames = 10 * 90;
    std::vector<double> micros(Frames, 0.0);
    long long quietAllocations = 0;
    long long savingFrames = 0;
    double walked = 0.0;
    const bool walking = state.range(0) != 0;
    for (auto _ : state) {
        HudGame game;
        if (!game.HoldTheStick(walking ? FullUp : glm::vec2(0.0f))) {
            state.SkipWithError("the HUD's joystick never took the finger");
            return;
        }
        const auto avatars = game.runtime->FindObjectsOfType<Tundralis::Gameplay::Character>();
        const glm::vec3 from = avatars.empty() ? glm::vec3(0.0f) : avatars.front()->GetTransform()->GetPosition();
        auto& writer = Engine::FileWriter::Shared();
        double total = 0.0;
        for (int i = 0; i < Frames; ++i) {
            const long long writes = writer.HandedCount();
            const long long before = BenchAllocations::count.load();
            const auto start = std::chrono::steady_clock::now();
            game.runtime->Step(Delta);
            micros[static_cast<std::size_t>(i)] =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            total += micros[static_cast<std::size_t>(i)];
            if (writer.HandedCount() != writes) ++savingFrames;
            else {
                const long long made = BenchAllocations::count.load() - before;
                quietAllocations += made;
                if (made != 0 && std::getenv("TUNDRALIS_BENCH_FRAMES") != nullptr)
                    std::fprintf(stderr, "quiet frame %d allocated %lld times\n", i, made);
            }
        }
        if (!avatars.empty()) walked = glm::length(avatars.front()->GetTransform()->GetPosition() - from);
        state.SetIterationTime(total / 1e6 / Frames);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["allocs_quiet_frames"] = static_cast<double>(quietAllocations);
    state.counters["saving_frames"] = static_cast<double>(savingFrames);
    state.counters["walked_m"] = walked;
    if (walking && walked < 1.0) state.SkipWithError("the pushed stick did not walk the avatar");
    if (!walking && walked > 0.01) state.SkipWithError("the avatar moved under a stick held still");
    if (!walking && quietAllocations != 0) state.SkipWithError("heap allocations in a frame that saves nothing");
}
BENCHMARK(BM_StoryFrameWithTheHudShownAndTheJoystickHeld)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
