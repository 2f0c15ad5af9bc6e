/*
 * Runs the inventory against the save store: a test builds a model, changes it or just loads it,
 * and in most cases saves, destroys the model, calls Restart and builds a second one that must
 * come back in the same state. Guids carry the comparison, because an equal guid shows that a
 * stored instance was read back and not made again. The calls must keep that order, since the
 * second model can only find what SaveAll wrote before the restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/save/ModelDataUpdates.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "spine/settings/remote/ResourceSerializable.h"
#include "tests/items/EquipmentTestSupport.h"

namespace ItemsTests {
namespace InventoryEquipmentTestsLocal {

using Tundralis::InventoryModel;
using Tundralis::ItemId;

// The inventory with its real holders and managers, saved and read back
// through the save store as the game does.
class InventoryEquipmentTest : public EquipmentFixture {
protected:
    // The callback returns null, so no starting items are granted here. What the model holds after
    // LoadSync comes from the saved records and from the gun components it creates by itself.
    std::unique_ptr<InventoryModel> MakeLoaded() {
        auto model = std::make_unique<InventoryModel>(
            items, [] { return nullptr; }, Tundralis::MakeInventoryModelParts(items, nullptr, {}));
        model->LoadSync();
        return model;
    }

    // The model is registered for the length of one save only. The state keeps a plain pointer,
    // which would dangle once the test resets its inventory, so it is taken off again before
    // returning, whether or not the save succeeded.
    bool SaveAll(Tundralis::ModelBase& model) {
        state.models.push_back(&model);
        const bool saved = Saving().SaveAll();
        state.models.pop_back();
        return saved;
    }

    // Reaches the concrete manager behind the type the model exposes. This holds as long as
    // MakeInventoryModelParts supplies an EquipmentManager.
    static Tundralis::EquipmentManager& Manager(InventoryModel& inventory) {
        return *dynamic_cast<Tundralis::EquipmentManager*>(inventory.EquipmentManager());
    }

    // The saved component records by key.
    static std::map<std::string, std::string> ComponentTexts(InventoryModel& inventory) {
        std::map<std::string, std::string> texts;
        const Brask::ModelDataUpdates& written = inventory.SaveableData().Updates();
        for (ItemId id : Tundralis::GunComponentsHolder::InitialGunComponents) {
            const std::string key = Tundralis::InventoryModelData::GetComponentSaveKey(id);
            // Components without a record are left out and not stored as empty text, so the size
            // of the map tells how many were really written.
            if (written.ContainsKey(key)) texts[key] = written.GetString(key, "", false);
        }
        return texts;
    }
};

TEST_F(InventoryEquipmentTest, AFreshSaveWritesTheFourComponentsAndTheNextRunKeepsTheirGuids) {
    auto inventory = MakeLoaded();
    ASSERT_TRUE(SaveAll(*inventory));
    const std::map<std::string, std::string> first = ComponentTexts(*inventory);
    ASSERT_EQ(first.size(), 4u);
    for (const auto& [key, text] : first) {
        EXPECT_TRUE(key.starts_with("GunComponentPrefix__60")) << key;
        // Four commas split a record into five fields, and the check below pins the last two.
        EXPECT_EQ(std::count(text.begin(), text.end(), ','), 4) << text;
        EXPECT_TRUE(text.ends_with(",0,0")) << text;  // power 0, not new
    }

    inventory.reset();
    Restart();
    auto restored = MakeLoaded();
    for (ItemId id : Tundralis::GunComponentsHolder::InitialGunComponents) {
        const auto& text = first.at(Tundralis::InventoryModelData::GetComponentSaveKey(id));
        const auto* component = dynamic_cast<Tundralis::IGunComponent*>(restored->Get(id));
        ASSERT_NE(component, nullptr);
        // The guid is part of the record's text. A component made afresh in this run would carry
        // another guid, and the search would fail.
        EXPECT_NE(text.find(component->Guid()), std::string::npos);
    }
    ASSERT_TRUE(SaveAll(*restored));
    EXPECT_EQ(ComponentTexts(*restored), first) << "nothing new written: the records read back are kept as they are";
}

// A fresh save's starting items: a gun among them is made and worn at once,
// the counted items are added; a later run grants nothing again.
TEST_F(InventoryEquipmentTest, StartingEquipmentIsMadeAndWornOnceOnAFreshSave) {
    // The callback hands out the address of this list, so it is declared before the models and
    // outlives both of them.
    const std::vector<Tundralis::ResourceSerializable> starting{{"Wood", 5}, {"Handgun_block", 1}};
    auto make = [&] {
        auto model = std::make_unique<InventoryModel>(items, [&starting] { return &starting; },
                                                      Tundralis::MakeInventoryModelParts(items, nullptr, {}));
        model->LoadSync();
        return model;
    };
    auto inventory = make();
    const auto* gun = Manager(*inventory).GetEquipped<Tundralis::IEquipment>(Tundralis::EquipmentSlot::Gun);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->Id(), ItemId::Handgun_block);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 5);
    // Copied into a string because the gun is destroyed together with the inventory below.
    const std::string guid = gun->Guid();
    ASSERT_TRUE(SaveAll(*inventory));

    inventory.reset();
    Restart();
    auto restored = make();
    const auto* worn = Manager(*restored).GetEquipped<Tundralis::IEquipment>(Tundralis::EquipmentSlot::Gun);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Guid(), guid);
    // The second run gets the same starting list, so another grant on top of the restored count
    // would show 10 here.
    EXPECT_EQ(restored->GetAmount(ItemId::Wood), 5);
}

TEST_F(InventoryEquipmentTest, WornEquipmentAndComponentsComeBackAfterARestart) {
    auto inventory = MakeLoaded();
    Tundralis::EquipmentManager& manager = Manager(*inventory);
    Tundralis::IEquipment* gun = manager.CreateNewEquipment("Shop", ItemId::Handgun_block, true);
    ASSERT_NE(manager.CreateNewGunComponent("Craft", ItemId::SniperRifleBarrel, true), nullptr);
    const std::string gunGuid = gun->Guid();
    ASSERT_TRUE(SaveAll(*inventory));

    inventory.reset();
    Restart();
    auto restored = MakeLoaded();
    Tundralis::EquipmentManager& again = Manager(*restored);
    ASSERT_NE(again.GetEquipped<Tundralis::Equipment>(Tundralis::EquipmentSlot::Gun), nullptr);
    EXPECT_EQ(again.GetEquipped<Tundralis::Equipment>(Tundralis::EquipmentSlot::Gun)->Guid(), gunGuid);
    // The new flag is saved too: a gun made by the manager is still new in the next run, while one
    // made through Add is not new from the start.
    EXPECT_TRUE(again.GetEquipped<Tundralis::Equipment>(Tundralis::EquipmentSlot::Gun)->IsNew());
    EXPECT_EQ(again.GetAllGunComponentsWithId(ItemId::SniperRifleBarrel).size(), 2u);  // the initial one and the crafted one
    // Nothing is equipped by hand in this run, so the stat must already be in place after loading.
    EXPECT_EQ(again.GetCombatStatValue(Tundralis::CombatStat::WeaponPower), 10);
    EXPECT_EQ(again.GetItem(gunGuid, false)->Guid(), gunGuid);
}

TEST_F(InventoryEquipmentTest, AddingAnEquipmentIdMakesAnInstanceThatIsNotNew) {
    auto inventory = MakeLoaded();
    auto* outfit = inventory->Add<Tundralis::Equipment>(ItemId::SkierOutfit, 3, "Reward");
    ASSERT_NE(outfit, nullptr);
    EXPECT_FALSE(outfit->IsNew());
    // The amount of 3 does not multiply equipment; one call makes one instance.
    EXPECT_EQ(Manager(*inventory).GetAllEquipment().size(), 1u);
}

TEST_F(InventoryEquipmentTest, BaseUpgradesLoadTheirStatsOnceTheInventoryIsRead) {
    auto inventory = MakeLoaded();
    auto* stats = dynamic_cast<Tundralis::GlobalStatsManager*>(inventory->GlobalStatsManager());
    stats->CreateModificator("BaseLevelUpgrades", ItemId::BaseUpgrade_Bed);
    ASSERT_TRUE(SaveAll(*inventory));
    // The number that ends the key also opens the record.
    EXPECT_EQ(inventory->SaveableData().Updates().GetString("GlobalStatModifierPrefix__1203", "", false), "1203,2,3,1");

    inventory.reset();
    Restart();
    auto restored = MakeLoaded();
    auto* restoredStats = dynamic_cast<Tundralis::GlobalStatsManager*>(restored->GlobalStatsManager());
    // CreateModificator is not called in this run, so the value can only come from the saved
    // record.
    EXPECT_EQ(restoredStats->GetGlobalStatValue(Tundralis::GlobalStat::BaseLevel), 3);
}

}  // namespace InventoryEquipmentTestsLocal
}  // namespace ItemsTests
