/*
 * Feeds small JSON catalogues through the asset loader and checks the settings objects, lookups
 * and log messages that come out. Most tests take the fixture's catalogue or pass JSON text of
 * their own, then query the built ItemsSettings; the malformed inputs run as one parameterized
 * test, and one test reads the shipped content instead. The id helper keeps id sets between calls,
 * so some tests depend on which catalogue filled them first, and the shipped-content test resets
 * them at both ends. Log captures are created after loading, so the exact message lists hold what
 * the calls under test wrote.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "items/catalogue/CurrencySettings.h"
#include "items/catalogue/DraftSettings.h"
#include "items/catalogue/IconsCollection.h"
#include "items/catalogue/ItemIdHelper.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/ItemsSettingsValidator.h"
#include "items/catalogue/RarityBalance.h"
#include "items/catalogue/ThermoSuitSettings.h"
#include "platform/core/Log.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace ItemsTests {
namespace ItemsSettingsTestsLocal {

using Tundralis::ItemCategory;
using Tundralis::ItemId;

// Adds nothing to the fixture; the subclass gives these tests a suite name of their own.
class ItemsSettingsTest : public InventoryFixture {};

TEST_F(ItemsSettingsTest, ReadsEntriesWithTheirDefaultsAndIndexesThemById) {
    const Tundralis::ItemsSettings* items = LoadCatalogue();
    ASSERT_NE(items, nullptr);
    const Tundralis::ItemSettings* wood = items->Get(ItemId::Wood);
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->Category(), ItemCategory::Resource);
    EXPECT_EQ(wood->Icon(), "Sprites/Wood");
    EXPECT_TRUE(wood->FliesToInventory());
    EXPECT_EQ(wood->FlyingIconSize(), glm::vec2(110.0f, 110.0f));
    EXPECT_EQ(wood->DroppedItemScale(), glm::vec3(0.2f));
    // The channels are written as fractions of 255, so 224 is about 0.878, and alpha is full.
    EXPECT_EQ(wood->EffectColor(), Engine::Color(224.0f / 255.0f, 215.0f / 255.0f, 193.0f / 255.0f, 1.0f));

    // Get answers with the base type, so the cast shows which class the list entry was built as. A
    // null here means either a missing entry or an entry of the wrong class, and the assertion
    // catches both.
    const auto* fuel = dynamic_cast<const Tundralis::CurrencySettings*>(items->Get(ItemId::Fuel));
    ASSERT_NE(fuel, nullptr);
    EXPECT_TRUE(fuel->IsRenewable());
    const auto* draft = dynamic_cast<const Tundralis::DraftSettings*>(items->Get(ItemId::DraftHat));
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->GetEquipmentSlot(), Tundralis::EquipmentSlot::Outfit);

    // Insertion order of the index is the rebuild order of the lists.
    std::vector<ItemId> order;
    // All() is walked as it stands and compared as a sequence, so a moved entry fails as well as a
    // lost one. This is not the order of the id sets: KeySilver is next to last here but third
    // among the common ids further down.
    for (const Tundralis::ItemSettings* entry : items->All()) order.push_back(entry->Id());
    EXPECT_EQ(order, (std::vector<ItemId>{ItemId::Wood, ItemId::Metal, ItemId::Money, ItemId::UnrefinedFuel,
                                          ItemId::SniperRifleScope, ItemId::GamblerHat, ItemId::DraftHat,
                                          ItemId::Coins, ItemId::Gems, ItemId::Fuel, ItemId::KeySilver,
                                          ItemId::BaseUpgrade_Bed}));
}

TEST_F(ItemsSettingsTest, AnIdInTwoListsKeepsTheEntryOfTheListAddedFirst) {
    // The currency list is written first, yet the resource entry is expected to win: what counts
    // is the order in which the rebuild adds the lists, not their order in the text. Inside one
    // list the earlier entry wins too, so "again" is dropped.
    const Tundralis::ItemsSettings* items = LoadCatalogue(R"({
        "_currencies": [{"_id": "Coins", "_category": "Currency", "_namePlural": "as currency"}],
        "_resources": [{"_id": "Coins", "_namePlural": "as resource"}, {"_id": "Coins", "_namePlural": "again"}]})");
    ASSERT_NE(items, nullptr);
    ASSERT_NE(items->Get(ItemId::Coins), nullptr);
    EXPECT_EQ(items->Get(ItemId::Coins)->NamePlural(), "as resource");
    // Three authored entries share one id and leave a single dictionary entry.
    EXPECT_EQ(items->AllDictionary().size(), 1u);
}

TEST_F(ItemsSettingsTest, AnUnknownIdIsLoggedUnlessNoneIsExpected) {
    const Tundralis::ItemsSettings* items = LoadCatalogue();
    ItemsLogCapture log;
    // The second argument says that a miss is acceptable: the answer is still null, but nothing is
    // logged. The same lookup without it logs a message.
    EXPECT_EQ(items->Get(ItemId::Crystal, true), nullptr);
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(items->Get(ItemId::Crystal), nullptr);
    // 703 is cast in because no item has that number. The message then shows the number where
    // Crystal is shown by its name.
    EXPECT_EQ(items->Get(static_cast<ItemId>(703)), nullptr);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"There is no settings for item with id Crystal",
                                                      "There is no settings for item with id 703"}));
}

TEST_F(ItemsSettingsTest, EquipmentListsEveryEquipmentEntryInTheirOrder) {
    // The lists are authored as special equipment, guns, outfits, but the result is expected as
    // outfits, guns, special equipment, so the order comes from the code and not from the content.
    // GamblerHat appears twice because this list keeps repeated ids, unlike the dictionary.
    const Tundralis::ItemsSettings* items = LoadCatalogue(R"({
        "_specialEquipmentItems": [{"$type": "Tundralis.ThermoSuitSettings", "_id": "ThermoSuit", "_category": "Equipment"}],
        "_guns": [{"_id": "Rifle_m", "_category": "Equipment"}],
        "_outfits": [{"_id": "GamblerHat", "_category": "Equipment"}, {"_id": "GamblerHat", "_category": "Equipment"}]})");
    ASSERT_NE(items, nullptr);
    std::vector<ItemId> equipment;
    for (const auto* entry : items->Equipment()) equipment.push_back(entry->Id());
    EXPECT_EQ(equipment, (std::vector<ItemId>{ItemId::GamblerHat, ItemId::GamblerHat, ItemId::Rifle_m, ItemId::ThermoSuit}));
    // The class comes from the "$type" of the entry, which is how a list can hold a more specific
    // settings class.
    EXPECT_NE(dynamic_cast<const Tundralis::ThermoSuitSettings*>(items->Get(ItemId::ThermoSuit)), nullptr);
}

struct BadCatalogueCase {
    // Becomes part of the generated test name, so it must be unique among the cases and made of
    // letters, digits and underscores.
    const char* name;
    // JSON object written as the fields of the asset, so each case spells out its list and the one
    // bad value in it.
    const char* fields;
    const char* field;  // named in the error
};

// Joins the fixture's host and catalogue with the case parameter; WithParamInterface is what lets
// an existing fixture serve TEST_P.
class BadCatalogueTest : public InventoryFixture, public ::testing::WithParamInterface<BadCatalogueCase> {};

TEST_P(BadCatalogueTest, FailsTheReadNamingTheField) {
    const BadCatalogueCase& c = GetParam();
    SettingsTests::WriteSettingsContent(host, {{"Items", "Tundralis.ItemsSettings", c.fields}});
    // Loaded without a type argument, so the failure checked is that of the read itself and not of
    // a cast of its result.
    Engine::AssetHandle handle = catalogue.LoadAsset("Items");
    EXPECT_FALSE(handle.IsValid());
    // A substring match leaves the rest of the wording free, but the message must be at error
    // level and contain the name of the faulty field.
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, c.field)) << c.name;
}

// Item names are case-sensitive ("wood" fails where "Wood" is read), and a number is refused when
// no item has it. TypeOfAnotherList uses a class that exists but does not belong in the outfit
// list, so a known "$type" is not enough; it has to suit the list that holds it.
INSTANTIATE_TEST_SUITE_P(
    Items, BadCatalogueTest,
    ::testing::Values(
        BadCatalogueCase{"UnknownItemName", R"({"_resources": [{"_id": "Unobtainium"}]})", "_id"},
        BadCatalogueCase{"LowerCaseItemName", R"({"_resources": [{"_id": "wood"}]})", "_id"},
        BadCatalogueCase{"NumberNoItemHas", R"({"_resources": [{"_id": 703}]})", "_id"},
        BadCatalogueCase{"UnknownCategory", R"({"_resources": [{"_id": "Wood", "_category": "Weapon"}]})", "_category"},
        BadCatalogueCase{"ListIsNoArray", R"({"_keys": {"_id": "KeySilver"}})", "_keys"},
        BadCatalogueCase{"IconSizeOfThreeNumbers", R"({"_resources": [{"_id": "Wood", "_flyingIconSize": [1, 2, 3]}]})",
                         "_flyingIconSize"},
        BadCatalogueCase{"UnknownType", R"({"_outfits": [{"$type": "Tundralis.NoSuchSettings", "_id": "GamblerHat"}]})",
                         "$type"},
        BadCatalogueCase{"TypeOfAnotherList", R"({"_outfits": [{"$type": "Tundralis.CurrencySettings", "_id": "Coins"}]})",
                         "$type"},
        BadCatalogueCase{"UnknownDraftSlot", R"({"_drafts": [{"_id": "DraftHat", "_equipmentSlot": 3}]})",
                         "_equipmentSlot"}),
    [](const ::testing::TestParamInfo<BadCatalogueCase>& info) { return std::string(info.param.name); });

TEST(ItemsContent, TheGamesCatalogueLoadsAndTheLocalSettingsCollectionNamesIt) {
    const std::filesystem::path content = Tests::ShippedContentDir();
    // Drops id sets that an earlier test in the same process may have left behind.
    Tundralis::ItemIdHelper::ResetCachedIds();
    // The types have to be registered before the load, because the asset names its classes as
    // text.
    Tundralis::RegisterItemsTypes(Engine::TypeRegistry::Global());
    Tests::TestHost host(content);
    Engine::AssetCatalogue catalogue(host.GetRuntime());
    Engine::AssetHandle handle = catalogue.LoadAsset<Tundralis::ItemsSettings>("Settings/ItemsSettings");
    const auto* items = handle.ResultAs<Tundralis::ItemsSettings>();
    // On failure the host's error messages are printed, since a null result alone would not tell
    // which field stopped the read.
    ASSERT_NE(items, nullptr) << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
    for (ItemId id : {ItemId::Wood, ItemId::Metal, ItemId::Money, ItemId::Fuel, ItemId::Coins, ItemId::Crystal})
        EXPECT_NE(items->Get(id, true), nullptr) << Tundralis::ItemIdText(id);
    EXPECT_EQ(items->Get(ItemId::Fuel)->Category(), ItemCategory::Currency);
    // The perks' price and the HUD's static strip take Crystal as a currency.
    EXPECT_EQ(items->Get(ItemId::Crystal)->Category(), ItemCategory::Currency);

    // The rebuild keeps the first entry of an id and drops the others without
    // a word, so an id authored twice (in one list or two) is a content fault.
    std::ifstream catalogueFile(content / "settings" / "ItemsSettings.json");
    // The last argument turns exceptions off: broken or unreadable text gives a discarded value,
    // for which contains() is false, so the next assertion fails instead of an exception ending
    // the test.
    const nlohmann::json authored = nlohmann::json::parse(catalogueFile, nullptr, false);
    ASSERT_TRUE(authored.contains("fields"));
    std::vector<std::string> ids;
    for (const auto& [list, entries] : authored["fields"].items()) {
        // Fields that are not arrays are no item lists and are passed over.
        if (!entries.is_array()) continue;
        for (const nlohmann::json& entry : entries) {
            // An entry may hold its values in a nested "fields" object or directly; both shapes
            // are accepted.
            const nlohmann::json& fields = entry.contains("fields") ? entry["fields"] : entry;
            if (!fields.contains("_id")) continue;
            // An id may be authored as a name or as a number; dump() turns the number into text so
            // that both fit the same vector.
            const std::string id = fields["_id"].is_string() ? fields["_id"].get<std::string>() : fields["_id"].dump();
            // Counted before the id is added, so the first occurrence sees 0 and a second one sees
            // 1 and names the list it was found in.
            EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << id << " again in " << list;
            ids.push_back(id);
        }
    }
    // Also catches what the text comparison cannot: Wood authored once as "Wood" and once as 10
    // gives two different strings here but a single dictionary entry.
    EXPECT_EQ(ids.size(), items->AllDictionary().size());

    // The collection's other assets belong to libraries this program does
    // not link; its "Items" field is what reaches this asset.
    std::ifstream file(content / "settings" / "LocalSettingsCollection.json");
    // Parsed with exceptions on, unlike the catalogue above, so broken text ends the test at this
    // line.
    const nlohmann::json collection = nlohmann::json::parse(file);
    EXPECT_EQ(collection["fields"]["Items"], "Settings/ItemsSettings");
    Tundralis::ItemIdHelper::ResetCachedIds();
}

// ---- id sets -------------------------------------------------------------

TEST_F(ItemsSettingsTest, CommonIdsLeaveOutInstanceCategoriesAndStayCachedForAnotherCatalogue) {
    const Tundralis::ItemsSettings* items = LoadCatalogue();
    const auto& common = Tundralis::ItemIdHelper::GetAllCommonItemIds(items->AllDictionary());
    // Nine of the twelve catalogue entries are common. SniperRifleScope, GamblerHat and
    // BaseUpgrade_Bed are left out. Copying the set into a vector checks its iteration order along
    // with its content.
    EXPECT_EQ(std::vector<ItemId>(common.begin(), common.end()),
              (std::vector<ItemId>{ItemId::Wood, ItemId::Metal, ItemId::KeySilver, ItemId::UnrefinedFuel, ItemId::Money,
                                   ItemId::Coins, ItemId::Gems, ItemId::Fuel, ItemId::DraftHat}));
    // An empty dictionary makes the cache visible: a set built from it would be empty, so getting
    // the earlier ids back means they were kept.
    const Tundralis::ItemsSettings::Dictionary empty;
    EXPECT_EQ(Tundralis::ItemIdHelper::GetAllCommonItemIds(empty), common);
    EXPECT_EQ(Tundralis::ItemIdHelper::GetAllEquipmentIds(items->AllDictionary()),
              (Tundralis::ItemIdHelper::IdSet{ItemId::GamblerHat}));
    EXPECT_EQ(Tundralis::ItemIdHelper::GetAllEquipmentIds(empty).size(), 1u);
    // Gun component ids are built on each call.
    EXPECT_EQ(Tundralis::ItemIdHelper::GetAllGunComponentIds(items->AllDictionary()),
              (Tundralis::ItemIdHelper::IdSet{ItemId::SniperRifleScope}));
    EXPECT_TRUE(Tundralis::ItemIdHelper::GetAllGunComponentIds(empty).empty());
}

TEST_F(ItemsSettingsTest, ARebuiltCatalogueGetsIdSetsOfItsOwn) {
    const Tundralis::ItemsSettings* first = LoadCatalogue();
    // These two calls fill the cached sets from the first catalogue. Without them the checks on
    // the second catalogue would pass even if old sets were never replaced.
    ASSERT_TRUE(Tundralis::ItemIdHelper::GetAllCommonItemIds(first->AllDictionary()).contains(ItemId::Wood));
    ASSERT_TRUE(Tundralis::ItemIdHelper::GetAllEquipmentIds(first->AllDictionary()).contains(ItemId::GamblerHat));

    // A second catalogue read (a new load after a content change).
    SettingsTests::WriteSettingsContent(
        host, {{"Second", "Tundralis.ItemsSettings",
                R"({"_resources": [{"_id": "Metal", "_category": "Resource"}], "_outfits": [{"_id": "GamblerTop", "_category": "Equipment"}]})"}});
    // A separate catalogue over the same runtime does the second load, while the first settings
    // object stays in place in the fixture.
    Engine::AssetCatalogue reloaded(host.GetRuntime());
    Engine::AssetHandle handle = reloaded.LoadAsset<Tundralis::ItemsSettings>("Second");
    const auto* second = handle.ResultAs<Tundralis::ItemsSettings>();
    ASSERT_NE(second, nullptr);
    // Wood was in the first set and is not in the second catalogue, so a set carried over or
    // merged would fail here.
    EXPECT_EQ(Tundralis::ItemIdHelper::GetAllCommonItemIds(second->AllDictionary()),
              (Tundralis::ItemIdHelper::IdSet{ItemId::Metal}));
    EXPECT_EQ(Tundralis::ItemIdHelper::GetAllEquipmentIds(second->AllDictionary()),
              (Tundralis::ItemIdHelper::IdSet{ItemId::GamblerTop}));
}

TEST_F(ItemsSettingsTest, DraftOfASlotIsTheFirstMatchingDraftElseDraftTopWithAMessage) {
    // DraftBoots comes first but has the Gun slot, and DraftHat and DraftBottom both have Outfit.
    // The search therefore has to skip one entry and then stop at the first match.
    const Tundralis::ItemsSettings* items = LoadCatalogue(R"({"_drafts": [
        {"_id": "DraftBoots", "_equipmentSlot": "Gun"}, {"_id": "DraftHat", "_equipmentSlot": "Outfit"},
        {"_id": "DraftBottom", "_equipmentSlot": "Outfit"}]})");
    ItemsLogCapture log;
    EXPECT_EQ(Tundralis::ItemIdHelper::GetDraftIdForSlot(Tundralis::EquipmentSlot::Outfit, items->Drafts()),
              ItemId::DraftHat);
    EXPECT_TRUE(log.Messages().empty());
    // With no draft to search the answer is still a valid id, DraftTop, so the return value alone
    // does not tell a caller that nothing matched; the log message does.
    EXPECT_EQ(Tundralis::ItemIdHelper::GetDraftIdForSlot(Tundralis::EquipmentSlot::Outfit,
                                                         std::vector<const Tundralis::DraftSettings*>{}),
              ItemId::DraftTop);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Draft id for slot could not be found"});
}

// ---- authoring check, icons, balance -------------------------------------

TEST_F(ItemsSettingsTest, ValidatorReportsRepeatedToolIdsAndMissingIcons) {
    const Tundralis::ItemsSettings* items = LoadCatalogue(R"({
        "_gatheringTools": [
            {"_id": "GatheringTool0", "_namePlural": "Axe", "_icon": "a"},
            {"_id": "GatheringTool0", "_namePlural": "Axe copy", "_icon": "b"},
            {"_id": "GatheringTool1", "_namePlural": "Good axe", "_icon": "c"}],
        "_shovelTools": [{"_id": "Shovel0", "_namePlural": "Shovel"}]})");
    ASSERT_NE(items, nullptr);
    // Loading this catalogue may log on its own account, so the log is emptied to leave just the
    // validator's messages.
    host.GetLog().Clear();
    Tundralis::ItemsSettingsValidator::Validate(*items);
    // Repeated ids are reported before missing icons, one message for each kind of finding. Both
    // axes are named although the id lookup keeps one entry per id. The match is exact, down to
    // the trailing comma, space and line break.
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Multiple items with the same id GatheringTool0: Axe, Axe copy, \n",
                                        "Icon is not set for item Shovel0 (Shovel);\n"}));
}

TEST_F(ItemsSettingsTest, GenericIconOfACategoryIsTheFirstAuthoredOne) {
    SettingsTests::WriteSettingsContent(host, {{"Icons", "Tundralis.IconsCollection", R"({"_genericIcons": [
        {"_category": "Currency", "_icon": "first"}, {"_category": "Currency", "_icon": "second"}]})"}});
    Engine::AssetHandle handle = catalogue.LoadAsset<Tundralis::IconsCollection>("Icons");
    auto* icons = handle.ResultAs<Tundralis::IconsCollection>();
    ASSERT_NE(icons, nullptr);
    ItemsLogCapture log;
    // The answer is a pointer to the icon text: null means that the category has no generic icon,
    // and that case is logged.
    ASSERT_NE(icons->GetGenericIcon(ItemCategory::Currency), nullptr);
    EXPECT_EQ(*icons->GetGenericIcon(ItemCategory::Currency), "first");
    EXPECT_EQ(icons->GetGenericIcon(ItemCategory::Key), nullptr);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"There is no settings for generic icon with category Key"});
}

TEST(RarityBalance, PerkBonusesAndTheUnsupportedPerks) {
    Tundralis::RarityBalance balance;
    // The values differ from one another, so a perk that read the wrong field would show.
    balance._damageIncrease = 1;
    balance._fireRatePercentIncrease = 2;
    balance._harvestSpeed = 3;
    balance._movementSpeed = 4;
    // Set to a non-zero value on purpose: HpIncrease must still answer 0 with a message, which
    // shows that this field is not used for the perk bonus.
    balance._hpPercentIncrease = 9;
    ItemsLogCapture log;
    EXPECT_EQ(balance.GetPerkBonus(Tundralis::EquipmentPerk::DamageIncrease), 1);
    EXPECT_EQ(balance.GetPerkBonus(Tundralis::EquipmentPerk::FireRateIncrease), 2);
    EXPECT_EQ(balance.GetPerkBonus(Tundralis::EquipmentPerk::HarvestSpeedIncrease), 3);
    EXPECT_EQ(balance.GetPerkBonus(Tundralis::EquipmentPerk::MovementSpeedIncrease), 4);
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(balance.GetPerkBonus(Tundralis::EquipmentPerk::HpIncrease), 0);
    EXPECT_EQ(balance.GetPerkBonus(Tundralis::EquipmentPerk::None), 0);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Perk HpIncrease bonus is not supported!",
                                                      "Perk None bonus is not supported!"}));
}

}  // namespace ItemsSettingsTestsLocal
}  // namespace ItemsTests
