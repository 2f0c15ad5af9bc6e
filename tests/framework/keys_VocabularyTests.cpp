/*
 * Pins the numbers, names and derived strings of the save-key enums, and the table that assigns
 * simple keys to data groups. Sampled members are compared with literals, and a shared template
 * sends whole member lists through their name tables and back. Further tests cover numbers without
 * a member, the order of the groups and the text of composed keys. The last two look at the key
 * assignment from both sides, by group and by key. Totals such as 52 groups and 93 simple keys are
 * fixed, so a new member means updating them here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/EnumParseHelper.h"
#include "framework/save/CompositeDataKey.h"
#include "framework/save/DataGroupKey.h"
#include "framework/save/DataKeysHelper.h"
#include "framework/save/GlobalDataKey.h"
#include "framework/save/ModelDataUpdates.h"
#include "framework/save/SimpleDataKey.h"
#include "framework/save/SimpleDataKeyStorage.h"

namespace VocabularyTestsLocal {

using namespace Brask;

// Names and numbers are the file format; a sample of each kind guards them
// beside the structural checks below.
TEST(SaveKeyVocabulary, MembersKeepTheirNumbersAndNames) {
    // The number stands beside the symbol, so a member inserted in the middle that shifts later
    // values is caught although the code still compiles.
    struct GroupCase {
        DataGroupKey key;
        std::int32_t number;
        const char* name;
    } groups[] = {{DataGroupKey::None, -1, "None"},
                  {DataGroupKey::DebugModel, 0, "DebugModel"},
                  {DataGroupKey::CraftModel, 5, "CraftModel"},
                  {DataGroupKey::HorseModel, 21, "HorseModel"},
                  {DataGroupKey::DailyMissionsModel, 23, "DailyMissionsModel"},
                  {DataGroupKey::NearestTownCinematicModel, 28, "NearestTownCinematicModel"},
                  {DataGroupKey::SavingModel, 30, "SavingModel"},
                  {DataGroupKey::SceneStateChangableObjectsModel, 40, "SceneStateChangableObjectsModel"},
                  {DataGroupKey::PellumoModel, 41, "PellumoModel"},
                  {DataGroupKey::CloudSaveModel, 45, "CloudSaveModel"},
                  {DataGroupKey::HuntressScavengeModel, 53, "HuntressScavengeModel"}};
    for (const auto& c : groups) {
        EXPECT_EQ(static_cast<std::int32_t>(c.key), c.number);
        EXPECT_EQ(ToString(c.key), c.name);
    }
    struct SimpleCase {
        SimpleDataKey key;
        std::int32_t number;
        const char* name;
    } simple[] = {{SimpleDataKey::WereInitialItemsGranted, 0, "WereInitialItemsGranted"},
                  {SimpleDataKey::Debug_OneHitDestruction, 9, "Debug_OneHitDestruction"},
                  {SimpleDataKey::ClaimedCoinTierOneType_, 21, "ClaimedCoinTierOneType_"},
                  {SimpleDataKey::HorseCurrentHealth, 33, "HorseCurrentHealth"},
                  {SimpleDataKey::ChoosenExpeditionId, 56, "ChoosenExpeditionId"},
                  {SimpleDataKey::AuthToken, 86, "AuthToken"},
                  {SimpleDataKey::PendingDailyResourcePack, 103, "PendingDailyResourcePack"}};
    for (const auto& c : simple) {
        EXPECT_EQ(static_cast<std::int32_t>(c.key), c.number);
        EXPECT_EQ(SimpleDataKeyExtensions::GetString(c.key), c.name);
    }
    EXPECT_EQ(static_cast<std::int32_t>(CompositeDataKey::Destructible_), 7);
    EXPECT_EQ(CompositeDataKeyExtensions::GetString(CompositeDataKey::ResourcesPacksPurchasesCount),
              "ResourcesPacksPurchasesCount");
    EXPECT_EQ(static_cast<std::int32_t>(CompositeDataKey::GlobalStatModifierPrefix_), 33);
    EXPECT_EQ(ToString(GlobalDataKey::DataVersion_), "DataVersion_");
}

// Shows that a name table maps one to one. A duplicate would shrink a set: if two of 52 members
// shared a name, only 51 names would remain. A failed ASSERT leaves just this helper, so the
// caller still goes on to the next enum.
template <typename E>
void ExpectNameTableRoundTrips(const std::vector<E>& members, size_t expectedCount) {
    EXPECT_EQ(members.size(), expectedCount);
    std::set<std::int32_t> numbers;
    std::set<std::string> names;
    for (E member : members) {
        std::string name(NameOf(member));
        ASSERT_FALSE(name.empty());
        // Starts at number 0, which is a real member of DataGroupKey, so the success of TryParse
        // is asserted before the value is compared.
        E parsed{};
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, member) << name;
        EXPECT_EQ(EnumName(member), name) << "the shared enum traits agree";
        numbers.insert(static_cast<std::int32_t>(member));
        names.insert(name);
    }
    EXPECT_EQ(numbers.size(), members.size()) << "numbers are unique";
    EXPECT_EQ(names.size(), members.size()) << "names are unique";
}

TEST(SaveKeyVocabulary, EveryNameTableRoundTripsAndCountsItsMembers) {
    ExpectNameTableRoundTrips(DataGroupKeyMembers(), 52);
    ExpectNameTableRoundTrips(SimpleDataKeyMembers(), 93);
    ExpectNameTableRoundTrips(CompositeDataKeyMembers(), 32);

    // Starts at a member that neither attempt could produce, since 5 is also the number of
    // CraftModel. Finding DebugModel afterwards shows that a failed parse leaves the output alone.
    DataGroupKey group = DataGroupKey::DebugModel;
    EXPECT_FALSE(TryParse("craftmodel", group)) << "names are exact";
    EXPECT_FALSE(TryParse("5", group));
    EXPECT_EQ(group, DataGroupKey::DebugModel);
    // With true as its second argument the helper ignores case, so the spelling refused above
    // gives CraftModel and not the fallback None.
    EXPECT_EQ(EnumParseHelper::TryParse<DataGroupKey>("craftmodel", true, DataGroupKey::None), DataGroupKey::CraftModel);
}

TEST(SaveKeyVocabulary, NumbersThatNameNoMemberAreTextOrRefused) {
    // Gaps and the end of the range: 22 lies between HorseModel at 21 and DailyMissionsModel at
    // 23, and 54 follows HuntressScavengeModel at 53.
    for (int number : {22, 26, 27, 54}) {
        auto group = static_cast<DataGroupKey>(number);
        EXPECT_FALSE(IsMember(group));
        EXPECT_EQ(NameOf(group), "");
        EXPECT_EQ(ToString(group), std::to_string(number));
    }
    // A group without a name still gives a version key with its number in it, while the simple and
    // composite lookups throw.
    EXPECT_EQ(ModelDataUpdates::GetDataVersionSaveKey(static_cast<DataGroupKey>(22)), "DataVersion_22");
    EXPECT_THROW(SimpleDataKeyExtensions::GetString(static_cast<SimpleDataKey>(8)), std::out_of_range);
    EXPECT_THROW(CompositeDataKeyExtensions::GetString(static_cast<CompositeDataKey>(5)), std::out_of_range);
}

TEST(SaveKeyVocabulary, AllDataGroupKeysRunsByAscendingNumberWithNoneLast) {
    const auto& all = DataKeysHelper::AllDataGroupKeys();
    // Must stop the test on failure, because the checks below index from the end of the list.
    ASSERT_EQ(all.size(), 52u);
    EXPECT_EQ(all.front(), DataGroupKey::DebugModel);
    // Sorting purely by number would put None first, as it is -1. It comes last instead, which
    // leaves the highest real group second to last.
    EXPECT_EQ(all[all.size() - 2], DataGroupKey::HuntressScavengeModel);
    EXPECT_EQ(all.back(), DataGroupKey::None);
    // The condition stops at index 50 of 52, so None at index 51 is not compared; its -1 would
    // break the ascending order.
    for (size_t i = 1; i + 1 < all.size(); ++i)
        EXPECT_LT(static_cast<std::int32_t>(all[i - 1]), static_cast<std::int32_t>(all[i]));

    EXPECT_EQ(DataKeysHelper::SimpleKeysStrings().size(), 93u);
    EXPECT_EQ(DataKeysHelper::SimpleKeysStrings().begin()->second, "WereInitialItemsGranted");
    EXPECT_EQ(DataKeysHelper::CompositeKeysStrings().size(), 32u);
    EXPECT_EQ(DataKeysHelper::CompositeKeysStrings().at(CompositeDataKey::Purchased_), "Purchased_");
}

// The version key ends in the group's name and the composite key in its number, so PellumoModel
// gives DataVersion_PellumoModel but DataGroupCompositeKey_41. Renaming a group changes the first
// form, renumbering it the second.
TEST(SaveKeyVocabulary, KeyFormsOfAGroup) {
    EXPECT_EQ(ModelDataUpdates::GetDataVersionSaveKey(DataGroupKey::PellumoModel), "DataVersion_PellumoModel");
    EXPECT_EQ(DataKeysHelper::DataVersionKey(DataGroupKey::InventoryModel), "DataVersion_InventoryModel");
    EXPECT_EQ(DataKeysHelper::GroupCompositeKeysKey(DataGroupKey::PellumoModel), "DataGroupCompositeKey_41");
    EXPECT_EQ(DataKeysHelper::GroupCompositeKeysKey(DataGroupKey::CraftModel), "DataGroupCompositeKey_5");
    EXPECT_EQ(DataKeysHelper::GroupCompositeKeysKey(DataGroupKey::None), "DataGroupCompositeKey_-1");
    // The underscore is part of the member's name, so the item id is appended without a separator.
    EXPECT_EQ(CompositeDataKeyExtensions::GetString(CompositeDataKey::Purchased_) + "tundralis.noads",
              "Purchased_tundralis.noads");
}

TEST(SimpleDataKeyStorage, GroupsLoadTheirListedKeysOnly) {
    EXPECT_TRUE(SimpleDataKeyStorage::GetSimpleKeysOfGroup(DataGroupKey::CraftModel).empty());
    EXPECT_TRUE(SimpleDataKeyStorage::GetSimpleKeysOfGroup(DataGroupKey::None).empty());
    // Compares addresses: an unknown group gets the shared empty set itself, not a new empty one.
    EXPECT_EQ(&SimpleDataKeyStorage::GetSimpleKeysOfGroup(static_cast<DataGroupKey>(22)),
              &DataKeysHelper::EmptyHashSet());
    EXPECT_EQ(SimpleDataKeyStorage::GetSimpleKeysOfGroup(DataGroupKey::BaseLevelUpgrades),
              (DataKeysHelper::KeySet{"LastAppliedBaseLevel", "OwnedBaseLevelUpgrades", "SeenBaseLevelUpgradeWorkshops",
                                      "BaseLevelUpgradeAcquireOrder"}));
    EXPECT_EQ(SimpleDataKeyStorage::GetSimpleKeysOfGroup(DataGroupKey::StoreModel).front(), "ClaimedCoinTierOneType_");
    EXPECT_EQ(SimpleDataKeyStorage::GetSimpleKeysOfGroup(DataGroupKey::DebugModel).size(), 14u);

    const auto& byGroup = SimpleDataKeyStorage::SimpleKeysByGroup();
    // The table lists 33 groups while the string sets below cover 52, so 19 groups get a set
    // without having an entry here.
    EXPECT_EQ(byGroup.size(), 33u);
    EXPECT_EQ(byGroup.begin()->first, DataGroupKey::InventoryModel) << "table order";

    const auto& sets = SimpleDataKeyStorage::SimpleKeysStringsByGroup();
    // The iterator below advances once per entry, so a longer table would run it past the end of
    // the group list.
    ASSERT_EQ(sets.size(), 52u);
    auto all = DataKeysHelper::AllDataGroupKeys().begin();
    for (const auto& entry : sets) EXPECT_EQ(entry.first, *all++) << "every group, in AllDataGroupKeys order";
}

// Counts how often the groups list a key. Reading the map with brackets inserts 0 for a key that
// no group lists, so such a key lands in the unowned list and a key listed twice fails with 2.
TEST(SimpleDataKeyStorage, EverySimpleKeyBelongsToOneGroupAtMostAndFiveToNone) {
    std::map<SimpleDataKey, int> owners;
    for (const auto& [group, keys] : SimpleDataKeyStorage::SimpleKeysByGroup())
        for (SimpleDataKey key : keys) ++owners[key];
    // Filled in member order and compared in order, so the expected numbers must follow the
    // sequence of SimpleDataKeyMembers.
    std::vector<std::int32_t> unowned;
    for (SimpleDataKey key : SimpleDataKeyMembers()) {
        EXPECT_LE(owners[key], 1) << SimpleDataKeyExtensions::GetString(key);
        if (owners[key] == 0) unowned.push_back(static_cast<std::int32_t>(key));
    }
    // 73 (GunComponentsEquipped) is the inventory's: it writes the key and must read it back.
    EXPECT_EQ(unowned, (std::vector<std::int32_t>{43, 44, 60, 67, 76}));
}

}  // namespace VocabularyTestsLocal
