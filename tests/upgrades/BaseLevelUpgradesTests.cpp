/*
 * Checks how the base level and the owned upgrades turn into multipliers for idle loot, and how
 * that state is saved and read back. The fixture reads an item catalogue in which the chest
 * carries an unlock, loads a level into the stat holder and refreshes the manager. `Model()` then
 * builds the model under test, which applies the unlocks and reports each touched group to a
 * journal. The data tests skip all this and feed saved texts straight into the data object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "items/inventory/BaseLevelUpgrade.h"
#include "items/inventory/GlobalStatModifiersHolder.h"
#include "items/inventory/GlobalStatsManager.h"
#include "tests/items/EquipmentTestSupport.h"
#include "upgrades/BaseLevelUpgradeUnlocksSettings.h"
#include "upgrades/BaseLevelUpgradesInfoModel.h"
#include "upgrades/BaseLevelUpgradesModel.h"
#include "upgrades/BaseLevelUpgradesModelData.h"
#include "upgrades/RegisterUpgradesTypes.h"

namespace UpgradesTests {
namespace BaseLevelUpgradesTestsLocal {

using namespace Tundralis;
using Group = IdleLootGeneratorGroupId;

// Creates the unlock, runs the setters on it in the order given and returns it as its base type.
// The setters see the concrete type `T`, so they can reach fields that the base does not offer.
template <typename T, typename... Setters>
std::unique_ptr<IBaseLevelUnlock> Unlock(Setters... set) {
    auto unlock = std::make_unique<T>();
    (set(*unlock), ...);
    return unlock;
}

// Moves each pointer over and leaves nulls in the passed vector. A `unique_ptr` cannot be copied
// out of an initializer list, hence the vectors filled by `push_back` in the fixture.
BaseLevelUnlockList List(std::vector<std::unique_ptr<IBaseLevelUnlock>>&& unlocks) {
    BaseLevelUnlockList list;
    for (auto& unlock : unlocks) list.push_back(std::move(unlock));
    return list;
}

std::unique_ptr<IBaseLevelUnlock> WaterTime(float multiplier) {
    return Unlock<IdleLootGenerationTimeModifierUnlock>([=](auto& u) {
        u.GroupId = Group::Water;
        u.TimeMultiplier = multiplier;
    });
}

std::unique_ptr<IBaseLevelUnlock> SizeOf(Group group, float multiplier) {
    return Unlock<IdleLootOutputSizeModifierUnlock>([=](auto& u) {
        u.GroupId = group;
        u.SizeMultiplier = multiplier;
    });
}

// Unlocks: level 1 scales Water's time by 0.9, level 3 Water's size by 2,
// level 4 Defense's size by 3; owning the chest scales Water's time by 0.8.
class BaseLevelUpgradesTest : public ItemsTests::EquipmentFixture {
protected:
    // Runs after the members below are built and fills the unlock table before any test can call
    // `Model()`. Level 2 gets no entry, so a base at level 2 has no more than level 1 gives.
    BaseLevelUpgradesTest() {
        {
            std::vector<std::unique_ptr<IBaseLevelUnlock>> one;
            one.push_back(WaterTime(0.9f));
            unlocks.AddLevel(1, List(std::move(one)));
        }
        {
            std::vector<std::unique_ptr<IBaseLevelUnlock>> three;
            three.push_back(SizeOf(Group::Water, 2.0f));
            unlocks.AddLevel(3, List(std::move(three)));
        }
        {
            std::vector<std::unique_ptr<IBaseLevelUnlock>> four;
            four.push_back(SizeOf(Group::Defense, 3.0f));
            unlocks.AddLevel(4, List(std::move(four)));
        }
    }

    // The chest's own settings bring its unlock: the catalogue is read again with it.
    bool ReadCatalogueWithChestUnlock() {
        // The unlock types must be registered before the catalogue is read, or the "$type" in the
        // chest's settings would name nothing known.
        RegisterUpgradesTypes(Engine::TypeRegistry::Global());
        std::string fields = ItemsTests::EquipmentCatalogueFields;
        const std::string chest = R"({"_id": "BaseUpgrade_Chest", "_category": "BaseLevelUpgrade", "_globalStat": "BaseLevel"})";
        // The chest's entry is found by its exact text. If the shared catalogue words it
        // differently, even by a space, the result is false and `items` keeps the fixture's own
        // catalogue.
        const size_t at = fields.find(chest);
        if (at == std::string::npos) return false;
        fields.replace(at, chest.size(),
                       R"({"_id": "BaseUpgrade_Chest", "_category": "BaseLevelUpgrade", "_globalStat": "BaseLevel",
                           "_unlocksOnPurchase": [{"$type": "Tundralis.IdleLootGenerationTimeModifierUnlock",
                                                   "fields": {"GroupId": "Water", "TimeMultiplier": 0.8}}]})");
        items = ReadCatalogue(fields, "ItemsWithChestUnlock");
        return items != nullptr;
    }

    // A catalogue of its own: the fixture's has read its index already.
    const ItemsSettings* ReadCatalogue(const std::string& fields, const std::string& address) {
        SettingsTests::WriteSettingsContent(host, {{address, "Tundralis.ItemsSettings", fields}});
        ownCatalogues.push_back(std::make_unique<Engine::AssetCatalogue>(host.GetRuntime()));
        // The handle is kept because the function returns a plain pointer to what it loaded.
        ownHandles.push_back(ownCatalogues.back()->LoadAsset<ItemsSettings>(address));
        return ownHandles.back().ResultAs<ItemsSettings>();
    }

    // These two must stay above `catalogueRead`: its initializer already appends to them, and
    // members are built in the order of declaration. Members are destroyed in reverse, so the
    // handles go before the catalogues they came from.
    std::vector<std::unique_ptr<Engine::AssetCatalogue>> ownCatalogues;
    std::vector<Engine::AssetHandle> ownHandles;

    // Builds a fresh model from the current stats and can be called again to imitate a reload. The
    // returned reference is good until the next call, which replaces the model.
    BaseLevelUpgradesModel& Model() {
        BaseLevelUpgradesModel::Collaborators c;
        c.stats = &manager;
        c.unlocks = &unlocks;
        // The old subscription hangs on the old model's event, so it is let go before that model
        // is replaced.
        subscription.Reset();
        model = std::make_unique<BaseLevelUpgradesModel>(c);
        // Subscribed before `LoadSync`, so the groups touched while loading land in the journal
        // too. A test that cares about later changes clears it first.
        subscription = Engine::Subscription(model->IdleLootModifiersUpdated(), [this](Group group) {
            journal.push_back(std::string(Brask::EnumName(group)));
        });
        model->LoadSync();
        return *model;
    }

    const bool catalogueRead = ReadCatalogueWithChestUnlock();  // before the holder takes the catalogue
    // Takes `items` as it is at this point, which is why the catalogue with the chest's unlock is
    // read one member earlier. The manager in turn needs the finished holder.
    GlobalStatModifiersHolder holder{items};
    GlobalStatsManager manager{holder};
    BaseLevelUpgradeUnlocksSettings unlocks;
    std::unique_ptr<BaseLevelUpgradesModel> model;
    Engine::Subscription subscription;
    std::vector<std::string> journal;
};

TEST_F(BaseLevelUpgradesTest, AFreshBaseHasOnlyItsFirstLevelsMultipliers) {
    holder.LoadFromString("1203,1,1,0");
    manager.RefreshStats();
    BaseLevelUpgradesModel& base = Model();
    EXPECT_EQ(base.GetCurrentBaseLevel(), 1);
    // Water's time comes from level 1 alone, as the chest is not owned. Its size stays at the
    // neutral 1 because the doubling waits for level 3.
    EXPECT_FLOAT_EQ(base.GetIdleLootTimeMultiplier(Group::Water), 0.9f);
    EXPECT_FLOAT_EQ(base.GetIdleLootSizeMultiplier(Group::Water), 1.0f);
    // A key that no unlock mentions also gives the neutral 1.
    EXPECT_FLOAT_EQ(base.GetLootDeliveryTimeMultiplier(SerializableGuid("none")), 1.0f);
    EXPECT_EQ(base.SaveableData()._lastAppliedBaseLevel, 1);
}

TEST_F(BaseLevelUpgradesTest, RisingFromTwoToFourAppliesThreeThenFourAndNeverWithdraws) {
    holder.LoadFromString("1203,1,2,0");
    manager.RefreshStats();
    Model();
    // Loading at level 2 already applied level 1's unlock for Water; clearing leaves just what the
    // rise brings.
    journal.clear();
    holder.LoadFromString("1204,1,2,0");
    manager.RefreshStats();
    EXPECT_EQ(model->GetCurrentBaseLevel(), 4);
    // Rising from 2 to 4 in one step may not skip level 3: its Water unlock comes first, then
    // level 4's Defense.
    EXPECT_EQ(journal, (std::vector<std::string>{"Water", "Defense"}));
    EXPECT_FLOAT_EQ(model->GetIdleLootSizeMultiplier(Group::Defense), 3.0f);
    EXPECT_EQ(model->SaveableData()._lastAppliedBaseLevel, 4);
    manager.RefreshStats();  // the same level again changes nothing
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(BaseLevelUpgradesTest, AnAcquiredUpgradeMultipliesOntoTheLevelsInSinglePrecision) {
    holder.LoadFromString("1203,1,1,0");
    manager.RefreshStats();
    BaseLevelUpgradesModel& base = Model();
    // Making the modificator through the manager is enough for the model to notice the purchase;
    // the test does not refresh or reload anything.
    ASSERT_NE(manager.CreateModificator("BaseLevelUpgrades", ItemId::BaseUpgrade_Chest), nullptr);
    // Compared exactly and not approximately: a product carried in double precision and rounded at
    // the end could differ in the last bit.
    EXPECT_EQ(base.GetIdleLootTimeMultiplier(Group::Water), 0.9f * 0.8f);
    EXPECT_FLOAT_EQ(base.GetIdleLootTimeMultiplier(Group::Water), 0.72f);
    EXPECT_EQ(base.SaveableData()._ownedBaseLevelUpgrades, std::vector<ItemId>{ItemId::BaseUpgrade_Chest});
    // Acquire indices count from 0, and -1 stands for an item that was never acquired.
    EXPECT_EQ(base.GetAcquireIndex(ItemId::BaseUpgrade_Chest), 0);
    EXPECT_EQ(base.GetAcquireIndex(ItemId::BaseUpgrade_Bed), -1);

    // A reload rebuilds the same product from the level and the owned item.
    ASSERT_TRUE(base.SaveableData().Save());
    ASSERT_TRUE(Saving().SaveAll());
    model.reset();
    Restart();
    // The chest must count once. Applying its 0.8 both from the saved list and again on loading
    // would give 0.9 times 0.8 times 0.8, that is 0.576.
    EXPECT_FLOAT_EQ(Model().GetIdleLootTimeMultiplier(Group::Water), 0.72f);
}

TEST_F(BaseLevelUpgradesTest, SeenWorkshopsAreKeptOnceInOrder) {
    BaseLevelUpgradesModel& base = Model();
    // The first workshop is passed twice; the repeat must neither add an entry nor move the first
    // one.
    base.MarkUpgradesAsSeen({WorkshopId::BL_DeerTrophy_5, WorkshopId::BL_DeerTrophy_6, WorkshopId::BL_DeerTrophy_5});
    EXPECT_EQ(base.SaveableData()._seenBaseLevelUpgradeWorkshops,
              (std::vector<WorkshopId>{WorkshopId::BL_DeerTrophy_5, WorkshopId::BL_DeerTrophy_6}));
    // Without the craft settings' items no workshop counts as maxed out.
    EXPECT_EQ(base.GetUnseenUpgrades({WorkshopId::BL_DeerTrophy_7, WorkshopId::BL_DeerTrophy_6, WorkshopId::BL_DeerTrophy_8}),
              (std::vector<WorkshopId>{WorkshopId::BL_DeerTrophy_7, WorkshopId::BL_DeerTrophy_8}));
}

TEST(BaseLevelUpgradesDataTest, AnAcquireOrderEntryThatNamesNoItemIsDroppedAndTheNextIndexKeepsUp) {
    BaseLevelUpgradesModelData data;
    // Two entries name no item, one by an unknown word and one by an unknown number. Both are
    // dropped without stopping the reading of the chest after them.
    data.ReadAcquireOrder(R"({"_entries":[{"_id":"BaseUpgrade_Bed","_idx":0},{"_id":"NoSuchThing","_idx":1},{"_id":"99999","_idx":7},)"
                          R"({"_id":"BaseUpgrade_Chest","_idx":2}],"_nextIndex":1})");
    EXPECT_EQ(data._baseLevelUpgradeAcquireRegistry.size(), 2u);
    // Kept entries retain their saved indices and are not renumbered, so the gap at 1 stays.
    EXPECT_EQ(data._baseLevelUpgradeAcquireRegistry.at(ItemId::BaseUpgrade_Chest), 2);
    EXPECT_EQ(data._nextAcquireIndex, 2);
    EXPECT_EQ(data.AcquireOrderJson(),
              R"({"_entries":[{"_id":"BaseUpgrade_Bed","_idx":0},{"_id":"BaseUpgrade_Chest","_idx":2}],"_nextIndex":2})");
}

TEST(BaseLevelUpgradesDataTest, BrokenTextsLeaveEmptyListsAndSayWhich) {
    // Must exist before the reads below, since the errors are part of what is checked.
    Brask::BraskLogCapture log;
    BaseLevelUpgradesModelData data;
    // The text breaks off after the colon, so the whole record is refused and the list stays
    // empty.
    data.ReadOwned("{\"_ownedBaseLevelUpgrades\":");
    // Here the record is sound and one entry is not: "x" is skipped, and the two 1s around it
    // become a single `Workbench_Axe`.
    data.ReadSeen(R"({"_seenBaseLevelUpgradeWorkshops":[1,"x",1]})");
    EXPECT_TRUE(data._ownedBaseLevelUpgrades.empty());
    EXPECT_EQ(data._seenBaseLevelUpgradeWorkshops, std::vector<WorkshopId>{WorkshopId::Workbench_Axe});
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    // One error for each text: the repeated 1 is dropped without a message.
    ASSERT_EQ(errors.size(), 2u);
    // `rfind` with position 0 tests whether the message starts with this text. What follows the
    // bracket is left open, as it depends on the reader's own wording.
    EXPECT_EQ(errors[0].rfind("Saved OwnedBaseLevelUpgrades is not a base-level upgrades record (", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("Saved SeenBaseLevelUpgradeWorkshops skips an entry (", 0), 0u) << errors[1];
}

TEST(BaseLevelUpgradesInfoTest, HoldsTheFirstWorkshopUntilSetAndNoneOnceDisposed) {
    BaseLevelUpgradesInfoModel info;
    // Before anything is set the answer is a real workshop and not `None`; `None` is what tells a
    // disposed model apart.
    EXPECT_EQ(info.LastSuggestedUpgradeWorkshop(), WorkshopId::NailPress);
    info.SetLastSuggestedUpgradeWorkshop(WorkshopId::BL_DeerTrophy_5);
    EXPECT_EQ(info.LastSuggestedUpgradeWorkshop(), WorkshopId::BL_DeerTrophy_5);
    info.Dispose();
    EXPECT_EQ(info.LastSuggestedUpgradeWorkshop(), WorkshopId::None);
}

TEST(BaseLevelUpgradesDataTest, TheSavedTextsListEveryEntryInOrderAndReadBack) {
    BaseLevelUpgradesModelData data;
    // The sofa comes before the bed although its number is higher (1207 against 1203), so a writer
    // that sorted by number would fail.
    data._ownedBaseLevelUpgrades = {ItemId::BaseUpgrade_Sofa, ItemId::BaseUpgrade_Bed};
    data._seenBaseLevelUpgradeWorkshops = {WorkshopId::BL_IdleLootExtraItemsModifierUnlock,
                                           WorkshopId::BL_IdleLootOutputSizeModifier};
    data._baseLevelUpgradeAcquireRegistry.insert_or_assign(ItemId::BaseUpgrade_Sofa, 0);
    data._baseLevelUpgradeAcquireRegistry.insert_or_assign(ItemId::BaseUpgrade_Bed, 1);
    data._nextAcquireIndex = 2;
    // The owned and seen lists are written as numbers, the acquire order with the items' names.
    // Renumbering an enum value would change what old lists mean.
    EXPECT_EQ(data.OwnedJson(), R"({"_ownedBaseLevelUpgrades":[1207,1203]})");
    EXPECT_EQ(data.SeenJson(), R"({"_seenBaseLevelUpgradeWorkshops":[851,850]})");
    EXPECT_EQ(data.AcquireOrderJson(),
              R"({"_entries":[{"_id":"BaseUpgrade_Sofa","_idx":0},{"_id":"BaseUpgrade_Bed","_idx":1}],"_nextIndex":2})");
    BaseLevelUpgradesModelData again;
    again.ReadOwned(data.OwnedJson());
    again.ReadSeen(data.SeenJson());
    again.ReadAcquireOrder(data.AcquireOrderJson());
    EXPECT_EQ(again._ownedBaseLevelUpgrades, data._ownedBaseLevelUpgrades);
    EXPECT_EQ(again._seenBaseLevelUpgradeWorkshops, data._seenBaseLevelUpgradeWorkshops);
    // The acquire order is compared through its text, which covers the entries, their order and
    // the next index in one go.
    EXPECT_EQ(again.AcquireOrderJson(), data.AcquireOrderJson());
}

// What owning an upgrade unlocks is authored on its item settings; the owned
// upgrade keeps the same list from its making on.
TEST_F(BaseLevelUpgradesTest, AnUpgradeKeepsTheUnlocksOfItsSettingsAndAnUnknownKindIsLeftOut) {
    // The catalogue is read while the fixture's members are being built, where a fatal assertion
    // cannot be used, so its success is asserted here together with the logged errors.
    ASSERT_TRUE(catalogueRead) << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
    const auto* chestSettings = dynamic_cast<const BaseLevelUpgradeItemSettings*>(items->Get(ItemId::BaseUpgrade_Chest));
    ASSERT_NE(chestSettings, nullptr);
    ASSERT_EQ(chestSettings->UnlocksOnPurchase().size(), 1u);
    const auto* time = dynamic_cast<const IdleLootGenerationTimeModifierUnlock*>(chestSettings->UnlocksOnPurchase()[0].get());
    ASSERT_NE(time, nullptr);
    EXPECT_FLOAT_EQ(time->TimeMultiplier, 0.8f);

    auto* chest = dynamic_cast<BaseLevelUpgrade*>(manager.CreateModificator("BaseLevelUpgrades", ItemId::BaseUpgrade_Chest));
    ASSERT_NE(chest, nullptr);
    // The lists hold pointers, so equality means that the upgrade shares the very unlock objects
    // of its settings and not copies with equal values.
    EXPECT_EQ(chest->UnlocksOnPurchase(), chestSettings->UnlocksOnPurchase());
    auto* bed = dynamic_cast<BaseLevelUpgrade*>(manager.CreateModificator("BaseLevelUpgrades", ItemId::BaseUpgrade_Bed));
    ASSERT_NE(bed, nullptr);
    // The bed's settings name no unlocks, which gives an empty list and no error.
    EXPECT_TRUE(bed->UnlocksOnPurchase().empty());

    Brask::BraskLogCapture log;
    // The unknown type stands first on purpose: skipping it must not cost the valid unlock that
    // follows.
    const ItemsSettings* mixed = ReadCatalogue(
        R"({"_baseLevelUpgradeItems": [{"_id": "BaseUpgrade_Sofa", "_category": "BaseLevelUpgrade", "_globalStat": "BaseLevel",
            "_unlocksOnPurchase": [{"$type": "Tundralis.NoSuchUnlock", "fields": {}},
                                   {"$type": "Tundralis.IdleLootOutputSizeModifierUnlock",
                                    "fields": {"GroupId": "Defense", "SizeMultiplier": 2}}]}]})",
        "MixedUnlocks");
    ASSERT_NE(mixed, nullptr);
    const auto* sofa = dynamic_cast<const BaseLevelUpgradeItemSettings*>(mixed->Get(ItemId::BaseUpgrade_Sofa));
    ASSERT_NE(sofa, nullptr);
    ASSERT_EQ(sofa->UnlocksOnPurchase().size(), 1u);
    EXPECT_NE(dynamic_cast<const IdleLootOutputSizeModifierUnlock*>(sofa->UnlocksOnPurchase()[0].get()), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "Unlock Tundralis.NoSuchUnlock of BaseUpgrade_Sofa is left out"));
}

}  // namespace BaseLevelUpgradesTestsLocal
}  // namespace UpgradesTests
