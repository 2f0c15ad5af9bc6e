// The idle-loot frame: the skip-time window (with its currency panel) over a
// running group, the HUD's two tool views over running upgrades, the
// idle-loot window's three entries, the idle-loot model's and the loot
// deliveries' seconds tick over 3 groups and 20 deliveries, all within one
// second (the steady frame, which allocates nothing), and the same frame when
// a whole second passes (the countdown texts are rebuilt then).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/views/ToolViewModel.h"
#include "crafting/idleloot/IdleLootSettings.h"
#include "crafting/idleloot/IdleLootWindowViewModel.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "framework/RemoteGameConfig.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "spine/time/TimeModel.h"
#include "upgrades/skiptime/SkipTimeWindowViewModels.h"

namespace {

using namespace Tundralis;

// Drives several loot and crafting models and the views over them from one fixture, and times a
// whole frame of their updates. The fixture pins the clock near T0, starts the generator groups,
// deliveries and tool crafts by hand, then builds the view models on pointers to those models.
// Frame() is the unit being measured: it refreshes the views and ticks the two loot models. One
// benchmark leaves the clock where it is, the other moves it on before each frame. The models must
// be started before the views are built, and outlive them.
constexpr std::int64_t T0 = 1'800'000'000;

// Builds a group with a single generator in it. The item list is taken by value and moved into
// that generator, so callers can pass a braced list.
IdleLootGeneratorGroupSettings Group(IdleLootGeneratorGroupId id, IdleLootGeneratorId generator, std::int64_t seconds,
                                     std::vector<ItemTypeAmountPair> items) {
    IdleLootGeneratorSettings tank;
    tank._id = generator;
    tank._maxItemsToGeneratePerCollect = std::move(items);
    IdleLootGeneratorGroupSettings group;
    group._id = id;
    group._title = "Group";
    group._timeToFinish = seconds;
    group._generators = {tank};
    return group;
}

struct IdleLootFrame {
    IdleLootFrame() {
        // Comes before the models are built and started, so whatever they read from the clock lies
        // at T0. The extra 0.001 puts the time just inside a second rather than on its edge.
        Engine::Clock::SetPrecise(static_cast<double>(T0) + 0.001);
        settings.Set({Group(IdleLootGeneratorGroupId::Water, IdleLootGeneratorId::WaterTank, 3600, {{ItemId::Water, 12}}),
                      Group(IdleLootGeneratorGroupId::Defense, IdleLootGeneratorId::DefenseTower, 7200,
                            {{ItemId::Metal, 8}, {ItemId::Wood, 20}}),
                      Group(IdleLootGeneratorGroupId::Delivery, IdleLootGeneratorId::Huntress, 5400, {{ItemId::Wood, 30}})},
                     {});
        inventory = std::make_unique<InventoryModel>(nullptr, nullptr);
        idleLoot = std::make_unique<IdleLootModel>(settings, *inventory, IdleLootModel::Collaborators{});
        // No save is loaded here, so the flag is set by hand before the generators are updated and
        // started.
        idleLoot->SaveableData().SetIsLoaded(true);
        idleLoot->UpdateGenerators();
        for (auto group : {IdleLootGeneratorGroupId::Water, IdleLootGeneratorGroupId::Defense, IdleLootGeneratorGroupId::Delivery})
            idleLoot->StartGenerating(group);
        deliveries = std::make_unique<LootDeliveryGeneratorModel>(*inventory, LootDeliveryGeneratorModel::Collaborators{});
        for (int i = 0; i < 20; ++i) {
            // Adding 10 keeps the suffix at two digits, 10 to 29, so the last group of the id has
            // its twelve digits for every i. The durations run from 3600 to 4740 seconds.
            const std::string id = "00000000-0000-4000-8000-0000000000" + std::to_string(10 + i);
            deliveries->StartGenerating(SerializableGuid(id), 3600 + 60 * i, {{ItemId::Wood, 10 + i}, {ItemId::Metal, 3}});
        }
        for (auto [tool, workbench] : {std::pair{ItemId::GatheringTool2, WorkshopId::Workbench_Axe},
                                       std::pair{ItemId::Shovel2, WorkshopId::Workbench_Shovel}})
            recipes._items.push_back(std::make_unique<ItemCraftSettings>(tool, workbench, 5400.0f,
                                                                         std::vector<ItemCraftRequirement>{}));
        // The recipes were pushed straight into _items, so the lookups are rebuilt before the
        // craft model is given the settings.
        recipes.RebuildLookups();
        crafts = std::make_unique<CraftModel>(recipes, *inventory, CraftModel::Collaborators{});
        crafts->SaveableData().SetIsLoaded(true);
        crafts->StartCraft(WorkshopId::Workbench_Axe, ItemId::GatheringTool2, 1);
        crafts->StartCraft(WorkshopId::Workbench_Shovel, ItemId::Shovel2, 1);
        CraftingViewsContext hud;
        hud.crafts = crafts.get();
        hud.remote = &remote;
        for (GatheringToolType type : {GatheringToolType::Main, GatheringToolType::Shovel}) {
            ToolViewModel::Tool tool;
            tool.type = type;
            tools.push_back(std::make_unique<ToolViewModel>(hud, tool));
        }
        IdleLootUiContext ui;
        ui.idleLoot = idleLoot.get();
        window = std::make_unique<IdleLootWindowViewModel>(ui);
        // These are borrowed pointers; the window keeps ownership. Frame() calls through them
        // without a null check, so every entry must really be of this class.
        for (const auto& entry : window->ItemsViewModels())
            entries.push_back(dynamic_cast<IdleLootWindowItemViewModel*>(entry.get()));
        SkipTimeOfferContext offer;
        offer.inventory = inventory.get();
        offer.remote = &remote;
        offer.currencyPanel.inventory = inventory.get();
        offer.currencyPanel.time = &time;
        skip = std::make_unique<SkipIdleLootTimeWindowViewModel>(offer, nullptr, IdleLootGeneratorGroupId::Water, *idleLoot);
        // One frame runs before any counting starts, so the work of a first refresh stays out of
        // the measured loops.
        Frame();
    }
    ~IdleLootFrame() {
        // The views are disposed before the models they read: the tools before crafts, the skip
        // window and loot window before idleLoot. The clock is shared by the whole process, so it
        // is handed back last.
        for (auto& tool : tools) tool->Dispose();
        crafts->Dispose();
        skip->Dispose();
        window->Dispose();
        deliveries->Dispose();
        idleLoot->Dispose();
        Engine::Clock::UseDeviceClock();
    }

    void Frame() {
        skip->UpdateProgress();
        for (auto& tool : tools) tool->UpdateProgress();
        idleLoot->OnSecondsTick();
        deliveries->OnSecondsTick();
        for (IdleLootWindowItemViewModel* entry : entries) entry->UpdateProgress();
    }

    // Declaration order matters: members are destroyed from the bottom up, so the views go before
    // the models, and the models before the settings and inventory they were built on.
    IdleLootSettings settings;
    Brask::RemoteGameConfig remote;
    TimeModel time;
    std::unique_ptr<InventoryModel> inventory;
    CraftSettings recipes;
    std::unique_ptr<CraftModel> crafts;
    std::vector<std::unique_ptr<ToolViewModel>> tools;
    std::unique_ptr<IdleLootModel> idleLoot;
    std::unique_ptr<LootDeliveryGeneratorModel> deliveries;
    std::unique_ptr<IdleLootWindowViewModel> window;
    std::vector<IdleLootWindowItemViewModel*> entries;  // the window's, its own class
    std::unique_ptr<SkipIdleLootTimeWindowViewModel> skip;
};

void BM_IdleLootFrameWithinASecond(benchmark::State& state) {
    IdleLootFrame frame;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) frame.Frame();
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] = state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
    // Guards against an empty result: with the window closed or an upgrade finished, a frame would
    // do less work and could pass the allocation check for the wrong reason.
    if (frame.skip->IsHidden()) state.SkipWithError("the skip window closed");
    for (const auto& tool : frame.tools)
        if (!tool->IsUpgradingStateVisible().Value()) state.SkipWithError("a tool upgrade is not running");
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BM_IdleLootFrameWithinASecond)->Unit(benchmark::kMicrosecond);

void BM_IdleLootFrameWhenASecondPasses(benchmark::State& state) {
    IdleLootFrame frame;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        Engine::Clock::Advance(1.0);
        frame.Frame();
    }
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] = state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
}
// The count is fixed because every iteration uses up a second of game time. 1000 iterations move
// the clock 1000 seconds, well short of the shortest duration set above, 3600, so nothing finishes
// during the run.
BENCHMARK(BM_IdleLootFrameWhenASecondPasses)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
