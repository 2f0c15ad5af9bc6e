/*
 * Checks how recipe settings and crafting limits are read from JSON and then looked up. The
 * fixture's Read copies a document, wraps it in a reader and fills one CraftSettings, after which
 * the tests query it by product, workshop or group and look at the captured log. Content that
 * can't be read has to throw an error naming the field, while a missing product or a repeated key
 * is only logged. The limits tests stand apart from the fixture and parse their own texts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "crafting/CraftSettings.h"
#include "crafting/CraftingLimits.h"
#include "crafting/RegisterCraftingTypes.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "spine/settings/remote/CraftingLimitsSettings.h"

namespace CraftSettingsTestsLocal {

using namespace Tundralis;
using nlohmann::json;

// The doubled braces around _items make an object with one key; a single pair would make a
// two-element array. The default is an explicit empty array, so a recipe without requirements
// still has the list.
json Recipe(int item, int workshop, float duration, json requirements = json::array()) {
    return {{"_itemId", item}, {"_workshopId", workshop}, {"_duration", duration},
            {"_requirements", {{"_items", std::move(requirements)}}}};
}

// The equipment and upgradable lists hold several recipe classes, so their entries carry a class
// name beside the fields; _items and _bigCrafterItems take the bare recipe.
json Typed(const char* type, json fields) { return {{"$type", type}, {"fields", std::move(fields)}}; }

class CraftSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterCraftingTypes(Engine::TypeRegistry::Global()); }

    // The reader gets a pointer, so the argument, often a temporary, is first copied into a member
    // that outlives the reader.
    void Read(const json& fields) {
        _document = fields;
        Engine::FieldReader reader(&_document, nullptr, "Craft");
        _settings.ReadFields(reader);
    }

    json _document;
    CraftSettings _settings;
    Brask::BraskLogCapture _log;
};

// Upgrade recipes share their product with the recipe they upgrade, so only the
// by-workshop lookup reaches them; the tool workbenches are reached by product only.
TEST_F(CraftSettingsTest, LookupsFollowTheirListsAndSkipTheToolWorkbenches) {
    // The numbers are enum values: item 40 at workshop 402 is Nail at MechanicCraft_Nails, and the
    // 44 in the big-crafter list answers as Rope. Items 650 and 1100 are listed twice, plain and
    // as an upgrade, to show which of the two each lookup returns.
    Read({{"_items", {Recipe(40, 402, 20.0f), Recipe(101, 1, 5.0f)}},
          {"_bigCrafterItems", {Recipe(44, 403, 100.0f)}},
          {"_equipment", {Typed("Tundralis.DefaultEquipmentCraftSettings", Recipe(650, 0, 30.0f))}},
          {"_equipmentUpgrades",
           {Typed("Tundralis.WeaponUpgradeCraftSettings", Recipe(650, 601, 60.0f)),
            Typed("Tundralis.SniperUpgradeCraftSettings", Recipe(600, 721, 60.0f))}},
          {"_upgradableItemCraftSettings", {Typed("Tundralis.UpgradableItemCraftSettings", Recipe(1100, 1000, 9.0f))}},
          {"_upgradableItemUpgradesCraftSettings",
           {Typed("Tundralis.GlobalStatModificatorItemCraftSettings", Recipe(1100, 1001, 9.0f))}}});

    ASSERT_NE(_settings.Get(ItemId::Nail, false), nullptr);
    EXPECT_EQ(_settings.Get(ItemId::Nail, false)->WorkshopId(), WorkshopId::MechanicCraft_Nails);
    EXPECT_EQ(_settings.Get(WorkshopId::MechanicCraft_Nails)->ItemId(), ItemId::Nail);
    // The axe workbench's recipe is found by product only.
    ASSERT_NE(_settings.Get(ItemId::GatheringTool1, false), nullptr);
    EXPECT_EQ(_settings.Get(WorkshopId::Workbench_Axe), nullptr);
    // The weapon's plain recipe answers by item; its upgrade only by workshop.
    EXPECT_EQ(_settings.Get(static_cast<ItemId>(650), false)->WorkshopId(), WorkshopId::NailPress);
    const ItemCraftSettings* upgrade = _settings.Get(WorkshopId::GunShop_Handgun_block2);
    ASSERT_NE(upgrade, nullptr);
    const auto* weapon = dynamic_cast<const WeaponUpgradeCraftSettings*>(upgrade);
    ASSERT_NE(weapon, nullptr);
    // The document sets no gain, so the 10 comes from the class itself.
    EXPECT_EQ(weapon->WeaponPowerGain(), 10);
    EXPECT_EQ(_settings.GetEquipmentItem(WorkshopId::SniperRifleScope1)->ItemId(), ItemId{600});
    EXPECT_EQ(_settings.GetEquipmentItem(WorkshopId::MechanicCraft_Nails), nullptr);
    EXPECT_EQ(_settings.GetUpgradableItem(WorkshopId::Workbench_Thermosuit2)->ItemId(), ItemId{1100});
    EXPECT_EQ(_settings.Get(ItemId{1100}, false)->WorkshopId(), WorkshopId::Workbench_Thermosuit);
    EXPECT_TRUE(_settings.Get(ItemId::Rope, false)->IsBigCrafterCraft());
    // The null answers above for a workshop were silent: a miss by workshop isn't logged, and
    // listing a product again as an upgrade is no repeated key.
    EXPECT_TRUE(_log.Entries().empty());
}

TEST_F(CraftSettingsTest, RequirementsSplitIntoStartAndClaimListsInOrder) {
    // The first entry leaves out _spendOnClaim and so is spent at the start. The result is Wood
    // and Rope in the start list, item 44 in the claim list, and all three in AllItems. Ids may be
    // names or numbers.
    Read({{"_items",
           {Recipe(40, 402, 20.0f,
                   {{{"_id", "Wood"}, {"_count", 2}},
                    {{"_id", 44}, {"_count", 1}, {"_spendOnClaim", true}},
                    {{"_id", "Rope"}, {"_count", 3}, {"_spendOnClaim", false}}})}}});
    const CraftRequirements& requirements = _settings.Get(ItemId::Nail, false)->Requirements();
    ASSERT_EQ(requirements.InstantlyRequiredItems().size(), 2u);
    EXPECT_EQ(requirements.InstantlyRequiredItems()[0].Id, ItemId::Wood);
    EXPECT_EQ(requirements.InstantlyRequiredItems()[1].Id, ItemId::Rope);
    EXPECT_EQ(requirements.InstantlyRequiredItems()[1].Amount, 3);
    ASSERT_EQ(requirements.ItemsToSpendOnClaim().size(), 1u);
    EXPECT_EQ(requirements.ItemsToSpendOnClaim()[0].Id, ItemId{44});
    EXPECT_EQ(requirements.AllItems().size(), 3u);
}

TEST_F(CraftSettingsTest, AMissingRecipeIsLoggedUnlessExpected) {
    Read(json::object());
    // The second argument says that a miss is expected. The silent call has to come first, because
    // the log keeps what it has captured and the empty check would fail after the other one.
    EXPECT_EQ(_settings.Get(ItemId::Nail, true), nullptr);
    EXPECT_TRUE(_log.Entries().empty());
    EXPECT_EQ(_settings.Get(ItemId::Nail, false), nullptr);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Craft settings not found for item with id Nail"));
}

TEST_F(CraftSettingsTest, ARepeatedKeyKeepsTheFirstEntryAndLogs) {
    // The collision is in the by-product lookup alone. The second recipe is left out of it, yet
    // stays reachable through its own workshop 403, with its duration of 7.
    Read({{"_items", {Recipe(40, 402, 20.0f), Recipe(40, 403, 7.0f)}}});
    EXPECT_EQ(_settings.Get(ItemId::Nail, false)->WorkshopId(), WorkshopId::MechanicCraft_Nails);
    EXPECT_EQ(_settings.Get(WorkshopId::MechanicCraft_LubeOil)->Duration(), 7.0f);
    EXPECT_TRUE(_log.ContainsSubstring(Engine::LogLevel::Error, "lists Nail twice; the first is kept"));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores;
// field is the text that the error message must contain.
struct BadRecipe {
    const char* name;
    json fields;
    const char* field;
};
void PrintTo(const BadRecipe& recipe, std::ostream* out) { *out << recipe.name; }

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second Test base
// beside the fixture's.
class CraftSettingsBadContentTest : public CraftSettingsTest, public ::testing::WithParamInterface<BadRecipe> {};

// Names and classes outside the game's tables are content errors naming the field.
TEST_P(CraftSettingsBadContentTest, FailsNamingTheField) {
    try {
        Read(GetParam().fields);
        FAIL() << "read without error";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().field), std::string::npos) << error.what();
    }
}

// A bad class entry is reported by list and index, such as _equipment[0]. In the last case the
// class is registered and fits _equipmentUpgrades, but not the upgradable list.
INSTANTIATE_TEST_SUITE_P(
    Craft, CraftSettingsBadContentTest,
    ::testing::Values(
        BadRecipe{"UnknownProductName",
                  {{"_items", {{{"_itemId", "Nails"}, {"_workshopId", "MechanicCraft_Nails"}}}}},
                  "_itemId"},
        BadRecipe{"UnknownWorkshopNumber", {{"_items", {Recipe(40, 12345, 1.0f)}}}, "_workshopId"},
        BadRecipe{"UnknownRequirementItem",
                  {{"_items", {Recipe(40, 402, 1.0f, {{{"_id", "Nails"}, {"_count", 1}}})}}},
                  "_id"},
        BadRecipe{"UnknownType", {{"_equipment", {Typed("Tundralis.NoSuchRecipe", Recipe(650, 0, 1.0f))}}},
                  "_equipment[0]"},
        BadRecipe{"TypeOfTheWrongList",
                  {{"_upgradableItemCraftSettings", {Typed("Tundralis.WeaponUpgradeCraftSettings", Recipe(1100, 1000, 1.0f))}}},
                  "_upgradableItemCraftSettings[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CraftSettingsFallback, UpgradableProductsAreFoundByWorkshop) {
    EXPECT_EQ(CraftSettings::UpgradableItemsFallbackList().size(), 12u);
    EXPECT_TRUE(CraftSettings::IsInFallbackList(ItemId{1100}));
    EXPECT_TRUE(CraftSettings::IsInFallbackList(ItemId{550}));
    EXPECT_FALSE(CraftSettings::IsInFallbackList(ItemId::Nail));
}

TEST_F(CraftSettingsTest, GroupsFindTheirCrafterAndOverridesTheirCrafter) {
    Read({{"_craftersGroups",
           {{{"_id", "Mechanic"},
             {"_crafterList", {{{"CrafterId", "MechanicTrade"}}, {{"CrafterId", 3}, {"ButtonName", "Craft"}}}}}}},
          {"_buttonLabelOverrides", {{{"_crafterId", "GunShop"}, {"_labelText", "Buy"}}}}});
    const CraftersGroupSettings* group = _settings.GetCraftersGroup(CraftersGroupId::Mechanic);
    ASSERT_NE(group, nullptr);
    Crafter crafter;
    EXPECT_TRUE(group->TryGetCrafter(CrafterId::MechanicCraft, crafter));
    EXPECT_EQ(crafter.ButtonName, "Craft");
    EXPECT_FALSE(group->TryGetCrafter(CrafterId::GunShop, crafter));
    // A miss resets the output, so the crafter found by an earlier call doesn't linger in it.
    EXPECT_EQ(crafter.CrafterId, CrafterId::Unassigned);
    EXPECT_EQ(_settings.GetCraftersGroup(CraftersGroupId::Rob), nullptr);
    EXPECT_EQ(_settings.GetButtonLabelOverride(CrafterId::GunShop)->LabelText(), "Buy");
    EXPECT_EQ(_settings.GetNameLabelOverride(CrafterId::GunShop), nullptr);
}

// The limits: the built-in table when the remote text is none, letter case counting in names.
TEST(CraftingLimitsTest, BuiltInLimitsStandInForABrokenText) {
    Brask::BraskLogCapture log;
    const char* builtIn =
        R"({"limitsByScene":[{"scene":"PrisonScene","limitsByResource":[{"resource":"Nail","limit":97}]},)"
        R"({"scene":"NearestTownScene","limitsByResource":[{"resource":"Rope","limit":70}]}]})";
    CraftingLimitsSettings settings(RemoteJsonDocument::Parse("{", builtIn));
    const CraftingLimits& limits = CraftingLimits::Of(settings);
    EXPECT_EQ(limits.GetForScene(Scene::PrisonScene).GetLimit(ItemId::Nail), 97);
    EXPECT_EQ(limits.GetForScene(Scene::NearestTownScene).GetLimit(ItemId::Rope), 70);
    // A scene without an entry still gets a usable result, stamped with the scene that was asked
    // for, in which an unlisted product reads as 0.
    const SceneCraftingLimits base = limits.GetForScene(Scene::E3_TheBase);
    EXPECT_EQ(base.Scene, Scene::E3_TheBase);
    EXPECT_EQ(base.GetLimit(ItemId::Nail), 0);
}

TEST(CraftingLimitsTest, ANameInTheWrongCaseIsUndefinedAndLogged) {
    Brask::BraskLogCapture log;
    CraftingLimits limits;
    ReadJson(json::parse(R"({"limitsByScene":[{"scene":"prisonScene","limitsByResource":[{"resource":"nail","limit":5}]}]})"),
             limits);
    ASSERT_EQ(limits.limitsByScene.size(), 1u);
    // The entry is kept with fallback values rather than dropped: nail becomes Undefined and
    // prisonScene becomes PersistentScene. The limit of 5 therefore can't be reached through
    // PrisonScene, which reads 0 below.
    EXPECT_EQ(limits.limitsByScene[0].limitsByResource[0].ItemId, ItemId::Undefined);
    EXPECT_EQ(limits.limitsByScene[0].Scene, Scene::PersistentScene);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Can't parse nail enum value"));
    EXPECT_EQ(limits.GetForScene(Scene::PrisonScene).GetLimit(ItemId::Nail), 0);
}

}  // namespace CraftSettingsTestsLocal
