// The save writing of the model datas whose values are texts of their own:
// idle loot, loot deliveries, progressables, base-level upgrades, upgradable
// objects, scene state-changeable objects, the story session, the
// huntress's scavenges, the expedition controller (segment records without a
// chunk state held: a chunk's own state and goal records still go through
// the JSON library), the daily missions and the entity spawns, each holding
// a late game's records. A gathering with nothing changed since the last one (what every
// save-all does to them most of the time) must allocate nothing: it fails the
// benchmark. Counters: allocs per steady gathering, and per gathering after
// one record changed (the changed text is written over the held one).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "combat/spawn/EntitiesSpawnModelData.h"
#include "composition/session/GameplaySessionModelData.h"
#include "crafting/idleloot/IdleLootModelData.h"
#include "crafting/idleloot/LootDeliveryGeneratorModelData.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "passes/DailyMissionsModelData.h"
#include "player/world/SceneStateChangableObjectsModelData.h"
#include "scavenges/huntress/HuntressScavengeModelData.h"
#include "spine/saving/SavingModel.h"
#include "upgrades/BaseLevelUpgradesModelData.h"
#include "upgrades/ProgressablesModelData.h"
#include "upgrades/UpgradableObjectsModelData.h"
#include "upgrades/UpgradableObjectsSettings.h"

namespace {

using namespace Tundralis;

// Measures what gathering changes costs for many kinds of save data, through one shared routine.
// Each maker function fills a data object with fixed records and returns it with a callback that
// alters one of them. SteadySave calls the maker, gathers twice to settle the data, then
// alternates between gathering with nothing changed and gathering after one change. Only the first
// of these is timed, while allocations are counted for both. Times are fixed offsets from T0, so
// the records are the same in every run.
constexpr std::int64_t T0 = 1'800'000'000;

// One data filled with records, and a change of one of them.
struct Saved {
    std::unique_ptr<ModelDataBase> data;
    // Holds a raw pointer into data, so it may be called only while data is alive. The makers take
    // that pointer before moving the unique_ptr; the move hands over ownership but leaves the
    // object at the same address. SteadySave passes rounds counting up from 1.
    std::function<void(int round)> changeOne;
};

Saved IdleLoot() {
    auto data = std::make_unique<IdleLootModelData>();
    for (auto id : {IdleLootGeneratorGroupId::Water, IdleLootGeneratorGroupId::Defense, IdleLootGeneratorGroupId::Delivery})
        data->GeneratorGroups().insert(id, IdleLootGeneratorsGroupSerializable(id, T0 + 600));
    auto* raw = data.get();
    return {std::move(data), [raw](int round) {
                // Every round gives a new time: the record starts at T0 + 600, round 1 makes it T0
                // + 601, and so on. A repeated value might not count as a change.
                raw->GeneratorGroups().at(IdleLootGeneratorGroupId::Water).SetDoneTime(T0 + 600 + round);
            }};
}

Saved LootDeliveries() {
    auto data = std::make_unique<LootDeliveryGeneratorModelData>();
    for (int i = 0; i < 8; ++i) {
        // Two digits, 10 to 17, complete the last group of the id to twelve characters.
        SerializableGuid source("6f1c1a52-6a55-4d7e-9a8b-0f3f9d3c2a" + std::to_string(10 + i));
        LootDeliveryGenerationSerializable record;
        record.SourceId = source;
        record.Start(T0, T0 + 60 * i, {{ItemId::Wood, 3 + i}, {ItemId::Metal, 1}});
        data->Generations().insert_or_assign(source, std::move(record));
    }
    auto* raw = data.get();
    return {std::move(data), [raw](int round) { raw->Generations().begin()->second.SetDoneTime(T0 + round); }};
}

Saved Progressables() {
    auto data = std::make_unique<ProgressablesModelData>();
    for (int i = 0; i < 12; ++i) {
        const auto id = static_cast<ProgressableId>(i);
        data->Levels().insert(id, 2 + i % 3);
        // Only ids 0, 3, 6 and 9 get an upgrade record, so the data holds levels both with and
        // without one.
        if (i % 3 == 0) data->Upgrades().insert(id, UpgradingProgressableSerializable(id, 3, T0 + 3600 * i));
    }
    auto* raw = data.get();
    // Cycles through 2 to 6. Two successive rounds never give the same level, so each call after
    // the first is sure to change the value.
    return {std::move(data), [raw](int round) { raw->Levels().begin()->second = 2 + round % 5; }};
}

Saved BaseLevelUpgrades() {
    auto data = std::make_unique<BaseLevelUpgradesModelData>();
    int index = 0;
    for (ItemId item : {ItemId::BaseUpgrade_Bed, ItemId::BaseUpgrade_Chest, ItemId::BaseUpgrade_Dryer,
                        ItemId::BaseUpgrade_BigRug, ItemId::BaseUpgrade_Sofa}) {
        data->_ownedBaseLevelUpgrades.push_back(item);
        data->_baseLevelUpgradeAcquireRegistry.insert_or_assign(item, index++);
    }
    // After the loop index is 5, one past the last registered position, which keeps the next index
    // clear of those already given out.
    data->_nextAcquireIndex = index;
    data->_seenBaseLevelUpgradeWorkshops = {WorkshopId::BL_IdleLootOutputSizeModifier,
                                            WorkshopId::BL_IdleLootExtraItemsModifierUnlock,
                                            WorkshopId::BL_IdleLootGenerationTimeModifierUnlock};
    data->_lastAppliedBaseLevel = 4;
    auto* raw = data.get();
    // Stays between 5 and 11, so it never falls back onto the registered positions 0 to 4. Round 1
    // gives 6, round 7 gives 5 again.
    return {std::move(data), [raw](int round) { raw->_nextAcquireIndex = 5 + round % 7; }};
}

// The settings outlive the data that reads them.
UpgradableObjectsSettings& ObjectSettings() {
    static UpgradableObjectsSettings settings;
    // The maker may run many times in one process, but the settings are static, so they are filled
    // only on the first call. Looking up id 2000, the first one added, shows whether that has
    // happened.
    if (settings.Get(static_cast<UpgradableObjectId>(2000)) == nullptr) {
        std::vector<UpgradableObjectSettings> objects;
        for (int i = 0; i < 40; ++i) {
            UpgradableObjectSettings object;
            object._id = static_cast<UpgradableObjectId>(2000 + i);
            object._name = "Object" + std::to_string(i);
            objects.push_back(std::move(object));
        }
        settings.SetObjects(std::move(objects));
    }
    return settings;
}

Saved UpgradableObjects() {
    std::vector<UpgradableObjectId> ids;
    // The same range, 2000 to 2039, that ObjectSettings() defines. The two must be kept in step,
    // so that every id here has its settings.
    for (int i = 0; i < 40; ++i) ids.push_back(static_cast<UpgradableObjectId>(2000 + i));
    auto data = std::make_unique<UpgradableObjectsModelData>(ObjectSettings(), Scene::E1_TheBeginning, ids);
    for (const auto& entry : data->UpgradableObjects()) {
        entry.second->SetLevel(1);
        entry.second->ApplyItem({ItemId::Wood, 4});
    }
    auto* raw = data.get();
    return {std::move(data), [raw](int round) { raw->UpgradableObjects().begin()->second->SetUpgradeDoneTime(T0 + round); }};
}

Saved SceneStateObjects() {
    auto data = std::make_unique<Gameplay::SceneStateChangableObjectsModelData>();
    for (int i = 0; i < 30; ++i) {
        ChangeableObjectSaveData record;
        record.Id = "1c5e2f7a-0b4d-4e8a-9f61-3d2c7b8e90" + std::to_string(10 + i);
        record.CurrentStateIndex = i % 3;
        record.AppliedItems = {{ItemId::Wood, 2}, {ItemId::Metal, i}};
        record.UpgradeDoneTime = T0 + i;
        data->SaveOrUpdateObjectData(record);
    }
    auto* raw = data.get();
    ChangeableObjectSaveData changed;
    // Fetches a copy of the first record, whose suffix is 10. The change callback edits that copy
    // and saves it over the stored record, so its other fields stay the same.
    raw->TryGetObjectData("1c5e2f7a-0b4d-4e8a-9f61-3d2c7b8e9010", changed);
    // The lambda is mutable because it writes to its own captured copy of the record.
    return {std::move(data), [raw, changed](int round) mutable {
                changed.UpgradeDoneTime = T0 + round;
                raw->SaveOrUpdateObjectData(changed);
            }};
}

Saved StorySession() {
    auto data = std::make_unique<GameplaySessionModelData>();
    for (int i = 0; i < 60; ++i) data->CompletedTasksGuids().push_back("3f1c9a2e-5b7d-4c8e-9a1f-2d6b8c0e4a" + std::to_string(10 + i));
    // The completed tasks end in 10 to 69, so 70 is the next one and is not among them.
    data->SetCurrentTaskGuid("3f1c9a2e-5b7d-4c8e-9a1f-2d6b8c0e4a70");
    data->SetLatestReachedTaskGuid("3f1c9a2e-5b7d-4c8e-9a1f-2d6b8c0e4a70");
    auto* raw = data.get();
    // Replaces only the last character, with a letter from a to f, so the id keeps its length and
    // remains valid hexadecimal. Round 1 gives b, round 6 gives a.
    return {std::move(data), [raw](int round) { raw->CompletedTasksGuids().back().back() = static_cast<char>('a' + round % 6); }};
}

Saved HuntressScavenges() {
    auto data = std::make_unique<HuntressScavengeModelData>();
    std::vector<Brask::Guid> ids;
    for (int i = 0; i < 8; ++i) {
        ids.push_back(Brask::Guid::Parse("5a7c3e1f-2b4d-4f6a-8c9e-0d1f3a5b7c" + std::to_string(10 + i)));
        data->TryPrepareScavengeEvent(ids.back());
        data->AddAppliedResource(ids.back(), ItemId::Wood, 2 + i);
        data->AddAppliedResource(ids.back(), ItemId::Metal, 1);
        data->GetScavengeEventsUIData().SetRequirementItemAnimated(ids.back(), ids.front());
        // Event 0 is prepared but never started, the other seven are started. The change callback
        // below uses event 0.
        if (i > 0) data->OnStartScavengeEvent(ids.back());
    }
    data->SetCurrentScavengeEventId(ids.front());
    auto* raw = data.get();
    const Brask::Guid prepared = ids.front();
    // Ignores the round, since adding one piece of wood is already a change each time. The amount
    // starts at 2, is 3 after the first call and reaches 10 after the eighth, when its number gets
    // a digit longer.
    return {std::move(data), [raw, prepared](int) { raw->AddAppliedResource(prepared, ItemId::Wood, 1); }};
}

Saved ExpeditionsController() {
    using Data = Gameplay::ExpeditionsControllerModelData;
    auto data = std::make_unique<Data>();
    auto id = [](int expedition, int segment) {
        // Builds the last group as a twelve-digit number, so the text always has the length of a
        // guid. Segment 0 stands for the expedition itself, 1 to 4 for its segments and 50 to 52
        // for requirements. id(2, 4) ends in 100000000204. Numbers below 100 keep the expeditions
        // from overlapping.
        return SerializableGuid("7e1d3c5a-0b2f-4d6e-8a1c-" + std::to_string(100000000000 + expedition * 100 + segment));
    };
    for (int expedition = 0; expedition < 6; ++expedition) {
        for (int segment = 1; segment <= 4; ++segment) {
            auto progress = std::make_shared<Data::ExpeditionProgress>();
            progress->SegmentId = id(expedition, segment);
            progress->CurrentStopIndex = segment;
            progress->DrvingProgress = 0.1f * static_cast<float>(segment);
            data->OnExpeditionLoaded(id(expedition, 0), progress->SegmentId, 4, progress);
            // Segments 1 to 3 are marked done and the fourth is left open, so each expedition
            // holds both kinds of record.
            if (segment < 4) data->OnExpeditionSegmentDone(id(expedition, 0), progress->SegmentId);
            for (int requirement = 0; requirement < 3; ++requirement) {
                const Brask::Guid requirementId = id(expedition, 50 + requirement).ToGuid();
                data->ExpeditionIU().SetRequirementItemAnimated(id(expedition, 0).ToGuid(), progress->SegmentId.ToGuid(),
                                                                requirementId);
            }
        }
    }
    data->SetChoosenExpeditionId(id(2, 0).ToGuid());
    // The chosen segment is the fourth of expedition 2, one that was not marked done above.
    data->SetChoosenSegmentId(id(2, 4).ToGuid());
    auto* raw = data.get();
    return {std::move(data), [raw](int round) {
                // Changes the last segment of the first expedition record in place, bypassing the
                // model's own methods. The gathering has to notice the new value by itself.
                raw->ExpeditionsProgress().ExpeditionsProgresses[0].SegmentsProgress.back()->CurrentStopIndex = round;
            }};
}

Saved DailyMissions() {
    auto data = std::make_unique<DailyMissionsModelData>();
    for (int i = 0; i < 6; ++i)
        data->Missions().push_back(DailyMission{static_cast<DailyMissionType>(i), i % 3, i % 2 == 0});
    data->ClaimedMilestones() = {0, 1, 2};
    data->SetLastGeneratedMissionsScene(Scene::PersistentScene);
    // One day after T0, as 86400 seconds are 24 hours.
    data->SetNextDailyMissionResetTime(T0 + 86400);
    auto* raw = data.get();
    return {std::move(data), [raw](int round) { raw->Missions().front().Step = round % 7; }};
}

// These two empty types are never instantiated; only their type_index is used, as a key for the
// spawn records.
struct SavedWolves {};
struct SavedBears {};

Saved EntitySpawns() {
    using namespace EntitiesSpawnSystem;
    const std::vector<std::type_index> types{typeid(SavedWolves), typeid(SavedBears)};
    auto data = std::make_unique<EntitiesSpawnModelData>(Scene::PersistentScene, types);
    for (std::size_t type = 0; type < types.size(); ++type) {
        auto record = std::make_shared<ResolverSaveData>();
        // Points 0, 3, 6 and 9 are stored as true, the other eight as false. The ids leave 100
        // numbers to each type, so the second type's points start at 200000000100 and cannot
        // collide with the first's.
        for (int point = 0; point < 12; ++point)
            record->Released.insert_or_assign(
                "0c4e6a8b-1d3f-4b5c-9e7a-" + std::to_string(200000000000 + 100 * type + point), point % 3 == 0);
        data->Set(types[type], record);
    }
    auto* raw = data.get();
    return {std::move(data), [raw](int round) {
                auto& released = raw->ResolversData().begin()->second->Released;
                // The flag is false on odd rounds and true on even ones, so it differs from the
                // round before.
                released.begin()->second = round % 2 == 0;
            }};
}

// Takes the maker as a function pointer and calls it anew on each run, so no run inherits records
// altered by an earlier one. The SavingModel instance is destroyed at both ends for the same
// reason.
void SteadySave(benchmark::State& state, Saved (*make)()) {
    SavingModel::DestroyInstance();
    Saved saved = make();
    ModelDataBase& data = *saved.data;
    // Nothing is loaded from disk here, so the data is marked as loaded by hand before the first
    // gathering.
    data.SetIsLoaded(true);
    data.GatherChanges();  // the first one makes the held values and registers the keys
    data.GatherChanges();
    long long steady = 0, changed = 0;
    int round = 0;
    for (auto _ : state) {
        // The count is read right around the gathering, so what the benchmark library allocates
        // for pausing and resuming the timer is left out.
        long long before = BenchAllocations::count.load();
        benchmark::DoNotOptimize(data.GatherChanges().Count());
        steady += BenchAllocations::count.load() - before;
        state.PauseTiming();
        saved.changeOne(++round);
        // Read after changeOne, so allocations made by the change itself are not charged to the
        // gathering that follows.
        before = BenchAllocations::count.load();
        // This gathering also takes up the change. The timed one in the next iteration therefore
        // finds nothing new, which the steady count relies on.
        benchmark::DoNotOptimize(data.GatherChanges().Count());
        changed += BenchAllocations::count.load() - before;
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_steady"] = static_cast<double>(steady) / iterations;
    state.counters["allocs_one_changed"] = static_cast<double>(changed) / iterations;
    // Only the steady case can fail the benchmark; allocations after a change are merely reported.
    // As an example of the average, 2000 allocations over 1000 iterations read as 2 times.
    if (steady != 0) {
        // The message carries the count: an error drops the counters.
        const std::string why = "a gathering with nothing changed allocated " +
                                std::to_string(static_cast<double>(steady) / iterations) + " times";
        state.SkipWithError(why.c_str());
    }
    // The data goes first, while the saving model it may have registered with still exists.
    saved.data.reset();
    SavingModel::DestroyInstance();
}

// The second argument is the label shown after the benchmark's name, the third is the maker
// function handed to SteadySave. A new kind of data needs a maker and a line like this one.
BENCHMARK_CAPTURE(SteadySave, IdleLoot, IdleLoot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadySave, LootDeliveries, LootDeliveries)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadySave, Progressables, Progressables)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadySave, BaseLevelUpgrades, BaseLevelUpgrades)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadySave, UpgradableObjects, UpgradableObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadySave, SceneStateObjects, SceneStateObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadySave, StorySession, StorySession)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadySave, HuntressScavenges, HuntressScavenges)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadySave, ExpeditionsController, ExpeditionsController)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadySave, DailyMissions, DailyMissions)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SteadySave, EntitySpawns, EntitySpawns)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
