/*
 * Checks how per-enemy-type settings are read from content, looked up and cloned. The asset tests
 * write a JSON asset through the fixture's Load, read it back through the catalogue and query it
 * by the enemy's type. The clone and multiplier tests build settings objects directly in code and
 * never call Load. Type names in the JSON are resolved through the global type registry, so the
 * fixture registers the combat types before a test body runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/EnemiesSettings.h"
#include "combat/enemies/EnemySettings.h"
#include "combat/enemies/EnemyTypes.h"
#include "framework/BraskLogCapture.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/TypeRegistry.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemySettingsTestsLocal {

using namespace Tundralis::Gameplay::Enemies;
using Tundralis::EntitiesSpawnSystem::WolfEnemyCorrupted;
using Tundralis::EntitiesSpawnSystem::WolfEnemyNormal;
using Tundralis::EntitiesSpawnSystem::WolfEnemyStupid;

// Empty tags standing in for body parts. Their typeid is the key of the damage multiplier list, so
// they need no members.
struct HeadPart {};
struct LegPart {};

class EnemySettingsTest : public ::testing::Test {
protected:
    EnemySettingsTest() { Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global()); }

    // The asset as the game reads it from content.
    const EnemiesSettings* Load(const std::string& fields) {
        // The content has to be written before the load that reads it. The handle is kept in the
        // fixture, not in a local, so it outlives this call while the test uses the raw pointer
        // taken from it. The pointer is null when the asset fails to load.
        SettingsTests::WriteSettingsContent(host, {{"Enemies", "Tundralis.Gameplay.Enemies.EnemiesSettings", fields}});
        handle = catalogue.LoadAsset<EnemiesSettings>("Enemies");
        return handle.ResultAs<EnemiesSettings>();
    }

    Tests::TestHost host;
    // Built from the host's runtime, so host must stay declared above it. Destruction runs in
    // reverse: handle, catalogue, then host.
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Engine::AssetHandle handle;
};

// Two entries share WolfEnemyNormal and differ in _baseHp, 120 against 1, to show which one a
// lookup returns. The third entry leaves out $type.
const std::string TwoWolves = R"({"_enemies": [
  {"EnemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyNormal",
   "EnemySettings": {"$type": "Tundralis.Gameplay.Enemies.WolfSettings",
                     "fields": {"_baseHp": 120, "_meleeAttackRange": 2, "_advancedFight": true, "_rangedAttackRange": 6,
                                "_deathBlowForceMode": "VelocityChange",
                                "_aggro": {"range": 8, "rangeIncreaseMultiplier": 1.5, "ShoutOnAggro": true}}}},
  {"EnemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyNormal",
   "EnemySettings": {"$type": "Tundralis.Gameplay.Enemies.WolfSettings", "fields": {"_baseHp": 1}}},
  {"EnemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyStupid", "EnemySettings": {"fields": {}}}
]})";

TEST_F(EnemySettingsTest, TheAssetReadsEachTypesClassAndItsFirstEntryWins) {
    const EnemiesSettings* settings = Load(TwoWolves);
    ASSERT_NE(settings, nullptr);
    const auto* wolf = dynamic_cast<const WolfSettings*>(settings->Get(typeid(WolfEnemyNormal)));
    ASSERT_NE(wolf, nullptr);
    // 120 comes from the first entry. A result of 1 would mean the later duplicate had replaced
    // it.
    EXPECT_EQ(wolf->Get()._baseHp, 120.0f);
    EXPECT_TRUE(wolf->_advancedFight);
    EXPECT_EQ(wolf->_rangedAttackRange, 6.0f);
    EXPECT_EQ(wolf->Get()._deathBlowForceMode, Engine::ForceMode::VelocityChange);
    // With true the range is multiplied: 8 * 1.5 = 12. With false it stays at 8.
    EXPECT_EQ(wolf->Aggro().GetEffectiveAggroRange(true), 12.0f);
    EXPECT_EQ(wolf->Aggro().GetEffectiveAggroRange(false), 8.0f);
    // Defaults of the class where the asset says nothing.
    EXPECT_EQ(wolf->Get()._outOfAgroRangeSpeed, 3.5f);
    EXPECT_EQ(wolf->_wanderTimeOut, 5.0f);
    const EnemySettings* plain = settings->Get(typeid(WolfEnemyStupid));
    // Without a $type the entry still yields a settings object, but one that is not a
    // WanderingEnemySettings.
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<const WanderingEnemySettings*>(plain), nullptr);
}

TEST_F(EnemySettingsTest, ATypeWithoutSettingsIsLoggedAndGivesNull) {
    const EnemiesSettings* settings = Load(TwoWolves);
    // Created after the load and before the lookup, so the lookup's error is logged while the
    // capture is alive.
    Brask::BraskLogCapture log;
    EXPECT_EQ(settings->Get(typeid(WolfEnemyCorrupted)), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Settings for enemy type WolfEnemyCorrupted are not found."));
}

TEST_F(EnemySettingsTest, AnUnknownSettingsClassIsAContentErrorNamingTheEntry) {
    // One unresolvable entry makes the whole load give null, not a list with a gap. The log names
    // the entry by its index and field.
    EXPECT_EQ(Load(R"({"_enemies": [{"EnemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyNormal",
                                     "EnemySettings": {"$type": "Nope.Settings", "fields": {}}}]})"),
              nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "_enemies[0].EnemySettings"));
}

TEST_F(EnemySettingsTest, AShallowCloneOwnsItsValuesAndSharesItsListsWithTheAsset) {
    WolfSettings asset;
    asset.Edit()._aggro.range = 8.0f;
    asset.Edit()._aggro.EnemyFocusRange = 4.0f;
    asset._advancedFight = true;
    asset.SetDmgMultPerParts({{std::type_index(typeid(HeadPart)), 2.5f}});
    asset.SetOverridesPerTheme({EnemySettings::EnemyOverridesPerTheme{EnemiesTheme::Military, {}}});

    // Two clones of one asset, so the test can show that an override on one reaches neither the
    // asset nor the other clone.
    std::unique_ptr<EnemySettings> mine = asset.ShallowClone();
    std::unique_ptr<EnemySettings> other = asset.ShallowClone();
    mine->OverrideBasicRange(20.0f);
    mine->OverrideFocusRange(9.0f);
    EXPECT_EQ(mine->Aggro().range, 20.0f);
    EXPECT_EQ(mine->Aggro().EnemyFocusRange, 9.0f);
    EXPECT_EQ(asset.Aggro().range, 8.0f);
    EXPECT_EQ(other->Aggro().range, 8.0f);
    EXPECT_EQ(asset.Aggro().EnemyFocusRange, 4.0f);
    // The same class, and the very lists of the asset.
    ASSERT_NE(dynamic_cast<WolfSettings*>(mine.get()), nullptr);
    // Set on the asset before cloning, so true here means the derived class's own field was copied
    // too, not just the base part.
    EXPECT_TRUE(dynamic_cast<WolfSettings&>(*mine)._advancedFight);
    // Addresses are compared because equal contents would also pass for a copied list.
    EXPECT_EQ(&mine->DmgMultPerParts(), &asset.DmgMultPerParts());
    EXPECT_EQ(&mine->OverridesPerTheme(), &asset.OverridesPerTheme());
    ASSERT_NE(mine->TryGetOverridesForTheme(EnemiesTheme::Military), nullptr);
    EXPECT_EQ(mine->TryGetOverridesForTheme(EnemiesTheme::Default), nullptr);
}

TEST_F(EnemySettingsTest, APartMultiplierIsTheFirstEntryOfThatPartElseOneAndFalse) {
    EnemySettings settings;
    // The same part is listed twice. The lookup must stop at the first match and give 2.5, not 9
    // or a product of both.
    settings.SetDmgMultPerParts({{std::type_index(typeid(HeadPart)), 2.5f}, {std::type_index(typeid(HeadPart)), 9.0f}});
    float mult = 0.0f;
    EXPECT_TRUE(settings.TryGetDmgMultiplierByPart(typeid(HeadPart), mult));
    EXPECT_EQ(mult, 2.5f);
    // Cleared again so that the 1 checked below must have been written by the failed lookup and
    // cannot be left over from the previous call.
    mult = 0.0f;
    EXPECT_FALSE(settings.TryGetDmgMultiplierByPart(typeid(LegPart), mult));
    EXPECT_EQ(mult, 1.0f);
    EXPECT_EQ(settings.GetDeathBlowForceMult(true), 100.0f);
    settings.Edit()._meleeDeathBlowForceMult = 40.0f;
    // With false the multiplier is read from _meleeDeathBlowForceMult, so the edit to 40 shows up.
    // The 100 above was read with true, before the edit.
    EXPECT_EQ(settings.GetDeathBlowForceMult(false), 40.0f);
}

}  // namespace EnemySettingsTestsLocal
}  // namespace CombatTests
