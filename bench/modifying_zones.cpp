// The modifying-zone model over 20 zones with 40 modifiers of 5 kinds: the
// steady frame with the avatar in 5 overlapping zones (time and heap
// allocations, which must be zero), and one zone change (an entry or an exit
// with its recomputation).
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "world/zones/ModifyingZone.h"
#include "world/zones/ModifyingZoneModel.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace {

using namespace Tundralis::Gameplay;

// Net count of applied modifiers: Apply adds one and Release takes one away. All BenchModifier
// kinds share it, and it carries over from one benchmark to the next.
long long appliedTotal = 0;

// Each Kind is a distinct type, so kinds 0 to 4 give the five modifier types. Kinds 0, 2 and 4
// answer true to ShouldOverride, 1 and 3 answer false.
template <int Kind>
class BenchModifier : public ModifyingZoneModifier {
public:
    bool ActivatesForCamera() const override { return false; }
    void Apply() override { ++appliedTotal; }
    void Release() override { --appliedTotal; }
    bool ShouldOverride(ModifyingZoneModifier&) override { return Kind % 2 == 0; }
};

template <int Kind>
void AddKind(Engine::GameObject* object) {
    object->AddComponent<BenchModifier<Kind>>();
}

struct Scene {
    explicit Scene(const std::filesystem::path& root) : runtime(root) {
        Engine::InstallFrameServices(runtime);
        runtime.CreateScene("Bench");
        for (int i = 0; i < 20; ++i) {
            auto* object = Engine::GameObject::Create("Zone" + std::to_string(i));
            // Zone i carries kinds i % 5 and the one after it, wrapping round: zone 7 takes case 2
            // and gets kinds 2 and 3, zone 9 gets 4 and 0. Neighbouring zones therefore share a
            // kind, such as kind 1 in zones 0 and 1.
            switch (i % 5) {
                case 0: AddKind<0>(object); AddKind<1>(object); break;
                case 1: AddKind<1>(object); AddKind<2>(object); break;
                case 2: AddKind<2>(object); AddKind<3>(object); break;
                case 3: AddKind<3>(object); AddKind<4>(object); break;
                default: AddKind<4>(object); AddKind<0>(object); break;
            }
            zones.push_back(object->AddComponent<ModifyingZone>());
        }
    }
    Engine::Runtime runtime;
    std::vector<ModifyingZone*> zones;
};

std::filesystem::path BenchRoot() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tundralis-bench-zones";
    std::filesystem::create_directories(root);
    return root;
}

void BM_ModifyingZoneSteadyFrame(benchmark::State& state) {
    // The inner block destroys the model first, then the scene it refers to, before the runtime's
    // root directory is deleted.
    const std::filesystem::path root = BenchRoot();
    {
        Scene scene(root);
        ModifyingZoneModel model(ModifyingZoneContext{});
        // Zones 0 to 4 hold ten modifiers, each kind exactly twice, so every kind is contested.
        for (int i = 0; i < 5; ++i) model.OnCharInteractStart(*scene.zones[static_cast<size_t>(i)]);
        // These untimed frames come before the allocation count is read, so one-time growth is not
        // charged to the steady state.
        for (int i = 0; i < 200; ++i) {
            scene.runtime.Step(1.0f / 90.0f);
            model.Update();
        }
        const long long before = BenchAllocations::count.load();
        long long frames = 0;
        for (auto _ : state) {
            scene.runtime.Step(1.0f / 90.0f);
            model.Update();
            ++frames;
        }
        const long long allocations = BenchAllocations::count.load() - before;
        state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
        // Tests the total, not the average, so a single allocation in a million frames still fails
        // the run.
        if (allocations != 0) state.SkipWithError("the steady-state frame allocated");
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ModifyingZoneSteadyFrame)->Unit(benchmark::kMicrosecond);

// Each iteration enters the next zone or leaves the oldest, keeping 5 to 8
// zones active: one recomputation over up to 16 modifiers.
void BM_ModifyingZoneChange(benchmark::State& state) {
    const std::filesystem::path root = BenchRoot();
    {
        Scene scene(root);
        ModifyingZoneModel model(ModifyingZoneContext{});
        size_t next = 0;
        size_t oldest = 0;
        size_t active = 0;
        // Zones leave in the order they entered, and next - oldest equals active. After five
        // entries, next is 5 and odd, so one zone leaves (4 active); two then enter (5, 6), two
        // leave (5, 4), and so on. An exit needs at least 5 active, so it cannot run on an empty
        // set, and with at most 8 of 20 active no zone is entered twice at once.
        auto change = [&] {
            if (active < 8 && (active < 5 || next % 2 == 0)) {
                model.OnCharInteractStart(*scene.zones[next % 20]);
                ++next;
                ++active;
            } else {
                model.OnCharInteractEnd(*scene.zones[oldest % 20]);
                ++oldest;
                --active;
            }
        };
        for (int i = 0; i < 200; ++i) change();
        const long long before = BenchAllocations::count.load();
        long long changes = 0;
        for (auto _ : state) {
            change();
            ++changes;
        }
        // Reported only: unlike in the steady frame, an allocation here does not fail the
        // benchmark.
        state.counters["allocs_per_change"] =
            changes ? static_cast<double>(BenchAllocations::count.load() - before) / static_cast<double>(changes) : 0;
        benchmark::DoNotOptimize(appliedTotal);
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ModifyingZoneChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
