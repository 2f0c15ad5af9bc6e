// The perk ladder: how it is built from the local list and the remote tiers,
// what can be unlocked when, what an unlock costs and saves, and the stats a
// reload rebuilds.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/BraskLogCapture.h"
#include "framework/RemoteGameConfig.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "tests/items/ItemsTestSupport.h"
#include "upgrades/perks/PerksModel.h"
#include "upgrades/perks/PerksModelData.h"
#include "upgrades/perks/PerksRemoteTable.h"
#include "upgrades/perks/PerksSettings.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace UpgradesTests {
namespace PerksModelTestsLocal {

using Tundralis::InventoryModel;
using Tundralis::ItemId;
using Tundralis::PerkSettings;
using Tundralis::PerksModel;
using Tundralis::PerksRemoteTable;
using Tundralis::PerksSettings;
using Tundralis::PerkStatSettings;
using Tundralis::PerkStatType;
using Tundralis::PerkTierType;

// Coins and Crystal are the currencies the two perk tiers charge. Wood is listed as well so that a
// test can ask about an item that exists but prices no perk.
const char* const Catalogue = R"({
    "_resources": [{"_id": "Wood", "_namePlural": "Wood"}],
    "_currencies": [{"_id": "Coins", "_category": "Currency"}, {"_id": "Crystal", "_category": "Currency"}]})";

// The count multiplies the remote step of the stat for every perk after the first one of that
// stat. The two sprite names differ so that a test can tell a locked perk from an unlocked one.
PerkSettings Of(PerkStatType type, int count = 1) {
    PerkSettings perk;
    perk._stat._perkStatType = type;
    perk._stat._count = count;
    perk._unlockedSprite = "on";
    perk._lockedSprite = "off";
    return perk;
}

// The shipped remote defaults; primary perks cycle crit chance, damage, crit
// damage and resistance, secondary ones gathering crits and extra drops.
class PerksTest : public ItemsTests::InventoryFixture {
protected:
    // Only DamageCritChance gets local stat settings, a name and an icon; the other five stats go
    // without. That is why the first perk has a display name, and why the missing-settings test
    // can expect an error for AdditionalDamage without changing the local list.
    PerksTest() {
        Tundralis::ReadJson(Defaults(), remote);
        local.Set({{PerkTierType::Primary,
                    {Of(PerkStatType::DamageCritChance), Of(PerkStatType::AdditionalDamage), Of(PerkStatType::CritDamage),
                     Of(PerkStatType::DamageResistance)}},
                   {PerkTierType::Secondary, {Of(PerkStatType::GatheringCritChance), Of(PerkStatType::ExtraDropChance)}}},
                  {{PerkStatType::DamageCritChance, "Critical chance", "crit"}});
        inventory = std::make_unique<InventoryModel>(LoadCatalogue(Catalogue), nullptr);
        inventory->LoadSync();
    }

    // Parses the built-in text anew on each call, so a test may edit its copy freely without
    // touching another test's table.
    static nlohmann::json Defaults() { return nlohmann::json::parse(Brask::RemoteGameConfig().perks); }
    // The remote table with the secondary tier's settings changed.
    void SetSecondary(const nlohmann::json& changes) {
        nlohmann::json json = Defaults();
        // Index 1 is the secondary tier. The update replaces whole top-level keys and does not
        // merge nested objects, so a change to pricePerLevel has to bring both its type and its
        // amount. Keys that are not named keep their default.
        json["perkTiers"][1]["tierSettings"].update(changes);
        Tundralis::ReadJson(json, remote);
    }
    // A save holding these tier levels, as a broken or older file may.
    void Save(std::int32_t primary, std::int32_t secondary) {
        // Writes through the data class alone, so levels that no unlock could reach get into the
        // save. It has to run before Model(), which reads the save while loading. A failed
        // assertion here leaves only this helper, not the calling test.
        Tundralis::PerksModelData data;
        data.Load();
        data.SetTierLevel(PerkTierType::Primary, primary);
        data.SetTierLevel(PerkTierType::Secondary, secondary);
        ASSERT_TRUE(data.Save());
    }
    std::int32_t SavedTierLevel(PerkTierType tier) {
        // -100 is no level the model uses, so it stands for a value that was never written and
        // stays distinct from the stored -1, which means that nothing is unlocked.
        std::int32_t level = -100;
        Saving().Load(Brask::DataGroupKey::PerksModel, [&](Brask::ModelDataUpdates& values) {
            level = values.GetInt("PerkTierLevel_" + std::to_string(static_cast<int>(tier)), -100, false);
        });
        return level;
    }
    // How often an error was logged, by the framework's or the engine's log.
    size_t Errors(const std::string& message) {
        // Both logs are searched and only a full match counts, so an expected count of 1 also
        // rules out the same message turning up in the other log.
        size_t n = 0;
        for (const std::string& line : framework.Messages(Engine::LogLevel::Error)) n += line == message ? 1 : 0;
        for (const std::string& line : host.GetLog().Messages(Engine::LogLevel::Error)) n += line == message ? 1 : 0;
        return n;
    }
    // Walks the ladder from the bottom up, so the levels come out ascending. Each one is read from
    // the perk itself and not from its index in the ladder.
    std::vector<int> SecondaryLevels(const PerksModel& model) {
        std::vector<int> levels;
        for (const auto& rung : model.PerksByLevel())
            if (auto found = rung.find(PerkTierType::Secondary); found != rung.end()) levels.push_back(found->second.Level);
        return levels;
    }

    // Each call builds a fresh model and loads it from the current save, so a second call within a
    // test acts as a restart. The model works with the fixture's own inventory and settings, which
    // means that changes to the local list or the remote table belong before this call.
    std::unique_ptr<PerksModel> Model() {
        auto model = std::make_unique<PerksModel>(*inventory, &local, [this] { return &remote; });
        model->LoadSync();
        return model;
    }
    // Gives false both when the tier has no perk at that level and when the model refuses the
    // unlock.
    bool Unlock(PerksModel& model, int level, PerkTierType tier = PerkTierType::Primary) {
        const Tundralis::Perk* perk = model.PerkAt(level, tier);
        return perk != nullptr && model.TryUnlockPerk(*perk);
    }

    Brask::BraskLogCapture framework;
    PerksRemoteTable remote;
    PerksSettings local;
    std::unique_ptr<InventoryModel> inventory;
};

// With the default table a primary perk costs 100 crystals more per level: 100 at level 0 and 300
// at level 2. Secondary perks are priced by their own count and not by ladder level, so the second
// one, at level 4 + 5 = 9, costs 2500 + 2500 = 5000 coins.
TEST_F(PerksTest, TheLadderHoldsAPrimaryPerkAtEveryLevelAndASecondaryOneEveryFifthFromFour) {
    auto model = Model();
    ASSERT_EQ(model->LevelsCount(), 240);
    const Tundralis::Perk* first = model->PerkAt(0, PerkTierType::Primary);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Price.Id(), ItemId::Crystal);
    EXPECT_EQ(first->Price.Amount(), 100);
    EXPECT_EQ(first->Name, "Critical chance");
    EXPECT_EQ(model->PerkAt(2, PerkTierType::Primary)->Price.Amount(), 300);
    // Four primary perks are listed, so level 4 takes entry 4 % 4 = 0 again.
    EXPECT_EQ(model->PerkAt(4, PerkTierType::Primary)->StatType, PerkStatType::DamageCritChance) << "the list cycles";
    EXPECT_EQ(model->PerkAt(3, PerkTierType::Secondary), nullptr);
    const Tundralis::Perk* secondary = model->PerkAt(9, PerkTierType::Secondary);
    ASSERT_NE(secondary, nullptr);
    EXPECT_EQ(secondary->Price.Id(), ItemId::Coins);
    EXPECT_EQ(secondary->Price.Amount(), 5000);
    EXPECT_EQ(secondary->StatType, PerkStatType::ExtraDropChance);
    // The first perk of a stat gives its default, later ones the step times the count.
    EXPECT_FLOAT_EQ(model->PerkAt(3, PerkTierType::Primary)->StatValueDelta, 0.025f);
    // Levels 3 and 7 both hold DamageResistance. The second occurrence adds only the step, 0.005 x
    // 1, where the first gave the default 0.025.
    EXPECT_FLOAT_EQ(model->PerkAt(7, PerkTierType::Primary)->StatValueDelta, 0.005f);
    EXPECT_TRUE(model->IsPerkTierPriceResource(ItemId::Crystal));
    EXPECT_FALSE(model->IsPerkTierPriceResource(ItemId::Wood));
}

// Walks one player through the rules in turn: price, order within a tier, then order between
// tiers. Each unlock takes its price from the inventory and adds the perk's delta to its stat.
TEST_F(PerksTest, PerksUnlockInOrderForTheirPriceAndASecondaryOneWaitsForThePrimaryOfItsLevel) {
    auto model = Model();
    EXPECT_FALSE(model->CanPerkBeUnlocked(PerkTierType::Primary)) << "no crystals yet";
    inventory->Add(ItemId::Crystal, 100, "Test");
    EXPECT_TRUE(model->CanPerkBeUnlocked(PerkTierType::Primary));
    EXPECT_FALSE(Unlock(*model, 1)) << "level 1 before level 0";
    ASSERT_TRUE(Unlock(*model, 0));
    EXPECT_EQ(inventory->GetAmount(ItemId::Crystal), 0);
    EXPECT_EQ(model->GetLastUnlockedPerkLevel(PerkTierType::Primary), 0);
    EXPECT_FLOAT_EQ(model->GetStatValue(PerkStatType::DamageCritChance), 0.025f);
    EXPECT_FALSE(Unlock(*model, 0)) << "an unlocked perk stays unlocked";

    // Enough of both currencies that price no longer decides anything, since levels 1 to 4 cost
    // 200 + 300 + 400 + 500 crystals. From here a refusal can only come from the order of
    // unlocking.
    inventory->Add(ItemId::Crystal, 100000, "Test");
    inventory->Add(ItemId::Coins, 100000, "Test");
    for (int level = 1; level <= 3; ++level) ASSERT_TRUE(Unlock(*model, level));
    EXPECT_FALSE(Unlock(*model, 4, PerkTierType::Secondary)) << "primary level 4 comes first";
    ASSERT_TRUE(Unlock(*model, 4));
    // The same call was refused two lines earlier; only the primary perk of level 4 has been added
    // since.
    EXPECT_TRUE(Unlock(*model, 4, PerkTierType::Secondary));
    EXPECT_FLOAT_EQ(model->GetStatValue(PerkStatType::GatheringCritChance), 0.05f);
}

TEST_F(PerksTest, AReloadReadsTheSavedTierLevelsAndRebuildsTheStatsOfTheUnlockedPerksOnly) {
    {
        // The first model goes out of scope before the second is built, so the levels read below
        // can only have come from the save.
        auto model = Model();
        inventory->Add(ItemId::Crystal, 1000000, "Test");
        inventory->Add(ItemId::Coins, 100000, "Test");
        for (int level = 0; level <= 9; ++level) ASSERT_TRUE(Unlock(*model, level));
        ASSERT_TRUE(Unlock(*model, 4, PerkTierType::Secondary));
    }
    auto reloaded = Model();
    EXPECT_EQ(reloaded->GetLastUnlockedPerkLevel(PerkTierType::Primary), 9);
    EXPECT_EQ(reloaded->GetLastUnlockedPerkLevel(PerkTierType::Secondary), 4);
    // Stats are not saved but summed again from the unlocked perks. Crit chance sits at levels 0,
    // 4 and 8, giving 0.025 + 2 x 0.005 = 0.035; crit damage at levels 2 and 6, giving 0.03. Extra
    // drops stay at 0 because the secondary perk of level 9, though its primary is unlocked, was
    // never bought.
    const std::vector<std::pair<PerkStatType, float>> expected = {
        {PerkStatType::DamageCritChance, 0.035f}, {PerkStatType::AdditionalDamage, 0.035f},
        {PerkStatType::CritDamage, 0.03f},        {PerkStatType::DamageResistance, 0.03f},
        {PerkStatType::GatheringCritChance, 0.05f}, {PerkStatType::ExtraDropChance, 0.0f}};
    for (const auto& [stat, value] : expected)
        EXPECT_NEAR(reloaded->GetStatValue(stat), value, 1e-6) << static_cast<int>(stat);
}

// The primary tier sets the length of the ladder. With no primary perks in the local list there
// are no levels at all, even though the remote table still asks for 240 and the secondary tier has
// a perk to place. Queries must then answer false or 0 instead of indexing an empty list.
TEST_F(PerksTest, WithoutPrimaryPerksTheLadderIsEmptyAndNothingUnlocks) {
    local.Set({{PerkTierType::Secondary, {Of(PerkStatType::ExtraDropChance)}}}, {});
    auto model = Model();
    EXPECT_EQ(model->LevelsCount(), 0);
    EXPECT_FALSE(model->CanPerkBeUnlocked(PerkTierType::Primary));
    EXPECT_FLOAT_EQ(model->GetStatValue(PerkStatType::ExtraDropChance), 0.0f);
}

TEST_F(PerksTest, TheViewsListEveryTierAndStatInOrderAndEachLevelMapsItsTiersToTheirPerks) {
    auto model = Model();
    EXPECT_EQ(PerksModel::AllTierTypes(), (std::vector<PerkTierType>{PerkTierType::Primary, PerkTierType::Secondary}));
    ASSERT_EQ(PerksModel::AllStatTypes().size(), 6u);
    std::vector<PerkStatType> stats;
    // The map's iteration order is part of what is checked: it has to match AllStatTypes, and each
    // entry has to carry the type it is filed under.
    for (const auto& [type, stat] : model->CurrentStats()) {
        EXPECT_EQ(stat.Type, type);
        stats.push_back(type);
    }
    EXPECT_EQ(stats, PerksModel::AllStatTypes());
    ASSERT_EQ(model->PerksByLevel().size(), 240u);
    // Index 4 is the lowest level that holds both tiers; level 3 below it has the primary perk
    // alone.
    const PerksModel::PerksOfLevel& fourth = model->PerksByLevel()[4];
    ASSERT_EQ(fourth.size(), 2u);
    EXPECT_EQ(fourth.begin()->first, PerkTierType::Primary);
    EXPECT_EQ(fourth.find(PerkTierType::Secondary)->second.Tier, PerkTierType::Secondary);
    EXPECT_EQ(model->PerksByLevel()[3].size(), 1u);
    // -1 means that no perk of the tier is unlocked, as 0 already stands for the first level.
    for (const auto& [tier, level] : model->TierLevels()) EXPECT_EQ(level, -1) << static_cast<int>(tier);
    EXPECT_EQ(model->TierLevels().size(), 2u);

    const Tundralis::Perk& secondary = fourth.find(PerkTierType::Secondary)->second;
    ASSERT_NE(model->GetNextPerkOfSameTier(secondary), nullptr);
    EXPECT_EQ(model->GetNextPerkOfSameTier(secondary)->Level, 9);
    EXPECT_EQ(model->GetPreviousPerkOfSameTier(secondary), nullptr);
    // Compared by address: the neighbours are pointers to the ladder's own perks, so going forward
    // and back must land on the very same object.
    EXPECT_EQ(model->GetPreviousPerkOfSameTier(*model->GetNextPerkOfSameTier(secondary)), &secondary);
    // The search starts strictly after the given level, so -1 finds the first perk of the tier.
    EXPECT_EQ(model->GetNextPerkOfSameTier(-1, PerkTierType::Secondary), &secondary);
    // At the ends of the int range, adding or subtracting 1 would overflow, so the search has to
    // settle these levels without that step. A level far above the ladder still has a previous
    // perk, the last one at 239.
    EXPECT_EQ(model->GetNextPerkOfSameTier(INT32_MAX, PerkTierType::Primary), nullptr);
    EXPECT_EQ(model->GetPreviousPerkOfSameTier(INT32_MIN, PerkTierType::Primary), nullptr);
    EXPECT_EQ(model->GetPreviousPerkOfSameTier(INT32_MAX, PerkTierType::Primary)->Level, 239);
    // GetSprite takes the last unlocked level of the tier: the perk at level 4 shows as locked at
    // 3 and as unlocked from 4 on.
    EXPECT_EQ(secondary.GetSprite(3), "off");
    EXPECT_EQ(secondary.GetSprite(4), "on");
}

// Covers the two events a view relies on. PerkUnlocked fires only for an unlock that went through,
// while PerkClicked merely forwards the perk and the view it was tapped on.
TEST_F(PerksTest, AnUnlockSavesAtOnceAndIsAnnouncedAndATapOnAPerkIsPassedOnWithItsView) {
    auto model = Model();
    std::vector<std::pair<int, PerkTierType>> unlocked;
    model->PerkUnlocked.Subscribe([&](const Tundralis::Perk& perk) { unlocked.emplace_back(perk.Level, perk.Tier); });
    std::vector<std::pair<const Tundralis::Perk*, Engine::Component*>> clicked;
    model->PerkClicked.Subscribe([&](const Tundralis::Perk& perk, Engine::Component* view) { clicked.emplace_back(&perk, view); });

    // 250 crystals pay for level 0 at 100 and leave 150, which is less than the 200 that level 1
    // costs.
    inventory->Add(ItemId::Crystal, 250, "Test");
    ASSERT_TRUE(Unlock(*model, 0));
    EXPECT_EQ(SavedTierLevel(PerkTierType::Primary), 0) << "written without a save-all";
    // Reading -1 and not the -100 fallback shows that the untouched tier was written too.
    EXPECT_EQ(SavedTierLevel(PerkTierType::Secondary), -1);
    EXPECT_FALSE(Unlock(*model, 1)) << "50 crystals short";
    EXPECT_EQ(inventory->GetAmount(ItemId::Crystal), 150) << "a refused unlock takes nothing";
    EXPECT_EQ(unlocked, (std::vector<std::pair<int, PerkTierType>>{{0, PerkTierType::Primary}}));
    EXPECT_EQ(SavedTierLevel(PerkTierType::Primary), 0);

    Engine::GameObject* cell = Engine::GameObject::Create("PerkCell");
    auto* view = cell->AddComponent<Engine::RectTransform>();
    // Level 5 is still locked, so the tap is reported whether or not the perk could be unlocked.
    const Tundralis::Perk* perk = model->PerkAt(5, PerkTierType::Primary);
    model->HandlePerkClicked(*perk, view);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].first, perk);
    EXPECT_EQ(clicked[0].second, view);
    EXPECT_EQ(unlocked.size(), 1u) << "a tap unlocks nothing";
}

// The secondary tier's authored start, period and price, down to values no
// designer means: the ladder stays whole and no price leaves the int range
// or pays the player.
struct PerksLadderCase {
    const char* name;
    // Merged over the default secondary settings, so a case names only what it changes; the rest
    // stays at start 4, period 5 and prices rising by 2500.
    nlohmann::json secondary;
    std::vector<int> levels;  // the first secondary levels (at most three)
    std::vector<int> prices;  // their prices
};

// PerksTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PerksLadderTest : public PerksTest, public ::testing::WithParamInterface<PerksLadderCase> {};

TEST_P(PerksLadderTest, TheSecondaryTierSitsWhereItsStartAndPeriodSayAtAClampedPrice) {
    const PerksLadderCase& c = GetParam();
    SetSecondary(c.secondary);
    auto model = Model();
    // The primary tier alone decides the length, so no secondary setting may change it.
    ASSERT_EQ(model->LevelsCount(), 240);
    std::vector<int> levels = SecondaryLevels(*model);
    // A period of 5 from level 4 gives 48 secondary perks up to 239; three are enough to show
    // start, period and price step.
    if (levels.size() > 3) levels.resize(3);
    EXPECT_EQ(levels, c.levels);
    std::vector<int> prices;
    for (int level : levels) prices.push_back(model->PerkAt(level, PerkTierType::Secondary)->Price.Amount());
    EXPECT_EQ(prices, c.prices);
}

// A start below the ladder moves up by whole periods: -3 + 5 = 2, and the skipped level does not
// raise the price, so level 2 still costs 2500. INT_MIN with period 1 has to reach level 0 without
// overflowing. Period -5 acts as 5. The second price 2000000000 + 2000000000 is held at INT32_MAX.
// With base -100 and step 50 the sums are -100, -50 and 0, and each becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Perks, PerksLadderTest,
    ::testing::Values(
        PerksLadderCase{"PeriodZeroOnlyAtTheStart", {{"periodicity", 0}, {"levelToStartFrom", 3}}, {3}, {2500}},
        PerksLadderCase{"StartPastTheLadder", {{"levelToStartFrom", 500}}, {}, {}},
        PerksLadderCase{"NegativeStart", {{"levelToStartFrom", -3}}, {2, 7, 12}, {2500, 5000, 7500}},
        PerksLadderCase{"LowestStart", {{"levelToStartFrom", INT_MIN}, {"periodicity", 1}}, {0, 1, 2}, {2500, 5000, 7500}},
        PerksLadderCase{"NegativePeriod", {{"periodicity", -5}}, {4, 9, 14}, {2500, 5000, 7500}},
        PerksLadderCase{"PriceBeyondTheIntRange",
                        {{"basePrice", 2000000000}, {"pricePerLevel", {{"type", "Coins"}, {"amount", 2000000000}}}},
                        {4, 9, 14},
                        {2000000000, INT32_MAX, INT32_MAX}},
        PerksLadderCase{"NegativePrice",
                        {{"basePrice", -100}, {"pricePerLevel", {{"type", "Coins"}, {"amount", 50}}}},
                        {4, 9, 14},
                        {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The cap keeps a mistyped maxLevel from building billions of perks at load. The last allowed
// level must still hold a perk, so the ladder is shortened and not dropped.
TEST_F(PerksTest, ALadderLongerThanTheCapIsCutAndLogged) {
    nlohmann::json json = Defaults();
    json["perkTiers"][0]["tierSettings"]["maxLevel"] = 2000000000;
    Tundralis::ReadJson(json, remote);
    auto model = Model();
    EXPECT_EQ(model->LevelsCount(), PerksModel::MaxLevelsCount);
    EXPECT_EQ(Errors("Perk ladder of 2000000000 levels is cut to 10000."), 1u);
    EXPECT_EQ(model->PerkAt(PerksModel::MaxLevelsCount - 1, PerkTierType::Primary)->Level, PerksModel::MaxLevelsCount - 1);
}

// Each gap is made in a different place: a whole remote tier, the item of a price and the values
// of one stat. The model must still build its primary ladder, with the affected perks present but
// worth nothing or impossible to pay.
TEST_F(PerksTest, MissingSettingsAreLoggedOnceAndAnUnknownPriceItemCannotBePaid) {
    nlohmann::json json = Defaults();
    json["perkTiers"].erase(1);
    json["perkTiers"][0]["tierSettings"]["pricePerLevel"]["type"] = "Gold";
    json["stats"].erase(0);  // DamageCritChance
    Tundralis::ReadJson(json, remote);
    auto model = Model();
    const auto count = [this](const char* message) { return Errors(message); };
    EXPECT_EQ(count("Settings for perk tier Secondary are not found."), 1u);
    EXPECT_EQ(count("Settings for perk stat DamageCritChance are not found."), 1u);
    EXPECT_EQ(count("Local settings are not found for stat of type AdditionalDamage."), 1u);
    // Every primary perk has this price item, yet the error may appear only once and not once per
    // level.
    EXPECT_EQ(count("Can't parse item id Gold"), 1u);
    // The local list still names secondary perks; without remote settings for their tier none of
    // them is placed.
    EXPECT_TRUE(SecondaryLevels(*model).empty());
    const Tundralis::Perk* first = model->PerkAt(0, PerkTierType::Primary);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Price.Id(), ItemId::Undefined);
    EXPECT_FLOAT_EQ(first->StatValueDelta, 0.0f) << "no values for its stat";
    EXPECT_FALSE(model->CanPerkBeUnlocked(PerkTierType::Primary));
    EXPECT_FALSE(model->TryUnlockPerk(*first));
    EXPECT_EQ(model->GetLastUnlockedPerkLevel(PerkTierType::Primary), -1);
}

// Saved tier levels outside the ladder, as a broken or older save may hold.
struct PerksSavedLevelsCase {
    const char* name;
    std::int32_t primary, secondary;
    // What the model reports after loading: levels below -1 are raised to -1, while levels past
    // the ladder are kept as saved and not cut to 239.
    std::int32_t readPrimary, readSecondary;
    bool primaryUnlockable;
    float resistance;  // summed from the primary perks the level covers
};

class PerksSavedLevelsTest : public PerksTest, public ::testing::WithParamInterface<PerksSavedLevelsCase> {};

TEST_P(PerksSavedLevelsTest, LevelsOutsideTheLadderLoadWithoutHarm) {
    const PerksSavedLevelsCase& c = GetParam();
    Save(c.primary, c.secondary);
    // The first primary perk costs 100, so money is never the reason for a refusal here. Where no
    // unlock is expected, it is because no perk follows the saved level.
    inventory->Add(ItemId::Crystal, 1000, "Test");
    auto model = Model();
    EXPECT_EQ(model->GetLastUnlockedPerkLevel(PerkTierType::Primary), c.readPrimary);
    EXPECT_EQ(model->GetLastUnlockedPerkLevel(PerkTierType::Secondary), c.readSecondary);
    EXPECT_EQ(model->CanPerkBeUnlocked(PerkTierType::Primary), c.primaryUnlockable);
    // The tolerance leaves room for the rounding of up to 60 float additions.
    EXPECT_NEAR(model->GetStatValue(PerkStatType::DamageResistance), c.resistance, 1e-4);
}

// With INT32_MAX saved, the next level cannot be computed as level + 1 without overflow, and the
// stat sum has to stop at the end of the ladder. Level 500 therefore gives the same 0.32 as the
// largest int.
INSTANTIATE_TEST_SUITE_P(Perks, PerksSavedLevelsTest,
                         ::testing::Values(
                             // 60 resistance perks (levels 3, 7 ... 239): 0.025 + 59 x 0.005.
                             PerksSavedLevelsCase{"LargestInt", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, false, 0.32f},
                             PerksSavedLevelsCase{"PastTheLadder", 500, -1, 500, -1, false, 0.32f},
                             PerksSavedLevelsCase{"BelowNone", -7, INT32_MIN, -1, -1, true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A remote text whose values do not fit the table falls back to the built-in
// one whole, rather than half-reading it.
TEST_F(PerksTest, ARemoteTableWithValuesOutOfRangeGivesWayToTheBuiltInOne) {
    // 1e300 is too large for a float, 1e12 too large for a 32-bit int, and "many" is no number.
    // Each text lists a single stat or tier, so finding two tiers and six stats below proves that
    // nothing of it was kept.
    for (const char* text : {R"({"stats": [{"statType": "CritDamage", "defaultValue": 1e300}]})",
                             R"({"perkTiers": [{"perkTier": "Primary", "tierSettings": {"maxLevel": 1e12}}]})",
                             R"({"perkTiers": [{"perkTier": "Primary", "tierSettings": {"basePrice": "many"}}]})"}) {
        SCOPED_TRACE(text);
        // The second argument is the fallback text, used when the first cannot be read as the
        // table.
        const Tundralis::RemoteJsonDocument document =
            Tundralis::RemoteJsonDocument::Parse(text, Brask::RemoteGameConfig().perks);
        const PerksRemoteTable& table = document.As<PerksRemoteTable>();
        ASSERT_EQ(table.perkTiers.size(), 2u);
        EXPECT_EQ(table.perkTiers[0].tierSettings.maxLevel, 240);
        ASSERT_EQ(table.stats.size(), 6u);
        EXPECT_FLOAT_EQ(table.stats[2].defaultValue, 0.025f);
    }
}

}  // namespace PerksModelTestsLocal
}  // namespace UpgradesTests
