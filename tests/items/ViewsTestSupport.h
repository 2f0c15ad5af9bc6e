/*
 * Sets up what view tests need: a catalogue with many kinds of equipment, the settings the cells
 * read, and an inventory with its real managers. The constructor writes the assets, loads them,
 * gathers the results in one settings object and then builds and loads the inventory on the same
 * items. A test calls Create to put equipment into that inventory and passes the settings to the
 * view under test. The loaded assets are held by handles in the fixture, and the settings only
 * point at them.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "items/catalogue/CombatStatsSettings.h"
#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/catalogue/EquipmentTypesSettings.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "items/views/ItemViewSettings.h"
#include "tests/items/ItemsTestSupport.h"

namespace ItemsTests {

// Counted items of the four listed categories, guns of known power, a
// shotgun, an NPC rifle, a dog vest and skins, as designers author them.
inline const char* const ViewsCatalogueFields = R"({
    "_resources": [{"_id": "Wood", "_icon": "Icons/Wood"}, {"_id": "Metal", "_icon": "Icons/Metal"}],
    "_uniqueResources": [{"_id": "UnrefinedFuel", "_category": "UniqueResource"}],
    "_storyItems": [{"_id": "Toolbox", "_category": "StoryItem"}],
    "_blueprintItems": [{"_id": "PistolBlueprint", "_category": "Blueprint"}],
    "_currencies": [{"_id": "Coins", "_category": "Currency", "_icon": "Icons/Coins"}],
    "_guns": [
        {"_id": "Handgun_block", "_category": "Equipment", "_equipmentType": "Pistol", "_equipmentSlot": "Gun",
         "_startingLevel": 1, "_startingWeaponPower": 5, "_icon": "Icons/Block"},
        {"_id": "Handgun_tactical", "_category": "Equipment", "_equipmentType": "Pistol", "_equipmentSlot": "Gun",
         "_startingLevel": 3, "_startingWeaponPower": 12, "_equipmentBackgroundType": "Sniper"},
        {"$type": "Tundralis.ShotgunSettings", "_id": "Shotgun_classic", "_category": "Equipment",
         "_equipmentType": "Shotgun", "_equipmentSlot": "Gun", "_startingLevel": 2, "_startingWeaponPower": 20},
        {"$type": "Tundralis.NpcGunSettings", "_id": "NPC_Rifle_SR14", "_category": "Equipment",
         "_equipmentType": "Rifle", "_equipmentSlot": "Gun", "_startingLevel": 1, "_startingWeaponPower": 1}],
    "_dogCosmeticsSettings": [{"_id": "CompanionDog_WarmVest", "_category": "Equipment", "_equipmentType": "DogVest",
                               "_equipmentSlot": "DogVest"}],
    "_outfits": [{"_id": "SkierOutfit", "_category": "Equipment", "_equipmentType": "Outfit", "_equipmentSlot": "Outfit",
                  "_icon": "Icons/Skier"},
                 {"_id": "SkierBackpack", "_category": "Equipment", "_equipmentType": "Backpack", "_equipmentSlot": "Backpack"}],
    "_toolSkins": [{"_id": "IceAxe", "_category": "Equipment", "_equipmentType": "ToolSkin", "_equipmentSlot": "AxeSkin",
                    "_toolType": "Main", "_icon": "Icons/IceAxe"},
                   {"_id": "HockeyStick", "_category": "Equipment", "_equipmentType": "ToolSkin",
                    "_equipmentSlot": "ShovelSkin", "_toolType": "Shovel", "_icon": "Icons/Stick"}],
    "_snowbikeSkinSettingsList": [
        {"_id": "SnowbikeSkin_Base", "_category": "Equipment", "_equipmentType": "SnowBikeSkin",
         "_equipmentSlot": "SnowbikeSkin", "_nameSingular": "Base Skin", "SkinMesh": "Meshes/BikeBase"},
        {"_id": "SnowbikeSkin_Speeder", "_category": "Equipment", "_equipmentType": "SnowBikeSkin",
         "_equipmentSlot": "SnowbikeSkin", "_nameSingular": "Speeder skin", "SkinMesh": "Meshes/BikeSpeeder"}],
    "_specialEquipmentItems": [{"$type": "Tundralis.ThermoSuitSettings", "_id": "ThermoSuit", "_category": "Equipment",
                                "_equipmentType": "SpecialEquipment", "_equipmentSlot": "SpecialEquipment"}]
})";

// The inventory with its real equipment manager over that catalogue, and
// the settings the cells read.
class ViewsFixture : public InventoryFixture {
protected:
    // Runs after the base constructor, which has already registered the item types and prepared
    // saving; the loads below need those types to turn the content into objects.
    ViewsFixture() {
        // One catalogue file lists every asset, so all are written at once.
        SettingsTests::WriteSettingsContent(
            host, {{"Items", "Tundralis.ItemsSettings", ViewsCatalogueFields},
                   {"Backgrounds", "Tundralis.ItemBackgroundSettings",
                    R"({"_types": [{"_type": "Common", "_background": "Bg/Common"}],
                        "_equipment": [{"_equipmentBackgroundType": "Default", "_background": "Bg/Gun"},
                                       {"_equipmentBackgroundType": "Sniper", "_background": "Bg/Sniper"}],
                        "_categories": [{"_backgroundType": "EquipmentComponent", "_itemCategories": ["Equipment"]}],
                        "_inventorySlotIcons": [{"_slot": "Outfit", "_icon": "Slots/Outfit"},
                                                {"_slot": "Gun", "_icon": "Slots/Gun"}],
                        "_gradientBackgroundColor": "#336699FF"})"},
                   {"Types", "Tundralis.EquipmentTypesSettings",
                    R"({"_equipmentTypes": [{"_type": "Pistol", "_nameSingular": "Pistol", "_namePlural": "PISTOLS"},
                                            {"_type": "Shotgun", "_nameSingular": "Shotgun", "_namePlural": "SHOTGUNS"},
                                            {"_type": "Pistol", "_namePlural": "HANDGUNS"}]})"},
                   {"Sets", "Tundralis.EquipmentSetsSettings",
                    R"({"_sets": [{"_id": "Skier", "_name": "Skier", "_relatedBattlePassGuid": "pass-1",
                                   "_pieces": ["SkierOutfit", "SkierBackpack"]},
                                  {"_id": "Hiker", "_name": "Hiker", "_relatedBattlePassGuid": "pass-2",
                                   "_pieces": ["IceAxe"]}]})"},
                   {"Stats", "Tundralis.CombatStatsSettings",
                    R"({"_combatStats": [{"_type": "WeaponPower", "_shortLabel": "WP", "_longLabel": "Power",
                                          "_fullLabel": "Weapon power", "_icon": "Icons/WP"}]})"}});
        // The order of these calls fixes the indexes used below. Stats is loaded before Sets, the
        // reverse of their order in the content above, so Stats is 3 and Sets is 4. A new asset is
        // best added at the end.
        _handles.push_back(catalogue.LoadAsset<Tundralis::ItemsSettings>("Items"));
        _handles.push_back(catalogue.LoadAsset<Tundralis::ItemBackgroundSettings>("Backgrounds"));
        _handles.push_back(catalogue.LoadAsset<Tundralis::EquipmentTypesSettings>("Types"));
        _handles.push_back(catalogue.LoadAsset<Tundralis::CombatStatsSettings>("Stats"));
        _handles.push_back(catalogue.LoadAsset<Tundralis::EquipmentSetsSettings>("Sets"));
        items = _handles[0].ResultAs<Tundralis::ItemsSettings>();
        settings.items = items;
        // Equipment is mapped to the EquipmentComponent type, so its pictures come from the
        // equipment rows: Handgun_tactical is authored with the Sniper kind and gets Bg/Sniper. A
        // kind without a row gets the first one, Bg/Gun, so the order of the rows matters.
        settings.backgrounds = _handles[1].ResultAs<Tundralis::ItemBackgroundSettings>();
        // The authored list holds Pistol twice, with the plurals PISTOLS and HANDGUNS, so a lookup
        // by type meets a repeated key. Rifle, which the NPC gun uses, has no row.
        settings.equipmentTypes = _handles[2].ResultAs<Tundralis::EquipmentTypesSettings>();
        // WeaponPower is the only stat with labels and an icon here.
        settings.combatStats = _handles[3].ResultAs<Tundralis::CombatStatsSettings>();
        // The Skier set has two pieces and the Hiker set has one, the IceAxe. HockeyStick belongs
        // to neither, which gives tests a skin outside a set.
        settings.equipmentSets = _handles[4].ResultAs<Tundralis::EquipmentSetsSettings>();
        // Needs the items to be loaded, since both the model and its parts are built on them. The
        // callback returns null, so no starting items are granted and the equipment in the
        // inventory is what the tests create.
        inventory = std::make_unique<Tundralis::InventoryModel>(
            items, [] { return nullptr; }, Tundralis::MakeInventoryModelParts(items, nullptr, {}));
        // The store is fresh for each test, so this finds no saved equipment; it is still the step
        // that brings the model into its loaded state before a test touches it.
        inventory->LoadSync();
    }

    // Const only in that the fixture is not changed; the manager it returns can be modified. It
    // follows the inventory pointer on each call, so it must not be called after a test has reset
    // the inventory.
    Tundralis::EquipmentManager& Manager() const {
        return *dynamic_cast<Tundralis::EquipmentManager*>(inventory->EquipmentManager());
    }
    // Makes one instance under the source "Test" and leaves it unequipped unless asked. The result
    // is a reference to an object that belongs to the inventory, so it must not be used once the
    // inventory is gone.
    Tundralis::Equipment& Create(Tundralis::ItemId id, bool equip = false) {
        Tundralis::Equipment* made = Manager().CreateNewEquipment("Test", id, equip);
        // Turns a null result into an exception, which GoogleTest reports as a failure of the
        // running test. The message names the item, for example one that the catalogue above does
        // not list, and callers can use the reference without a check.
        if (made == nullptr) throw std::runtime_error("the test catalogue cannot make " + Tundralis::ItemIdText(id));
        return *made;
    }

    const Tundralis::ItemsSettings* items = nullptr;
    // Filled once in the constructor with plain pointers to the loaded assets. A test may set a
    // member to null or to another object to see how a view copes, as each test gets a fixture of
    // its own.
    Tundralis::ItemViewSettings settings;
    std::unique_ptr<Tundralis::InventoryModel> inventory;

private:
    // The base fixture's list is private and serves LoadCatalogue, so the assets loaded here need
    // a list of their own.
    std::vector<Engine::AssetHandle> _handles;
};

}  // namespace ItemsTests
