#include <gtest/gtest.h>

#include <string>

#include "items/catalogue/ItemBackgroundSettings.h"
#include "tests/items/ItemsTestSupport.h"

namespace ItemsTests {
namespace {

using Tundralis::EquipmentBackgroundType;
using Tundralis::ItemBackgroundSettings;
using Tundralis::ItemBackgroundType;
using Tundralis::ItemCategory;
using Tundralis::ItemId;

class ItemBackgrounds : public InventoryFixture {
protected:
    const ItemBackgroundSettings* Load(const std::string& fields) {
        SettingsTests::WriteSettingsContent(host, {{"Backgrounds", "Tundralis.ItemBackgroundSettings", fields}});
        handle = catalogue.LoadAsset<ItemBackgroundSettings>("Backgrounds");
        return handle.ResultAs<ItemBackgroundSettings>();
    }
    Engine::AssetHandle handle;
};

constexpr const char* Authored = R"({
    "_types": [{"_type": "Common", "_background": "Bg/Common"}, {"_type": "Legendary", "_background": "Bg/Gold"},
               {"_type": "Blueprint", "_background": "Bg/Blue"}],
    "_categories": [{"_backgroundType": "Legendary", "_itemCategories": ["Currency", "Key"]},
                    {"_backgroundType": "EquipmentComponent", "_itemCategories": ["Equipment"]}],
    "_items": [{"_backgroundType": "Blueprint", "_items": ["Gems"]}],
    "_equipment": [{"_equipmentBackgroundType": "Npc", "_background": "Bg/Npc"},
                   {"_equipmentBackgroundType": "Sniper", "_background": "Bg/Sniper"}],
    "_inventorySlotIcons": [{"_slot": "Outfit", "_icon": "Slots/Outfit"}],
    "_gradientBackgroundColor": "#336699FF",
    "_workbenchHeaders": {"_engine": "Hdr/Engine", "_electronics": "Hdr/Chips"}})";

TEST_F(ItemBackgrounds, AnItemsOwnEntryBeatsItsCategoryAndAnUnmappedCategoryIsCommon) {
    const ItemBackgroundSettings* settings = Load(Authored);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetBackgroundType(ItemCategory::Currency, ItemId::Gems), ItemBackgroundType::Blueprint);
    EXPECT_EQ(settings->GetBackgroundType(ItemCategory::Currency, ItemId::Coins), ItemBackgroundType::Legendary);
    EXPECT_EQ(settings->GetBackgroundType(ItemCategory::Resource, ItemId::Wood), ItemBackgroundType::Common);

    EXPECT_EQ(settings->GetBackground(ItemId::Gems, ItemCategory::Currency, EquipmentBackgroundType::Default), "Bg/Blue");
    EXPECT_EQ(settings->GetBackground(ItemId::KeySilver, ItemCategory::Key, EquipmentBackgroundType::Npc), "Bg/Gold");
    EXPECT_EQ(settings->GetBackground(ItemId::Wood, ItemCategory::Resource, EquipmentBackgroundType::Npc), "Bg/Common");
}

TEST_F(ItemBackgrounds, EquipmentComponentsTakeTheirKindsPictureElseTheFirstOne) {
    const ItemBackgroundSettings* settings = Load(Authored);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetBackground(ItemId::GamblerHat, ItemCategory::Equipment, EquipmentBackgroundType::Sniper),
              "Bg/Sniper");
    EXPECT_EQ(settings->GetBackground(ItemId::GamblerHat, ItemCategory::Equipment, EquipmentBackgroundType::Skin),
              "Bg/Npc");
    ASSERT_NE(settings->GetEquipmentBackgroundData(EquipmentBackgroundType::Skin), nullptr);
    EXPECT_EQ(settings->GetEquipmentBackgroundData(EquipmentBackgroundType::Skin)->Background(), "Bg/Npc");
    EXPECT_EQ(settings->InventorySlotIconsDict().at(Tundralis::EquipmentSlot::Outfit)->_icon, "Slots/Outfit");
    EXPECT_EQ(settings->WorkbenchHeaders()._electronics, "Hdr/Chips");
    EXPECT_EQ(settings->GradientBackgroundColor(), Engine::Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f));
}

TEST_F(ItemBackgrounds, WithoutEquipmentEntriesAnEquipmentComponentHasNoPicture) {
    const ItemBackgroundSettings* settings =
        Load(R"({"_categories": [{"_backgroundType": "EquipmentComponent", "_itemCategories": ["Equipment"]}]})");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetEquipmentBackgroundData(EquipmentBackgroundType::Default), nullptr);
    EXPECT_EQ(settings->GetBackground(ItemId::GamblerHat, ItemCategory::Equipment, EquipmentBackgroundType::Default), "");
}

TEST_F(ItemBackgrounds, AKeyRepeatedAcrossEntriesIsAnAuthoringError) {
    EXPECT_EQ(Load(R"({"_items": [{"_backgroundType": "Blueprint", "_items": ["Gems"]},
                                  {"_backgroundType": "Unique", "_items": ["Gems"]}]})"),
              nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "repeated key Gems"))
        << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
}

}  // namespace
}  // namespace ItemsTests
