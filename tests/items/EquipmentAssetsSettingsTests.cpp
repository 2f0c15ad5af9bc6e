/*
 * Writes small settings assets as JSON, loads them through the catalogue and checks the lookups
 * they offer. Two ways of treating a repeated key are covered. Equipment types and global stats
 * keep the first entry and load normally, while equipment sets and visual overrides fail the whole
 * read with an error that names the key. Lookups for a key that isn't listed are expected to
 * return null.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/catalogue/CombatStatsSettings.h"
#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/catalogue/EquipmentTypesSettings.h"
#include "items/catalogue/EquipmentVisualOverridesSettings.h"
#include "items/catalogue/GlobalStatsSettings.h"
#include "platform/core/Log.h"
#include "tests/items/ItemsTestSupport.h"

namespace ItemsTests {
namespace EquipmentAssetsSettingsTestsLocal {

using Tundralis::EquipmentSlot;
using Tundralis::ItemId;

class EquipmentAssetsTest : public InventoryFixture {
protected:
    // Writes one entry named "Asset" and loads it as T. The type text and T are given separately
    // and must name the same class, and callers check the result for null before using it.
    template <typename T>
    const T* Load(const std::string& type, const std::string& fields) {
        SettingsTests::WriteSettingsContent(host, {{"Asset", type, fields}});
        // Kept in the fixture, so the handle lasts as long as the test that uses the returned
        // pointer. A second Load in the same test overwrites it.
        _handle = catalogue.LoadAsset<T>("Asset");
        return _handle.ResultAs<T>();
    }
    // Looks for part of a message at Error level only, so the cases can leave out the text around
    // it.
    bool Failed(const std::string& part) { return host.GetLog().ContainsSubstring(Engine::LogLevel::Error, part); }

private:
    Engine::AssetHandle _handle;
};

TEST_F(EquipmentAssetsTest, TheFirstNamesOfAnEquipmentTypeAreUsed) {
    const auto* types = Load<Tundralis::EquipmentTypesSettings>("Tundralis.EquipmentTypesSettings", R"({"_equipmentTypes": [
        {"_type": "Outfit", "_nameSingular": "Outfit", "_namePlural": "Outfits"},
        {"_type": "Outfit", "_nameSingular": "Suit", "_namePlural": "Suits"}]})");
    ASSERT_NE(types, nullptr);
    // Two entries share the type Outfit. The first gives "Outfits" and the second's "Suits" is
    // ignored without failing the load.
    EXPECT_EQ(types->GetEquipmentTypeSettings(Tundralis::EquipmentType::Outfit)->NamePlural, "Outfits");
    EXPECT_EQ(types->GetEquipmentTypeSettings(Tundralis::EquipmentType::Rifle), nullptr);
}

TEST_F(EquipmentAssetsTest, ASetIsFoundByIdAndByPieceAndAPieceOfNoSetFindsNone) {
    const auto* sets = Load<Tundralis::EquipmentSetsSettings>("Tundralis.EquipmentSetsSettings", R"({"_sets": [
        {"_id": "Skier", "_name": "Skier", "_relatedBattlePassGuid": {"Value": "7d1c2a0e-5b8f-4c1e-9a3d-2f6b8e4c1a70"},
         "_pieces": ["SkierOutfit", "SkierBackpack"]}]})");
    ASSERT_NE(sets, nullptr);
    // Compares pointers: the lookup by piece has to return the very entry that the lookup by id
    // returns, not an equal copy.
    EXPECT_EQ(sets->Get(ItemId::SkierBackpack), sets->Get(Tundralis::EquipmentSetId::Skier));
    // In the JSON the guid sits inside an object under "Value"; it is read out as plain text.
    EXPECT_EQ(sets->Get(ItemId::SkierBackpack)->RelatedBattlePassGuid, "7d1c2a0e-5b8f-4c1e-9a3d-2f6b8e4c1a70");
    EXPECT_EQ(sets->Get(ItemId::HikerOutfit), nullptr);
    EXPECT_EQ(sets->Get(Tundralis::EquipmentSetId::Punk), nullptr);
}

// One asset that must not load. The name becomes part of the test's name, so GoogleTest needs it
// to be unique and without spaces; message is the part of the error to look for.
struct RepeatCase {
    std::string name;
    std::string type;
    std::string fields;
    std::string message;
};

class RepeatedKeyTest : public EquipmentAssetsTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatedKeyTest, FailsTheReadNamingTheKey) {
    const RepeatCase& c = GetParam();
    SettingsTests::WriteSettingsContent(host, {{"Asset", c.type, c.fields}});
    // Loaded directly and not through Load, since the handle itself is checked: the failed read
    // leaves it invalid, not merely without the repeated entry.
    Engine::AssetHandle handle = catalogue.LoadAsset("Asset");
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(Failed(c.message)) << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
}

// The first and third cases repeat a top-level id. The second has two different sets sharing
// HikerOutfit, which would make the lookup by piece ambiguous. The last repeats a slot within one
// group, so its message names the group as well.
INSTANTIATE_TEST_SUITE_P(
    EquipmentAssets, RepeatedKeyTest,
    ::testing::Values(
        RepeatCase{"SetId", "Tundralis.EquipmentSetsSettings", R"({"_sets": [{"_id": "Hiker"}, {"_id": "Hiker"}]})",
                   "set Hiker is listed twice"},
        RepeatCase{"PieceInTwoSets", "Tundralis.EquipmentSetsSettings",
                   R"({"_sets": [{"_id": "Hiker", "_pieces": ["HikerOutfit"]}, {"_id": "Punk", "_pieces": ["HikerOutfit"]}]})",
                   "piece HikerOutfit is listed in two sets"},
        RepeatCase{"OverrideGroup", "Tundralis.EquipmentVisualOverridesSettings",
                   R"({"_groups": [{"_id": "ThermoSuit"}, {"_id": "ThermoSuit"}]})", "group ThermoSuit is listed twice"},
        RepeatCase{"OverrideSlot", "Tundralis.EquipmentVisualOverridesSettings",
                   R"({"_groups": [{"_id": "ThermoSuit", "_slots": [{"_slot": "Outfit"}, {"_slot": "Outfit"}]}]})",
                   "slot Outfit is listed twice in group ThermoSuit"}),
    [](const auto& info) { return info.param.name; });

TEST_F(EquipmentAssetsTest, TheThermoSuitGroupOverridesOnlyItsSlots) {
    const auto* overrides = Load<Tundralis::EquipmentVisualOverridesSettings>(
        "Tundralis.EquipmentVisualOverridesSettings", R"({"_groups": [{"_id": "ThermoSuit", "_slots": [
            {"_slot": "Outfit", "_icon": "Sprites/Suit",
             "_modelAssets": {"_mesh": "Meshes/Suit", "_material": "Materials/Suit"}}]}]})");
    ASSERT_NE(overrides, nullptr);
    const auto* group = overrides->GetGroup(Tundralis::EquipmentVisualOverridesGroupId::ThermoSuit);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Get(EquipmentSlot::Outfit)->ModelAssets.Mesh.RuntimeKey(), "Meshes/Suit");
    // The group exists but lists only Outfit. Null tells the caller that this slot has no
    // override.
    EXPECT_EQ(group->Get(EquipmentSlot::Backpack), nullptr);
}

// Both entries are for BaseLevel, so "Lvl" wins over "L". None is not listed and gives null.
TEST_F(EquipmentAssetsTest, StatLabelsKeepTheFirstEntryOfAStat) {
    const auto* global = Load<Tundralis::GlobalStatsSettings>("Tundralis.GlobalStatsSettings", R"({"_globalStats": [
        {"_type": "BaseLevel", "_shortLabel": "Lvl"}, {"_type": "BaseLevel", "_shortLabel": "L"}]})");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->Get(Tundralis::GlobalStat::BaseLevel)->ShortLabel, "Lvl");
    EXPECT_EQ(global->Get(Tundralis::GlobalStat::None), nullptr);
}

TEST_F(EquipmentAssetsTest, CombatStatLabelsAreFoundByStat) {
    const auto* combat = Load<Tundralis::CombatStatsSettings>("Tundralis.CombatStatsSettings", R"({"_combatStats": [
        {"_type": "SniperLevel", "_fullLabel": "Sniper level"}]})");
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(combat->GetCombatStat(Tundralis::CombatStat::SniperLevel)->FullLabel, "Sniper level");
    // WeaponPower is a valid stat without an entry in this asset, so the lookup has to return null
    // and not the only label there is.
    EXPECT_EQ(combat->GetCombatStat(Tundralis::CombatStat::WeaponPower), nullptr);
}

}  // namespace EquipmentAssetsSettingsTestsLocal
}  // namespace ItemsTests
