#include <set>
#include <string>

#include <gtest/gtest.h>

#include "companion/scavenge/ExpeditionDogScavengeSettingsProvider.h"
#include "companion/scavenge/ScavengesDogScavengeSettingsProvider.h"
#include "framework/PellumoConfig.h"
#include "platform/core/Random.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/remote/CompanionsRemoteSettings.h"
#include "tests/support/TestHost.h"

namespace CompanionTests {
namespace {

using namespace Tundralis;
using Gameplay::Companion::ExpeditionDogScavengeSettingsProvider;
using Gameplay::Companion::ScavengesDogScavengeSettingsProvider;

// The remote configuration as a test sets it; the shipped values come back afterwards.
class ScavengeSettingsTest : public ::testing::Test {
protected:
    ScavengeSettingsTest() : _saved(Config()) { Engine::Random::InitState(11); }
    ~ScavengeSettingsTest() override { Config() = _saved; }
    static Brask::RemoteGameConfig& Config() { return Brask::PellumoConfig::remoteConfig(); }

    // Every count the provider draws in many tries; empty when it answers none.
    template <typename Provider>
    static std::set<int> Draws(Provider& provider) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            int attempts = -1;
            if (provider.TryGetScavengeAttemptsCount(attempts)) seen.insert(attempts);
            else EXPECT_EQ(attempts, 0) << "no count reads 0";
        }
        return seen;
    }

    Tests::TestHost host;

private:
    Brask::RemoteGameConfig _saved;
};

TEST_F(ScavengeSettingsTest, AnExpeditionTakesTheRemoteCooldownUnlessItIsZero) {
    CompanionsRemoteSettings remote;
    ExpeditionDogScavengeSettingsProvider provider(&remote);
    float cooldown = -1.0f;
    ASSERT_TRUE(provider.TryGetScavengeCooldownTime(cooldown));
    EXPECT_FLOAT_EQ(cooldown, 60.0f) << "the shipped default";
    Config().dogExpeditionScavengeCooldown = 25.0f;  // read at each call
    ASSERT_TRUE(provider.TryGetScavengeCooldownTime(cooldown));
    EXPECT_FLOAT_EQ(cooldown, 25.0f);
    Config().dogExpeditionScavengeCooldown = 0.0f;
    EXPECT_FALSE(provider.TryGetScavengeCooldownTime(cooldown));
    ExpeditionDogScavengeSettingsProvider none(nullptr);
    EXPECT_FALSE(none.TryGetScavengeCooldownTime(cooldown));
}

struct RangeCase {
    const char* name;
    const char* json;
    std::set<int> draws;
};

class ExpeditionAttemptsTest : public ScavengeSettingsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ExpeditionAttemptsTest, TheCountIsDrawnFromTheRemoteRangeBothEndsIncluded) {
    Config().dogExpeditionScavengeAttemptsConfig = GetParam().json;
    CompanionsRemoteSettings remote;
    ExpeditionDogScavengeSettingsProvider provider(&remote);
    EXPECT_EQ(Draws(provider), GetParam().draws);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ExpeditionAttemptsTest,
    ::testing::Values(RangeCase{"ShippedDefault", "", {1}}, RangeCase{"Fixed", R"({"_min": 3, "_max": 3})", {3}},
                      RangeCase{"Spread", R"({"_min": 2, "_max": 4})", {2, 3, 4}},
                      RangeCase{"EmptyRangeGivesNone", R"({"_min": 0, "_max": 0})", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScavengeSettingsTest, AScavengeTakesTheCurrentScenesEntriesAndNoneForAnotherScene) {
    Config().scavengeAttemptsConfig =
        R"({"_scavengeAttempts": [{"_scene": "E3_Scav_Park", "NumberOfAttempts": {"_min": 1, "_max": 3}}]})";
    Config().scavengeCooldownConfig = R"({"_scavengeCooldowns": [{"_scene": "E3_Scav_Park", "Cooldown": 45.5}]})";
    CompanionsRemoteSettings remote;
    ScenesModel scenes(nullptr);
    ScavengesDogScavengeSettingsProvider provider(&remote, &scenes);

    scenes.SetCurrentScene(Scene::E3_Scav_Park);
    float cooldown = 0.0f;
    ASSERT_TRUE(provider.TryGetScavengeCooldownTime(cooldown));
    EXPECT_FLOAT_EQ(cooldown, 45.5f);
    EXPECT_EQ(Draws(provider), (std::set<int>{1, 2, 3}));

    scenes.SetCurrentScene(Scene::E2_Scav_Diner);
    EXPECT_FALSE(provider.TryGetScavengeCooldownTime(cooldown));
    EXPECT_TRUE(Draws(provider).empty());
}

TEST_F(ScavengeSettingsTest, TheShippedScavengeDefaultsGiveTheDinerTwoCachesAndEveryScene60Seconds) {
    CompanionsRemoteSettings remote;
    ScenesModel scenes(nullptr);
    ScavengesDogScavengeSettingsProvider provider(&remote, &scenes);
    for (Scene scene : {Scene::E2_Scav_Park, Scene::E2_Scav_Diner, Scene::E3_Scav_Park, Scene::E3_Scav_Diner,
                        Scene::E3_Scav_Military}) {
        scenes.SetCurrentScene(scene);
        float cooldown = 0.0f;
        ASSERT_TRUE(provider.TryGetScavengeCooldownTime(cooldown));
        EXPECT_FLOAT_EQ(cooldown, 60.0f);
        EXPECT_EQ(Draws(provider), (std::set<int>{scene == Scene::E2_Scav_Diner ? 2 : 3}));
    }
    ScavengesDogScavengeSettingsProvider none(nullptr, &scenes);
    EXPECT_TRUE(Draws(none).empty());
}

}  // namespace
}  // namespace CompanionTests
