// The craft model's frame with 50 running crafts and 4 big crafters of 4
// queued slots each (nothing due: the steady frame), the same frame over a
// scene of 12 crafter NPCs with 4 running workshops each (every percent goes
// through the workshop to its crafter's stages), and one write of the craft
// group (291 workshop keys, the counts, the slot lists). The frames allocate
// nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/MultiCrafter.h"
#include "crafting/Workshop.h"
#include "crafting/WorkshopAnimation.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace {

using namespace Tundralis;

// Both fixtures pin the clock to this instant and place due times relative to it, so what is
// running or finished doesn't depend on when the benchmark is run.
constexpr std::int64_t T0 = 1'800'000'000;

// A craft model built without a scene, its data filled in by hand. The steady frame and the group
// save both run on it. The clock override is process-wide, so the destructor hands it back.
struct Crafts {
    Crafts() {
        Engine::Clock::Set(T0);
        const CrafterId crafters[] = {CrafterId::KitchenFood, CrafterId::GunShop, CrafterId::GrandmaCraft,
                                      CrafterId::ScientistCraft};
        CraftModel::Collaborators c;
        // 16 big-crafter workshops of 1000 s each, four per crafter.
        for (int i = 0; i < 16; ++i) {
            // Ids run from 1100 to 1250 in tens, and i / 4 gives four neighbours to each crafter:
            // i = 5 is workshop 1150 of crafters[1]. The slot loop below repeats both formulas and
            // must stay in step with this one.
            const auto workshop = static_cast<WorkshopId>(1100 + 10 * i);
            settings._bigCrafterItems.push_back(std::make_unique<BigCrafterItemCraftSettings>(
                ItemId::Nail, workshop, 1000.0f, std::vector<ItemCraftRequirement>{{ItemId::Wood, 1, false}}, 3));
            c.craftersByWorkshop.insert(workshop, crafters[i / 4]);
        }
        // Needs the full item list, so it comes after the last push_back and before the model is
        // built on these settings.
        settings.RebuildLookups();
        inventory = std::make_unique<InventoryModel>(nullptr, nullptr);
        model = std::make_unique<CraftModel>(settings, *inventory, std::move(c));
        CraftModelData& data = model->SaveableData();
        data.SetIsLoaded(true);
        // 50 crafts due in an hour.
        int added = 0;
        // Ids from 1100 up are passed over because they belong to the big crafters' slots. An enum
        // with fewer than 50 lower ids would just end the loop early, with fewer crafts running.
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
            // With units of 1000 s the times follow on from each other: places 0 to 3 get T0 - 10,
            // T0 + 990, T0 + 1990 and T0 + 2990. The running slot is 10 s in, so at T0 it isn't
            // due and the pending ones keep waiting.
            data.BigCraftersSlotsData()[crafters[i / 4]]._slots.emplace_back(
                workshop, T0 - 10 + 1000 * place, place == 0 ? SlotState::InProgress : SlotState::Pending);
        }
        // One update ahead of the measurement keeps any first-frame work out of the timed loop and
        // its allocation count.
        model->Update();
    }
    ~Crafts() { Engine::Clock::UseDeviceClock(); }

    // The model is built on the settings and the inventory, so it is declared last and destroyed
    // first.
    CraftSettings settings;
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<CraftModel> model;
};

void BM_CraftFrameWith50CraftsAnd16Slots(benchmark::State& state) {
    Crafts crafts;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) crafts.model->Update();
    // Taken before the checks below, so whatever they allocate isn't charged to the frames.
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] = state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
    if (crafts.model->GetWorkshopState(WorkshopId::NailPress) != ProcessingState::InProgress)
        state.SkipWithError("a craft finished");
    if (allocations != 0) state.SkipWithError("a frame allocated");
}
BENCHMARK(BM_CraftFrameWith50CraftsAnd16Slots)->Unit(benchmark::kMicrosecond);

// 12 crafters of 4 workshops, each crafting for an hour with 1000 s units.
struct CrafterScene {
    CrafterScene() {
        Engine::Clock::Set(T0);
        SceneObjectsRegistry::Clear();
        runtime = std::make_unique<Engine::Runtime>(".");
        runtime->CreateScene("Bench");
        std::vector<WorkshopId> workshops;
        // Takes the first 48 usable ids, four for each of 12 crafters. The index 4 * c + w below
        // reaches 47 with no bounds check, so the enum has to supply that many.
        for (const auto& member : Brask::EnumTraits<WorkshopId>::Members)
            if (member.value != WorkshopId::Workbench_Axe && member.value != WorkshopId::Workbench_Shovel &&
                member.value != WorkshopId::None && workshops.size() < 48)
                workshops.push_back(member.value);
        const auto* crafterIds = Brask::EnumTraits<CrafterId>::Members;
        for (int c = 0; c < 12; ++c) {
            auto* object = Engine::GameObject::Create("Crafter" + std::to_string(c));
            std::vector<Workshop*> listed;
            for (int w = 0; w < 4; ++w) {
                const WorkshopId id = workshops[static_cast<size_t>(4 * c + w)];
                // The id is set while the workshop is still detached. Attaching then moves
                // ownership to the game object, and `listed` keeps plain pointers for the crafter.
                auto workshop = std::make_unique<Workshop>();
                workshop->SetId(id);
                listed.push_back(static_cast<Workshop*>(Engine::GameObject::Create("Workshop")->AttachComponent(std::move(workshop))));
                settings._items.push_back(std::make_unique<ItemCraftSettings>(
                    ItemId::Nail, id, 1000.0f, std::vector<ItemCraftRequirement>{{ItemId::Wood, 1, false}}));
            }
            auto* animation = object->AddComponent<WorkshopAnimation>();
            std::vector<WorkshopAnimation::StageGroup> groups;
            for (int stage = 0; stage < 3; ++stage)
                groups.push_back({{Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("Stage"))}, {stage}});
            animation->Setup({0, 30, 70}, std::move(groups), false);
            auto crafter = std::make_unique<MultiCrafter>();
            // Crafter ids are taken from entry 1 to entry 12 of the enum; entry 0 is skipped.
            crafter->Setup(crafterIds[c + 1].value, CrafterType::Converter, listed, false);
            crafter->SetAnimations(animation, {});
            object->AttachComponent(std::move(crafter));
        }
        settings.RebuildLookups();
        inventory = std::make_unique<InventoryModel>(nullptr, nullptr);
        // At one Wood a unit, 48 workshops of 4 units need 192, so the stock covers every start.
        inventory->Add(ItemId::Wood, 1000, "Bench");
        model = std::make_unique<CraftModel>(settings, *inventory, CraftModel::Collaborators{});
        model->SaveableData().SetIsLoaded(true);
        // Crafts start while the clock still reads T0, so four units of 1000 s run until T0 +
        // 4000. Moving to T0 + 3100 leaves three units behind and the fourth 100 s in, and the
        // update after it absorbs that jump before timing begins.
        for (WorkshopId id : workshops) model->StartCraft(id, ItemId::Nail, 4);
        Engine::Clock::Set(T0 + 3100);  // the last unit: stages move
        model->Update();
    }
    // The model goes before the scene objects it works with, and the registry is cleared once
    // those are gone. Left to the members' own destruction, both would happen only after this
    // body, and so after the clear.
    ~CrafterScene() {
        model.reset();
        runtime.reset();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    CraftSettings settings;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<CraftModel> model;
};

void BM_CraftFrameWith12SceneCrafters(benchmark::State& state) {
    CrafterScene scene;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) scene.model->Update();
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] = state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
    // This model got empty collaborators, so its crafters can only come from the scene. If the
    // first workshop has none, the loop timed frames that never reached the stages, and the result
    // is rejected.
    if (scene.model->GetCrafterId(scene.model->PhysicalWorkshops().front()->WorkshopId()) == CrafterId::Unassigned)
        state.SkipWithError("the crafters were not found");
    if (allocations != 0) state.SkipWithError("a frame allocated");
}
BENCHMARK(BM_CraftFrameWith12SceneCrafters)->Unit(benchmark::kMicrosecond);

// Times gathering the group's values, not writing them to a file. The count is copied out so it
// can be checked after the loop, and a group with fewer than 291 values fails the run instead of
// looking fast.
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
