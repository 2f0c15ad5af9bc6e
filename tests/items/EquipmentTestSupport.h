/*
 * Supplies a small item catalogue as JSON text and a fixture that loads it before a test's own
 * holders are built. Tests repeat its numbers in their expectations: the handguns give 10 and 15
 * weapon power, the NPC rifle 30, the sniper rifle 3 sniper level, and the bed upgrade starts at
 * level 2 with stat value 3. Changing an authored value therefore changes expected sums and save
 * strings elsewhere. Wood is a plain resource, which lets tests ask for a known id of the wrong
 * kind.
 */
#pragma once

#include <string>

#include "items/catalogue/ItemsSettings.h"
#include "tests/items/ItemsTestSupport.h"

namespace ItemsTests {

// Equipment of every kind, gun components and base upgrades, as designers author them.
inline const char* const EquipmentCatalogueFields = R"({
    "_resources": [{"_id": "Wood"}],
    "_outfits": [
        {"_id": "SkierOutfit", "_category": "Equipment", "_equipmentType": "Outfit", "_equipmentSlot": "Outfit",
         "_assets": {"_mesh": "Meshes/Skier", "_material": "Materials/Skier"}},
        {"_id": "HikerOutfit", "_category": "Equipment", "_equipmentType": "Outfit", "_equipmentSlot": "Outfit"}],
    "_dogSkinSettings": [{"_id": "CompanionDogSkin_Husky", "_category": "Equipment", "_equipmentSlot": "DogSkin",
                          "_skindId": "DogBreed_Husky"}],
    "_guns": [
        {"_id": "Handgun_block", "_category": "Equipment", "_equipmentSlot": "Gun", "_startingLevel": 1,
         "_startingWeaponPower": 10},
        {"_id": "Handgun_tactical", "_category": "Equipment", "_equipmentSlot": "Gun", "_startingLevel": 1,
         "_startingWeaponPower": 15},
        {"$type": "Tundralis.ShotgunSettings", "_id": "Shotgun_classic", "_category": "Equipment",
         "_equipmentSlot": "Gun", "_startingLevel": 2, "_startingWeaponPower": 12},
        {"$type": "Tundralis.NpcGunSettings", "_id": "NPC_Rifle_SR14", "_category": "Equipment",
         "_equipmentSlot": "Gun", "_startingLevel": 1, "_startingWeaponPower": 30}],
    "_sniperRifles": [{"_id": "Sniper_14", "_category": "Equipment", "_equipmentSlot": "Sniper",
                       "_startingLevel": 1, "_startingSniperLevel": 3}],
    "_sniperComponents": [
        {"_id": "SniperRifleScope", "_category": "GunComponents", "_startingLevel": 1, "_gunComponentSlot": "SniperRifleScope"},
        {"_id": "SniperRifleMagazine", "_category": "GunComponents", "_startingLevel": 1,
         "_gunComponentSlot": "SniperRifleMagazine"},
        {"_id": "SniperRifleBarrel", "_category": "GunComponents", "_startingLevel": 2, "_gunComponentSlot": "SniperRifleBarrel"},
        {"_id": "SniperRifleStock", "_category": "GunComponents", "_startingLevel": 1, "_gunComponentSlot": "SniperRifleStock"}],
    "_toolSkins": [
        {"_id": "IceAxe", "_category": "Equipment", "_equipmentSlot": "AxeSkin", "_toolType": "Main",
         "_assets": {"_mesh": "Meshes/IceAxe", "_material": "Materials/IceAxe"},
         "_position": [0.1, 0.2, 0.3], "_rotation": [0, 90, 0], "_scale": [0.5, 0.5, 0.5]},
        {"_id": "HockeyStick", "_category": "Equipment", "_equipmentSlot": "ShovelSkin", "_toolType": "Shovel",
         "_assets": {"_mesh": "Meshes/Stick", "_material": "Materials/Stick"}}],
    "_specialEquipmentItems": [
        {"$type": "Tundralis.ThermoSuitSettings", "_id": "ThermoSuit", "_category": "Equipment",
         "_equipmentSlot": "SpecialEquipment", "_startingLevel": 2},
        {"_id": "DamagedThermosuit", "_category": "Equipment", "_equipmentSlot": "SpecialEquipment"}],
    "_baseLevelUpgradeItems": [
        {"_id": "BaseUpgrade_Bed", "_category": "BaseLevelUpgrade", "_globalStat": "BaseLevel",
         "_startingLevel": 2, "_startingStatValue": 3},
        {"_id": "BaseUpgrade_Chest", "_category": "BaseLevelUpgrade", "_globalStat": "BaseLevel"}]
})";

// The save-store fixture with the equipment catalogue loaded.
class EquipmentFixture : public InventoryFixture {
protected:
    // The base class is fully constructed before this body runs, so LoadCatalogue can be used
    // here. The body in turn finishes before the members of a derived fixture are initialized,
    // which is why those fixtures can pass items straight to their holders in member initializers.
    // Moving the load to SetUp would hand them a null pointer.
    EquipmentFixture() { items = LoadCatalogue(EquipmentCatalogueFields); }

    // Null until the constructor body assigns it, then unchanged by this class. It is a plain
    // pointer that the fixture does not delete, and the derived fixtures share it between all
    // holders they build.
    const Tundralis::ItemsSettings* items = nullptr;
};

}  // namespace ItemsTests
