/*
 * Exercises EquipmentManager against real equipment and gun component holders built from the
 * shared test catalogue. The fixture turns four manager events into short strings in one list, so
 * a test can compare which events came, in what order, and whether the item was worn at that
 * moment. Tests call the manager, then check that list together with slots, combat stats, dirty
 * flags and log messages. Events raised while items are being set up land in the same list, so
 * tests about a later step clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/EnumText.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/Outfit.h"
#include "tests/items/EquipmentTestSupport.h"

namespace ItemsTests {
namespace EquipmentManagerTestsLocal {

using Tundralis::CombatStat;
using Tundralis::EquipmentSlot;
using Tundralis::IEquipment;
using Tundralis::ItemId;
using Tundralis::ResourceMovementType;

class EquipmentManagerTest : public EquipmentFixture {
protected:
    EquipmentManagerTest() {
        // Builds a handler for one event name. IsEquipped is asked while the event is running, so
        // the " worn" suffix shows whether the slot was already filled when listeners were told.
        auto record = [this](const char* event) {
            return [this, event](IEquipment& item, ResourceMovementType movement, const std::string& source) {
                events.push_back(std::string(event) + " " + Tundralis::ItemIdText(item.Id()) + " " +
                                 Tundralis::EnumText(movement) + " " + source + (manager.IsEquipped(item) ? " worn" : ""));
            };
        };
        _subscriptions.emplace_back(manager.EquippedItemsChanged, record("Equipped"));
        _subscriptions.emplace_back(manager.EquipmentCreated, record("Created"));
        _subscriptions.emplace_back(manager.EquipmentModified, record("Modified"));
        _subscriptions.emplace_back(manager.StatsChanged, [this] { events.push_back("StatsChanged"); });
    }

    // Declaration order matters: the base constructor has already set items, the holders are built
    // from it, and the manager is built from the holders.
    Tundralis::EquipmentHolder equipment{items};
    Tundralis::GunComponentsHolder components{items};
    Tundralis::EquipmentManager manager{equipment, components};
    std::vector<std::string> events;
    ItemsLogCapture log;

private:
    // Declared last so that it is destroyed first, while the manager and the event list used by
    // the handlers still exist.
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(EquipmentManagerTest, AnAutoEquippedGrantIsWornBeforeItIsAnnouncedAndCountsAtOnce) {
    // The last argument asks for the new item to be equipped. Equipping raises StatsChanged and
    // Equipped with its own source text, EquipmentEquipped; the caller's source shows up in
    // Created, and a second StatsChanged ends the creation.
    IEquipment* gun = manager.CreateNewEquipment("GatheringDrop", ItemId::Handgun_block, true);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"StatsChanged", "Equipped Handgun_block Income EquipmentEquipped worn",
                                                "Created Handgun_block Income GatheringDrop worn", "StatsChanged"}));
    EXPECT_TRUE(gun->IsNew());
    EXPECT_EQ(manager.GetCombatStatValue(CombatStat::WeaponPower), 10);
    EXPECT_EQ(manager.GetEquipped<Tundralis::Equipment>(EquipmentSlot::Gun), gun);
    EXPECT_TRUE(equipment.GetIsEquippedDirty());
}

TEST_F(EquipmentManagerTest, AnNpcGunIsOwnedButNeverWorn) {
    IEquipment* npcGun = manager.CreateNewEquipment("Reward", ItemId::NPC_Rifle_SR14, true);
    ASSERT_NE(npcGun, nullptr);
    EXPECT_TRUE(npcGun->IsNpcEquipment());
    // Equipping was asked for, yet there is no Equipped event and one StatsChanged instead of the
    // two a worn gun causes.
    EXPECT_EQ(events, (std::vector<std::string>{"Created NPC_Rifle_SR14 Income Reward", "StatsChanged"}));
    EXPECT_EQ(manager.GetEquipped<Tundralis::Equipment>(EquipmentSlot::Gun), nullptr);
    // Owned guns count whether worn or not, NPC ones included.
    EXPECT_EQ(manager.GetCombatStatValue(CombatStat::WeaponPower), 30);
}

TEST_F(EquipmentManagerTest, ACreationWithoutEquipmentSettingsRaisesNothing) {
    // Wood is in the catalogue as a resource, so the id is known but has no equipment settings.
    EXPECT_EQ(manager.CreateNewEquipment("Reward", ItemId::Wood, true), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(manager.GetAllEquipment().empty());
}

TEST_F(EquipmentManagerTest, WeaponPowerSumsEveryOwnedGunWornOrNot) {
    manager.CreateNewEquipment("Shop", ItemId::Handgun_block, true);
    manager.CreateNewEquipment("Shop", ItemId::Handgun_tactical, false);
    manager.CreateNewEquipment("Shop", ItemId::SkierOutfit, true);
    EXPECT_EQ(manager.GetAllEquippedItems().size(), 2u);
    // 10 from the worn handgun plus 15 from the one left unworn; the outfit adds nothing. The two
    // equipped items counted above are the first handgun and the outfit.
    EXPECT_EQ(manager.GetCombatStatValue(CombatStat::WeaponPower), 25);
}

TEST_F(EquipmentManagerTest, SniperLevelAddsTheRifleAndEveryComponentAfterAnUpgrade) {
    components.EnsureInitialGunComponents();
    manager.CreateNewEquipment("Shop", ItemId::Sniper_14, true);
    EXPECT_EQ(manager.GetCombatStatValue(CombatStat::SniperLevel), 3);
    Tundralis::GunComponent* scope = manager.GetAllGunComponents().front();
    // The rifle gives 3 and the four components start at power level 0. One more level and two
    // more power levels on the scope give 3 + 2 = 5, so the power level counts towards the stat
    // and the level does not.
    scope->IncreaseLevel();
    scope->IncreasePowerLevel(2);
    EXPECT_EQ(manager.GetCombatStatValue(CombatStat::SniperLevel), 3);  // cached until the upgrade is marked
    manager.SetGunComponentDirty(scope->Id());
    EXPECT_EQ(manager.GetCombatStatValue(CombatStat::SniperLevel), 5);
    EXPECT_TRUE(components.IsDirtyById(ItemId::SniperRifleScope));
}

TEST_F(EquipmentManagerTest, AnUnknownStatReadsZeroWithItsMessage) {
    EXPECT_EQ(manager.GetCombatStatValue(CombatStat::None), 0);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Cant calculate None"});
}

TEST_F(EquipmentManagerTest, UnequippingEmptiesTheSlotWhoeverIsInIt) {
    IEquipment* worn = manager.CreateNewEquipment("Shop", ItemId::SkierOutfit, true);
    IEquipment* other = manager.CreateNewEquipment("Shop", ItemId::HikerOutfit, false);
    events.clear();
    // The slot comes from the item passed in, and whatever sits there is taken off. The event
    // names the passed HikerOutfit, although SkierOutfit was the one worn.
    manager.UnEquipItem(*other);
    EXPECT_FALSE(manager.IsEquipped(*worn));
    EXPECT_EQ(manager.GetEquipped<Tundralis::Outfit>(EquipmentSlot::Outfit), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"StatsChanged", "Equipped HikerOutfit Income EquipmentUnequipped"}));
}

TEST_F(EquipmentManagerTest, EquippingAnIdTakesItsFirstInstanceOrSaysItIsNotOwned) {
    manager.EquipItem(ItemId::SkierOutfit);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"Cannot equip item with id SkierOutfit. Item not present in the equipment"});
    // Neither copy is equipped on creation, so only the EquipItem call below can fill the slot,
    // and it picks the earlier copy.
    IEquipment* first = manager.CreateNewEquipment("Shop", ItemId::SkierOutfit, false);
    manager.CreateNewEquipment("Shop", ItemId::SkierOutfit, false);
    manager.EquipItem(ItemId::SkierOutfit);
    EXPECT_EQ(manager.GetEquipped<Tundralis::Outfit>(EquipmentSlot::Outfit), first);
}

TEST_F(EquipmentManagerTest, SeeingMarksDirtyAndTellsWhetherItWasTheFirstTime) {
    IEquipment* outfit = manager.CreateNewEquipment("Shop", ItemId::SkierOutfit, false);
    // Cleared by hand so that the dirty check below can pass only if SetSeen sets the flag again.
    equipment.SetDirty(ItemId::SkierOutfit, false);
    events.clear();
    // The first call finds the item new, clears that flag and reports the first-time source; the
    // second call reports the plain one. Both raise Modified.
    manager.SetSeen(*outfit);
    manager.SetSeen(*outfit);
    EXPECT_FALSE(outfit->IsNew());
    EXPECT_TRUE(equipment.IsDirtyById(ItemId::SkierOutfit));
    EXPECT_EQ(events, (std::vector<std::string>{"Modified SkierOutfit Income EquipmentSeenByUserFirstTime",
                                                "Modified SkierOutfit Income EquipmentSeenByUser"}));
}

TEST_F(EquipmentManagerTest, RemovingAWornPieceUnequipsItFirst) {
    IEquipment* outfit = manager.CreateNewEquipment("Shop", ItemId::SkierOutfit, true);
    events.clear();
    // The handler reads the id from the item reference it is given, so the piece must still exist
    // when the unequip event is raised. Removal itself adds none of the recorded events.
    manager.RemoveEquipment(*outfit);
    EXPECT_EQ(events, (std::vector<std::string>{"StatsChanged", "Equipped SkierOutfit Income EquipmentUnequipped"}));
    EXPECT_TRUE(manager.GetAllEquipment().empty());
    EXPECT_EQ(equipment.CreateEquippedSaveString(), "");
}

TEST_F(EquipmentManagerTest, AGunComponentMadeForTheInventoryIsWornAndSaved) {
    // The last argument decides whether the component joins the inventory and is equipped. With
    // false, as for the barrel below, it is returned but does not appear among the manager's
    // components or ids.
    Tundralis::GunComponent* scope = manager.CreateNewGunComponent("Craft", ItemId::SniperRifleScope, true);
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->IsNew());
    EXPECT_EQ(manager.GetEquippedGunComponent(Tundralis::GunComponentSlot::SniperRifleScope), scope);
    EXPECT_TRUE(components.GetIsEquippedDirty());
    Tundralis::GunComponent* loose = manager.CreateNewGunComponent("Craft", ItemId::SniperRifleBarrel, false);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(manager.GetAllGunComponents().size(), 1u);
    // Creating components raises none of the four recorded events, unlike creating equipment.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager.GetAllEquipmentAndGunComponentItemIds(), std::set<ItemId>{ItemId::SniperRifleScope});
}

}  // namespace EquipmentManagerTestsLocal
}  // namespace ItemsTests
