// The idle-loot frame: the skip-time window over a running group, the
// idle-loot window's three entries, the idle-loot model's and the loot
// deliveries' seconds tick over 3 groups and 20 deliveries, all within one
// second (the steady frame, which allocates nothing), and the same frame when
// a whole second passes (the countdown texts are rebuilt then).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/idleloot/IdleLootSettings.h"
#include "crafting/idleloot/IdleLootWindowViewModel.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "framework/RemoteGameConfig.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "upgrades/skiptime/SkipTimeWindowViewModels.h"

namespace {

using namespace Tundralis;

constexpr std::int64_t T0 = 1'800'000'000;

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
        Engine::Clock::SetPrecise(static_cast<double>(T0) + 0.001);
        settings.Set({Group(IdleLootGeneratorGroupId::Water, IdleLootGeneratorId::WaterTank, 3600, {{ItemId::Water, 12}}),
                      Group(IdleLootGeneratorGroupId::Defense, IdleLootGeneratorId::DefenseTower, 7200,
                            {{ItemId::Metal, 8}, {ItemId::Wood, 20}}),
                      Group(IdleLootGeneratorGroupId::Delivery, IdleLootGeneratorId::Huntress, 5400, {{ItemId::Wood, 30}})},
                     {});
        inventory = std::make_unique<InventoryModel>(nullptr, nullptr);
        idleLoot = std::make_unique<IdleLootModel>(settings, *inventory, IdleLootModel::Collaborators{});
        idleLoot->SaveableData().SetIsLoaded(true);
        idleLoot->UpdateGenerators();
        for (auto group : {IdleLootGeneratorGroupId::Water, IdleLootGeneratorGroupId::Defense, IdleLootGeneratorGroupId::Delivery})
            idleLoot->StartGenerating(group);
        deliveries = std::make_unique<LootDeliveryGeneratorModel>(*inventory, LootDeliveryGeneratorModel::Collaborators{});
        for (int i = 0; i < 20; ++i) {
            const std::string id = "00000000-0000-4000-8000-0000000000" + std::to_string(10 + i);
            deliveries->StartGenerating(SerializableGuid(id), 3600 + 60 * i, {{ItemId::Wood, 10 + i}, {ItemId::Metal, 3}});
        }
        IdleLootUiContext ui;
        ui.idleLoot = idleLoot.get();
        window = std::make_unique<IdleLootWindowViewModel>(ui);
        SkipTimeOfferContext offer;
        offer.inventory = inventory.get();
        offer.remote = &remote;
        skip = std::make_unique<SkipIdleLootTimeWindowViewModel>(offer, nullptr, IdleLootGeneratorGroupId::Water, *idleLoot);
        Frame();
    }
    ~IdleLootFrame() {
        skip->Dispose();
        window->Dispose();
        deliveries->Dispose();
        idleLoot->Dispose();
        Engine::Clock::UseDeviceClock();
    }

    void Frame() {
        skip->UpdateProgress();
        idleLoot->OnSecondsTick();
        deliveries->OnSecondsTick();
        for (const auto& entry : window->ItemsViewModels()) entry->UpdateProgress();
    }

    IdleLootSettings settings;
    Brask::RemoteGameConfig remote;
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<IdleLootModel> idleLoot;
    std::unique_ptr<LootDeliveryGeneratorModel> deliveries;
    std::unique_ptr<IdleLootWindowViewModel> window;
    std::unique_ptr<SkipIdleLootTimeWindowViewModel> skip;
};

void BM_IdleLootFrameWithinASecond(benchmark::State& state) {
    IdleLootFrame frame;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) frame.Frame();
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] = state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
    if (frame.skip->IsHidden()) state.SkipWithError("the skip window closed");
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
BENCHMARK(BM_IdleLootFrameWhenASecondPasses)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
