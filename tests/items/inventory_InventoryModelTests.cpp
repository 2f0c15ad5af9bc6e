/*
 * Drives InventoryModel through additions, removals, loading and saving, with the real settings
 * catalogue and save store of the fixture. MakeLoaded builds a model, subscribes to its change
 * event and then loads it, so the recorded changes include those raised by the load itself.
 * Persistence tests save with SaveAll, destroy the model, call Restart and load a second model
 * from what was stored. Small holder classes stand in for the equipment and gun-component holders,
 * which the model takes over through its parts. The last tests cover the scene clean-up model and
 * the place of both models in the start-up steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/save/ModelDataUpdates.h"
#include "items/Currency.h"
#include "items/IInventory.h"
#include "items/Resource.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/ItemsCleanUpModel.h"
#include "platform/core/GameObject.h"
#include "spine/helpers/ArgumentOutOfRangeError.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/settings/remote/EconomyRemoteSettings.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/spine/root_StillController.h"

namespace ItemsTests {
namespace InventoryModelTestsLocal {

using Tundralis::IItem;
using Tundralis::InventoryModel;
using Tundralis::ItemId;
using Tundralis::ResourceSerializable;

// One raised ItemChanged event. The amount is read inside the handler, so comparing it shows that
// the inventory was already updated when the event went out.
struct Change {
    ItemId id;
    int delta;
    std::string source;
    int amountSeen;  // the amount the inventory answered inside the handler
    // Compares every member, so a field added later becomes part of the expectations by itself.
    friend bool operator==(const Change&, const Change&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Change; otherwise a failed comparison would print raw bytes.
void PrintTo(const Change& c, std::ostream* out) {
    *out << Tundralis::ItemIdText(c.id) << " " << c.delta << " " << c.source << " (saw " << c.amountSeen << ")";
}

// Equipment instances as the holder keeps them, one object per creation.
class TestInstancesHolder : public Tundralis::IItemInstancesHolder {
public:
    explicit TestInstancesHolder(const Tundralis::ItemsSettings& items) : _items(items) {}

    const std::vector<ItemId>& KnownIds() const override {
        // Static because a reference is returned; a local vector would be gone by the time the
        // caller read it.
        static const std::vector<ItemId> none;
        return none;
    }
    IItem* GetFirst(ItemId id) override {
        // Uses find, not the index operator, so asking for an unknown id does not leave an empty
        // entry in the map that the tests count.
        auto it = instances.find(id);
        return it == instances.end() || it->second.empty() ? nullptr : it->second.front().get();
    }
    IItem* CreateNew(ItemId id) override {
        // The id must be in the catalogue, since the item is built from its settings. Items are
        // held by unique_ptr, so a pointer returned earlier stays valid when the vector grows.
        instances[id].push_back(std::make_unique<Tundralis::Item>(*_items.Get(id), 1, 0, true, false));
        return instances[id].back().get();
    }
    // The save functions do nothing and report nothing to write, so this holder plays no part in
    // saving.
    void Load(ItemId, const std::string&) override {}
    bool IsDirty(ItemId) const override { return false; }
    std::string GetSaveText(ItemId) const override { return {}; }
    void ClearDirty(ItemId) override {}

    // Public so that a test can count how many objects were created for an id.
    std::map<ItemId, std::vector<std::unique_ptr<Tundralis::Item>>> instances;

private:
    // Held by reference, so the settings must outlive the holder.
    const Tundralis::ItemsSettings& _items;
};

class InventoryTest : public InventoryFixture {
protected:
    // The base fixture is fully built before this body runs, so the catalogue can be loaded here
    // and is ready for each test body.
    InventoryTest() { items = LoadCatalogue(); }

    // A model over the test catalogue, loaded from the save store.
    std::unique_ptr<InventoryModel> MakeLoaded(std::vector<ResourceSerializable> initial = {},
                                               Tundralis::InventoryModelParts parts = {}) {
        // Kept in the fixture because the model receives a callback that returns a pointer to the
        // list; the parameter itself ends with this call. A later MakeLoaded replaces the list.
        initialResources = std::move(initial);
        auto model = std::make_unique<InventoryModel>(
            items, [this]() { return &initialResources; }, std::move(parts));
        // Must come before LoadSync: the initial grant raises its events during the load, and a
        // later subscription would miss them.
        Watch(*model);
        model->LoadSync();
        return model;
    }

    // The periodic save of every group of the state (the saving
    // coordinator's own, with the registered keys, included).
    bool SaveAll(Tundralis::ModelBase& model) {
        // The model is listed in the state just for this save. It is removed again because tests
        // destroy their model afterwards, and the state would otherwise keep a pointer to it.
        state.models.push_back(&model);
        const bool saved = Saving().SaveAll();
        state.models.pop_back();
        return saved;
    }

    void Watch(InventoryModel& model) {
        // Assigning replaces the previous subscription, so one model is followed at a time. The
        // recorded changes are not cleared here; a test that loads a second model clears them
        // itself when it wants to compare the new ones. The handler captures the model by
        // reference.
        _subscription = Engine::Subscription(model.ItemChanged, [this, &model](ItemId id, int delta, const std::string& source) {
            changes.push_back({id, delta, source, model.GetAmount(id)});
        });
    }

    const Tundralis::ItemsSettings* items = nullptr;
    std::vector<ResourceSerializable> initialResources;
    std::vector<Change> changes;

private:
    Engine::Subscription _subscription;
};

TEST_F(InventoryTest, AFreshSaveHoldsEveryCommonItemAtZeroAndOnlyCurrenciesAreNotNew) {
    auto inventory = MakeLoaded();
    // The nine are the common ids of the catalogue. Equipment, gun components and base upgrades
    // are not counted items.
    ASSERT_EQ(inventory->AllItems().size(), 9u);
    for (IItem* item : inventory->AllItems()) {
        EXPECT_EQ(item->Amount(), 0) << Tundralis::ItemIdText(item->Id());
        EXPECT_FALSE(item->WasEverCollected());
        // Stated as an equality, so it checks both directions: a currency must not be new, and any
        // other category must be.
        EXPECT_EQ(item->IsNew(), item->Category() != Tundralis::ItemCategory::Currency)
            << Tundralis::ItemIdText(item->Id());
        // Has asks for a held amount, not for an entry: the item object exists here with amount 0.
        EXPECT_FALSE(inventory->Has(item->Id()));
    }
    EXPECT_TRUE(inventory->ExistingItems().empty());
    EXPECT_NE(inventory->Get<Tundralis::Currency>(ItemId::Gems), nullptr);
    // The typed Get answers null when the item exists but is not of the requested class.
    EXPECT_EQ(inventory->Get<Tundralis::Currency>(ItemId::Wood), nullptr);
    EXPECT_TRUE(changes.empty());
}

TEST_F(InventoryTest, AddingCountsTheTotalMarksTheItemNewAndAnnouncesAfterTheChange) {
    auto inventory = MakeLoaded();
    IItem* wood = inventory->Add<IItem>(ItemId::Wood, 5, "GatheringDrop");
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood, inventory->Get(ItemId::Wood));  // the live object, not a copy
    EXPECT_EQ(wood->Amount(), 5);
    EXPECT_EQ(wood->TotalReceivedAmount(), 5);
    EXPECT_TRUE(wood->WasEverCollected());
    EXPECT_TRUE(wood->IsNew());
    EXPECT_TRUE(wood->IsDirty());

    // Spending lowers the amount but not the total: 5 received and 3 removed leaves an amount of 2
    // and a total of 5. The removal is announced with a negative delta.
    inventory->Remove(ItemId::Wood, 3, "Crafting");
    EXPECT_EQ(wood->Amount(), 2);
    EXPECT_EQ(wood->TotalReceivedAmount(), 5);
    EXPECT_EQ(changes, (std::vector<Change>{{ItemId::Wood, 5, "GatheringDrop", 5}, {ItemId::Wood, -3, "Crafting", 2}}));
    EXPECT_TRUE(inventory->Has(ItemId::Wood));
    EXPECT_EQ(inventory->ExistingItems(), std::vector<IItem*>{wood});
}

TEST_F(InventoryTest, RemovalsNeverLeaveANegativeAmountAndReportWhatWasTaken) {
    auto inventory = MakeLoaded();
    inventory->Add(ItemId::Coins, 10, "Shop");
    // A negative addition acts as a removal, so the total received stays at 10 while the amount
    // falls to 7.
    inventory->Add(ItemId::Coins, -3, "Refund");
    EXPECT_EQ(inventory->GetAmount(ItemId::Coins), 7);
    EXPECT_EQ(inventory->Get(ItemId::Coins)->TotalReceivedAmount(), 10);

    inventory->Remove(ItemId::Coins, 50, "Upgrade");
    EXPECT_EQ(inventory->GetAmount(ItemId::Coins), 0);
    // With nothing held, the request for -4 takes 0. The event is still raised, with delta 0.
    inventory->Add(ItemId::Coins, -4, "Refund");
    EXPECT_EQ(inventory->GetAmount(ItemId::Coins), 0);
    EXPECT_FALSE(inventory->Has(ItemId::Coins));
    EXPECT_EQ(changes.back(), (Change{ItemId::Coins, 0, "Refund", 0})) << "nothing was left to take";
    EXPECT_EQ(changes[1], (Change{ItemId::Coins, -3, "Refund", 7}));
    EXPECT_EQ(changes[2], (Change{ItemId::Coins, -7, "Upgrade", 0})) << "50 asked for, 7 held";

    // Additions saturate: the event carries what was added.
    inventory->Add(ItemId::Coins, 2147483647 - 5, "Shop");
    // The first addition leaves the amount at 2147483642, five below the largest 32-bit value.
    // Adding 100 stops at 2147483647, so the event reports 5 and not 100.
    inventory->Add(ItemId::Coins, 100, "Shop");
    EXPECT_EQ(changes.back(), (Change{ItemId::Coins, 5, "Shop", 2147483647}));
}

TEST_F(InventoryTest, IdsWithoutACountedItemAreHandledWithoutChangingAnything) {
    auto inventory = MakeLoaded();
    ItemsLogCapture log;
    // No settings: nothing is made and nothing announced.
    EXPECT_EQ(inventory->Add<IItem>(ItemId::Crystal, 3, "Cheat"), nullptr);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"There is no settings for item with id Crystal"});
    // A removal is announced all the same, with the nothing it took.
    inventory->Remove(Tundralis::ItemTypeAmountPair(ItemId::Crystal, 2), "Cheat");
    EXPECT_EQ(changes, (std::vector<Change>{{ItemId::Crystal, 0, "Cheat", 0}}));
    EXPECT_EQ(inventory->AllItems().size(), 9u);

    // Cleared so that the next comparison covers the HasEnough call alone.
    log.Clear();
    EXPECT_FALSE(inventory->HasEnough(ItemId::GamblerHat, 1));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Item GamblerHat not found"});
    // An amount of 0 is enough when 0 is asked for, so needing nothing succeeds even for an item
    // that is not held.
    EXPECT_TRUE(inventory->HasEnough(ItemId::Gems, 0));
    EXPECT_FALSE(inventory->HasEnough(ItemId::Gems, 1));
    // A non-null dummy that is never dereferenced: it shows that a failed TryGet overwrites the
    // argument with null. Gems has an item object but amount 0, so TryGet goes by the held amount.
    IItem* found = reinterpret_cast<IItem*>(0x1);
    EXPECT_FALSE(inventory->TryGet(ItemId::Gems, found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(InventoryTest, AnEquipmentIdBecomesOneInstanceWhateverTheAmount) {
    Tundralis::InventoryModelParts parts;
    auto holder = std::make_unique<TestInstancesHolder>(*items);
    // Taken before the holder is moved away. The model owns the holder from then on, so this
    // pointer is valid as long as the inventory lives.
    TestInstancesHolder* equipment = holder.get();
    parts.equipmentHolder = std::move(holder);
    auto inventory = MakeLoaded({}, std::move(parts));

    EXPECT_TRUE(inventory->DoesItemBelongToEquipment(ItemId::GamblerHat));
    IItem* hat = inventory->Add<IItem>(ItemId::GamblerHat, 3, "Reward");
    ASSERT_NE(hat, nullptr);
    // Three were asked for, but an equipment id creates one object per call.
    EXPECT_EQ(equipment->instances[ItemId::GamblerHat].size(), 1u);
    EXPECT_FALSE(hat->IsNew());
    // The event repeats the requested 3, while the amount seen is 0 because GetAmount covers
    // counted items and this one lives in the holder.
    EXPECT_EQ(changes, (std::vector<Change>{{ItemId::GamblerHat, 3, "Reward", 0}}));
    EXPECT_FALSE(inventory->Has(ItemId::GamblerHat));  // only counted items count
    EXPECT_EQ(inventory->Get(ItemId::GamblerHat), hat);
    // HasEnough does look into the holder, so it can be true for an id for which Has is false.
    EXPECT_TRUE(inventory->HasEnough(ItemId::GamblerHat, 1));
}

TEST_F(InventoryTest, AnEquipmentIdWithoutItsHolderIsNotMadeNorAnnounced) {
    auto inventory = MakeLoaded();
    // Without a holder there is nowhere to create the instance: the answer is null and no event is
    // raised, whereas removing an unknown item is announced with 0.
    EXPECT_EQ(inventory->Add<IItem>(ItemId::GamblerHat, 1, "Reward"), nullptr);
    EXPECT_TRUE(changes.empty());
}

// Derives from the base fixture and not from InventoryTest, whose constructor would first load the
// default catalogue.
class UndefinedCategoryTest : public InventoryFixture {};

TEST_F(UndefinedCategoryTest, AnEntryOfUndefinedCategoryCannotBeMade) {
    const auto* items = LoadCatalogue(R"({"_resources": [{"_id": "Rope", "_category": "Undefined"}]})");
    ASSERT_NE(items, nullptr);
    // The callback for the initial resources may be null here because the model is never loaded,
    // and the grant belongs to loading.
    auto inventory = std::make_unique<InventoryModel>(items, nullptr);
    // The settings entry itself is read without complaint; the undefined category is refused when
    // an item is to be made from it.
    EXPECT_THROW(inventory->Data().CreateItem(ItemId::Rope, 0, 0, false, true), Tundralis::ArgumentOutOfRangeError);
}

TEST_F(InventoryTest, CategoryListsAreBuiltAtLoadInAscendingIdOrder) {
    auto inventory = MakeLoaded();
    // The listed currencies all have amount 0, so the lists do not depend on what is held.
    const std::vector<IItem*>* currencies = inventory->GetItemsOfCategory(Tundralis::ItemCategory::Currency);
    ASSERT_NE(currencies, nullptr);
    std::vector<ItemId> ids;
    for (IItem* item : *currencies) ids.push_back(item->Id());
    EXPECT_EQ(ids, (std::vector<ItemId>{ItemId::Coins, ItemId::Gems, ItemId::Fuel}));
    // A category without items answers null and not an empty list, so callers have to check the
    // pointer.
    EXPECT_EQ(inventory->GetItemsOfCategory(Tundralis::ItemCategory::Token), nullptr);
}

TEST_F(InventoryTest, SeeingAnItemMarksItDirtyWithoutAnnouncingAChange) {
    auto inventory = MakeLoaded();
    IItem* wood = inventory->Get(ItemId::Wood);
    ASSERT_TRUE(wood->IsNew());
    // Checked first, so that the dirty flag below can be put down to SetSeen.
    ASSERT_FALSE(wood->IsDirty());
    inventory->SetSeen(*wood);
    EXPECT_FALSE(wood->IsNew());
    EXPECT_TRUE(wood->IsDirty());
    inventory->SetSeenAll();
    for (IItem* item : inventory->AllItems()) EXPECT_FALSE(item->IsNew()) << Tundralis::ItemIdText(item->Id());
    EXPECT_TRUE(changes.empty());
}

TEST_F(InventoryTest, WorksThroughTheInterfaceOtherFeaturesUse) {
    auto inventory = MakeLoaded();
    // Calls go through the interface reference to check that its overloads reach the same model
    // and raise the same events.
    Tundralis::IInventory& shared = *inventory;
    shared.Add(ItemId::Metal, 4, "TaskCompletion");
    shared.Remove(Tundralis::ItemTypeAmountPair(ItemId::Metal, 1), "TaskCompletion");
    EXPECT_EQ(shared.GetAmount(ItemId::Metal), 3);
    // An equipment id answers 0 here, with no holder present and no counted item for it.
    EXPECT_EQ(shared.GetAmount(ItemId::GamblerHat), 0);
    EXPECT_EQ(changes.size(), 2u);
}

// ---- initial grant and the saved inventory -------------------------------

TEST_F(InventoryTest, InitialResourcesAreGrantedOncePerSave) {
    // The third entry yields no change event, so an entry that gives no item is passed over
    // without stopping the others.
    const std::vector<ResourceSerializable> initial{{"Fuel", 30}, {"Money", 250}, {"Nothing", 5}};
    auto inventory = MakeLoaded(initial);
    const std::string source = "OnDataLoadedInitialItemsGranted";
    EXPECT_EQ(changes, (std::vector<Change>{{ItemId::Fuel, 30, source, 30}, {ItemId::Money, 250, source, 250}}));
    EXPECT_TRUE(inventory->Data().WereInitialItemsGranted());
    ASSERT_TRUE(SaveAll(*inventory));

    // The first model is destroyed before the restart, so the second one gets its values from the
    // store and from nowhere else.
    inventory.reset();
    changes.clear();
    Restart();
    // The same list is offered again, but the saved flag stops a second grant: Fuel stays at 30
    // and does not become 60.
    auto restarted = MakeLoaded(initial);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(restarted->GetAmount(ItemId::Fuel), 30);
    EXPECT_EQ(restarted->GetAmount(ItemId::Money), 250);
}

TEST_F(InventoryTest, TheBuiltInInitialResourcesOfTheEconomySectionAreGranted) {
    // Declared before the inventory and so destroyed after it; the callback returns a pointer into
    // this object.
    const Tundralis::EconomyRemoteSettings economy;
    auto inventory = std::make_unique<InventoryModel>(items, [&economy]() { return &economy.InitialResources(); });
    inventory->LoadSync();
    EXPECT_EQ(inventory->GetAmount(ItemId::Fuel), 30);
    EXPECT_EQ(inventory->GetAmount(ItemId::Money), 250);
}

// A holder with an equipped set, as the equipment and gun-component holders keep one.
class EquippedSetHolder : public TestInstancesHolder {
public:
    // The loaded text goes to a string owned by the test, because the holder itself is destroyed
    // together with its model.
    EquippedSetHolder(const Tundralis::ItemsSettings& items, std::string* loaded) : TestInstancesHolder(items), _loaded(loaded) {}
    bool HasEquippedSet() const override { return true; }
    void LoadEquipped(const std::string& savedText) override { *_loaded = savedText; }
    // Any text counts as unsaved, so setting the equipped field is enough to make the set dirty.
    bool IsEquippedDirty() const override { return !equipped.empty(); }
    std::string GetEquippedSaveText() const override { return equipped; }
    // Emptying the text is what ends the dirty state, so after a save the field no longer shows
    // what was equipped.
    void ClearEquippedDirty() override { equipped.clear(); }

    std::string equipped;

private:
    std::string* _loaded;
};

TEST_F(InventoryTest, TheEquippedSetsOfEquipmentAndGunComponentsAreReadBackAfterARestart) {
    std::string equipmentLoaded, componentsLoaded;
    // Makes new holders on each call, as a model takes ownership of the ones it is given. Both
    // models write to the same two strings.
    auto parts = [&] {
        Tundralis::InventoryModelParts made;
        made.equipmentHolder = std::make_unique<EquippedSetHolder>(*items, &equipmentLoaded);
        made.gunComponentsHolder = std::make_unique<EquippedSetHolder>(*items, &componentsLoaded);
        return made;
    };
    auto inventory = MakeLoaded({}, parts());
    // The cast is valid because the lambda above put exactly this class into the parts. The two
    // texts differ, so sets saved or loaded under each other's key would show.
    static_cast<EquippedSetHolder*>(inventory->Data().EquipmentHolder())->equipped = R"(["hat-1"])";
    static_cast<EquippedSetHolder*>(inventory->Data().GunComponentsHolder())->equipped = R"(["scope-600"])";
    ASSERT_TRUE(SaveAll(*inventory));

    inventory.reset();
    Restart();
    // The marker tells a LoadEquipped that was never called from one that was called with some
    // other text.
    equipmentLoaded = componentsLoaded = "(not loaded)";
    auto restored = MakeLoaded({}, parts());
    EXPECT_EQ(equipmentLoaded, R"(["hat-1"])");
    EXPECT_EQ(componentsLoaded, R"(["scope-600"])");
}

TEST_F(InventoryTest, TheInventoryRoundTripsThroughTheSaveStore) {
    auto inventory = MakeLoaded();
    inventory->Add(ItemId::Wood, 5, "GatheringDrop");
    inventory->Remove(ItemId::Wood, 2, "Crafting");
    inventory->Add(ItemId::Coins, 7, "Shop");
    // Coins were just received; marking them seen gives the save a cleared flag next to Wood,
    // which stays new.
    inventory->SetSeen(*inventory->Get(ItemId::Coins));
    ASSERT_TRUE(SaveAll(*inventory));
    // A successful save clears the dirty flag.
    EXPECT_FALSE(inventory->Get(ItemId::Wood)->IsDirty());

    const Brask::ModelDataUpdates& written = inventory->SaveableData().Updates();
    // The key ends in the item's number, 10 for Wood. The fallback of -1 differs from the expected
    // 3, so a key that was not written fails the check.
    EXPECT_EQ(written.GetInt("Resource_10", -1, false), 3);
    EXPECT_EQ(written.GetLong("ResourceTotalAmount_10", -1, false), 5);
    EXPECT_TRUE(written.GetBool("ResourceEverCollected_10", false, false));
    EXPECT_TRUE(written.GetBool("ResourceIsNew_10", false, false));
    EXPECT_FALSE(written.ContainsKey("Resource_18"));  // untouched items are not written
    EXPECT_TRUE(written.GetBool(Brask::SimpleDataKey::WereInitialItemsGranted, false, false));

    inventory.reset();
    Restart();
    auto restored = MakeLoaded();
    const IItem* wood = restored->Get(ItemId::Wood);
    EXPECT_EQ(wood->Amount(), 3);
    EXPECT_EQ(wood->TotalReceivedAmount(), 5);
    EXPECT_TRUE(wood->WasEverCollected());
    EXPECT_TRUE(wood->IsNew());
    // The false flag must come back from the store as saved.
    EXPECT_FALSE(restored->Get(ItemId::Coins)->IsNew());
    EXPECT_EQ(restored->GetAmount(ItemId::Coins), 7);
    EXPECT_EQ(restored->GetAmount(ItemId::Metal), 0);
}

TEST_F(InventoryTest, ItemsGainedBetweenTwoSaveAllsReachTheStoreAndEarlierOnesStay) {
    auto inventory = MakeLoaded();
    inventory->Add(ItemId::Coins, 7, "Shop");
    ASSERT_TRUE(SaveAll(*inventory));
    // Changed after the first save, so it reaches the store through the second one, which must
    // also leave the Coins already stored in place.
    inventory->Add(ItemId::Wood, 50, "GatheringDrop");
    ASSERT_TRUE(SaveAll(*inventory));
    // A further save with nothing changed must not drop what the earlier two wrote.
    ASSERT_TRUE(SaveAll(*inventory));

    inventory.reset();
    Restart();
    auto restored = MakeLoaded();
    EXPECT_EQ(restored->GetAmount(ItemId::Wood), 50) << "gained after the first save-all";
    EXPECT_EQ(restored->Get(ItemId::Wood)->TotalReceivedAmount(), 50);
    EXPECT_EQ(restored->GetAmount(ItemId::Coins), 7);
}

TEST_F(InventoryTest, MissingNewFlagsDefaultByAmountAndTotalsPast32BitsAreKept) {
    // Values as an older build could have left them: no new flags at all.
    SpineTests::DataModel writer(Brask::DataGroupKey::InventoryModel);
    writer.LoadSync();
    // The values are stored as text. 5000000000 is beyond 2147483647, so the total has to be read
    // as a 64-bit number, and "lots" cannot be read as a number at all.
    writer.data.composite = {{"Resource_10", std::string("3"), true},
                             {"Resource_18", std::string("0"), true},
                             {"Resource_702", std::string("0"), true},
                             {"ResourceTotalAmount_10", std::string("5000000000"), true},
                             {"Resource_61", std::string("lots"), true}};
    // Marks the initial grant as done, so the 30 Fuel offered to the model below must not be
    // added.
    writer.data.simple = {{Brask::SimpleDataKey::WereInitialItemsGranted, true}};
    ASSERT_TRUE(SaveAll(writer));
    Restart();

    auto inventory = MakeLoaded({{"Fuel", 30}});
    // Without a saved flag the amount decides: Wood with 3 held is not new, Metal with 0 is. Fuel
    // also has 0 but is a currency, so it is not new either.
    EXPECT_FALSE(inventory->Get(ItemId::Wood)->IsNew());
    EXPECT_EQ(inventory->Get(ItemId::Wood)->TotalReceivedAmount(), 5000000000LL);
    EXPECT_TRUE(inventory->Get(ItemId::Metal)->IsNew());
    EXPECT_FALSE(inventory->Get(ItemId::Fuel)->IsNew());
    EXPECT_EQ(inventory->GetAmount(ItemId::Money), 0);  // unreadable text loads as the default
    EXPECT_TRUE(changes.empty());                        // the flag was saved
}

// ---- scene clean-up and start-up registration ----------------------------

TEST_F(InventoryTest, CompletingASceneEmptiesUniqueResourcesAndResetsTheirTotals) {
    auto inventory = MakeLoaded();
    Engine::Event<> sceneCompleted;
    // Takes the inventory and the event by reference, so both are declared before it and outlive
    // it.
    Tundralis::ItemsCleanUpModel cleanUp(items, *inventory, sceneCompleted);
    inventory->Add(ItemId::UnrefinedFuel, 4, "GatheringDrop");
    // Drops the event of the addition, leaving the clean-up's own events to compare.
    changes.clear();

    sceneCompleted.Raise();
    EXPECT_EQ(changes, (std::vector<Change>{{ItemId::UnrefinedFuel, -4, "SceneCompletion_", 0}}));
    EXPECT_EQ(inventory->Get(ItemId::UnrefinedFuel)->TotalReceivedAmount(), 0);

    // None held but some received since: the total is still reset, silently.
    inventory->Add(ItemId::UnrefinedFuel, 3, "GatheringDrop");
    inventory->Remove(ItemId::UnrefinedFuel, 3, "Crafting");
    // Saving clears the dirty flag, so the flag found after the next scene can be put down to the
    // reset of the total. That total is 3 and not 7, because the first completion had already set
    // it back to 0.
    ASSERT_TRUE(SaveAll(*inventory));
    ASSERT_FALSE(inventory->Get(ItemId::UnrefinedFuel)->IsDirty());
    ASSERT_EQ(inventory->Get(ItemId::UnrefinedFuel)->TotalReceivedAmount(), 3);
    changes.clear();
    sceneCompleted.Raise();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(inventory->Get(ItemId::UnrefinedFuel)->TotalReceivedAmount(), 0);
    // The item must be dirty although no event was raised; otherwise the reset total would not be
    // saved.
    EXPECT_TRUE(inventory->Get(ItemId::UnrefinedFuel)->IsDirty());

    // After Dispose the event no longer reaches the model, so the 2 added next survive the scene.
    cleanUp.Dispose();
    inventory->Add(ItemId::UnrefinedFuel, 2, "GatheringDrop");
    sceneCompleted.Raise();
    EXPECT_EQ(inventory->GetAmount(ItemId::UnrefinedFuel), 2);
}

TEST_F(InventoryTest, TheStartUpStepsTakeTheirPlacesAndNeedTheirCollaborators) {
    const std::vector<std::string> missing = Tundralis::MissingPersistentModels();
    // A count of 0 means that the name is not reported as missing, so the step is registered.
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "InventoryModel"), 0);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "ItemsCleanUpModel"), 0);
    std::vector<std::string> names;
    for (const auto& step : Tundralis::DefaultPersistentModelSteps()) names.push_back(step.name);
    auto inventoryStep = std::find(names.begin(), names.end(), "InventoryModel");
    // An assertion and not an expectation, because the next lines read the neighbours of this
    // iterator.
    ASSERT_NE(inventoryStep, names.end());
    // The clean-up model is constructed with a reference to the inventory, so its step has to come
    // after the one that creates it.
    EXPECT_EQ(*(inventoryStep + 1), "ItemsCleanUpModel");
    EXPECT_EQ(*(inventoryStep - 1), "GameUpdateModel");

    SpineTests::StillController switcher;
    // A bare holder without the models and settings that these steps ask for.
    auto* holder = Engine::GameObject::Create("Holder")->AddComponent<Tundralis::PersistentModelsHolder>();
    for (const auto& step : Tundralis::DefaultPersistentModelSteps()) {
        if (step.name != "InventoryModel" && step.name != "ItemsCleanUpModel") continue;
        Tundralis::CreatedModel created = step.create(*holder, switcher);
        // A step that lacks its collaborators answers with a null model.
        EXPECT_EQ(created.model, nullptr) << step.name;
    }
}

}  // namespace InventoryModelTestsLocal
}  // namespace ItemsTests
