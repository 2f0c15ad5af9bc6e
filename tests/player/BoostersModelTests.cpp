/*
 * Drives a real BoostersModel with hand-moved time and checks when a tool booster is on, how long
 * it runs and what gets saved. Two clocks matter: SecondsTick, raised by Tick, counts the time
 * left down, while the float now decides when the cooldown is over, so a test moves them
 * separately. Changes of state are collected in seen in the order they were raised. The loading
 * tests write a save first, then make a model, call LoadSync and tick once, because a loaded time
 * left takes effect at a tick.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/idleloot/IStorePurchases.h"
#include "framework/BraskLogCapture.h"
#include "framework/PellumoConfig.h"
#include "framework/save/ModelDataUpdates.h"
#include "player/gathering/BoostersModel.h"
#include "spine/settings/remote/BoostersRemoteSettings.h"
#include "spine/time/TimeModel.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/ToolBoosterPurchases.h"

namespace PlayerTests {
namespace BoostersModelTestsLocal {

using Tundralis::Gameplay::BoostersModel;
using Tundralis::Gameplay::BoosterType;

class BoostersFixture : public SpineTests::SpineFixture {
protected:
    // The subscription is made after the constructor has run, so whatever the model raises while
    // it is being built does not reach seen. The lambdas read now and focus through the fixture,
    // so a test can change either one after the model exists.
    std::unique_ptr<BoostersModel> Make(Tundralis::IStorePurchases* store = nullptr) {
        BoostersModel::Collaborators collaborators;
        collaborators.time = &time;
        collaborators.store = store;
        collaborators.clock = [this] { return now; };
        collaborators.isInFocus = [this] { return focus; };
        auto model = std::make_unique<BoostersModel>(std::move(collaborators));
        changes = std::make_unique<Engine::Subscription>(
            model->BoosterStateChange, [this](BoosterType type, bool active) { seen.emplace_back(type, active); });
        return model;
    }

    void Tick(int count) {
        for (int i = 0; i < count; ++i) time.SecondsTick.Raise(i + 1);
    }

    Tundralis::TimeModel time;
    float now = 10.0f;
    bool focus = true;
    std::vector<std::pair<BoosterType, bool>> seen;
    std::unique_ptr<Engine::Subscription> changes;
};

constexpr auto Tool = BoosterType::GatheringTool;

TEST_F(BoostersFixture, WithTheDefaultsTheBoosterRuns180TicksThenCoolsDownFor3Seconds) {
    auto model = Make();
    EXPECT_FLOAT_EQ(model->ToolDamageMultiplier(), 1.0f);
    ASSERT_TRUE(model->CanActivateBooster(Tool));
    model->ActivateBooster(Tool);
    EXPECT_TRUE(model->IsBoosterActive(Tool));
    EXPECT_FLOAT_EQ(model->ToolDamageMultiplier(), 3.0f);
    EXPECT_FALSE(model->CanActivateBooster(Tool)) << "an active booster cannot be activated";

    Tick(179);
    EXPECT_TRUE(model->IsBoosterActive(Tool));
    EXPECT_FLOAT_EQ(model->GetBoosterTimeLeft(Tool), 1.0f);
    Tick(1);
    EXPECT_FALSE(model->IsBoosterActive(Tool)) << "off on the tick that brings the time left to 0";
    EXPECT_EQ(seen, (std::vector<std::pair<BoosterType, bool>>{{Tool, true}, {Tool, false}}));

    // The booster ended while now was still 10, so the cooldown of 3 runs to 13: at 12.9
    // activation is refused, at 13 it is allowed.
    now += 2.9f;
    EXPECT_FALSE(model->CanActivateBooster(Tool));
    now += 0.1f;
    EXPECT_TRUE(model->CanActivateBooster(Tool));
}

TEST_F(BoostersFixture, ReactivationReplacesTheTimeStillLeftAndCountsOnce) {
    auto model = Make();
    model->ActivateBooster(Tool);
    // After 140 of 180 ticks 40 are left. The second activation sets 180 again and does not add up
    // to 220.
    Tick(140);
    ASSERT_FLOAT_EQ(model->GetBoosterTimeLeft(Tool), 40.0f);
    model->ActivateBooster(Tool);
    EXPECT_FLOAT_EQ(model->GetBoosterTimeLeft(Tool), 180.0f);
    EXPECT_EQ(model->GetActivatedCount(Tool), 2);
    EXPECT_EQ(seen.size(), 1u) << "staying active raises nothing";
}

TEST_F(BoostersFixture, OutOfFocusTheTimeLeftStands) {
    auto model = Make();
    model->ActivateBooster(Tool);
    focus = false;
    // Ticks raised out of focus are dropped, not saved up: back in focus a single tick gives 179,
    // not 149.
    Tick(30);
    EXPECT_FLOAT_EQ(model->GetBoosterTimeLeft(Tool), 180.0f);
    focus = true;
    Tick(1);
    EXPECT_FLOAT_EQ(model->GetBoosterTimeLeft(Tool), 179.0f);
}

TEST_F(BoostersFixture, APermanentPurchaseKeepsTheBoosterOnWithoutCountdownOrCooldown) {
    Tests::ToolBoosterPurchases store;
    store.bought = true;
    auto model = Make(&store);
    EXPECT_TRUE(model->IsBoosterActive(Tool)) << "active from construction";
    model->ActivateBooster(Tool);
    Tick(200);
    EXPECT_TRUE(model->IsBoosterActive(Tool));
    EXPECT_FLOAT_EQ(model->GetBoosterTimeLeft(Tool), 180.0f) << "its time left never falls";
    // The booster was already on when the subscription was made, and neither the activation nor
    // the 200 ticks change its state.
    EXPECT_TRUE(seen.empty());
}

TEST_F(BoostersFixture, ABoostersPurchaseTurnsTheBoosterOnAndOtherCategoriesAreIgnored) {
    Tests::ToolBoosterPurchases store;
    auto model = Make(&store);
    // The store had nothing bought while the model was built, so the booster starts off and the
    // completed event has to switch it on. Even with bought now true, an event of another category
    // must not do so.
    store.bought = true;
    store.completed.Raise(static_cast<Tundralis::StoreProductCategory>(1));
    EXPECT_FALSE(model->IsBoosterActive(Tool));
    store.completed.Raise(Tundralis::StoreProductCategory::Boosters);
    EXPECT_TRUE(model->IsBoosterActive(Tool));
    EXPECT_EQ(seen, (std::vector<std::pair<BoosterType, bool>>{{Tool, true}}));
}

// These types keep a count but have no duration, so an activation leaves the time left at 0 and
// the damage multiplier at 1.
TEST_F(BoostersFixture, ShovelAndNoneBoostersOnlyCountTheirActivations) {
    auto model = Make();
    for (BoosterType type : {BoosterType::Shovel, BoosterType::None}) {
        model->ActivateBooster(type);
        EXPECT_FALSE(model->IsBoosterActive(type));
        EXPECT_EQ(model->GetActivatedCount(type), 1);
        EXPECT_FLOAT_EQ(model->GetBoosterTimeLeft(type), 0.0f);
        EXPECT_EQ(model->GetBoosterDuration(type), 0);
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(model->ToolDamageMultiplier(), 1.0f);
}

TEST_F(BoostersFixture, TheRemoteMultiplierAndDurationApply) {
    auto& live = Brask::PellumoConfig::remoteConfig();
    // make_tuple copies both values, since live refers to configuration shared with other tests,
    // and the last line puts them back. The checks in between are EXPECTs, which do not leave the
    // test when they fail, so the restore is still reached.
    const auto saved = std::make_tuple(live.toolBoosterMultiplier, live.toolBoosterDuration);
    live.toolBoosterMultiplier = 5.0f;
    live.toolBoosterDuration = 20;
    Tundralis::BoostersRemoteSettings remote;
    BoostersModel::Collaborators collaborators;
    collaborators.time = &time;
    collaborators.remote = &remote;
    BoostersModel model(std::move(collaborators));
    model.ActivateBooster(Tool);
    EXPECT_FLOAT_EQ(model.ToolDamageMultiplier(), 5.0f);
    EXPECT_FLOAT_EQ(model.GetBoosterTimeLeft(Tool), 20.0f);
    std::tie(live.toolBoosterMultiplier, live.toolBoosterDuration) = saved;
}

TEST_F(BoostersFixture, ALoadedTimeLeftTurnsTheBoosterOnAtTheFirstTick) {
    ReadySaving();
    Brask::ModelDataUpdates saved(Brask::DataGroupKey::BoostersModel, Brask::Version(1, 0));
    // The suffix of a key is the number of the booster type, 0 for the gathering tool. The save is
    // written before a model exists, so the test registers both keys itself.
    saved.Add("BoosterTimeLeft_0", 50.0f);
    saved.Add("BoosterActivatedCount_0", 4);
    Saving().RegisterCompositeDataKey(Brask::DataGroupKey::BoostersModel, "BoosterTimeLeft_0");
    Saving().RegisterCompositeDataKey(Brask::DataGroupKey::BoostersModel, "BoosterActivatedCount_0");
    ASSERT_TRUE(Saving().Save(saved));

    auto model = Make();
    model->LoadSync();
    // Loading restores the count at once but leaves the booster off. The first tick switches it on
    // and already takes its second, so 50 becomes 49.
    EXPECT_FALSE(model->IsBoosterActive(Tool));
    EXPECT_EQ(model->GetActivatedCount(Tool), 4);
    Tick(1);
    EXPECT_TRUE(model->IsBoosterActive(Tool));
    EXPECT_FLOAT_EQ(model->GetBoosterTimeLeft(Tool), 49.0f);
}

TEST_F(BoostersFixture, EverySaveWritesBothKeysOfEveryType) {
    ReadySaving();
    auto model = Make();
    model->LoadSync();
    model->ActivateBooster(Tool);
    const Brask::ModelDataUpdates updates = model->SaveableData().GatherUpdates();
    std::vector<std::string> keys;
    for (const auto& [key, value] : updates.GetPairs()) keys.push_back(key);
    // The order is part of the check: time left before count, for the type numbers 0, 1 and 99.
    // The two types that were not activated are written as well.
    EXPECT_EQ(keys, (std::vector<std::string>{"BoosterTimeLeft_0", "BoosterActivatedCount_0", "BoosterTimeLeft_1",
                                              "BoosterActivatedCount_1", "BoosterTimeLeft_99",
                                              "BoosterActivatedCount_99"}));
    EXPECT_FLOAT_EQ(updates.GetFloat("BoosterTimeLeft_0", 0.0f), 180.0f);
    EXPECT_EQ(updates.GetInt("BoosterActivatedCount_0", 0), 1);
}

struct JunkCase {
    const char* name;
    float timeLeft;
    int count;
    const char* key;  // the key the message names
};

class JunkBoosterValues : public BoostersFixture, public ::testing::WithParamInterface<JunkCase> {};

TEST_P(JunkBoosterValues, FallBackToZeroWithAMessage) {
    ReadySaving();
    Brask::ModelDataUpdates saved(Brask::DataGroupKey::BoostersModel, Brask::Version(1, 0));
    saved.Add("BoosterTimeLeft_0", GetParam().timeLeft);
    saved.Add("BoosterActivatedCount_0", GetParam().count);
    Saving().RegisterCompositeDataKey(Brask::DataGroupKey::BoostersModel, "BoosterTimeLeft_0");
    Saving().RegisterCompositeDataKey(Brask::DataGroupKey::BoostersModel, "BoosterActivatedCount_0");
    ASSERT_TRUE(Saving().Save(saved));

    Brask::BraskLogCapture log;
    auto model = Make();
    model->LoadSync();
    // A loaded time left switches the booster on at a tick, so without this one a bad value that
    // had got through would not show in IsBoosterActive.
    Tick(1);
    EXPECT_FALSE(model->IsBoosterActive(Tool));
    EXPECT_FLOAT_EQ(model->GetBoosterTimeLeft(Tool), 0.0f);
    EXPECT_GE(model->GetActivatedCount(Tool), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, GetParam().key));
}

// NaN compares false with every number and infinity is not below 0, so a plain check for negative
// times would let both through. In each case the other value is a harmless 0, which leaves one
// error to expect.
INSTANTIATE_TEST_SUITE_P(
    Boosters, JunkBoosterValues,
    ::testing::Values(JunkCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0, "BoosterTimeLeft_0"},
                      JunkCase{"Infinite", std::numeric_limits<float>::infinity(), 0, "BoosterTimeLeft_0"},
                      JunkCase{"NegativeTime", -5.0f, 0, "BoosterTimeLeft_0"},
                      JunkCase{"NegativeCount", 0.0f, -3, "BoosterActivatedCount_0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace BoostersModelTestsLocal
}  // namespace PlayerTests
