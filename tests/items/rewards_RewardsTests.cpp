#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "crafting/IItemCraftSettings.h"
#include "items/IEquipmentCreator.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/AmountRange.h"
#include "items/rewards/CountRange.h"
#include "items/rewards/ICraftSettings.h"
#include "items/rewards/IResourcesPool.h"
#include "items/rewards/Reward.h"
#include "items/rewards/RewardsFactory.h"
#include "items/rewards/RewardsSerializable.h"
#include "items/rewards/RewardsSettings.h"
#include "platform/core/Random.h"
#include "tests/items/ItemsTestSupport.h"

namespace ItemsTests {
namespace RewardsTestsLocal {

using Tundralis::ItemCategory;
using Tundralis::ItemId;
using Tundralis::ItemTypeAmountPair;
using Tundralis::Reward;
using Tundralis::RewardsFactory;
using Tundralis::RewardsSerializable;
using Tundralis::RewardsSettings;
using Tundralis::RewardType;
using Pairs = std::vector<ItemTypeAmountPair>;

using Change = ItemChange;

// Answers membership alone and knows nothing of the catalogue, so a test can list an item here
// that the catalogue lacks.
class Pool : public Tundralis::IResourcesPool {
public:
    explicit Pool(std::set<ItemId> ids) : _ids(std::move(ids)) {}
    bool HasItemId(ItemId id) const override { return _ids.count(id) > 0; }

private:
    std::set<ItemId> _ids;
};

// The tests need it just as a non-null answer to the question whether an item has a recipe; the
// values it returns are fixed.
class Recipe : public Tundralis::IItemCraftSettings {
public:
    ItemId Product() const override { return ItemId::Wood; }
    Tundralis::WorkshopId Workshop() const override { return {}; }
    const std::vector<Tundralis::ItemCraftRequirement>& Items() const override { return _items; }
    bool IsBigCrafterCraft() const override { return false; }

private:
    std::vector<Tundralis::ItemCraftRequirement> _items;
};

// Only Wood has a recipe.
class Recipes : public Tundralis::ICraftSettings {
public:
    const Tundralis::IItemCraftSettings* Get(ItemId item, bool isNullExpected) const override {
        // Counts the lookups that did not allow for a missing recipe. Metal has none, so a filter
        // has to say that null is a normal answer. The counter is mutable because the lookup is
        // const.
        if (!isNullExpected) ++unexpectedNullChecks;
        return item == ItemId::Wood ? &_wood : nullptr;
    }
    mutable int unexpectedNullChecks = 0;

private:
    Recipe _wood;
};

struct Created {
    std::string source;
    ItemId id;
    bool autoEquip;
    // Lets whole vectors of recorded calls be compared in one expectation.
    friend bool operator==(const Created&, const Created&) = default;
};

// Implements both equipment interfaces in one object, since the fixture passes the inventory a
// single part. It builds no equipment: the result of a call is the record of its arguments.
class EquipmentManager : public Tundralis::IEquipmentManager, public Tundralis::IEquipmentCreator {
public:
    // The object itself is moved into the inventory, so it writes to a list owned by the fixture,
    // which tests can still read.
    explicit EquipmentManager(std::vector<Created>& created) : _created(created) {}
    void SetSeen(Tundralis::IItem&) override {}
    void SetSeenAll() override {}
    Tundralis::IItem* CreateNewEquipment(const std::string& source, ItemId id, bool autoEquip) override {
        _created.push_back({source, id, autoEquip});
        return nullptr;
    }

private:
    std::vector<Created>& _created;
};

// The daily-missions table, as its default text writes it.
const char* const Table = R"({
    "items": [{"id": 4, "itemId": "Gems", "amount": 1}, {"id": 5, "itemId": "GamblerHat", "amount": 3},
              {"id": 6, "itemId": "Undefined", "amount": 2}],
    "randomItemsOfCategory": [{"id": 20, "itemCategory": "Resource", "amount": 2},
                              {"id": 21, "itemCategory": "Resource", "amount": 1, "filter": "Craftable"},
                              {"id": 22, "itemCategory": "Resource", "amount": 1, "filter": "NotCraftable"},
                              {"id": 23, "itemCategory": "Currency", "amount": 0, "filter": ""}],
    "randomChanceForItems": [{"id": 30, "itemId": "Gems", "amount": 1, "percent": 0.5},
                             {"id": 31, "itemId": "Gems", "amount": 1, "percent": 1},
                             {"id": 32, "itemId": "Gems", "amount": 1, "percent": 0},
                             {"id": 33, "itemId": "gems", "amount": 1, "percent": 1},
                             {"id": 5, "itemId": "Wood", "amount": 9, "percent": 1}],
    "randomAmountOfItemsOfCategory": [{"id": 40, "itemCategory": "Resource", "minAmount": 2, "maxAmount": 3},
                                      {"id": 41, "itemCategory": "Resource", "minAmount": 3, "maxAmount": 2},
                                      {"id": 42, "itemCategory": "Resource", "minAmount": 0, "maxAmount": 0},
                                      {"id": 43, "itemCategory": "Key", "minAmount": 1, "maxAmount": 1},
                                      {"id": 44, "itemCategory": "StoryItem", "minAmount": 1, "maxAmount": 1}]
})";

class RewardsTest : public InventoryFixture {
protected:
    RewardsTest() {
        // With a fixed seed the checks on counts and on covered values give the same result in
        // each run.
        Engine::Random::InitState(1234);
        items = LoadCatalogue();
        Tundralis::InventoryModelParts parts;
        parts.equipmentManager = std::make_unique<EquipmentManager>(created);
        // The provider returns null, so the inventory starts without initial resources and the
        // amounts in the tests count from 0.
        inventory = std::make_unique<Tundralis::InventoryModel>(items, []() { return nullptr; }, std::move(parts));
        inventory->LoadSync();
        // Connected after loading, so the record begins with what the tests themselves grant.
        _changes = Engine::Subscription(inventory->ItemChanged, [this](ItemId id, int delta, const std::string& s) {
            changes.push_back({id, delta, s});
        });
        table = RewardsSettings::Parse(Table);
    }

    // Holds plain pointers into the fixture and owns nothing. A test can swap one collaborator,
    // such as the pool or the inventory, and must keep its replacement alive while the reward is
    // in use.
    Reward::Context Context(const Pool* resourcePool) {
        Reward::Context context;
        context.inventoryModel = inventory.get();
        context.items = items;
        context.craft = &recipes;
        context.resourcePool = resourcePool;
        return context;
    }

    // Gives null for an id the table does not have. Without a record the reward draws its items
    // anew. The factory is a temporary that is gone when the caller uses the reward, so a reward
    // must not refer back to it.
    std::unique_ptr<Reward> Make(int id, const RewardsSerializable* record = nullptr) {
        const Tundralis::RewardSettings* definition = table.Get(id);
        if (definition == nullptr) return nullptr;
        return RewardsFactory(Context(&pool), table).CreateReward(*definition, record);
    }

    // The items of many fresh builds of one reward.
    std::vector<Pairs> Draws(int id, int count) {
        std::vector<Pairs> draws;
        // Builds a new reward for each draw, because a reward settles its items once and asking
        // the same one again would repeat the first result.
        for (int i = 0; i < count; ++i) draws.push_back(Make(id)->GetItems());
        return draws;
    }

    static int Count(const std::vector<std::string>& log, const std::string& text) {
        // Matches whole messages, not parts of them.
        return static_cast<int>(std::count(log.begin(), log.end(), text));
    }

    const Tundralis::ItemsSettings* items = nullptr;
    Pool pool{{ItemId::Wood, ItemId::Metal, ItemId::Rope}};
    Recipes recipes;
    // Declared before the inventory, so it outlives the equipment manager that writes to it.
    std::vector<Created> created;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    RewardsSettings table;
    std::vector<Change> changes;

private:
    Engine::Subscription _changes;
};

// ---- the table -------------------------------------------------------------

TEST_F(RewardsTest, TheTableReadsEveryKindAndParsesItsTexts) {
    ASSERT_NE(table.Get(4), nullptr);
    EXPECT_EQ(table.Get(4)->Type(), RewardType::Items);
    // The cast shows that the list a definition stands in decides its concrete class, not just the
    // type value it reports.
    const auto* gems = dynamic_cast<const Tundralis::ItemRewardSettings*>(table.Get(4));
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->GetItemId(), ItemId::Gems);
    EXPECT_EQ(gems->Amount(), 1);

    const auto* category = dynamic_cast<const Tundralis::RandomItemsOfCategoryRewardSettings*>(table.Get(21));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->GetItemCategory(), ItemCategory::Resource);
    EXPECT_EQ(category->Filter(), Tundralis::ResourceType::Craftable);
    const auto* anyFilter = dynamic_cast<const Tundralis::RandomItemsOfCategoryRewardSettings*>(table.Get(23));
    ASSERT_NE(anyFilter, nullptr);
    EXPECT_EQ(anyFilter->GetItemCategory(), ItemCategory::Currency);
    // An empty filter text means no restriction.
    EXPECT_EQ(anyFilter->Filter(), Tundralis::ResourceType::Any);

    const auto* chance = dynamic_cast<const Tundralis::RandomChanceForItemsRewardSettings*>(table.Get(30));
    ASSERT_NE(chance, nullptr);
    EXPECT_FLOAT_EQ(chance->Percent(), 0.5f);
    // Names are matched with their letter case.
    const auto* lower = dynamic_cast<const Tundralis::RandomChanceForItemsRewardSettings*>(table.Get(33));
    ASSERT_NE(lower, nullptr);
    // An unknown name leaves the definition in the table with an undefined item; what that means
    // is settled when the reward is built.
    EXPECT_EQ(lower->GetItemId(), ItemId::Undefined);

    const auto* range = dynamic_cast<const Tundralis::RandomAmountOfItemsOfCategoryRewardSettings*>(table.Get(41));
    ASSERT_NE(range, nullptr);
    // Inverted bounds are kept as written. They are put in order later, on building the reward.
    EXPECT_EQ(range->MinAmount(), 3);
    EXPECT_EQ(range->MaxAmount(), 2);
    // The lists hold 3 + 4 + 5 + 5 = 17 entries, and id 5 stands in two of them, which leaves 16.
    EXPECT_EQ(table.AllRewards().size(), 16u);  // 17 definitions, one duplicate
}

TEST_F(RewardsTest, ADuplicateIdKeepsTheFirstDefinitionInListOrder) {
    ItemsLogCapture log;
    // The chance list comes first in the text, yet the item definition wins: the order in which
    // the table indexes its lists decides, not the order in the JSON.
    RewardsSettings duplicated = RewardsSettings::Parse(
        R"({"randomChanceForItems": [{"id": 5, "itemId": "Wood", "amount": 9, "percent": 1}],
            "items": [{"id": 5, "itemId": "Gems", "amount": 1}]})");
    ASSERT_NE(duplicated.Get(5), nullptr);
    EXPECT_EQ(duplicated.Get(5)->Type(), RewardType::Items);  // items are indexed first
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Duplicate reward with id 5 found."});
}

TEST_F(RewardsTest, MissingIdsAreLoggedAndSkippedInOrder) {
    ItemsLogCapture log;
    RewardsFactory factory(Context(&pool), table);
    auto rewards = factory.CreateRewards(std::vector<int>{31, 99, 4});
    // A missing id leaves no null entry behind, so positions shift: the third id asked for is the
    // second reward. Callers have to match rewards by id, not by index.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->Id(), 31);
    EXPECT_EQ(rewards[1]->Id(), 4);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Reward with id 99 was not found."});
}

TEST_F(RewardsTest, ATextThatIsNoTableGivesAnEmptyOneAndSaysSo) {
    ItemsLogCapture log;
    // The first text is not JSON; the second is, but an array where an object is needed. Each
    // gives one message.
    for (const char* text : {"{not json", "[1, 2]"}) {
        RewardsSettings broken = RewardsSettings::Parse(text);
        EXPECT_TRUE(broken.AllRewards().empty()) << text;
    }
    EXPECT_EQ(log.Messages().size(), 2u);
    // A single field of the wrong kind does not cost the whole entry: the definition stays and its
    // amount reads as 0.
    RewardsSettings partial = RewardsSettings::Parse(R"({"items": [{"id": 1, "itemId": "Wood", "amount": "x"}]})");
    ASSERT_NE(partial.Get(1), nullptr);
    EXPECT_EQ(dynamic_cast<const Tundralis::ItemRewardSettings*>(partial.Get(1))->Amount(), 0);
}

// Numbers a field cannot hold read as the default, like a value of the wrong kind.
struct OutOfRangeCase {
    const char* name;
    const char* table;
    int minAmount;
    float percent;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* out) { *out << c.name; }

class RewardsOutOfRangeTest : public RewardsTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(RewardsOutOfRangeTest, ReadsAsTheDefault) {
    const OutOfRangeCase& c = GetParam();
    // Hides the fixture's table on purpose of the case: the definitions read below come from the
    // text of the parameter.
    RewardsSettings table = RewardsSettings::Parse(c.table);
    const auto* amounts = dynamic_cast<const Tundralis::RandomAmountOfItemsOfCategoryRewardSettings*>(table.Get(40));
    const auto* chance = dynamic_cast<const Tundralis::RandomChanceForItemsRewardSettings*>(table.Get(30));
    ASSERT_NE(amounts, nullptr);
    ASSERT_NE(chance, nullptr);
    EXPECT_EQ(amounts->MinAmount(), c.minAmount);
    EXPECT_EQ(chance->Percent(), c.percent);
}

// Each case meets a different limit. The 21-digit number exceeds even an unsigned 64-bit integer,
// and 1e39 exceeds a float, whose largest value is about 3.4e38. 2147483648 is one more than an
// int holds. -2147483648.0 is accepted, as it is a whole number that just fits, and so is a plain
// 3 for a float. A negative amount such as -7 is not clamped. The expected lowest int is written
// as a subtraction because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardsOutOfRangeTest,
    ::testing::Values(
        OutOfRangeCase{"InRange",
                       R"({"randomAmountOfItemsOfCategory": [{"id": 40, "minAmount": -7, "maxAmount": 3}],
                           "randomChanceForItems": [{"id": 30, "percent": 0.5}]})",
                       -7, 0.5f},
        OutOfRangeCase{"BeyondUnsigned64",
                       R"({"randomAmountOfItemsOfCategory": [{"id": 40, "minAmount": 218446744073709551615}],
                           "randomChanceForItems": [{"id": 30, "percent": 1e39}]})",
                       0, 0.0f},
        OutOfRangeCase{"BeyondInt",
                       R"({"randomAmountOfItemsOfCategory": [{"id": 40, "minAmount": 2147483648}],
                           "randomChanceForItems": [{"id": 30, "percent": -1e300}]})",
                       0, 0.0f},
        OutOfRangeCase{"WholeNumberWithAPoint",
                       R"({"randomAmountOfItemsOfCategory": [{"id": 40, "minAmount": -2147483648.0}],
                           "randomChanceForItems": [{"id": 30, "percent": 3}]})",
                       -2147483647 - 1, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- building -----------------------------------------------------------------

TEST_F(RewardsTest, ItemRewardsGiveTheirPairAndAnUndefinedItemNothingSilently) {
    ItemsLogCapture log;
    EXPECT_EQ(Make(4)->GetItems(), (Pairs{{ItemId::Gems, 1}}));
    // The entry asks for 2 of an undefined item. Here that is a quiet way to give nothing, while a
    // chance reward with an undefined item logs a message.
    EXPECT_TRUE(Make(6)->GetItems().empty());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(RewardsTest, AChanceRewardDrawsOnceAtConstruction) {
    int granted = 0;
    for (const Pairs& draw : Draws(30, 1000)) {
        if (!draw.empty()) {
            EXPECT_EQ(draw, (Pairs{{ItemId::Gems, 1}}));
            ++granted;
        }
    }
    // Percent is a fraction, so 0.5 means every second draw on average: about 500 of 1000, with a
    // standard deviation near 16. The bounds lie more than six of those away.
    EXPECT_GT(granted, 400);
    EXPECT_LT(granted, 600);

    auto reward = Make(30);
    const Pairs first = reward->GetItems();
    // The draw belongs to the construction, so a player who looks at a reward repeatedly sees the
    // same result and receives what was shown.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(reward->GetItems(), first);

    // The ends of the scale are certain: 1 grants each time and 0 not once, so neither comparison
    // may be off by its boundary.
    for (const Pairs& draw : Draws(31, 200)) EXPECT_EQ(draw, (Pairs{{ItemId::Gems, 1}}));
    for (const Pairs& draw : Draws(32, 200)) EXPECT_TRUE(draw.empty());
}

TEST_F(RewardsTest, AChanceRewardWithoutAnItemIsLoggedAndEmpty) {
    ItemsLogCapture log;
    // The definition says "gems" in lower case, which was read as an undefined item. Its percent
    // of 1 rules out a lost draw as the reason for the empty result.
    EXPECT_TRUE(Make(33)->GetItems().empty());
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST_F(RewardsTest, CategoryRewardsDrawFromThePoolThroughTheFilter) {
    // The pool also lists Rope, which the catalogue does not have.
    std::set<ItemId> any;
    for (const Pairs& draw : Draws(20, 200)) {
        ASSERT_EQ(draw.size(), 1u);
        EXPECT_EQ(draw[0].Amount(), 2);
        any.insert(draw[0].Id());
    }
    // Equality of the sets checks two things: both resources turned up in 200 draws, and Rope did
    // not, since an item has to be in the pool and in the catalogue.
    EXPECT_EQ(any, (std::set<ItemId>{ItemId::Wood, ItemId::Metal}));

    // Of the two candidates Wood has a recipe and Metal has none, so each filter leaves a single
    // item and the draw is fixed.
    for (const Pairs& draw : Draws(21, 50)) EXPECT_EQ(draw, (Pairs{{ItemId::Wood, 1}}));
    for (const Pairs& draw : Draws(22, 50)) EXPECT_EQ(draw, (Pairs{{ItemId::Metal, 1}}));
    EXPECT_EQ(recipes.unexpectedNullChecks, 0);

    // Other categories skip the pool; an amount of 0 is still given.
    std::set<ItemId> currencies;
    for (const Pairs& draw : Draws(23, 200)) {
        ASSERT_EQ(draw.size(), 1u);
        EXPECT_EQ(draw[0].Amount(), 0);
        currencies.insert(draw[0].Id());
    }
    // None of these currencies is in the pool, which shows that the pool restricts resources
    // alone.
    EXPECT_EQ(currencies, (std::set<ItemId>{ItemId::Coins, ItemId::Gems, ItemId::Fuel}));
}

TEST_F(RewardsTest, APoolWithoutTheCataloguesResourcesGivesNothingAndSaysSo) {
    ItemsLogCapture log;
    Pool foreign{{ItemId::Rope}};
    RewardsFactory factory(Context(&foreign), table);
    // One id for each of the two kinds that draw from a category; both must report the empty
    // selection with the same text.
    for (int id : {20, 40}) {
        EXPECT_TRUE(factory.CreateReward(*table.Get(id), nullptr)->GetItems().empty()) << id;
    }
    EXPECT_EQ(Count(log.Messages(),
                    "An attempt to generate a reward item of category, which has no resource set in the config."),
              2);
}

struct RangeCase {
    const char* name;
    int id;
    std::set<int> amounts;  // every amount that must come out; empty: no items
    bool logsInverted;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class RewardsRangeTest : public RewardsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RewardsRangeTest, RandomAmountsCoverBothBounds) {
    const RangeCase& c = GetParam();
    ItemsLogCapture log;
    std::set<int> amounts;
    for (const Pairs& draw : Draws(c.id, 200)) {
        // A range of 0 to 0 yields no pair at all, unlike the category reward above, which hands
        // out a pair with an amount of 0.
        if (c.amounts.empty()) {
            EXPECT_TRUE(draw.empty());
            continue;
        }
        ASSERT_EQ(draw.size(), 1u);
        EXPECT_TRUE(draw[0].Id() == ItemId::Wood || draw[0].Id() == ItemId::Metal);
        amounts.insert(draw[0].Amount());
    }
    if (!c.amounts.empty()) {
        // Both bounds are inclusive: for 2 to 3 the set has to hold 2 and 3 and nothing else.
        EXPECT_EQ(amounts, c.amounts);
    }
    // The bounds are swapped anew on each build while the definition keeps them inverted, so 200
    // builds log 200 messages.
    EXPECT_EQ(Count(log.Messages(), "MaxAmount (2) < MinAmount (3) for reward id 41."), c.logsInverted ? 200 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardsRangeTest,
                         ::testing::Values(RangeCase{"MinTwoMaxThree", 40, {2, 3}, false},
                                           RangeCase{"InvertedIsSwapped", 41, {2, 3}, true},
                                           RangeCase{"ZeroGivesNothing", 42, {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardsTest, ACategoryWithoutCatalogueEntriesGivesNothing) {
    ItemsLogCapture log;
    EXPECT_TRUE(Make(44)->GetItems().empty());  // the test catalogue has no story items
    EXPECT_EQ(log.Messages().size(), 1u);
    // A fixed result from a random draw: it holds as long as the test catalogue has a single item
    // in this category.
    EXPECT_EQ(Make(43)->GetItems(), (Pairs{{ItemId::KeySilver, 1}}));  // only resources need the pool
}

// ---- saved records ---------------------------------------------------------

TEST_F(RewardsTest, SavedRecordsKeepTheirItemsAndAbsentListsDrawAnew) {
    // A record with an empty list and one without a list mean different things. The empty list
    // says that the draw was made and gave nothing, and it must stay so after loading. Reward 31
    // has a percent of 1, so a fresh draw would show up as one Gems, as it does for the record
    // without a list.
    const RewardsSerializable empty(31, Pairs{});
    EXPECT_TRUE(Make(31, &empty)->GetItems().empty());  // no fresh draw
    const RewardsSerializable absent(31);
    EXPECT_EQ(Make(31, &absent)->GetItems(), (Pairs{{ItemId::Gems, 1}}));
    const RewardsSerializable drawn(40, Pairs{{ItemId::Metal, 3}});
    EXPECT_EQ(Make(40, &drawn)->GetItems(), (Pairs{{ItemId::Metal, 3}}));

    RewardsFactory factory(Context(&pool), table);
    // Records follow the same rule as plain ids: the one with the unknown id 99 is dropped and the
    // others keep their order.
    auto rebuilt = factory.CreateRewards(std::vector<RewardsSerializable>{drawn, RewardsSerializable(99), empty});
    ASSERT_EQ(rebuilt.size(), 2u);
    EXPECT_EQ(rebuilt[0]->Id(), 40);
    EXPECT_EQ(rebuilt[0]->GetItems(), (Pairs{{ItemId::Metal, 3}}));
    EXPECT_EQ(rebuilt[1]->Id(), 31);
    EXPECT_TRUE(rebuilt[1]->GetItems().empty());
}

// ---- granting ---------------------------------------------------------------

TEST_F(RewardsTest, ApplyAddsCountedItemsWithTheOwnersSource) {
    auto reward = Make(4);
    reward->Apply("DailyMissionReward");
    reward->Apply("DailyMissionReward");  // the owner guards; the reward does not
    // The text given to Apply reaches the change event unaltered, and each call makes a change of
    // its own.
    EXPECT_EQ(changes, (std::vector<Change>{{ItemId::Gems, 1, "DailyMissionReward"},
                                            {ItemId::Gems, 1, "DailyMissionReward"}}));
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 2);
}

TEST_F(RewardsTest, AnEquipmentRewardBecomesOneEquippedPieceWhateverTheAmount) {
    Make(5)->Apply("BattlePassStage");
    // The definition says 3, but one piece is created, with automatic equipping on. Equipment does
    // not pass through the counted amounts, so no change event is raised. Id 5 is the hat here
    // because the later Wood entry with the same id was dropped from the table.
    EXPECT_EQ(created, (std::vector<Created>{{"BattlePassStage", ItemId::GamblerHat, true}}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(RewardsTest, AnEquipmentRewardWithoutAManagerIsReportedNotLost) {
    ItemsLogCapture log;
    // Built without the parts argument, so this inventory has no equipment manager.
    auto bare = std::make_unique<Tundralis::InventoryModel>(items, []() { return nullptr; });
    bare->LoadSync();
    Reward::Context context = Context(&pool);
    context.inventoryModel = bare.get();
    // The hat stands before the Wood, so the Wood is granted only if the failed piece does not end
    // the loop over the pairs.
    const RewardsSerializable record(5, Pairs{{ItemId::GamblerHat, 1}, {ItemId::Wood, 2}});
    RewardsFactory(context, table).CreateReward(*table.Get(5), &record)->Apply("Pass");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Reward 5: no equipment manager to create GamblerHat"});
    EXPECT_EQ(bare->GetAmount(ItemId::Wood), 2);
}

TEST_F(RewardsTest, APairWithoutACatalogueEntryIsSkippedAndTheRestGranted) {
    ItemsLogCapture log;
    // The record replaces the Gems of definition 4. Rope comes first, so the Wood behind it shows
    // that granting goes on after the skipped pair.
    const RewardsSerializable record(4, Pairs{{ItemId::Rope, 4}, {ItemId::Wood, 2}});
    Make(4, &record)->Apply("SniperMiniGame");
    EXPECT_EQ(changes, (std::vector<Change>{{ItemId::Wood, 2, "SniperMiniGame"}}));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"There is no settings for item with id Rope"});
}

// ---- kinds and records built in code ----------------------------------------

class UnknownKind : public Tundralis::RewardSettings {
public:
    RewardType Type() const override { return static_cast<RewardType>(7); }
    void OnAfterDeserialize() override {}
};

TEST_F(RewardsTest, AKindTheFactoryDoesNotMakeIsLoggedAndGivesNone) {
    ItemsLogCapture log;
    UnknownKind unknown;
    // The factory returns null here instead of an empty reward, so a caller that passes
    // definitions directly has to check the result.
    EXPECT_EQ(RewardsFactory(Context(&pool), table).CreateReward(unknown, nullptr), nullptr);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"DailyMissions reward of type 7 is not supported in RewardsFactory."});
}

// These definitions never pass through the parser, so they have no id from a table and their
// values come straight from the constructors. A chance of 1.0 and equal bounds take the luck out
// of the amounts.
TEST_F(RewardsTest, DefinitionsBuiltInCodeKeepIdZeroAndTheirValues) {
    const Tundralis::ItemRewardSettings token(ItemId::BattlePassToken, 1);
    const Tundralis::RandomChanceForItemsRewardSettings chance(ItemId::Gems, 2, 1.0f);
    const Tundralis::RandomAmountOfItemsOfCategoryRewardSettings range(ItemCategory::Resource, 1, 1);
    RewardsFactory factory(Context(&pool), table);
    auto tokenReward = factory.CreateReward(token, nullptr);
    EXPECT_EQ(tokenReward->Id(), 0);
    EXPECT_EQ(tokenReward->GetItems(), (Pairs{{ItemId::BattlePassToken, 1}}));
    EXPECT_EQ(factory.CreateReward(chance, nullptr)->GetItems(), (Pairs{{ItemId::Gems, 2}}));
    const Pairs drawn = factory.CreateReward(range, nullptr)->GetItems();
    // The item is still drawn from the pool, Wood or Metal, so just the number of pairs and the
    // amount are checked.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].Amount(), 1);
}

TEST(RewardRangesTest, ACountRangeIsEmptyOnlyWhenBothBoundsAreZero) {
    EXPECT_TRUE(Tundralis::CountRange().IsEmpty());
    EXPECT_TRUE(Tundralis::CountRange(0, 0).IsEmpty());
    EXPECT_FALSE(Tundralis::CountRange(0, 1).IsEmpty());
    // A test of the upper bound alone, or of the sum, would not do: -1 to 0 ends at zero and still
    // counts as a range.
    EXPECT_FALSE(Tundralis::CountRange(-1, 0).IsEmpty());
    const Tundralis::AmountRange range(0.5f, 1.5f);
    // 0.5 and 1.5 have exact binary forms, so plain equality is enough for these floats.
    EXPECT_EQ(range.Min(), 0.5f);
    EXPECT_EQ(range.Max(), 1.5f);
}

}  // namespace RewardsTestsLocal
}  // namespace ItemsTests
