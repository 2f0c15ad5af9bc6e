/*
 * Checks how the companion settings are read from JSON: field by field through a FieldReader for
 * CompanionConfig, and as whole documents through RemoteJsonDocument for the spawn, attempts and
 * cooldown records. Parse takes two texts, the received one and a built-in default, and the values
 * are chosen so that the result tells which of the two was read. Lookups by id or by scene then
 * run on the record that As returns. Each test that parses a document first makes a TestHost and
 * keeps it to its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "companion/config/CompanionConfig.h"
#include "companion/config/CompanionsSpawnConfig.h"
#include "companion/config/DogCompanionScavengeAttemptsConfig.h"
#include "companion/config/DogCompanionScavengeCooldownConfig.h"
#include "companion/config/DogExpeditionScavengeAttemptsCount.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "spine/settings/remote/RemoteJsonDocument.h"
#include "tests/support/TestHost.h"

namespace CompanionConfigTestsLocal {

using namespace Tundralis::Gameplay::Companion;
using Tundralis::CountRange;
using Tundralis::FriendshipableObjectId;
using Tundralis::RemoteJsonDocument;
using Tundralis::Scene;

// The reader is given a pointer to the JSON, so the fields must live through ReadFields; a braced
// argument at the call does, up to the end of that statement.
void Read(CompanionConfig& config, const nlohmann::json& fields) {
    Engine::FieldReader reader(&fields, nullptr, "DogCompanionConfig");
    config.ReadFields(reader);
}

TEST(CompanionConfigTest, AuthoredFieldsReplaceTheDefaultsAndTheRestStay) {
    CompanionConfig config;
    // 1.4 has no exact binary form, and the getter is compared as a float, so the scalar checks
    // below allow for rounding.
    Read(config, {{"_meleeAttackRange", 1.5}, {"_meleeAttackDoDamageMultiplier", 1.4},
                  {"_distanceFromPlayerToWander", {2.0, 5.0}}, {"_lootCacheIcon", "Icons/LootCache"}});
    EXPECT_FLOAT_EQ(config.MeleeAttackRange(), 1.5f);
    // The authored name differs from the property's; both must meet.
    EXPECT_FLOAT_EQ(config.MeleeDoDamageDistanceMultiplier(), 1.4f);
    // This comparison is exact, which holds because 2.0 and 5.0 have exact float forms.
    EXPECT_EQ(config.DistanceFromPlayerToWander(), glm::vec2(2.0f, 5.0f));
    EXPECT_EQ(config.LootCacheIcon(), "Icons/LootCache");
    // None of the fields from here on was given, so these numbers are the config's own defaults; a
    // changed default has to be changed here too.
    EXPECT_FLOAT_EQ(config.RangeDoDamageDistanceMultiplier(), 1.7f);
    EXPECT_FLOAT_EQ(config.RunMaxSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(config.RotateSpeedDuringCombat(), 480.0f);
    EXPECT_FLOAT_EQ(config.ScavengeCooldownInSeconds(), 5.0f);
    EXPECT_FLOAT_EQ(config.MinTeleportDistance(), 1.0f);
    EXPECT_FLOAT_EQ(config.TeleportRadius(), 2.0f);
}

TEST(CompanionConfigTest, AWrongTypedFieldFailsTheReadNamingIt) {
    CompanionConfig config;
    try {
        Read(config, {{"_teleportRadius", "far"}});
        // Reached only when Read did not throw. Without it an accepted text would pass unnoticed,
        // since the other check sits in the catch block.
        FAIL() << "a text radius was accepted";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("_teleportRadius"), std::string::npos) << error.what();
    }
}

// No case below uses default-task in its own text, so finding that id in the result means this
// default was read.
const char* const SpawnDefault = R"({"_spawnConfigs":[{"Id":"DogCompanion","TaskID":"default-task"}]})";

struct SpawnCase {
    std::string name;
    std::string text;
    // The dog's task id as read, and whether the built-in default stood in.
    std::string taskId;
    // Counts the list as read, repeated ids included: the case with two dog entries expects 2
    // although only the first gives the task.
    std::size_t entries;
    bool defaultUsed;
};

class SpawnConfigRead : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(SpawnConfigRead, ReadsTheFirstEntryOfTheDogOrFallsBack) {
    Tests::TestHost host;
    const RemoteJsonDocument document = RemoteJsonDocument::Parse(GetParam().text, SpawnDefault);
    const auto& config = document.As<CompanionsSpawnConfig>();
    EXPECT_EQ(config.GetTaskId(FriendshipableObjectId::DogCompanion), GetParam().taskId);
    EXPECT_EQ(config.SpawnConfigs().size(), GetParam().entries);
    // Compares two booleans. An entry without a task gives an empty id, which is not default-task,
    // so that case expects false: a missing task is no reason to refuse the document.
    EXPECT_EQ(config.GetTaskId(FriendshipableObjectId::DogCompanion) == "default-task", GetParam().defaultUsed);
}

// The number 0 is taken for the dog just as its name is. An unknown id, an object where the list
// belongs and a text that breaks off each bring in the default, hence one entry. Case names become
// part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnConfigRead,
    ::testing::Values(
        SpawnCase{"ByName", R"({"_spawnConfigs":[{"Id":"DogCompanion","TaskID":"t1"}]})", "t1", 1, false},
        SpawnCase{"ByNumber", R"({"_spawnConfigs":[{"Id":0,"TaskID":"t1"}]})", "t1", 1, false},
        SpawnCase{"RepeatedIdTakesTheFirstTask",
                  R"({"_spawnConfigs":[{"Id":"DogCompanion","TaskID":"t1"},{"Id":"DogCompanion","TaskID":"t2"}]})",
                  "t1", 2, false},
        SpawnCase{"EntryWithoutTaskGivesNone", R"({"_spawnConfigs":[{"Id":"DogCompanion"}]})", "", 1, false},
        SpawnCase{"UnknownIdIsRefused", R"({"_spawnConfigs":[{"Id":"Cat","TaskID":"t1"}]})", "default-task", 1,
                  true},
        SpawnCase{"NoListIsRefused", R"({"_spawnConfigs":{"Id":"DogCompanion"}})", "default-task", 1, true},
        SpawnCase{"UnreadableText", R"({"_spawnConfigs":[)", "default-task", 1, true}),
    [](const auto& info) { return info.param.name; });

TEST(CompanionsSpawnConfigTest, TheDefaultIsADogWithoutTask) {
    CompanionsSpawnConfig config;
    // The default made in code is not the default text above: it has the dog entry too, but with
    // an empty task id.
    config.SetDefault();
    // Stops the test on an empty list, because the next line indexes entry 0.
    ASSERT_EQ(config.SpawnConfigs().size(), 1u);
    EXPECT_EQ(config.SpawnConfigs()[0].Id, FriendshipableObjectId::DogCompanion);
    EXPECT_EQ(config.GetTaskId(FriendshipableObjectId::DogCompanion), "");
}

TEST(DogScavengeConfigsTest, TheFirstEntryOfASceneWinsAndUnknownScenesFallToThePersistentScene) {
    Tests::TestHost host;
    // The park is listed twice, so 2 to 4 must win over 9 to 9. The lower-case diner name matches
    // no scene, and its 1 to 1 is what the persistent scene's lookup finds.
    const RemoteJsonDocument attempts = RemoteJsonDocument::Parse(
        R"({"_scavengeAttempts":[{"_scene":"E2_Scav_Park","NumberOfAttempts":{"_min":2,"_max":4}},
                                 {"_scene":"E2_Scav_Park","NumberOfAttempts":{"_min":9,"_max":9}},
                                 {"_scene":"e2_scav_diner","NumberOfAttempts":{"_min":1,"_max":1}}]})",
        "{}");
    const auto& attemptsConfig = attempts.As<DogCompanionScavengeAttemptsConfig>();
    CountRange range;
    ASSERT_TRUE(attemptsConfig.TryGetAttemptsByScene(Scene::E2_Scav_Park, range));
    EXPECT_EQ(range, CountRange(2, 4));
    // Names are read case-sensitively.
    EXPECT_FALSE(attemptsConfig.TryGetAttemptsByScene(Scene::E2_Scav_Diner, range));
    ASSERT_TRUE(attemptsConfig.TryGetAttemptsByScene(Scene::PersistentScene, range));
    // Differs from the 2 to 4 read earlier, so a lookup that returned true without writing the
    // range would be noticed.
    EXPECT_EQ(range, CountRange(1, 1));

    const RemoteJsonDocument cooldowns = RemoteJsonDocument::Parse(
        R"({"_scavengeCooldowns":[{"_scene":"E3_Scav_Military","Cooldown":45.5},
                                  {"_scene":"E3_Scav_Military","Cooldown":10}]})",
        "{}");
    float cooldown = 0.0f;
    // Two entries for one scene again: 45.5 comes first and wins over 10.
    ASSERT_TRUE(cooldowns.As<DogCompanionScavengeCooldownConfig>().TryGetCooldownByScene(Scene::E3_Scav_Military,
                                                                                         cooldown));
    EXPECT_FLOAT_EQ(cooldown, 45.5f);
    // This scene has no entry, and the lookup reports that with false instead of handing out
    // another scene's cooldown.
    EXPECT_FALSE(cooldowns.As<DogCompanionScavengeCooldownConfig>().TryGetCooldownByScene(Scene::E3_Scav_Park,
                                                                                          cooldown));
}

struct NumberCase {
    std::string name;
    std::string attempts;
    CountRange expected;
};

class ExpeditionAttemptsRead : public ::testing::TestWithParam<NumberCase> {};

// A number outside the field's range refuses the record, never wraps: the
// built-in default (here empty) stands in.
TEST_P(ExpeditionAttemptsRead, TakesOnlyNumbersInRange) {
    Tests::TestHost host;
    // The default's 0 to 0 equals the empty CountRange() that the refused cases expect.
    const RemoteJsonDocument document = RemoteJsonDocument::Parse(GetParam().attempts, R"({"_min":0,"_max":0})");
    EXPECT_EQ(document.As<DogExpeditionScavengeAttemptsCount>().Range, GetParam().expected);
}

// 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits and pass as the range 1 to 1. Likewise
// 1.5 cut to 1 would pass as 1 to 2. Both must give the default instead, as must a number written
// as text.
INSTANTIATE_TEST_SUITE_P(Cases, ExpeditionAttemptsRead,
                         ::testing::Values(NumberCase{"InRange", R"({"_min":1,"_max":3})", CountRange(1, 3)},
                                           NumberCase{"BeyondInt", R"({"_min":1,"_max":4294967297})", CountRange()},
                                           NumberCase{"Fraction", R"({"_min":1.5,"_max":2})", CountRange()},
                                           NumberCase{"Text", R"({"_min":"1","_max":2})", CountRange()}),
                         [](const auto& info) { return info.param.name; });

TEST(DogScavengeConfigsTest, ACooldownBeyondTheFloatRangeRefusesTheRecord) {
    Tests::TestHost host;
    // 1e300 is a valid double but far above the largest float, about 3.4e38. The default's list is
    // empty, so a failed lookup for the listed park shows that the whole record was replaced.
    const RemoteJsonDocument document =
        RemoteJsonDocument::Parse(R"({"_scavengeCooldowns":[{"_scene":"E2_Scav_Park","Cooldown":1e300}]})",
                                  R"({"_scavengeCooldowns":[]})");
    float cooldown = 0.0f;
    EXPECT_FALSE(
        document.As<DogCompanionScavengeCooldownConfig>().TryGetCooldownByScene(Scene::E2_Scav_Park, cooldown));
}

}  // namespace CompanionConfigTestsLocal
