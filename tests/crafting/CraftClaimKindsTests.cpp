/*
 * Checks what claiming a finished craft does for weapons, sniper parts, base upgrades and
 * upgradable items, using the real inventory, equipment and stats managers. A test reads a recipe
 * from JSON, runs it to its end with Finished, and calls the claim method of its kind. It then
 * looks at the item created or raised and at two records kept by subscriptions: the claim events
 * and the reasons for Wood changes. Time comes from a pinned clock that the tests move by hand,
 * and a craft becomes claimable only when Update has run after its end time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "framework/BraskLogCapture.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/GlobalStatModificator.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/GunComponent.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/FieldReader.h"
#include "tests/items/EquipmentTestSupport.h"

namespace CraftingTests {
namespace CraftClaimKindsTestsLocal {

using namespace Tundralis;

constexpr std::int64_t T0 = 1'800'000'000;
// Must name the same workshop as "_workshopId" in Fields, because crafts are started and claimed
// under this id.
constexpr WorkshopId Bench = WorkshopId::MechanicCraft_Bolts;

// Fills a recipe through the same ReadFields that authored data uses, so defaults for missing
// fields apply here too. The type argument picks the kind of recipe, and the caller owns the
// result.
template <typename Recipe>
std::unique_ptr<Recipe> Read(const nlohmann::json& fields) {
    auto recipe = std::make_unique<Recipe>();
    Engine::FieldReader reader(&fields, nullptr, "Recipe");
    recipe->ReadFields(reader);
    return recipe;
}

// The weapon trader's, base-level trader's and thermo-suit station's claims over the real equipment and
// global stats managers; every craft takes 10 s and costs 1 Wood on claim.
class CraftClaimKindsTest : public ItemsTests::EquipmentFixture {
protected:
    CraftClaimKindsTest() {
        // Pinned before the models are created and loaded, so no time of the device gets into
        // them.
        Engine::Clock::Set(T0);
        inventory = std::make_unique<InventoryModel>(items, nullptr, MakeInventoryModelParts(items, nullptr, nullptr));
        inventory->LoadSync();
        // Pays for the claims, one Wood each. It is added before the subscriptions below, so it
        // leaves no entry in woodSources.
        inventory->Add(ItemId::Wood, 5, "Test");
        CraftModel::Collaborators collaborators;
        collaborators.itemsSettings = items;
        crafts = std::make_unique<CraftModel>(settings, *inventory, std::move(collaborators));
        crafts->LoadSync();
        // This handler and the one for CraftClaimed write to the same list, so the order of the
        // two events can be checked.
        subscriptions.emplace_back(crafts->CraftedItemsClaimed(), [this](WorkshopId, ItemId item, int count) {
            events.push_back("claimed " + ItemIdText(item) + " x" + std::to_string(count));
        });
        subscriptions.emplace_back(crafts->CraftClaimed(), [this](CrafterId) { events.push_back("crafter"); });
        subscriptions.emplace_back(inventory->ItemChanged, [this](ItemId item, int delta, const std::string& source) {
            // Other items are skipped. An entry holds the source and the signed change, such as
            // "WeaponTrader -1".
            if (item == ItemId::Wood) woodSources.push_back(source + " " + std::to_string(delta));
        });
    }
    ~CraftClaimKindsTest() override {
        // The subscriptions go first, while the objects raising the events still exist and before
        // the lists their handlers write to are destroyed. The craft model is next, because it was
        // built over the inventory.
        subscriptions.clear();
        crafts.reset();
        inventory.reset();
        // The clock is shared with other tests, so the pinned time must not stay behind.
        Engine::Clock::UseDeviceClock();
    }

    static nlohmann::json Fields(const char* product, nlohmann::json extra = nlohmann::json::object()) {
        // "_spendOnClaim" moves the payment from the start of the craft to the claim, which is why
        // the Wood entries appear when the tests claim.
        nlohmann::json fields = {{"_itemId", product},
                                 {"_workshopId", "MechanicCraft_Bolts"},
                                 {"_duration", 10},
                                 {"_requirements", {{"_items", {{{"_id", "Wood"}, {"_count", 1}, {"_spendOnClaim", true}}}}}}};
        // Keys in extra are added, or replace a default of the same name as a whole; nested
        // objects are not merged.
        fields.update(extra);
        return fields;
    }

    // Starts the recipe and lets its time run out.
    void Finished(const ItemCraftSettings& recipe) {
        // The craft gets the recipe by address, so the tests keep the recipe alive until it has
        // been claimed.
        crafts->StartCraft(Bench, &recipe, 1, "Test", "Test", true);
        // Moves on by exactly the "_duration" of 10 s. It counts from the present time, so it can
        // be called several times in one test.
        Engine::Clock::Set(Engine::Clock::UtcNowSeconds() + 10);
        // Sets the finished mark that the claims look for; passing time alone is not enough.
        crafts->Update();
        // Whatever starting and finishing recorded is dropped, so later checks see the claim by
        // itself.
        events.clear();
        woodSources.clear();
    }

    // The inventory hands out a base type; the cast reaches the real manager that
    // MakeInventoryModelParts created.
    EquipmentManager& Equipment() { return *dynamic_cast<EquipmentManager*>(inventory->EquipmentManager()); }
    GlobalStatsManager& Stats() { return *dynamic_cast<GlobalStatsManager*>(inventory->GlobalStatsManager()); }

    CraftSettings settings;
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<CraftModel> crafts;
    std::vector<std::string> events;
    std::vector<std::string> woodSources;
    std::vector<Engine::Subscription> subscriptions;
    Brask::BraskLogCapture log;
};

TEST_F(CraftClaimKindsTest, ANewWeaponIsCreatedAndEquippedUnlessItIsAnNpcs) {
    auto handgun = Read<DefaultEquipmentCraftSettings>(Fields("Handgun_block"));
    Finished(*handgun);
    crafts->ClaimWeaponCraftResult(Bench, *handgun);
    ASSERT_EQ(Equipment().GetAllEquipmentWithId(ItemId::Handgun_block).size(), 1u);
    EXPECT_TRUE(Equipment().IsEquipped(*Equipment().GetAllEquipmentWithId(ItemId::Handgun_block)[0]));
    // The item event comes before the crafter event.
    EXPECT_EQ(events, (std::vector<std::string>{"claimed Handgun_block x1", "crafter"}));
    EXPECT_EQ(woodSources, std::vector<std::string>{"WeaponTrader -1"}) << "the claim cost goes under the kind's tag";
    // The claim empties the workshop's slot, which lets the same bench take the next craft.
    EXPECT_EQ(crafts->GetCraftingItem(Bench), nullptr);
    EXPECT_EQ(crafts->GetCountEverCrafted(ItemId::Handgun_block), 1);

    auto rifle = Read<DefaultEquipmentCraftSettings>(Fields("NPC_Rifle_SR14", {{"_craftType", "NPC"}}));
    Finished(*rifle);
    crafts->ClaimWeaponCraftResult(Bench, *rifle);
    ASSERT_EQ(Equipment().GetAllEquipmentWithId(ItemId::NPC_Rifle_SR14).size(), 1u);
    // The NPC weapon is created like the handgun but not put on the player.
    EXPECT_FALSE(Equipment().IsEquipped(*Equipment().GetAllEquipmentWithId(ItemId::NPC_Rifle_SR14)[0]));
}

TEST_F(CraftClaimKindsTest, AWeaponUpgradeRaisesTheOwnedWeaponOrCreatesOneWhenNoneIsOwned) {
    auto upgrade = Read<WeaponUpgradeCraftSettings>(
        Fields("Handgun_block", {{"_craftType", "WeaponUpgrade"}, {"_weaponPowerGain", 7}}));
    // Nothing is owned yet, so the first claim logs an error and creates the weapon instead of
    // failing.
    Finished(*upgrade);
    crafts->ClaimWeaponCraftResult(Bench, *upgrade);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No equipment of id Handgun_block to upgrade, creating new one"));
    const std::vector<Tundralis::Equipment*> owned = Equipment().GetAllEquipmentWithId(ItemId::Handgun_block);
    ASSERT_EQ(owned.size(), 1u);
    // Read after the first claim, so the checks below measure the second claim alone and do not
    // depend on starting values.
    const int level = owned[0]->Level();
    const int power = owned[0]->PowerLevel();

    Finished(*upgrade);
    crafts->ClaimWeaponCraftResult(Bench, *upgrade);
    ASSERT_EQ(Equipment().GetAllEquipmentWithId(ItemId::Handgun_block).size(), 1u) << "no second weapon";
    // The pointer from before the second claim is used again: the upgrade must change the same
    // object. Level goes up by one, while power goes up by the recipe's gain of 7.
    EXPECT_EQ(owned[0]->Level(), level + 1);
    EXPECT_EQ(owned[0]->PowerLevel(), power + 7);
}

// Every player owns the sniper's starting components; a product owned as none is granted nothing.
TEST_F(CraftClaimKindsTest, ASniperUpgradeRaisesTheOwnedComponentAndGrantsNothingWithoutOne) {
    const std::vector<GunComponent*> owned = Equipment().GetAllGunComponentsWithId(ItemId::SniperRifleScope);
    ASSERT_EQ(owned.size(), 1u);
    const int level = owned[0]->Level();
    const int power = owned[0]->PowerLevel();
    auto scope = Read<SniperUpgradeCraftSettings>(
        Fields("SniperRifleScope", {{"_craftType", "SniperUpgrade"}, {"_sniperLevelGain", 2}}));
    Finished(*scope);
    crafts->ClaimWeaponCraftResult(Bench, *scope);
    EXPECT_EQ(owned[0]->Level(), level + 1);
    // The level rises by one for the claim; "_sniperLevelGain" of 2 goes to the power level
    // instead.
    EXPECT_EQ(owned[0]->PowerLevel(), power + 2);
    EXPECT_EQ(Equipment().GetAllGunComponentsWithId(ItemId::SniperRifleScope).size(), 1u);

    // Wood is no gun component, so there is nothing to raise. A granted unit would show up as a
    // positive Wood entry.
    auto wood = Read<SniperUpgradeCraftSettings>(Fields("Wood", {{"_craftType", "SniperUpgrade"}}));
    Finished(*wood);
    crafts->ClaimWeaponCraftResult(Bench, *wood);
    EXPECT_EQ(woodSources, std::vector<std::string>{"WeaponTrader -1"}) << "only the claim cost; no unit granted";
    EXPECT_EQ(events, (std::vector<std::string>{"claimed Wood x1", "crafter"})) << "the claim still goes through";
    EXPECT_EQ(crafts->GetCraftingItem(Bench), nullptr);
}

TEST_F(CraftClaimKindsTest, ABaseLevelUpgradeCreatesItsModificatorThenRaisesIt) {
    auto bed = Read<GlobalStatModificatorItemCraftSettings>(Fields("BaseUpgrade_Bed", {{"_statGain", 4}}));
    Finished(*bed);
    // The given source is not used for this kind: the cost is booked under "BaseLevelUpgrades".
    crafts->ClaimGlobalStatModificatorItemResult(Bench, *bed, "Ignored");
    GlobalStatModificator* modificator = Stats().GetGlobalStatModificator(ItemId::BaseUpgrade_Bed);
    ASSERT_NE(modificator, nullptr);
    EXPECT_EQ(woodSources, std::vector<std::string>{"BaseLevelUpgrades -1"}) << "whatever source the caller names";
    const int level = modificator->Level();
    const int statLevel = modificator->StatLevel();

    Finished(*bed);
    crafts->ClaimGlobalStatModificatorItemResult(Bench, *bed, "Ignored");
    // The same pointer means the second claim raised the existing modificator and did not replace
    // it.
    EXPECT_EQ(Stats().GetGlobalStatModificator(ItemId::BaseUpgrade_Bed), modificator);
    EXPECT_EQ(modificator->Level(), level + 1);
    // The stat rises by "_statGain", 4 here, separately from the level.
    EXPECT_EQ(modificator->StatLevel(), statLevel + 4);
}

TEST_F(CraftClaimKindsTest, AnUpgradableClaimRaisesEquipmentOrAddsOneUnitUnderTheGivenSource) {
    auto suit = Read<UpgradableItemCraftSettings>(Fields("ThermoSuit"));
    Finished(*suit);
    // Unlike the other kinds, this claim books its cost under the source the caller passes.
    crafts->ClaimUpgradableCraftItemResult(Bench, *suit, "ThermoSuitUpgrade");
    const std::vector<Tundralis::Equipment*> owned = Equipment().GetAllEquipmentWithId(ItemId::ThermoSuit);
    ASSERT_EQ(owned.size(), 1u) << "none owned: one is made";
    EXPECT_TRUE(Equipment().IsEquipped(*owned[0]));
    EXPECT_EQ(woodSources, std::vector<std::string>{"ThermoSuitUpgrade -1"});
    const int level = owned[0]->Level();

    Finished(*suit);
    crafts->ClaimUpgradableCraftItemResult(Bench, *suit, "ThermoSuitUpgrade");
    EXPECT_EQ(owned[0]->Level(), level + 1);
    EXPECT_EQ(Equipment().GetAllEquipmentWithId(ItemId::ThermoSuit).size(), 1u);

    auto wood = Read<UpgradableItemCraftSettings>(Fields("Wood"));
    Finished(*wood);
    // Read after Finished and before the claim, because the cost is still unpaid at that point.
    const int before = inventory->GetAmount(ItemId::Wood);
    crafts->ClaimUpgradableCraftItemResult(Bench, *wood, "ThermoSuitUpgrade");
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), before + 1 - 1) << "one unit added, the claim cost taken";
    // The total is the same as if nothing had happened, so these entries are the real proof: one
    // unit is added first, then the cost is taken.
    EXPECT_EQ(woodSources, (std::vector<std::string>{"ThermoSuitUpgrade 1", "ThermoSuitUpgrade -1"}));
}

// The claim kinds read the finished mark, not the clock: at the done time, before the frame marked it, they refuse.
TEST_F(CraftClaimKindsTest, AClaimKindNeedsTheFinishedMark) {
    auto handgun = Read<DefaultEquipmentCraftSettings>(Fields("Handgun_block"));
    // Nothing was started, so the slot is empty and the claim logs an error and returns.
    crafts->ClaimWeaponCraftResult(Bench, *handgun);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "An attempt to claim crafted item for workshop MechanicCraft_Bolts, but there is nothing to claim."));

    crafts->StartCraft(Bench, handgun.get(), 1, "Test", "Test", true);
    // The clock is on the end time, so no time is left, but Update has not run and the mark is
    // missing.
    Engine::Clock::Set(T0 + 10);
    crafts->ClaimWeaponCraftResult(Bench, *handgun);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "An attempt to claim crafted item Handgun_block when crafting is not finished, time left: 0"));
    // A refused claim leaves the craft in its slot and creates no weapon, so it can be tried
    // again.
    EXPECT_NE(crafts->GetCraftingItem(Bench), nullptr);
    EXPECT_TRUE(Equipment().GetAllEquipmentWithId(ItemId::Handgun_block).empty());

    // The same claim now succeeds, with no further time passing: the mark was all it lacked.
    crafts->Update();
    crafts->ClaimWeaponCraftResult(Bench, *handgun);
    EXPECT_EQ(crafts->GetCraftingItem(Bench), nullptr);
}

}  // namespace CraftClaimKindsTestsLocal
}  // namespace CraftingTests
