// The craft model's frame with 50 running crafts and 4 big crafters of 4
// queued slots each (nothing due: the steady frame), and one write of the
// craft group (291 workshop keys, the counts, the slot lists). The frame
// allocates nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"

namespace {

using namespace Tundralis;

constexpr std::int64_t T0 = 1'800'000'000;

struct Crafts {
    Crafts() {
        Engine::Clock::Set(T0);
        const CrafterId crafters[] = {CrafterId::KitchenFood, CrafterId::GunShop, CrafterId::GrandmaCraft,
                                      CrafterId::ScientistCraft};
        CraftModel::Collaborators c;
        // 16 big-crafter workshops of 1000 s each, four per crafter.
        for (int i = 0; i < 16; ++i) {
            const auto workshop = static_cast<WorkshopId>(1100 + 10 * i);
            settings._bigCrafterItems.push_back(std::make_unique<BigCrafterItemCraftSettings>(
                ItemId::Nail, workshop, 1000.0f, std::vector<ItemCraftRequirement>{{ItemId::Wood, 1, false}}, 3));
            c.craftersByWorkshop.insert(workshop, crafters[i / 4]);
        }
        settings.RebuildLookups();
        inventory = std::make_unique<InventoryModel>(nullptr, nullptr);
        model = std::make_unique<CraftModel>(settings, *inventory, std::move(c));
        CraftModelData& data = model->SaveableData();
        data.SetIsLoaded(true);
        // 50 crafts due in an hour.
        int added = 0;
        for (const auto& member : Brask::EnumTraits<WorkshopId>::Members) {
            if (added == 50) break;
            if (static_cast<int>(member.value) >= 1100) continue;
            data.CraftingItems().insert_or_assign(member.value, CraftingItemSerializable(ItemId::Nail, 2, T0 + 3600, {}));
            ++added;
        }
        // Per crafter: the first slot running, three pending behind it.
        for (int i = 0; i < 16; ++i) {
            const auto workshop = static_cast<WorkshopId>(1100 + 10 * i);
            const int place = i % 4;
            data.BigCraftersSlotsData()[crafters[i / 4]]._slots.emplace_back(
                workshop, T0 - 10 + 1000 * place, place == 0 ? SlotState::InProgress : SlotState::Pending);
        }
        model->Update();
    }
    ~Crafts() { Engine::Clock::UseDeviceClock(); }

    CraftSettings settings;
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<CraftModel> model;
};

void BM_CraftFrameWith50CraftsAnd16Slots(benchmark::State& state) {
    Crafts crafts;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) crafts.model->Update();
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] = state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
    if (crafts.model->GetWorkshopState(WorkshopId::NailPress) != ProcessingState::InProgress)
        state.SkipWithError("a craft finished");
    if (allocations != 0) state.SkipWithError("a frame allocated");
}
BENCHMARK(BM_CraftFrameWith50CraftsAnd16Slots)->Unit(benchmark::kMicrosecond);

void BM_CraftGroupSave(benchmark::State& state) {
    Crafts crafts;
    std::size_t values = 0;
    for (auto _ : state) {
        const Brask::ModelDataUpdates& updates = crafts.model->SaveableData().GatherChanges();
        values = updates.Count();
        benchmark::DoNotOptimize(&updates);
    }
    if (values < 291) state.SkipWithError("the group wrote too few values");
}
BENCHMARK(BM_CraftGroupSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
