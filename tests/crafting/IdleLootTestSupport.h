/*
 * Gives the idle-loot tests a world they control: a pinned clock, hand-built settings, a real
 * inventory and fakes for story, base level, progressables, store and analytics. The fakes hold
 * plain public data that tests write directly; those with a raising method store the value and
 * then tell the model through the event. `IdleLootFixture::Make()` wires all of it into a new
 * model and turns the model's events into short texts in `events`, while inventory changes land in
 * `added`. Comparing those lists checks both content and order.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crafting/ICraftAnalytics.h"
#include "crafting/idleloot/IBaseLevelMultipliers.h"
#include "crafting/idleloot/IProgressableLevels.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/idleloot/IdleLootSettings.h"
#include "framework/BraskLogCapture.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tests/items/ItemsTestSupport.h"

namespace CraftingTests {

using namespace Tundralis;

// The expected JSON in the save test spells this number out, so the two have to change together.
inline constexpr std::int64_t IdleT0 = 1'800'000'000;

inline const char* const IdleCatalogue = R"({
    "_resources": [
        {"_id": "Wood", "_namePlural": "Wood"}, {"_id": "Water", "_namePlural": "Water", "_icon": "Sprites/Items/Water"},
        {"_id": "Metal", "_namePlural": "Metal"}],
    "_currencies": [{"_id": "Gems", "_category": "Currency"}]
})";

// The story progress as the session reports it: the latest reached task's GUID.
struct FakeSession : IGameplaySessionTasks {
    Gameplay::Tasks::Task* CurrentTask() const override { return nullptr; }
    const std::vector<const Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override { return settings; }
    // Stays 0 whatever `latest` says; progress in these tests is told by GUID alone.
    int LatestReachedTaskIndex() const override { return 0; }
    // Hands out the member itself, so a test that assigns `latest` directly changes what the model
    // reads next without any event.
    const std::string& LatestReachedTaskGuid() const override { return latest; }
    Engine::Event<Gameplay::Tasks::Task*, Gameplay::Tasks::Task*>& CurrentTaskChangedEvent() override { return changed; }

    // Reaches the task and reports a task change.
    void Reach(std::string guid) {
        // Stored before the event, so handlers already read the new task; the event itself carries
        // only null pointers.
        latest = std::move(guid);
        changed.Raise(nullptr, nullptr);
    }

    std::vector<const Gameplay::Tasks::TaskSettings*> settings;
    std::string latest;
    Engine::Event<Gameplay::Tasks::Task*, Gameplay::Tasks::Task*> changed;
};

struct FakeBaseLevel : IBaseLevelMultipliers {
    float GetIdleLootSizeMultiplier(IdleLootGeneratorGroupId group) const override { return Find(size, group); }
    float GetIdleLootTimeMultiplier(IdleLootGeneratorGroupId group) const override { return Find(time, group); }
    float GetLootDeliveryTimeMultiplier(const SerializableGuid& id) const override {
        auto found = delivery.find(id.Value.value_or(""));
        return found != delivery.end() ? found->second : 1.0f;
    }
    Engine::Event<IdleLootGeneratorGroupId>& IdleLootModifiersUpdatedEvent() override { return updated; }

    // A group without an entry gets 1.0, which leaves authored times and amounts as they are.
    static float Find(const std::map<IdleLootGeneratorGroupId, float>& map, IdleLootGeneratorGroupId group) {
        auto found = map.find(group);
        return found != map.end() ? found->second : 1.0f;
    }
    // Stores the multiplier and tells the models, as a base-level unlock does.
    void SetTime(IdleLootGeneratorGroupId group, float multiplier) {
        // Has to come before the event, because handlers ask for the new multiplier while it is
        // being raised.
        time[group] = multiplier;
        updated.Raise(group);
    }

    std::map<IdleLootGeneratorGroupId, float> size;
    std::map<IdleLootGeneratorGroupId, float> time;
    std::map<std::string, float> delivery;
    Engine::Event<IdleLootGeneratorGroupId> updated;
};

struct FakeProgressables : IProgressableLevels {
    int GetCurrentLevel(ProgressableId id) const override {
        auto found = levels.find(static_cast<int>(id));
        return found != levels.end() ? found->second : 1;
    }
    Engine::Event<ProgressableId>& UpgradeClaimedEvent() override { return claimed; }
    void Claim(int id) {
        // An unlisted progressable counts as level 1, so its first claim stores level 2. The level
        // is written before the event for handlers to read.
        levels[id] = GetCurrentLevel(static_cast<ProgressableId>(id)) + 1;
        claimed.Raise(static_cast<ProgressableId>(id));
    }
    std::map<int, int> levels;
    Engine::Event<ProgressableId> claimed;
};

struct RecordingSkips : ICraftAnalytics {
    void AddCraftStart(const CraftStartEvent&) override {}
    void AddCraftClaim(const CraftClaimEvent&) override {}
    void AddTimeSkipped(const TimeSkippedEvent& event) override {
        // Zone, type, item and amount joined by spaces, for example "IdleLoot gems IdleLoot 1".
        // Craft starts and claims are dropped above.
        skips.push_back(event.ZoneName + " " + event.Type + " " + event.ItemName + " " + std::to_string(event.Amount));
    }
    std::vector<std::string> skips;
};

// The store's purchase record and its buy answer.
struct FakeStore : IStorePurchases, IStoreBuyer {
    bool WasNonConsumablePurchased(StoreProductName product) const override {
        return product == StoreProductName::DoubleIdleLoot && bought;
    }
    // `BuyProduct` does not raise this event; a purchase made through the fake is reported by its
    // callback alone.
    Engine::Event<StoreProductCategory>& PurchaseCompleted() override { return completed; }
    void BuyProduct(StoreProductName product, std::function<void(bool)> done) override {
        asked.push_back(static_cast<int>(product));
        // Set before the callback, so that code run by `done` already finds the product purchased.
        // The answer comes within the call, and a failure leaves `bought` as it was.
        if (succeeds) bought = true;
        done(succeeds);
    }
    std::string GetPrice(StoreProductName product) const override {
        return product == StoreProductName::DoubleIdleLoot ? "$4.99" : "";
    }
    bool bought = false;
    bool succeeds = true;
    std::vector<int> asked;
    Engine::Event<StoreProductCategory> completed;
};

// Leaves the progressable fields at their defaults; a test that needs them sets them on the
// returned value. Without `task` the generator asks for no unlock task.
inline IdleLootGeneratorSettings Generator(IdleLootGeneratorId id, std::vector<ItemTypeAmountPair> items,
                                           std::string task = {}) {
    IdleLootGeneratorSettings generator;
    generator._id = id;
    generator._taskToUnlock = std::move(task);
    generator._maxItemsToGeneratePerCollect = std::move(items);
    return generator;
}

inline IdleLootGeneratorGroupSettings Group(IdleLootGeneratorGroupId id, std::int64_t seconds,
                                            std::vector<IdleLootGeneratorSettings> generators,
                                            std::string title = "Snow melter") {
    IdleLootGeneratorGroupSettings group;
    group._id = id;
    group._title = std::move(title);
    group._timeToFinish = seconds;
    group._generators = std::move(generators);
    return group;
}

// The idle-loot model on a pinned clock over settings made in code; story
// tasks are numbered by the table `taskNumbers` (unknown GUIDs give -1).
class IdleLootFixture : public ItemsTests::InventoryFixture {
protected:
    IdleLootFixture() {
        // The clock is pinned before any inventory or model exists, so a record made at load gets
        // exactly IdleT0 unless a test moves time first.
        Engine::Clock::Set(IdleT0);
        items = LoadCatalogue(IdleCatalogue);
        inventory = std::make_unique<InventoryModel>(items, nullptr);
        inventory->LoadSync();
        // Subscribed after `LoadSync()`, so `added` holds only changes made later, as "item delta
        // source", for example "Water 12 IdleLootReward".
        changes = Engine::Subscription(inventory->ItemChanged, [this](ItemId id, int delta, const std::string& source) {
            added.push_back(ItemIdText(id) + " " + std::to_string(delta) + " " + source);
        });
    }
    ~IdleLootFixture() override {
        // Done in the destructor body, while the inventory and the fakes still exist; members are
        // destroyed only afterwards. The device clock is put back so that the pinned time does not
        // reach later tests.
        if (model != nullptr) model->Dispose();
        Engine::Clock::UseDeviceClock();
    }

    // One Water group of `seconds` yielding `amount` Water from a generator without an unlock task.
    void WaterGroup(std::int64_t seconds, int amount) {
        settings.Set({Group(IdleLootGeneratorGroupId::Water, seconds,
                            {Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, amount}})})},
                     {});
    }

    IdleLootModel& Make() {
        // A test may call `Make()` again, for instance after new settings. The old model is
        // disposed and its subscriptions dropped while it still exists; references to it from an
        // earlier call are dead once the new one takes its place. The fakes keep their state.
        if (model != nullptr) model->Dispose();
        events.clear();
        subscriptions.clear();
        IdleLootModel::Collaborators c;
        c.session = &session;
        c.progressables = &progressables;
        c.baseLevel = &baseLevel;
        c.storePurchases = &store;
        c.storeBuyer = &store;
        c.analytics = &analytics;
        c.absoluteTaskNumber = [this](std::string_view guid) {
            auto found = taskNumbers.find(std::string(guid));
            return found != taskNumbers.end() ? found->second : -1;
        };
        c.absoluteLastTaskNumber = [this] { return lastTaskNumber; };
        model = std::make_unique<IdleLootModel>(settings, *inventory, std::move(c));
        // Runs before the subscriptions below, so events raised during loading do not appear in
        // `events`.
        model->LoadSync();
        auto name = [](IdleLootGeneratorGroupId group) { return std::string(Brask::EnumName(group)); };
        subscriptions.emplace_back(model->ItemGenerated, [this, name](IdleLootGeneratorGroupId g, ItemId i, int n) {
            events.push_back("generated " + name(g) + " " + ItemIdText(i) + " " + std::to_string(n));
        });
        subscriptions.emplace_back(model->StartedGenerating, [this, name](IdleLootGeneratorGroupId g) { events.push_back("started " + name(g)); });
        subscriptions.emplace_back(model->FinishedGenerating, [this, name](IdleLootGeneratorGroupId g) { events.push_back("finished " + name(g)); });
        subscriptions.emplace_back(model->Claimed, [this, name](IdleLootGeneratorGroupId g) { events.push_back("claimed " + name(g)); });
        subscriptions.emplace_back(model->TimeSkipped, [this, name](IdleLootGeneratorGroupId g) { events.push_back("skipped " + name(g)); });
        return *model;
    }

    // Moves the device clock and runs one seconds tick.
    void Pass(std::int64_t seconds) {
        // However long the step, the model ticks once: `Pass(5000)` is one jump and one tick, not
        // 5000. `Make()` has to come first, since `model` is used unchecked.
        Engine::Clock::Advance(static_cast<double>(seconds));
        model->OnSecondsTick();
    }

    static std::int64_t Now() { return Engine::Clock::UtcNowSeconds(); }

    const ItemsSettings* items = nullptr;
    std::unique_ptr<InventoryModel> inventory;
    IdleLootSettings settings;
    FakeSession session;
    FakeBaseLevel baseLevel;
    FakeProgressables progressables;
    FakeStore store;
    RecordingSkips analytics;
    std::map<std::string, int> taskNumbers;
    // With no latest task the model answers one more than this, 10.
    int lastTaskNumber = 9;
    // Members are destroyed in reverse order, so the model goes before the settings, inventory and
    // fakes it was given, and `subscriptions` below goes before the model. Keep new collaborators
    // above this line.
    std::unique_ptr<IdleLootModel> model;
    std::vector<std::string> events;
    std::vector<std::string> added;
    std::vector<Engine::Subscription> subscriptions;
    Engine::Subscription changes;
    // Members are built before the constructor body runs, so messages from loading the catalogue
    // and inventory are captured as well.
    Brask::BraskLogCapture log;
};

}  // namespace CraftingTests
