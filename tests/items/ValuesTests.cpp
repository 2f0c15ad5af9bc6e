/*
 * Checks the small value types of the items library by themselves: the numbers and names of enums,
 * reading an item id from text, equality and hashing of an item with its source, the seen flag,
 * and records that hand back what they were given. The values are built directly in the tests,
 * with no catalogue or save store. Numbers are pinned because authored text may name an item by
 * its number.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "items/ItemId.h"
#include "items/ItemTypeAmountSource.h"
#include "items/PerkDescriptionPair.h"
#include "items/Resource.h"
#include "items/ResourceIcons.h"
#include "items/ResourceSourceIcons.h"
#include "spine/settings/remote/ResourceSerializable.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/support/CaseNames.h"

namespace ItemsTests {
namespace ValuesTestsLocal {

using Tundralis::ItemId;
using Tundralis::ItemTypeAmountSource;

TEST(ItemId, NumbersAndNamesFollowTheNumberingScheme) {
    // A sample from different parts of the range. Renumbering an item would make content that uses
    // the number point at another one.
    EXPECT_EQ(static_cast<int>(ItemId::Wood), 10);
    EXPECT_EQ(static_cast<int>(ItemId::ChargedBattery), 86);
    EXPECT_EQ(static_cast<int>(ItemId::GatheringTool14), 114);
    EXPECT_EQ(static_cast<int>(ItemId::Truck), 283);
    EXPECT_EQ(static_cast<int>(ItemId::Crystal), 704);
    EXPECT_EQ(static_cast<int>(ItemId::BaseUpgrade_ChairRug), 1226);
    // The count changes with each item added or removed, so it has to be updated together with the
    // enum.
    EXPECT_EQ(std::size(Brask::EnumTraits<ItemId>::Members), 232u);
    EXPECT_EQ(Tundralis::ItemIdText(ItemId::NPC_Rifle_SR14), "NPC_Rifle_SR14");
    // No member has the number 703, so the text falls back to the digits.
    EXPECT_EQ(Tundralis::ItemIdText(static_cast<ItemId>(703)), "703");
}

struct ParseCase {
    const char* text;
    ItemId expected;
    // True when reading the type is expected to fail and be reported.
    bool logs;
};

class ResourceSerializableTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ResourceSerializableTest, ParsesTheNameOrNumberAndLogsEveryFailedRead) {
    const ParseCase& c = GetParam();
    // Created before the entry, so an error logged by the constructor would be counted too and
    // break the exact match below.
    ItemsLogCapture log;
    const Tundralis::ResourceSerializable entry(c.text, 3);
    EXPECT_EQ(entry.Type(), c.expected);
    // Read a second time because a failed parse is not remembered: each read tries again and logs
    // again, which is why two messages are expected.
    EXPECT_EQ(entry.Type(), c.expected);
    const std::vector<std::string> expected =
        c.logs ? std::vector<std::string>(2, std::string("Can't parse item id ") + c.text) : std::vector<std::string>{};
    EXPECT_EQ(log.Messages(), expected);
    // The amount is kept even when the id cannot be read.
    EXPECT_EQ(entry.Amount(), 3);
}

// Names are matched by case and as a whole: "coins" and "Coins Gems" both fail, while "700" is
// read as the number of Coins.
INSTANTIATE_TEST_SUITE_P(Texts, ResourceSerializableTest,
                         ::testing::Values(ParseCase{"Coins", ItemId::Coins, false},
                                           ParseCase{"700", ItemId::Coins, false},
                                           ParseCase{"coins", ItemId::Undefined, true},
                                           ParseCase{"", ItemId::Undefined, true},
                                           ParseCase{"Coins Gems", ItemId::Undefined, true}),
                         [](const auto& info) {
                             // A number says so, so the name does not read as a case index.
                             const std::string text = info.param.text;
                             // The cast is needed because isdigit has undefined behaviour for a
                             // negative char.
                             const bool number = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
                             return Tests::CaseName((number ? "Number " : "") + text);
                         });

TEST(ItemTypeAmountSource, EqualityIgnoresTheAmountButNotTheSource) {
    const ItemTypeAmountSource a(ItemId::Wood, 5, "GatheringDrop");
    // The amount is left out of the comparison, so == does not tell whether two amounts agree;
    // compare Amount() for that.
    EXPECT_EQ(a, ItemTypeAmountSource(ItemId::Wood, 7, "GatheringDrop"));
    EXPECT_NE(a, ItemTypeAmountSource(ItemId::Wood, 5, "TaskCompletion"));
    EXPECT_NE(a, ItemTypeAmountSource(ItemId::Metal, 5, "GatheringDrop"));
    // An empty source is a value like the others, so two of them are equal.
    EXPECT_EQ(ItemTypeAmountSource(ItemId::Wood, 1, ""), ItemTypeAmountSource(ItemId::Wood, 2, ""));

    // Adding a number changes the amount only, 3 + 2 = 5, and the result keeps the item and the
    // source.
    const ItemTypeAmountSource sum = ItemTypeAmountSource(ItemId::Gems, 3, "TaskCompletion") + 2;
    EXPECT_EQ(sum.Id(), ItemId::Gems);
    EXPECT_EQ(sum.Amount(), 5);
    EXPECT_EQ(sum.Source(), "TaskCompletion");
}

TEST(ItemTypeAmountSource, HashSetsAndMapsKeepOneEntryPerItemAndSource) {
    std::unordered_set<ItemTypeAmountSource> seen;
    seen.insert(ItemTypeAmountSource(ItemId::Wood, 5, "GatheringDrop"));
    // The hash has to ignore the amount just as equality does; otherwise equal values could land
    // in different buckets and both be kept. The refused insert leaves the stored entry with its
    // amount of 5.
    EXPECT_FALSE(seen.insert(ItemTypeAmountSource(ItemId::Wood, 9, "GatheringDrop")).second) << "an equal value";
    EXPECT_TRUE(seen.contains(ItemTypeAmountSource(ItemId::Wood, -3, "GatheringDrop")));
    EXPECT_FALSE(seen.contains(ItemTypeAmountSource(ItemId::Wood, 5, "TaskCompletion")));
    EXPECT_FALSE(seen.contains(ItemTypeAmountSource(ItemId::Metal, 5, "GatheringDrop")));

    std::unordered_map<ItemTypeAmountSource, int> totals;
    // All fifty keys are equal, so they add to one total of 1275. The key in the map keeps the
    // amount 1 it was first inserted with, so the total must be read from the mapped value.
    for (int amount = 1; amount <= 50; ++amount) totals[ItemTypeAmountSource(ItemId::Gems, amount, "Shop")] += amount;
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals.begin()->second, 50 * 51 / 2);
}

TEST(Item, SetSeenMarksDirtyOnlyAnItemThatWasNew) {
    Tundralis::ResourceSettings settings;
    settings.SetId(ItemId::Wood);
    // The two items differ only in the last argument, the new flag. Clearing a flag that is not
    // set changes nothing, so this one stays clean.
    Tundralis::Resource seenBefore(settings, 1, 1, true, false);
    seenBefore.SetSeen();
    EXPECT_FALSE(seenBefore.IsDirty());
    EXPECT_FALSE(seenBefore.IsNew());

    Tundralis::Resource fresh(settings, 1, 1, true, true);
    fresh.SetSeen();
    EXPECT_TRUE(fresh.IsDirty());
    EXPECT_FALSE(fresh.IsNew());
    EXPECT_EQ(fresh.Id(), ItemId::Wood);
}

// Authored data names these values; the records hand back what was authored.
TEST(ResourceSourceType, NumbersAndNamesAreThoseOfAuthoredData) {
    using Tundralis::ResourceSourceType;
    // Undefined is -1 because 0 already means Safe, so a zeroed value reads as Safe and not as
    // unset.
    EXPECT_EQ(static_cast<int>(ResourceSourceType::Undefined), -1);
    EXPECT_EQ(static_cast<int>(ResourceSourceType::Safe), 0);
    EXPECT_EQ(static_cast<int>(ResourceSourceType::Pocket), 1);
    EXPECT_EQ(Brask::EnumName(ResourceSourceType::Pocket), "Pocket");
    EXPECT_EQ(std::size(Brask::EnumTraits<ResourceSourceType>::Members), 3u);

    const Tundralis::ResourceSourceIcons pocket{ResourceSourceType::Pocket, "Icons/Pocket"};
    EXPECT_EQ(pocket.ResourceSourceType(), ResourceSourceType::Pocket);
    EXPECT_EQ(pocket.Icon(), "Icons/Pocket");
    const Tundralis::ResourceIcons wood{ItemId::Wood, "Icons/WoodSmall", "Icons/WoodLarge"};
    EXPECT_EQ(wood.ResourceType(), ItemId::Wood);
    EXPECT_EQ(wood.SmallIcon(), "Icons/WoodSmall");
    EXPECT_EQ(wood.LargeIcon(), "Icons/WoodLarge");
    const Tundralis::PerkDescriptionPair perk{Tundralis::EquipmentPerk::HpIncrease, "+10% HP"};
    EXPECT_EQ(perk.Perk(), Tundralis::EquipmentPerk::HpIncrease);
    EXPECT_EQ(perk.Description(), "+10% HP");
}

}  // namespace ValuesTestsLocal
}  // namespace ItemsTests
