/*
 * Checks what a weapon trader keeps track of: traded weapons that vanish from displays, upgrades
 * and snipers already seen, and the order in which weapons were acquired. The fixture reads
 * recipes from JSON into the craft settings, sets up an inventory and the crafts over them, and
 * Model() then builds and loads a trader on top. Trades are made on the crafts and reach the
 * displays through the trader, so they stop doing so once it is disposed. The last tests need no
 * fixture and work on the saved texts and the small info model alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/MultiCrafter.h"
#include "crafting/RegisterCraftingTypes.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/items/EquipmentTestSupport.h"
#include "upgrades/WeaponTraderInfoModel.h"
#include "upgrades/WeaponTraderModel.h"
#include "upgrades/WeaponsVisibilityController.h"

namespace WeaponTraderModelTestsLocal {

using namespace Tundralis;
using nlohmann::json;

// Wraps a recipe's fields in an object that names its type, as the field reader gets it. The extra
// fields are merged last, so they add to the common ones or replace those with the same key;
// {"_isMaxedOut", true} adds a field to one recipe only.
json Typed(const char* type, int item, int workshop, json extra = json::object()) {
    json fields = {{"_itemId", item}, {"_workshopId", workshop}, {"_duration", 1.0f}};
    fields.update(extra);
    return {{"$type", type}, {"fields", std::move(fields)}};
}

// The gun shop's recipes: two handgun upgrades (the second maxed out), a
// shotgun, a sniper scope upgrade; the traded ones by the test.
class WeaponTraderTest : public ItemsTests::EquipmentFixture {
protected:
    WeaponTraderTest() {
        // The recipes name their classes in "$type", so the types have to be registered before
        // ReadFields() meets them.
        RegisterCraftingTypes(Engine::TypeRegistry::Global());
        // The registry is shared by the whole process. It is cleared here and again at the end, so
        // crafters and displays of one test are not found by another.
        SceneObjectsRegistry::Clear();
        // Held in a member, not a local, because the reader is given a pointer to it.
        _recipes = {{"_equipment", {Typed("Tundralis.DefaultEquipmentCraftSettings", 651, 620)}},
                    {"_equipmentUpgrades",
                     {Typed("Tundralis.WeaponUpgradeCraftSettings", 650, 601),
                      Typed("Tundralis.WeaponUpgradeCraftSettings", 650, 602, {{"_isMaxedOut", true}}),
                      Typed("Tundralis.SniperUpgradeCraftSettings", 600, 721, {{"_craftType", "SniperUpgrade"}})}}};
        Engine::FieldReader reader(&_recipes, nullptr, "Craft");
        craftSettings.ReadFields(reader);
        inventory = std::make_unique<InventoryModel>(items, nullptr, MakeInventoryModelParts(items, nullptr, {}));
        inventory->LoadSync();
        CraftModel::Collaborators collaborators;
        collaborators.itemsSettings = items;
        crafts = std::make_unique<CraftModel>(craftSettings, *inventory, std::move(collaborators));
        crafts->LoadSync();
    }
    ~WeaponTraderTest() override {
        // The model is null if a test never called Model() or has reset it. A test may also have
        // disposed it already, so Dispose() has to bear a second call.
        if (model) model->Dispose();
        model.reset();
        // The trader was built over the crafts, so they are disposed only after it is gone.
        crafts->Dispose();
        SceneObjectsRegistry::Clear();
    }

    // A crafter with its display of weapon objects, one per workshop.
    std::vector<Engine::GameObject*> Display(CrafterId id, const std::vector<WorkshopId>& workshops) {
        Engine::GameObject* crafterObject = Engine::GameObject::Create("Crafter");
        // The crafter is set up while inactive, and so is the display further down, so that
        // neither becomes active without its id or its pairs.
        crafterObject->SetActive(false);
        auto* crafter = crafterObject->AddComponent<MultiCrafter>();
        crafter->Setup(id, CrafterType::WeaponTrader, {}, false);
        crafterObject->SetActive(true);
        std::vector<Engine::GameObject*> weapons;
        std::vector<WeaponsVisibilityController::WorkshopWeaponObjectPair> pairs;
        for (WorkshopId workshop : workshops) {
            // Weapons and pairs are filled side by side, so the returned list has the order of the
            // workshops and Shown() can be compared with them place by place.
            weapons.push_back(Engine::GameObject::Create("Weapon"));
            pairs.push_back({workshop, Engine::Ref<Engine::GameObject>(weapons.back())});
        }
        Engine::GameObject* displayObject = Engine::GameObject::Create("Display");
        displayObject->SetActive(false);
        displayObject->AddComponent<WeaponsVisibilityController>()->Setup(crafter, std::move(pairs));
        displayObject->SetActive(true);
        return weapons;
    }
    // Loads at once, so data saved by an earlier trader is present in the one returned. A further
    // call destroys the previous model, and references to it become invalid.
    WeaponTraderModel& Model() {
        model = std::make_unique<WeaponTraderModel>(crafts.get(), &craftSettings);
        model->LoadSync();
        return *model;
    }
    static std::vector<bool> Shown(const std::vector<Engine::GameObject*>& weapons) {
        std::vector<bool> shown;
        for (const Engine::GameObject* weapon : weapons) shown.push_back(weapon->IsActiveSelf());
        return shown;
    }

    // The crafts use the settings and the inventory, and the trader uses the crafts and the
    // settings. Members are destroyed in reverse, so in this order each user goes before what it
    // uses.
    CraftSettings craftSettings;
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<CraftModel> crafts;
    std::unique_ptr<WeaponTraderModel> model;

private:
    json _recipes;
};

TEST_F(WeaponTraderTest, TradedWeaponsAreHiddenFromTheStartAndOnEveryLaterTrade) {
    const auto gunShop = Display(CrafterId::GunShop, {WorkshopId::GunShop_Handgun_block2, WorkshopId::GunShop_Handgun_block3,
                                                      WorkshopId::GunShop_Shotgun_classic});
    const auto other = Display(CrafterId::MechanicTrade, {WorkshopId::GunShop_Handgun_block3});
    // Traded before the trader exists, so the weapon can only be hidden by the trader going
    // through earlier trades when it loads. The next trade is made with the trader running and
    // must hide its weapon at once.
    crafts->AddTradedWorkshop(CrafterId::GunShop, WorkshopId::GunShop_Handgun_block2);
    Model();
    EXPECT_EQ(Shown(gunShop), (std::vector<bool>{false, true, true}));

    crafts->AddTradedWorkshop(CrafterId::GunShop, WorkshopId::GunShop_Handgun_block3);
    EXPECT_EQ(Shown(gunShop), (std::vector<bool>{false, false, true}));
    // Another crafter's trade of the same workshop hides only its own display.
    EXPECT_EQ(Shown(other), (std::vector<bool>{true}));

    model->Dispose();
    // The trade itself is still made, but a disposed trader no longer passes it on, so the shotgun
    // stays visible.
    crafts->AddTradedWorkshop(CrafterId::GunShop, WorkshopId::GunShop_Shotgun_classic);
    EXPECT_EQ(Shown(gunShop), (std::vector<bool>{false, false, true}));
}

TEST_F(WeaponTraderTest, UnseenGunUpgradesSkipSeenMaxedSniperAndNonEquipmentWorkshops) {
    WeaponTraderModel& trader = Model();
    // The same workshop is given twice and must be stored once.
    trader.MarkUpgradesAsSeen({WorkshopId::GunShop_Shotgun_classic, WorkshopId::GunShop_Shotgun_classic});
    EXPECT_EQ(trader.Data()._seenUpgradeWorkshops, std::vector<WorkshopId>{WorkshopId::GunShop_Shotgun_classic});
    // Only one of the five remains: the scope is a sniper upgrade, block3 is maxed out, the
    // shotgun was marked as seen above, and the nails have no equipment recipe.
    EXPECT_EQ(trader.GetUnseenGunUpgrades({WorkshopId::SniperRifleScope1, WorkshopId::GunShop_Handgun_block2,
                                           WorkshopId::GunShop_Handgun_block3, WorkshopId::GunShop_Shotgun_classic,
                                           WorkshopId::MechanicCraft_Nails}),
              std::vector<WorkshopId>{WorkshopId::GunShop_Handgun_block2});
    EXPECT_TRUE(WeaponTraderModel::CheckIfMaxLevelReached(craftSettings.GetEquipmentItem(WorkshopId::GunShop_Handgun_block3)));
    EXPECT_FALSE(WeaponTraderModel::CheckIfMaxLevelReached(craftSettings.GetEquipmentItem(WorkshopId::GunShop_Shotgun_classic)));
    // A missing recipe counts as not maxed out, so callers may pass on the result of a lookup that
    // found nothing.
    EXPECT_FALSE(WeaponTraderModel::CheckIfMaxLevelReached(nullptr));
}

TEST_F(WeaponTraderTest, AcquireOrderSeenSnipersAndSeenUpgradesSurviveARestart) {
    WeaponTraderModel& trader = Model();
    trader.RegisterWeaponAcquired(ItemId::Handgun_block);
    trader.RegisterWeaponAcquired(ItemId::Shotgun_classic);
    // A weapon acquired again keeps its first index, 0, and uses up no number; that is why the
    // next index after the restart is 2 and not 3.
    trader.RegisterWeaponAcquired(ItemId::Handgun_block);
    EXPECT_EQ(trader.GetWeaponAcquireIndex(ItemId::Handgun_block), 0);
    EXPECT_EQ(trader.GetWeaponAcquireIndex(ItemId::Shotgun_classic), 1);
    EXPECT_EQ(trader.GetWeaponAcquireIndex(ItemId::Handgun_tactical), -1);

    auto& equipment = *dynamic_cast<EquipmentManager*>(inventory->EquipmentManager());
    IEquipment* sniper = equipment.CreateNewEquipment("Test", ItemId::Sniper_14, false);
    ASSERT_NE(sniper, nullptr);
    // No sniper counts as already seen, so an empty slot never appears as something new. Marking
    // null below is likewise ignored and leaves no entry in the saved list.
    EXPECT_TRUE(trader.WasEquippedSniperSeen(nullptr));
    EXPECT_FALSE(trader.WasEquippedSniperSeen(sniper));
    trader.MarkSniperAsSeen(sniper);
    trader.MarkSniperAsSeen(nullptr);
    EXPECT_TRUE(trader.WasEquippedSniperSeen(sniper));
    trader.MarkUpgradesAsSeen({WorkshopId::GunShop_Handgun_block2});

    // The trader's own data is saved first, and SaveAll() follows, before the model is dropped.
    // What the new model returns after the restart can then come only from the save.
    ASSERT_TRUE(trader.SaveableData().Save());
    ASSERT_TRUE(Saving().SaveAll());
    model->Dispose();
    model.reset();
    Restart();
    WeaponTraderModel& restored = Model();
    EXPECT_EQ(restored.GetWeaponAcquireIndex(ItemId::Shotgun_classic), 1);
    EXPECT_EQ(restored.Data()._nextAcquireIndex, 2);
    EXPECT_EQ(restored.Data()._seenSniperWorkshops, std::vector<ItemId>{ItemId::Sniper_14});
    EXPECT_EQ(restored.Data()._seenUpgradeWorkshops, std::vector<WorkshopId>{WorkshopId::GunShop_Handgun_block2});
}

// ---- the saved texts -----------------------------------------------------------

TEST(WeaponTraderDataTest, NamesThatAreNoMembersAreDroppedAndTheNextIndexKeepsUpWithTheEntries) {
    WeaponTraderModelData data;
    // Entries are matched by name: the unknown name is dropped, and so is the bare number 601,
    // while the valid entries around them are kept in order.
    data.ReadSeenUpgrades(R"({"entries":["GunShop_Handgun_block2","NoSuchWorkshop",601,"GunShop_Shotgun_classic"]})");
    EXPECT_EQ(data._seenUpgradeWorkshops,
              (std::vector<WorkshopId>{WorkshopId::GunShop_Handgun_block2, WorkshopId::GunShop_Shotgun_classic}));
    data.ReadSeenSnipers(R"({"entries":["Sniper_14","Moon"]})");
    EXPECT_EQ(data._seenSniperWorkshops, std::vector<ItemId>{ItemId::Sniper_14});
    // "Nothing" is no item and the last entry has no index, so two entries are kept. The stored
    // nextIndex of 1 is lower than that count and is raised to 2. The kept indices are left as
    // they are, so the shotgun stays at 4.
    data.ReadAcquireOrder(R"({"entries":[{"id":"Handgun_block","idx":0},{"id":"Nothing","idx":1},)"
                          R"({"id":"Shotgun_classic","idx":4},{"id":"Handgun_tactical"}],"nextIndex":1})");
    EXPECT_EQ(data._weaponAcquireRegistry.size(), 2u);
    EXPECT_EQ(data._weaponAcquireRegistry.at(ItemId::Shotgun_classic), 4);
    EXPECT_EQ(data._nextAcquireIndex, 2);

    std::string written;
    data.AppendAcquireOrderJson(written);
    EXPECT_EQ(written, R"({"entries":[{"id":"Handgun_block","idx":0},{"id":"Shotgun_classic","idx":4}],"nextIndex":2})");
    // The writers append to the string they are given, so it has to be emptied before the next
    // text.
    written.clear();
    data.AppendSeenSnipersJson(written);
    EXPECT_EQ(written, R"({"entries":["Sniper_14"]})");
}

TEST(WeaponTraderDataTest, ABrokenOrEmptyTextLeavesItsPartEmpty) {
    WeaponTraderModelData data;
    data.ReadSeenUpgrades("{not json");
    data.ReadSeenSnipers("");
    // Valid JSON, but an array where an object with entries is expected, so it is treated like
    // broken text and the next index stays 0.
    data.ReadAcquireOrder("[1,2]");
    EXPECT_TRUE(data._seenUpgradeWorkshops.empty());
    EXPECT_TRUE(data._seenSniperWorkshops.empty());
    EXPECT_TRUE(data._weaponAcquireRegistry.empty());
    EXPECT_EQ(data._nextAcquireIndex, 0);
}

TEST(WeaponTraderInfoTest, HoldsNailPressUntilSetAndNoneOnceDisposed) {
    WeaponTraderInfoModel info;
    EXPECT_EQ(info.LastSuggestedUpgradeWorkshop(), WorkshopId::NailPress);
    info.SetLastSuggestedUpgradeWorkshop(WorkshopId::GunShop_Handgun_block4);
    EXPECT_EQ(info.LastSuggestedUpgradeWorkshop(), WorkshopId::GunShop_Handgun_block4);
    // Disposing does not return to the starting value NailPress; it leaves None, which differs
    // from both values seen before.
    info.Dispose();
    EXPECT_EQ(info.LastSuggestedUpgradeWorkshop(), WorkshopId::None);
}

}  // namespace WeaponTraderModelTestsLocal
