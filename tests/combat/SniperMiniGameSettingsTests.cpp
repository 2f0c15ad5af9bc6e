/*
 * Checks how the sniper mini-game's settings are read from an asset. The fixture's Load writes a
 * JSON object of fields as the "MiniGame" asset on a test host, loads it through the catalogue and
 * returns the typed settings, or null when the load fails. The tests built on it cover defaults,
 * records with repeated keys and unknown enum names. The last test loads the shipped asset instead
 * and checks that its rows, profiles and survivor list agree with each other.
 */
#include <string>

#include <gtest/gtest.h>

#include "combat/RegisterCombatTypes.h"
#include "combat/minigame/SniperMiniGameSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/TypeRegistry.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace SniperMiniGameSettingsTestsLocal {

using namespace Tundralis::Gameplay;
using Kind = Brask::EffectObjectPoolItemType;

class SniperMiniGameSettingsTest : public ::testing::Test {
protected:
    // Runs before each test, on the global registry, so that the type name Load writes into the
    // asset can be resolved to the class.
    SniperMiniGameSettingsTest() { Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global()); }

    // The handle is kept in the fixture so that it outlives this call. A second Load replaces it,
    // so a pointer from an earlier call should not be used after that.
    const SniperMiniGameSettings* Load(const std::string& fields) {
        SettingsTests::WriteSettingsContent(host, {{"MiniGame", "Tundralis.Gameplay.SniperMiniGameSettings", fields}});
        handle = catalogue.LoadAsset<SniperMiniGameSettings>("MiniGame");
        return handle.ResultAs<SniperMiniGameSettings>();
    }

    // Declared before the catalogue, which takes this host's runtime when it is constructed.
    // Destruction runs the other way, so the handle and the catalogue go before the host.
    Tests::TestHost host;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Engine::AssetHandle handle;
};

TEST_F(SniperMiniGameSettingsTest, AnEmptyAssetHasTheClassDefaults) {
    const SniperMiniGameSettings* settings = Load("{}");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ChallengeDurationSeconds(), 60);
    EXPECT_EQ(settings->CountdownSeconds(), 3);
    EXPECT_EQ(settings->AdRetriesPerDay(), 1);
    EXPECT_EQ(settings->MaxActiveSurvivorDummies(), 1);
    EXPECT_FLOAT_EQ(settings->MoveBehaviourSpeed(), 0.2f);
    EXPECT_EQ(settings->EnemyHit(), 5);
    EXPECT_EQ(settings->EnemyHeadshot(), 7);
    // The penalty is stored with its sign, so it is a value to add to the score and not an amount
    // to subtract.
    EXPECT_EQ(settings->SurvivorHitPenalty(), -5);
    EXPECT_EQ(settings->SurvivorCloseUntouchedBonus(), 5);
    EXPECT_TRUE(settings->DummyProfiles().empty());
    EXPECT_EQ(settings->MaxActiveDailyDummies().Evaluate(0.5f), 0.0f);
}

TEST_F(SniperMiniGameSettingsTest, RecordsReadByNameAndTheFirstProfileAndRowOfAKeyCount) {
    // Both lists repeat a key on purpose: two profiles for SurvivorMovableDummy and two rows with
    // index 2. AllowedTypes mixes a number with a name, and the 1 must read as
    // DefaultMovableDummy.
    const SniperMiniGameSettings* settings = Load(R"({
        "_dummyProfiles": [
            {"DummyType": "SurvivorMovableDummy", "TemplatePoolType": "ShootingRangeDummySurvivor",
             "BaseBehaviours": ["DynamicMove"], "UpgradeBehaviours": ["AutoClose"]},
            {"DummyType": "SurvivorMovableDummy"}],
        "_dummiesRowConfigs": [{"RowIndex": 2, "MaxDummiesAmount": 4, "AllowedTypes": [1, "SurvivorMovableDummy"]},
                               {"RowIndex": 2, "MaxDummiesAmount": 9}],
        "_typeChances": [{"Type": "DefaultMovableDummy", "Weight": 2.5}],
        "_survivorDummyTypes": ["SurvivorMovableDummy"]})");
    ASSERT_NE(settings, nullptr);
    const DailyChallengeDummyProfile* profile = settings->FindProfile(DailyDummyType::SurvivorMovableDummy);
    ASSERT_NE(profile, nullptr);
    // The second profile of this type has the enemy kind, so the survivor kind here proves that
    // the first one was found.
    EXPECT_EQ(profile->TemplatePoolType, Kind::ShootingRangeDummySurvivor);
    EXPECT_EQ(profile->BaseBehaviours, std::vector<DailyDummyBehaviourType>{DailyDummyBehaviourType::DynamicMove});
    EXPECT_EQ(profile->UpgradeBehaviours, std::vector<DailyDummyBehaviourType>{DailyDummyBehaviourType::AutoClose});
    // A repeated profile stays in the list; only the lookup by type passes over it.
    EXPECT_EQ(settings->DummyProfiles()[1].TemplatePoolType, Kind::ShootingRangeDummyEnemy);  // the default kind
    EXPECT_EQ(settings->FindProfile(DailyDummyType::DefaultStaticDummy), nullptr);
    const DummiesRowConfig* row = settings->FindRowConfig(2);
    ASSERT_NE(row, nullptr);
    // A result of 9 would mean that the later row with index 2 had won.
    EXPECT_EQ(row->MaxDummiesAmount, 4);
    EXPECT_EQ(row->AllowedTypes,
              (std::vector<DailyDummyType>{DailyDummyType::DefaultMovableDummy, DailyDummyType::SurvivorMovableDummy}));
    EXPECT_FLOAT_EQ(settings->TypeChances()[0].Weight, 2.5f);
    EXPECT_TRUE(settings->IsSurvivor(DailyDummyType::SurvivorMovableDummy));
    // The listed types decide this, not the enum name: SurvivorStaticDummy is missing from
    // _survivorDummyTypes.
    EXPECT_FALSE(settings->IsSurvivor(DailyDummyType::SurvivorStaticDummy));
}

TEST_F(SniperMiniGameSettingsTest, AnUnknownNameFailsTheAssetNamingTheField) {
    EXPECT_EQ(Load(R"({"_dummyProfiles": [{"DummyType": "Zombie"}]})"), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "DummyType"));
    // Uses a different field from the first load, so that the log check below looks for a name of
    // its own.
    EXPECT_EQ(Load(R"({"_dummyProfiles": [{"TemplatePoolType": "Arrows"}]})"), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "TemplatePoolType"));
}

TEST(ShippedSniperMiniGameSettings, TheLocalCollectionsAssetGivesEveryRowAProfiledTypeAndNamesTheSurvivors) {
    Tests::TestHost host(Tests::ShippedContentDir());
    Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Engine::AssetHandle handle = catalogue.LoadAsset<SniperMiniGameSettings>("Settings/SniperMiniGameSettings");
    const auto* settings = handle.ResultAs<SniperMiniGameSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ChallengeDurationSeconds(), 60);
    // With no rows the loop below would pass without checking anything.
    ASSERT_FALSE(settings->DummiesRowConfigs().empty());
    for (const DummiesRowConfig& row : settings->DummiesRowConfigs()) {
        EXPECT_GT(row.MaxDummiesAmount, 0) << row.RowIndex;
        for (DailyDummyType type : row.AllowedTypes) {
            // Every type a row may place needs a profile, and the pool that profile names must
            // match the survivor list: survivor dummies for listed types, enemy dummies for the
            // rest.
            const DailyChallengeDummyProfile* profile = settings->FindProfile(type);
            ASSERT_NE(profile, nullptr) << row.RowIndex;
            EXPECT_EQ(profile->TemplatePoolType, settings->IsSurvivor(type) ? Kind::ShootingRangeDummySurvivor
                                                                            : Kind::ShootingRangeDummyEnemy);
        }
    }
    EXPECT_GE(settings->MaxActiveDailyDummies().Evaluate(0.0f), 1.0f);
    EXPECT_GT(settings->AutoCloseSecondsCurve().Evaluate(1.0f), 0.0f);
    // The catalogue names the entries of types this program does not register; none is this asset.
    EXPECT_FALSE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "SniperMiniGame"));
}

}  // namespace SniperMiniGameSettingsTestsLocal
}  // namespace CombatTests
