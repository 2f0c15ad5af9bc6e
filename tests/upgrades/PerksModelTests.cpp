// The perk ladder: how it is built from the local list and the remote tiers,
// what can be unlocked when, what an unlock costs and saves, and the stats a
// reload rebuilds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/RemoteGameConfig.h"
#include "items/inventory/InventoryModel.h"
#include "tests/items/ItemsTestSupport.h"
#include "upgrades/perks/PerksModel.h"
#include "upgrades/perks/PerksRemoteTable.h"
#include "upgrades/perks/PerksSettings.h"

namespace UpgradesTests {
namespace {

using Tundralis::InventoryModel;
using Tundralis::ItemId;
using Tundralis::PerkSettings;
using Tundralis::PerksModel;
using Tundralis::PerksRemoteTable;
using Tundralis::PerksSettings;
using Tundralis::PerkStatSettings;
using Tundralis::PerkStatType;
using Tundralis::PerkTierType;

const char* const Catalogue = R"({
    "_resources": [{"_id": "Wood", "_namePlural": "Wood"}],
    "_currencies": [{"_id": "Coins", "_category": "Currency"}, {"_id": "Crystal", "_category": "Currency"}]})";

PerkSettings Of(PerkStatType type, int count = 1) {
    PerkSettings perk;
    perk._perkStatType = type;
    perk._count = count;
    perk._unlockedSprite = "on";
    perk._lockedSprite = "off";
    return perk;
}

// The shipped remote defaults; primary perks cycle crit chance, damage, crit
// damage and resistance, secondary ones gathering crits and extra drops.
class PerksTest : public ItemsTests::InventoryFixture {
protected:
    PerksTest() {
        Tundralis::ReadJson(nlohmann::json::parse(Brask::RemoteGameConfig().perks), remote);
        local.Set({{PerkTierType::Primary,
                    {Of(PerkStatType::DamageCritChance), Of(PerkStatType::AdditionalDamage), Of(PerkStatType::CritDamage),
                     Of(PerkStatType::DamageResistance)}},
                   {PerkTierType::Secondary, {Of(PerkStatType::GatheringCritChance), Of(PerkStatType::ExtraDropChance)}}},
                  {{PerkStatType::DamageCritChance, "Critical chance", "crit"}});
        inventory = std::make_unique<InventoryModel>(LoadCatalogue(Catalogue), nullptr);
        inventory->LoadSync();
    }

    std::unique_ptr<PerksModel> Model() {
        auto model = std::make_unique<PerksModel>(*inventory, &local, [this] { return &remote; });
        model->LoadSync();
        return model;
    }
    bool Unlock(PerksModel& model, int level, PerkTierType tier = PerkTierType::Primary) {
        const Tundralis::Perk* perk = model.PerkAt(level, tier);
        return perk != nullptr && model.TryUnlockPerk(*perk);
    }

    PerksRemoteTable remote;
    PerksSettings local;
    std::unique_ptr<InventoryModel> inventory;
};

TEST_F(PerksTest, TheLadderHoldsAPrimaryPerkAtEveryLevelAndASecondaryOneEveryFifthFromFour) {
    auto model = Model();
    ASSERT_EQ(model->LevelsCount(), 240);
    const Tundralis::Perk* first = model->PerkAt(0, PerkTierType::Primary);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Price.Id(), ItemId::Crystal);
    EXPECT_EQ(first->Price.Amount(), 100);
    EXPECT_EQ(first->Name, "Critical chance");
    EXPECT_EQ(model->PerkAt(2, PerkTierType::Primary)->Price.Amount(), 300);
    EXPECT_EQ(model->PerkAt(4, PerkTierType::Primary)->StatType, PerkStatType::DamageCritChance) << "the list cycles";
    EXPECT_EQ(model->PerkAt(3, PerkTierType::Secondary), nullptr);
    const Tundralis::Perk* secondary = model->PerkAt(9, PerkTierType::Secondary);
    ASSERT_NE(secondary, nullptr);
    EXPECT_EQ(secondary->Price.Id(), ItemId::Coins);
    EXPECT_EQ(secondary->Price.Amount(), 5000);
    EXPECT_EQ(secondary->StatType, PerkStatType::ExtraDropChance);
    // The first perk of a stat gives its default, later ones the step times the count.
    EXPECT_FLOAT_EQ(model->PerkAt(3, PerkTierType::Primary)->StatValueDelta, 0.025f);
    EXPECT_FLOAT_EQ(model->PerkAt(7, PerkTierType::Primary)->StatValueDelta, 0.005f);
    EXPECT_TRUE(model->IsPerkTierPriceResource(ItemId::Crystal));
    EXPECT_FALSE(model->IsPerkTierPriceResource(ItemId::Wood));
}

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

    inventory->Add(ItemId::Crystal, 100000, "Test");
    inventory->Add(ItemId::Coins, 100000, "Test");
    for (int level = 1; level <= 3; ++level) ASSERT_TRUE(Unlock(*model, level));
    EXPECT_FALSE(Unlock(*model, 4, PerkTierType::Secondary)) << "primary level 4 comes first";
    ASSERT_TRUE(Unlock(*model, 4));
    EXPECT_TRUE(Unlock(*model, 4, PerkTierType::Secondary));
    EXPECT_FLOAT_EQ(model->GetStatValue(PerkStatType::GatheringCritChance), 0.05f);
}

TEST_F(PerksTest, AReloadReadsTheSavedTierLevelsAndRebuildsTheStatsOfTheUnlockedPerksOnly) {
    {
        auto model = Model();
        inventory->Add(ItemId::Crystal, 1000000, "Test");
        inventory->Add(ItemId::Coins, 100000, "Test");
        for (int level = 0; level <= 9; ++level) ASSERT_TRUE(Unlock(*model, level));
        ASSERT_TRUE(Unlock(*model, 4, PerkTierType::Secondary));
    }
    auto reloaded = Model();
    EXPECT_EQ(reloaded->GetLastUnlockedPerkLevel(PerkTierType::Primary), 9);
    EXPECT_EQ(reloaded->GetLastUnlockedPerkLevel(PerkTierType::Secondary), 4);
    const std::vector<std::pair<PerkStatType, float>> expected = {
        {PerkStatType::DamageCritChance, 0.035f}, {PerkStatType::AdditionalDamage, 0.035f},
        {PerkStatType::CritDamage, 0.03f},        {PerkStatType::DamageResistance, 0.03f},
        {PerkStatType::GatheringCritChance, 0.05f}, {PerkStatType::ExtraDropChance, 0.0f}};
    for (const auto& [stat, value] : expected)
        EXPECT_NEAR(reloaded->GetStatValue(stat), value, 1e-6) << static_cast<int>(stat);
}

TEST_F(PerksTest, WithoutPrimaryPerksTheLadderIsEmptyAndNothingUnlocks) {
    local.Set({{PerkTierType::Secondary, {Of(PerkStatType::ExtraDropChance)}}}, {});
    auto model = Model();
    EXPECT_EQ(model->LevelsCount(), 0);
    EXPECT_FALSE(model->CanPerkBeUnlocked(PerkTierType::Primary));
    EXPECT_FLOAT_EQ(model->GetStatValue(PerkStatType::ExtraDropChance), 0.0f);
}

}  // namespace
}  // namespace UpgradesTests
