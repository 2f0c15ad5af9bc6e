// The shipped game from the persistent scene: frames and milliseconds from
// nothing (runtime, catalogue and SDK included) to the end of the persistent
// models' loading, and, once the story state runs, its frames with every
// model built so far: 70 s of them and 600 s of them, periodic frames
// included, with p50, p99 and the maximum frame time and the heap
// allocations of the frame thread (zero in every frame that saves nothing);
// and 600 s from the scene's first frame, standing and walking.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Host.h"
#include "app/ScriptedInput.h"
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
#include "platform/io/FileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/PellumoJava.h"
#include "platform/ui/InstallUiEvents.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/saving/SavingModel.h"

namespace {

constexpr float Delta = 1.0f / 90.0f;
constexpr int MaxFrames = 90 * 60;

// One data folder for the process; every boot starts from no save, with a
// new saving coordinator (it outlives whole-game reloads, not boots).
class DataFolder {
public:
    DataFolder() {
        Engine::FileWriter::Shared().WaitIdle();
        static const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("tundralis-bench-boot-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Save");
        for (const auto& entry : std::filesystem::directory_iterator(path / "Save"))
            std::filesystem::remove_all(entry.path());
        std::filesystem::remove(path / "playerprefs.json");
        Engine::Application::SetPersistentDataPath(path);
        Tundralis::SavingModel::DestroyInstance();
        Engine::PlayerPrefs::Reload();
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

    // As the host: game.json names the persistent scene and the layers its scenes use.
    void LoadPersistentScene() {
        const std::string scene = Tundralis::Host::ReadGameSettings(TUNDRALIS_CONTENT_DIR);
        runtime->LoadScene(scene, Engine::LoadSceneMode::Additive);
    }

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
        // From nothing: the runtime, the catalogue and the SDK are part of the boot.
        const auto start = std::chrono::steady_clock::now();
        BootedGame game;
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

// How a story run starts and what the player does in it.
struct StoryRun {
    // From the first frame of E1's state, its scene's loading and first
    // frame included; otherwise from a loaded E1 state once the one-off work
    // after its start settled (the new task's camera focus comes 2.5 s after it).
    bool fromScenesFirstFrame = false;
    // A finger holds the HUD's joystick forward the whole time, as the host's
    // scripted joystick does (pressed once the joystick shows).
    bool walking = false;
};

// Boots a new game through E1's intro to where the run starts.
bool ReachStory(BootedGame& game, const StoryRun& run) {
    game.LoadPersistentScene();
    Tundralis::Game* root = game.Root();
    auto inStory = [root, &run] {
        Tundralis::GameStateBase* current = root->GetState();
        return current != nullptr && current->GetStateType() == Tundralis::GameStateType::E1_TheBeginning &&
               (run.fromScenesFirstFrame || current->IsLoaded());
    };
    int frames = 0;
    while (!inStory() && frames++ < MaxFrames) game.runtime->Step(Delta);
    if (!inStory()) return false;
    if (!run.fromScenesFirstFrame)
        for (int i = 0; i < 3 * 90; ++i) game.runtime->Step(Delta);
    return true;
}

// The host's scripted joystick held forward from the start.
Tundralis::Host::ScriptedInput HeldJoystick() {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tundralis-bench-walk-" + std::to_string(::getpid()) + ".json");
    {
        std::ofstream out(file);
        out << R"([{"time": 0, "type": "joystick", "x": 0, "y": 1}])";
    }
    Tundralis::Host::ScriptedInput input = Tundralis::Host::ScriptedInput::FromFile(file.string());
    std::filesystem::remove(file);
    return input;
}

// Frames of the story state, periodic ones included: the SDK's 20 s ping
// (it saves the player preferences) and the 60 s save-all. A frame that hands
// a file to the writer is a saving frame, and so is a save-all's frame (its
// document goes over with the next one); every other frame must allocate
// nothing. Each repetition boots its own game on an empty data folder.
// Beside each frame's wall time its thread's CPU time, page faults and
// involuntary context switches: a slow frame that did little work was
// waiting for the machine, not for the game.
struct FrameRecord {
    std::vector<double> micros;
    std::vector<double> cpuMicros;
    std::vector<long> faults;
    std::vector<long> preemptions;
    std::vector<long long> allocations;
    std::vector<bool> saving;
    std::vector<bool> ping;  // the SDK's session ping was sent in the frame, and no other file written
    std::vector<bool> sent;  // the SDK sent an analytics event in the frame (its payload is built then)
    std::vector<bool> loading;  // the story's state was not loaded yet when the frame began
};

struct ThreadUsage {
    double cpuMicros = 0;
    long faults = 0;
    long preemptions = 0;

    static ThreadUsage Now() {
        ThreadUsage usage;
        timespec cpu{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        usage.cpuMicros = static_cast<double>(cpu.tv_sec) * 1e6 + static_cast<double>(cpu.tv_nsec) / 1e3;
        rusage self{};
        ::getrusage(RUSAGE_THREAD, &self);
        usage.faults = self.ru_minflt + self.ru_majflt;
        usage.preemptions = self.ru_nivcsw;
        return usage;
    }
};

bool RunStoryFrames(benchmark::State& state, int frameCount, FrameRecord& record, const StoryRun& run) {
    BootedGame game;
    if (!ReachStory(game, run)) {
        state.SkipWithError("the game never reached a loaded E1 state");
        return false;
    }
    record.micros.assign(static_cast<std::size_t>(frameCount), 0.0);
    record.allocations.assign(static_cast<std::size_t>(frameCount), 0);
    record.saving.assign(static_cast<std::size_t>(frameCount), false);
    record.ping.assign(static_cast<std::size_t>(frameCount), false);
    record.sent.assign(static_cast<std::size_t>(frameCount), false);
    record.loading.assign(static_cast<std::size_t>(frameCount), false);
    record.cpuMicros.assign(static_cast<std::size_t>(frameCount), 0.0);
    record.faults.assign(static_cast<std::size_t>(frameCount), 0);
    record.preemptions.assign(static_cast<std::size_t>(frameCount), 0);
    // TUNDRALIS_BENCH_TRACE_FRAMES=14,149: the call stack of each allocation of those frames.
    std::vector<bool> traced(static_cast<std::size_t>(frameCount), false);
    if (const char* list = std::getenv("TUNDRALIS_BENCH_TRACE_FRAMES")) {
        for (char* end = nullptr;; list = end + 1) {
            const long frame = std::strtol(list, &end, 10);
            if (end == list) break;
            if (frame >= 0 && frame < frameCount) traced[static_cast<std::size_t>(frame)] = true;
            if (*end != ',') break;
        }
        BenchAllocations::PrepareTracing();
    }
    auto& writer = Engine::FileWriter::Shared();
    std::optional<Tundralis::Host::ScriptedInput> input;
    if (run.walking) input.emplace(HeldJoystick());
    for (int i = 0; i < frameCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // As the host: input goes in before the frame, outside its time.
        if (input) input->Deliver(*game.runtime, static_cast<double>(i) * Delta);
        Tundralis::GameStateBase* current = game.Root()->GetState();
        record.loading[at] = current == nullptr || !current->IsLoaded();
        const long long writesBefore = writer.HandedCount();
        const int eventsBefore = Engine::PellumoJava::CallCount("SendEvent");
        const ThreadUsage usageBefore = ThreadUsage::Now();
        const long long before = BenchAllocations::count.load();
        BenchAllocations::traceOnThisThread = traced[at];
        const auto start = std::chrono::steady_clock::now();
        game.runtime->Step(Delta);
        const auto end = std::chrono::steady_clock::now();
        BenchAllocations::traceOnThisThread = false;
        record.allocations[at] = BenchAllocations::count.load() - before;
        const ThreadUsage usageAfter = ThreadUsage::Now();
        record.micros[at] = std::chrono::duration<double, std::micro>(end - start).count();
        record.cpuMicros[at] = usageAfter.cpuMicros - usageBefore.cpuMicros;
        record.faults[at] = usageAfter.faults - usageBefore.faults;
        record.preemptions[at] = usageAfter.preemptions - usageBefore.preemptions;
        // A periodic save-all hands its document over with the next frame.
        record.saving[at] = writer.HandedCount() != writesBefore || Tundralis::SavingModel::Instance().WriteIsPending();
        const auto& events = Engine::PellumoJava::SentEvents();
        // A ping that shares its frame with a save-all (the ping follows real
        // time) is that save-all's frame: its allocations are the save's.
        record.sent[at] = Engine::PellumoJava::CallCount("SendEvent") != eventsBefore;
        record.ping[at] = Engine::PellumoJava::CallCount("SendEvent") != eventsBefore && !events.empty() &&
                          events.back().name == "ping" && writer.HandedCount() - writesBefore == 1;
    }
    return true;
}

void Report(benchmark::State& state, const FrameRecord& record, const StoryRun& run) {
    std::vector<double> sorted = record.micros;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&sorted](double fraction) {
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
    };
    long long quietAllocations = 0, savingAllocations = 0, savingFrames = 0, maxSavingAllocations = 0;
    long long pingFrames = 0, maxPingAllocations = 0, eventFrames = 0, maxEventAllocations = 0;
    double maxSavingMicros = 0;
    for (std::size_t i = 0; i < record.micros.size(); ++i) {
        if (record.ping[i]) {
            ++pingFrames;
            maxPingAllocations = std::max(maxPingAllocations, record.allocations[i]);
        }
        if (record.saving[i]) {
            ++savingFrames;
            savingAllocations += record.allocations[i];
            maxSavingAllocations = std::max(maxSavingAllocations, record.allocations[i]);
            maxSavingMicros = std::max(maxSavingMicros, record.micros[i]);
        } else if (record.sent[i]) {
            // An analytics batch sent in the frame builds its events' payloads:
            // allocations per event, counted apart from the quiet frames.
            ++eventFrames;
            maxEventAllocations = std::max(maxEventAllocations, record.allocations[i]);
        } else {
            quietAllocations += record.allocations[i];
        }
    }
    const auto worst = static_cast<std::size_t>(
        std::max_element(record.micros.begin(), record.micros.end()) - record.micros.begin());
    state.counters["max_frame_at_s"] = static_cast<double>(worst) / 90.0;
    state.counters["max_frame_cpu_us"] = record.cpuMicros[worst];
    state.counters["max_frame_faults"] = static_cast<double>(record.faults[worst]);
    state.counters["max_frame_preempted"] = static_cast<double>(record.preemptions[worst]);
    state.counters["max_cpu_us"] = *std::max_element(record.cpuMicros.begin(), record.cpuMicros.end());
    // The slowest frame once the state is loaded: the frames a player plays.
    double playedWorst = 0;
    std::size_t playedAt = 0, loadingFrames = 0;
    for (std::size_t i = 0; i < record.micros.size(); ++i) {
        if (record.loading[i]) {
            ++loadingFrames;
        } else if (record.micros[i] > playedWorst) {
            playedWorst = record.micros[i];
            playedAt = i;
        }
    }
    state.counters["loading_frames"] = static_cast<double>(loadingFrames);
    state.counters["max_loaded_us"] = playedWorst;
    state.counters["max_loaded_at_s"] = static_cast<double>(playedAt) / 90.0;
    if (std::getenv("TUNDRALIS_BENCH_FRAMES") != nullptr) {
        // The slowest frames, for finding what they ran.
        std::vector<std::size_t> order(record.micros.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::partial_sort(order.begin(), order.begin() + std::min<std::size_t>(12, order.size()), order.end(),
                          [&record](std::size_t a, std::size_t b) { return record.micros[a] > record.micros[b]; });
        for (std::size_t f = 0; f < record.micros.size(); ++f)
            if (record.ping[f] && record.allocations[f] != 0)
                std::fprintf(stderr, "ping frame %zu (%.2f s) allocated %lld times\n", f, static_cast<double>(f) / 90.0,
                             record.allocations[f]);
        for (std::size_t f = 0; f < record.micros.size(); ++f)
            if (record.saving[f])
                std::fprintf(stderr, "saving frame %zu (%.2f s) allocated %lld times\n", f, static_cast<double>(f) / 90.0,
                             record.allocations[f]);
        for (std::size_t f = 0; f < record.micros.size(); ++f)
            if (!record.saving[f] && record.allocations[f] != 0)
                std::fprintf(stderr, "quiet frame %zu (%.2f s) allocated %lld times\n", f, static_cast<double>(f) / 90.0,
                             record.allocations[f]);
        for (std::size_t i = 0; i < std::min<std::size_t>(12, order.size()); ++i) {
            const std::size_t f = order[i];
            std::fprintf(stderr, "frame %zu (%.2f s): %.0f us wall, %.0f us cpu, %ld faults, %ld preempted, %lld allocs%s\n",
                         f, static_cast<double>(f) / 90.0, record.micros[f], record.cpuMicros[f], record.faults[f],
                         record.preemptions[f], record.allocations[f], record.saving[f] ? ", saving" : "");
        }
    }
    // TUNDRALIS_BENCH_SHOW_FRAMES=1526,5400: those frames' lines, for pairing runs frame by frame.
    if (const char* list = std::getenv("TUNDRALIS_BENCH_SHOW_FRAMES")) {
        for (char* end = nullptr;; list = end + 1) {
            const long f = std::strtol(list, &end, 10);
            if (end == list) break;
            if (f >= 0 && static_cast<std::size_t>(f) < record.micros.size()) {
                const auto at = static_cast<std::size_t>(f);
                std::fprintf(stderr, "shown frame %ld (%.2f s): %.0f us wall, %.0f us cpu, %lld allocs%s\n", f,
                             static_cast<double>(f) / 90.0, record.micros[at], record.cpuMicros[at], record.allocations[at],
                             record.saving[at] ? ", saving" : "");
            }
            if (*end != ',') break;
        }
    }
    double total = 0;
    for (double micros : record.micros) total += micros;
    state.counters["mean_us"] = total / static_cast<double>(record.micros.size());
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = sorted.back();
    state.counters["max_saving_us"] = maxSavingMicros;
    state.counters["saving_frames"] = static_cast<double>(savingFrames);
    state.counters["allocs_quiet_frames"] = static_cast<double>(quietAllocations);
    state.counters["allocs_per_saving_frame"] =
        savingFrames ? static_cast<double>(savingAllocations) / static_cast<double>(savingFrames) : 0;
    state.counters["max_allocs_saving_frame"] = static_cast<double>(maxSavingAllocations);
    state.counters["ping_frames"] = static_cast<double>(pingFrames);
    state.counters["max_allocs_ping_frame"] = static_cast<double>(maxPingAllocations);
    state.counters["event_frames"] = static_cast<double>(eventFrames);
    state.counters["max_allocs_event_frame"] = static_cast<double>(maxEventAllocations);
    if (std::getenv("TUNDRALIS_BENCH_FRAMES") != nullptr)
        for (const auto& [name, counter] : state.counters) std::fprintf(stderr, "%s=%g\n", name.c_str(), counter.value);
    // The scene's loading frames allocate: only the settled story must not.
    if (quietAllocations != 0 && !run.fromScenesFirstFrame)
        state.SkipWithError("heap allocations in a story frame that saves nothing");
}

// Runs `seconds` of story frames per repetition; the iteration time is the
// mean frame (perFrame) or the whole run.
void StoryFrames(benchmark::State& state, int seconds, bool perFrame, const StoryRun& run = {}) {
    FrameRecord record;
    for (auto _ : state) {
        if (!RunStoryFrames(state, seconds * 90, record, run)) return;
        double total = 0;
        for (double micros : record.micros) total += micros;
        state.SetIterationTime(total / 1e6 / (perFrame ? static_cast<double>(record.micros.size()) : 1.0));
    }
    Report(state, record, run);
}

// 70 s of story frames: one ping at least and the first save-all (30 s after ready).
void BM_StoryStateFrame(benchmark::State& state) { StoryFrames(state, 70, true); }
BENCHMARK(BM_StoryStateFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(2);

// Ten minutes of story at 90 fps: 54,000 frames with 30 pings and 10 save-alls.
void BM_StorySixHundredSeconds(benchmark::State& state) { StoryFrames(state, 600, false); }
BENCHMARK(BM_StorySixHundredSeconds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The same ten minutes from the scene's first frame (its loading included),
// standing and with the joystick held the whole time: mean_us, p99_us and
// max_us per frame for each, and max_loaded_us, the slowest frame once the
// state is loaded (after its loading_frames).
void BM_StoryFromTheScenesFirstFrame(benchmark::State& state) {
    StoryFrames(state, 600, false, StoryRun{true, false});
}
BENCHMARK(BM_StoryFromTheScenesFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_StoryWalkingFromTheScenesFirstFrame(benchmark::State& state) {
    StoryFrames(state, 600, false, StoryRun{true, true});
}
BENCHMARK(BM_StoryWalkingFromTheScenesFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
