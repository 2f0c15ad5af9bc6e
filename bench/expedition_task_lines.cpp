// A story's start-expedition task with eight requirement lines, one per
// resource, kept current by its resource listener: 100 inventory changes,
// each of one of the eight items in turn: microseconds per change, the lines
// refreshed per change (only that item's one) and heap allocations per change
// (must be zero). The task, its providers, listener and lines are the game's;
// the expeditions controller holding the segment is the tasks tests' stand-in.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "items/ItemId.h"
#include "tasks/expedition_tasks/RequirementProviders.h"
#include "tasks/expedition_tasks/ResourceRelatedRequirementsTaskListener.h"
#include "tasks/expedition_tasks/StartExpeditionStageTask.h"
#include "tests/tasks/ExpeditionTasksTestSupport.h"

namespace {

using namespace ExpeditionTasksTests;
using Tundralis::ItemId;
using Tundralis::Gameplay::Tasks::ExpeditionGatherResourceTaskRequirementProvider;
using Tundralis::Gameplay::Tasks::ResourceRelatedRequirementsTaskListener;
using Tundralis::Gameplay::Tasks::StartExpeditionStageTask;

constexpr int Changes = 100;
const std::vector<ItemId> Items = {ItemId::Wood,  ItemId::Metal,   ItemId::Plywood, ItemId::Nail,
                                   ItemId::Fiber, ItemId::Leather, ItemId::Rope,    ItemId::UnrefinedFuel};
// Their ids in the item catalogue.
const std::vector<const char*> ItemNames = {"Wood", "Metal", "Plywood", "Nail", "Fiber", "Leather", "Rope", "UnrefinedFuel"};

// The tasks tests' world (inventory, settings, the expeditions controller
// stand-in) with the start task over a segment of eight resource lines.
class TaskLinesWorld : public ExpeditionTasksFixture {
public:
    TaskLinesWorld() {
        catalogueJson = R"({"_resources": [)";
        for (size_t i = 0; i < Items.size(); ++i)
            catalogueJson += std::string(i ? "," : "") + R"({"_id": ")" + ItemNames[i] +
                             R"(", "_namePlural": "Item"})";
        catalogueJson += "]}";
        controller->loaded = true;
        // Totals far above what the changes add: every line stays open.
        for (size_t i = 0; i < Items.size(); ++i)
            controller->segment.Add<FakeResourceRequirement>(static_cast<int>(i) + 1, Items[i], 1000000);
        AddTask("Stage", "StartExpeditionTaskSettings", StageFields(false));
        LoadWithTypes();
        expeditionTypes->Set<FakeResourceRequirement, ExpeditionGatherResourceTaskRequirementProvider,
                             ResourceRelatedRequirementsTaskListener>();
        task = &Make<StartExpeditionStageTask>("Stage");
        task->Start();
        updated = Engine::Subscription(task->RequirementsUpdated(), [this] { ++refreshes; });
    }
    void TestBody() override {}

    size_t Lines() const { return task->TaskRequirements() != nullptr ? task->TaskRequirements()->size() : 0; }
    void Change(ItemId item) { inventory->Add(item, 1, "Bench"); }

    StartExpeditionStageTask* task = nullptr;
    Engine::Subscription updated;
    long long refreshes = 0;
};

void BM_StartTaskLinesUnderItemChanges(benchmark::State& state) {
    TaskLinesWorld world;
    if (world.Lines() != Items.size()) {
        state.SkipWithError("the task did not build its eight lines");
        return;
    }
    // Each item once, so every buffer the refresh uses has its room.
    for (ItemId item : Items) world.Change(item);
    long long allocations = 0;
    long long changes = 0;
    world.refreshes = 0;
    for (auto _ : state) {
        for (int i = 0; i < Changes; ++i) {
            const long long before = BenchAllocations::count.load();
            world.Change(Items[static_cast<size_t>(i) % Items.size()]);
            allocations += BenchAllocations::count.load() - before;
        }
        changes += Changes;
    }
    state.counters["per_change"] = benchmark::Counter(double(changes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lines_refreshed_per_change"] = changes ? double(world.refreshes) / double(changes) : 0.0;
    state.counters["allocations_per_change"] = changes ? double(allocations) / double(changes) : 0.0;
    if (changes != 0 && world.refreshes != changes) state.SkipWithError("a change refreshed other items' lines");
    if (allocations != 0) state.SkipWithError("heap allocation in an item change");
}

BENCHMARK(BM_StartTaskLinesUnderItemChanges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
