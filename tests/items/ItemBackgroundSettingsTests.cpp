/*
 * Checks how a background is chosen for an item from authored lists, and that a list with a
 * repeated key is refused. The fixture writes a JSON body as a single asset, loads it and returns
 * the settings, which the tests then query. An item's own entry is tried first, then its category,
 * then Common; the type found this way picks the picture, except that EquipmentComponent takes it
 * from the equipment list by kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/catalogue/ItemBackgroundSettings.h"
#include "tests/items/ItemsTestSupport.h"

namespace ItemsTests {
namespace ItemBackgroundSettingsTestsLocal {

using Tundralis::EquipmentBackgroundType;
using Tundralis::ItemBackgroundSettings;
using Tundralis::ItemBackgroundType;
using Tundralis::ItemCategory;
using Tundralis::ItemId;

class ItemBackgrounds : public InventoryFixture {
protected:
    // Returns null when the content is refused, which the repeated-key tests rely on; the other
    // tests assert on the pointer before they use it.
    const ItemBackgroundSettings* Load(const std::string& fields) {
        SettingsTests::WriteSettingsContent(host, {{"Backgrounds", "Tundralis.ItemBackgroundSettings", fields}});
        handle = catalogue.LoadAsset<ItemBackgroundSettings>("Backgrounds");
        return handle.ResultAs<ItemBackgroundSettings>();
    }
    // A member, so that the handle outlives Load, which returns only a plain pointer to the
    // handle's result. A second Load in the same test replaces it.
    Engine::AssetHandle handle;
};

// Resource stands in no category entry, Skin has no equipment picture and Pistol has no type icon,
// so queries for these three show what happens when a key is absent.
constexpr const char* Authored = R"({
    "_types": [{"_type": "Common", "_background": "Bg/Common"}, {"_type": "Legendary", "_background": "Bg/Gold"},
               {"_type": "Blueprint", "_background": "Bg/Blue"}],
    "_categories": [{"_backgroundType": "Legendary", "_itemCategories": ["Currency", "Key"]},
                    {"_backgroundType": "EquipmentComponent", "_itemCategories": ["Equipment"]}],
    "_items": [{"_backgroundType": "Blueprint", "_items": ["Gems"]}],
    "_equipment": [{"_equipmentBackgroundType": "Npc", "_background": "Bg/Npc"},
                   {"_equipmentBackgroundType": "Sniper", "_background": "Bg/Sniper"}],
    "_equipmentTypeIcons": [{"_equipmentType": "Sniper", "_icon": "Types/Sniper"},
                            {"_equipmentType": "DogVest", "_icon": "Types/Vest"}],
    "_inventorySlotIcons": [{"_slot": "Outfit", "_icon": "Slots/Outfit"}],
    "_gradientBackgroundColor": "#336699FF",
    "_workbenchHeaders": {"_engine": "Hdr/Engine", "_electronics": "Hdr/Chips"}})";

TEST_F(ItemBackgrounds, AnItemsOwnEntryBeatsItsCategoryAndAnUnmappedCategoryIsCommon) {
    const ItemBackgroundSettings* settings = Load(Authored);
    ASSERT_NE(settings, nullptr);
    // Gems and Coins are both Currency, which maps to Legendary. Gems has an entry of its own and
    // becomes Blueprint, Coins stays Legendary, and Wood falls through to Common.
    EXPECT_EQ(settings->GetBackgroundType(ItemCategory::Currency, ItemId::Gems), ItemBackgroundType::Blueprint);
    EXPECT_EQ(settings->GetBackgroundType(ItemCategory::Currency, ItemId::Coins), ItemBackgroundType::Legendary);
    EXPECT_EQ(settings->GetBackgroundType(ItemCategory::Resource, ItemId::Wood), ItemBackgroundType::Common);

    EXPECT_EQ(settings->GetBackground(ItemId::Gems, ItemCategory::Currency, EquipmentBackgroundType::Default), "Bg/Blue");
    // The equipment kind counts only for the EquipmentComponent type. A key is Legendary, so it
    // gets Bg/Gold although Npc has a picture of its own.
    EXPECT_EQ(settings->GetBackground(ItemId::KeySilver, ItemCategory::Key, EquipmentBackgroundType::Npc), "Bg/Gold");
    EXPECT_EQ(settings->GetBackground(ItemId::Wood, ItemCategory::Resource, EquipmentBackgroundType::Npc), "Bg/Common");
}

TEST_F(ItemBackgrounds, EquipmentComponentsTakeTheirKindsPictureElseTheFirstOne) {
    const ItemBackgroundSettings* settings = Load(Authored);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetBackground(ItemId::GamblerHat, ItemCategory::Equipment, EquipmentBackgroundType::Sniper),
              "Bg/Sniper");
    // Skin has no row, so the first row of the list, Npc, stands in for it. Reordering the
    // authored list would therefore change this picture.
    EXPECT_EQ(settings->GetBackground(ItemId::GamblerHat, ItemCategory::Equipment, EquipmentBackgroundType::Skin),
              "Bg/Npc");
    ASSERT_NE(settings->GetEquipmentBackgroundData(EquipmentBackgroundType::Skin), nullptr);
    EXPECT_EQ(settings->GetEquipmentBackgroundData(EquipmentBackgroundType::Skin)->Background(), "Bg/Npc");
    EXPECT_EQ(settings->InventorySlotIconsDict().at(Tundralis::EquipmentSlot::Outfit)->_icon, "Slots/Outfit");
    EXPECT_EQ(settings->WorkbenchHeaders()._electronics, "Hdr/Chips");
    // Each pair of hex digits is divided by 255: 33 is 51 / 255 = 0.2, and the final FF gives an
    // alpha of 1.
    EXPECT_EQ(settings->GradientBackgroundColor(), Engine::Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f));
}

TEST_F(ItemBackgrounds, TypeAndSlotIconsAreFoundByTheirKeyAndAbsentOnesAreNone) {
    const ItemBackgroundSettings* settings = Load(Authored);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->GetEquipmentTypeIcon(Tundralis::EquipmentType::DogVest), nullptr);
    EXPECT_EQ(settings->GetEquipmentTypeIcon(Tundralis::EquipmentType::DogVest)->_icon, "Types/Vest");
    EXPECT_EQ(settings->GetEquipmentTypeIcon(Tundralis::EquipmentType::Sniper)->_icon, "Types/Sniper");
    EXPECT_EQ(settings->GetEquipmentTypeIcon(Tundralis::EquipmentType::Pistol), nullptr);
    EXPECT_EQ(settings->EquipmentTypeIconsDict().size(), 2u);
    ASSERT_NE(settings->GetSlotIcon(Tundralis::EquipmentSlot::Outfit), nullptr);
    EXPECT_EQ(settings->GetSlotIcon(Tundralis::EquipmentSlot::Outfit)->_icon, "Slots/Outfit");
    EXPECT_EQ(settings->GetSlotIcon(Tundralis::EquipmentSlot::Unset), nullptr);
    // Asking for an absent key is an ordinary query and logs no error.
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(ItemBackgrounds, WithoutEquipmentEntriesAnEquipmentComponentHasNoPicture) {
    const ItemBackgroundSettings* settings =
        Load(R"({"_categories": [{"_backgroundType": "EquipmentComponent", "_itemCategories": ["Equipment"]}]})");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetEquipmentBackgroundData(EquipmentBackgroundType::Default), nullptr);
    // The category still leads to EquipmentComponent, but there is no first row to fall back on,
    // so the result is an empty string.
    EXPECT_EQ(settings->GetBackground(ItemId::GamblerHat, ItemCategory::Equipment, EquipmentBackgroundType::Default), "");
}

// The name becomes the suffix of the test's name, so it must be unique and made of letters and
// digits. The message is matched as a part of a logged error.
struct RepeatedKeyCase {
    const char* name;
    const char* fields;
    const char* message;
};

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test base.
class ItemBackgroundsRepeatedKey : public ItemBackgrounds, public ::testing::WithParamInterface<RepeatedKeyCase> {};

TEST_P(ItemBackgroundsRepeatedKey, IsAnAuthoringError) {
    // A repeated key fails the whole load; the first entry is not kept.
    EXPECT_EQ(Load(GetParam().fields), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, GetParam().message))
        << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
}

// In the first case Gems stands once in each of two entries, so an item must be unique across the
// whole list and not just within one entry.
INSTANTIATE_TEST_SUITE_P(
    Lists, ItemBackgroundsRepeatedKey,
    ::testing::Values(RepeatedKeyCase{"ItemAcrossEntries", R"({"_items": [{"_backgroundType": "Blueprint", "_items": ["Gems"]},
                                                                      {"_backgroundType": "Unique", "_items": ["Gems"]}]})",
                                      "repeated key Gems"},
                      RepeatedKeyCase{"EquipmentType", R"({"_equipmentTypeIcons": [{"_equipmentType": "Rifle", "_icon": "A"},
                                                                                 {"_equipmentType": "Rifle", "_icon": "B"}]})",
                                      "repeated key Rifle"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace ItemBackgroundSettingsTestsLocal
}  // namespace ItemsTests
