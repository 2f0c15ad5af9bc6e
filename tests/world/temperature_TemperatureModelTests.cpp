/*
 * Checks how the avatar's body temperature moves toward a goal and what being cold does to health,
 * speed and facing. The first tests exercise the settings' formulas alone; the later ones drive a
 * real model, stepping the clock and updating the model once per frame. Settings must be shaped
 * before Make, which builds the model, subscribes to its events and then reports the game as
 * loaded, at which point the body takes the scene's goal. Goals set later are approached over time
 * and are told apart by object, not by value. The last tests load the shipped settings and check
 * the registration of the model.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/InputModel.h"
#include "player/gathering/ICharacterGatheringEvents.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/models/IUpdateListenerNotPausable.h"
#include "tests/player/player_fixture.h"
#include "tests/support/QuietGatheringEvents.h"
#include "tests/support/ShippedContent.h"
#include "world/RegisterWorldTypes.h"
#include "world/temperature/TemperatureModel.h"
#include "world/temperature/TemperatureSettings.h"
#include "world/temperature/TemperatureZoneSettings.h"

namespace TemperatureModelTestsLocal {

using Tundralis::Scene;
using Tundralis::Gameplay::CharacterMovementModel;
using Tundralis::Gameplay::CharacterSettings;
using Tundralis::Gameplay::ICharacterGatheringEvents;
using Tundralis::Gameplay::InputModel;
using Tundralis::Gameplay::TemperatureInfo;
using Tundralis::Gameplay::TemperatureModel;
using Tundralis::Gameplay::TemperatureSettings;

// An exact binary fraction, so timers reach their durations on a known frame.
constexpr float kFrame = 0.125f;

// Each call returns a new object. Tests that set and later release a goal must keep the pointer,
// since a second goal with equal numbers does not count as the same one.
std::shared_ptr<TemperatureInfo> Goal(float temperature, float strength = 1.0f, bool damage = true,
                                      bool slow = true) {
    auto info = std::make_shared<TemperatureInfo>();
    info->Temperature = temperature;
    info->TemperatureStrength = strength;
    info->CanReceiveColdDamage = damage;
    info->CanReduceMoveSpeed = slow;
    return info;
}

// An avatar with its movement model and a temperature model over settings
// the test shapes: ambient 10 °C, damage below -10 °C every second
// (2 + 3 per degree), slowdown from -5 °C to 0.5 at -25 °C.
class TemperatureTest : public ::testing::Test, public PlayerTests::PlayerFixture {
protected:
    // Health starts at 100, so the damage tests can read losses straight off it. The default goal
    // forbids slowing, so a test that needs the slowdown has to supply its own goal.
    TemperatureTest() : movement(characterSettings, input, *character, {}) {
        avatar->SetActive(true);
        character->Init(100.0f);
        settings.DefaultTemperatureUpdateTime = 5.0f;
        settings.SetDefaultTemperature(Goal(10.0f, 1.0f, true, false));
        settings.HealthLossConfig = {-10.0f, 1.0f, 2.0f, 3.0f};
        settings.ColdVisualConfig = {0.0f, -20.0f};
        settings.MoveSpeedLossConfig = {-5.0f, -25.0f, 0.5f};
        // Counts each speed notification, which lets tests tell a silent frame from one that
        // rewrote the same multiplier.
        speedChanges = Engine::Subscription(movement.OnMovementSpeedChanged, [this] { ++speedChangeCount; });
    }
    // The time scale is global. A test that stops at scale 0 would otherwise freeze the clock for
    // the tests after it.
    ~TemperatureTest() override { Engine::Time::SetTimeScale(1.0f); }

    // The model for `scene`, after the state reported all models loaded.
    TemperatureModel& Make(Scene scene = Scene::DevTesting) {
        // Both subscriptions are made before OnGameLoaded, so the value written during loading is
        // recorded in `values` as well. Tests that count later changes clear the vector first.
        TemperatureModel::Collaborators collaborators;
        collaborators.gathering = &gathering;
        model = std::make_unique<TemperatureModel>(settings, scene, *character, movement, collaborators);
        changed = Engine::Subscription(model->TemperatureChanged, [this](float value) { values.push_back(value); });
        stabilized = Engine::Subscription(model->OnTemperatureStabilize, [this] { ++stabilizeCount; });
        model->OnGameLoaded();
        return *model;
    }
    // Frames of the state's pausable update.
    void Frames(int count) {
        // The clock is stepped before the update, so the model sees this frame's delta. Eight
        // frames make one second, and the default approach of 5 s takes 40.
        for (int i = 0; i < count; ++i) {
            host.StepFrames(1, kFrame);
            model->Update();
        }
    }
    float Hp() const { return health->Current(); }

    CharacterSettings characterSettings;
    InputModel input;
    CharacterMovementModel movement;
    Tests::QuietGatheringEvents gathering;
    TemperatureSettings settings;
    // Declared after the settings, gathering events and movement model it is given, so it is
    // destroyed before them.
    std::unique_ptr<TemperatureModel> model;
    std::vector<float> values;
    int stabilizeCount = 0;
    int speedChangeCount = 0;
    // Declared last and therefore dropped first, while the events they listen to still exist.
    Engine::Subscription changed, stabilized, speedChanges;
};

// --- the pure rules ---

TEST(TemperatureRules, LineAndInverse) {
    // Halfway through the 5 s: 10 + (-20) * 2.5 / 5 = 0. Times outside the duration give the
    // nearer end.
    EXPECT_FLOAT_EQ(TemperatureModel::GetNextTemperature(10.0f, -10.0f, 2.5f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(TemperatureModel::GetNextTemperature(10.0f, -10.0f, 9.0f, 5.0f), -10.0f) << "clamped";
    EXPECT_FLOAT_EQ(TemperatureModel::GetNextTemperature(10.0f, -10.0f, -1.0f, 5.0f), 10.0f) << "clamped";
    // The inverse returns the share of the way from the first value to the second: from -10 to 20,
    // the value 0 is 10 / 30 of the way. Equal ends give 0, and a value past the end gives 1.
    EXPECT_FLOAT_EQ(TemperatureModel::InvertTemperature(-10.0f, 20.0f, 0.0f), 1.0f / 3.0f);
    EXPECT_EQ(TemperatureModel::InvertTemperature(4.0f, 4.0f, 4.0f), 0.0f) << "no division by zero";
    EXPECT_EQ(TemperatureModel::InvertTemperature(0.0f, 10.0f, 20.0f), 1.0f);
}

// The first three numbers make up the configuration; `expected` is the speed factor at
// `temperature`.
struct SpeedCase {
    const char* name;
    float lossTemperature, maxTemperature, multiplier, temperature, expected;
};

class MoveSpeedLossRule : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(MoveSpeedLossRule, GivesTheSpeedFactor) {
    const SpeedCase& c = GetParam();
    TemperatureSettings::MoveSpeedLossConfiguration config{c.lossTemperature, c.maxTemperature, c.multiplier};
    EXPECT_FLOAT_EQ(config.GetMoveSpeed(c.temperature), c.expected);
    // The boundary counts as cold: at exactly the loss temperature the rule applies, although the
    // factor there is still 1 with ordinary bounds.
    EXPECT_EQ(config.ShouldApply(c.temperature), c.temperature <= c.lossTemperature);
}

// The factor falls in a line from 1 at the loss temperature to the multiplier at the maximum.
// Halfway, at -15, it is 1 - 0.5 * 0.5 = 0.75. When the maximum is not below the loss temperature
// there is no line to follow, and the multiplier applies in full from the loss temperature down.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveSpeedLossRule,
    ::testing::Values(SpeedCase{"AboveLossIsFull", -5, -25, 0.5f, -4.9f, 1.0f},
                      SpeedCase{"AtLossIsFull", -5, -25, 0.5f, -5.0f, 1.0f},
                      SpeedCase{"Halfway", -5, -25, 0.5f, -15.0f, 0.75f},
                      SpeedCase{"AtMax", -5, -25, 0.5f, -25.0f, 0.5f},
                      SpeedCase{"BelowMaxIsClamped", -5, -25, 0.5f, -40.0f, 0.5f},
                      SpeedCase{"EqualBoundsGiveTheMultiplier", -5, -5, 0.5f, -5.0f, 0.5f},
                      SpeedCase{"MaxAboveLossGivesTheMultiplierAtLoss", -5, 0, 0.4f, -5.0f, 0.4f},
                      SpeedCase{"MaxAboveLossGivesTheMultiplierFarBelow", -5, 0, 0.4f, -30.0f, 0.4f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemperatureRules, HealthLossAndColdLook) {
    TemperatureSettings::HealthLossConfiguration loss{-10.0f, 1.0f, 2.0f, 3.0f};
    EXPECT_EQ(loss.GetHealthLossAtTemperature(-10.0f), 2);
    EXPECT_EQ(loss.GetHealthLossAtTemperature(-11.0f), 5);
    EXPECT_EQ(loss.GetHealthLossAtTemperature(-10.5f), 3) << "floored";
    EXPECT_EQ(loss.GetHealthLossAtTemperature(5.0f), 2) << "no negative growth above the start";

    TemperatureSettings::ColdVisualConfiguration look{0.0f, -20.0f};
    EXPECT_FLOAT_EQ(look.Get(-5.0f), 0.25f) << "grows as the body cools";
    EXPECT_EQ(look.Get(10.0f), 0.0f);
    EXPECT_EQ(look.Get(-30.0f), 1.0f);
    EXPECT_EQ((TemperatureSettings::ColdVisualConfiguration{-3.0f, -3.0f}.Get(-10.0f)), 0.0f);
}

// The comparisons are between shared pointers, so they prove that the very object from the
// settings is returned and not a copy with the same numbers.
TEST(TemperatureRules, SceneGoalFallsBackToTheDefault) {
    TemperatureSettings settings;
    auto road = Goal(-15.0f);
    settings.SetSceneTemperatures({{Scene::E2_TheRoad, road}, {Scene::E2_TheRoad, Goal(99.0f)}});
    auto fallback = Goal(7.0f);
    settings.SetDefaultTemperature(fallback);
    EXPECT_EQ(settings.GetTemperatureForScene(Scene::E2_TheRoad), road) << "the first entry wins";
    EXPECT_EQ(settings.GetTemperatureForScene(Scene::E3_TheBase), fallback);
}

// --- the approach ---

struct StrengthCase {
    const char* name;
    float strength;
    int framesToGoal;
};

class ApproachStrength : public TemperatureTest, public ::testing::WithParamInterface<StrengthCase> {};

// The goal must be reached on the expected frame and not one earlier, which is why the last frame
// is stepped separately. The clear drops the values written before the approach, so the count
// afterwards equals the number of approach frames.
TEST_P(ApproachStrength, FullApproachTakesTheDefaultTimeOverTheStrength) {
    Make();
    Frames(1);
    ASSERT_FLOAT_EQ(model->GetTemperature(), 10.0f);
    values.clear();
    auto cold = Goal(-10.0f, GetParam().strength);
    model->SetTemperature(cold);
    EXPECT_FLOAT_EQ(model->GetCurrentTemperatureUpdateDuration(), 5.0f / GetParam().strength);
    Frames(GetParam().framesToGoal - 1);
    EXPECT_GT(model->GetTemperature(), -10.0f);
    EXPECT_EQ(stabilizeCount, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(model->GetTemperature(), -10.0f);
    EXPECT_EQ(stabilizeCount, 1);
    EXPECT_EQ(values.size(), static_cast<size_t>(GetParam().framesToGoal)) << "one change per approach frame";
    Frames(10);
    EXPECT_EQ(stabilizeCount, 1) << "raised once per approach";
    EXPECT_EQ(values.size(), static_cast<size_t>(GetParam().framesToGoal)) << "nothing written once stable";
}

// Strength 1 takes 5 s or 40 frames, strength 2 takes 2.5 s or 20, and strength 4 takes 1.25 s or
// 10.
INSTANTIATE_TEST_SUITE_P(Cases, ApproachStrength,
                         ::testing::Values(StrengthCase{"One", 1.0f, 40}, StrengthCase{"Two", 2.0f, 20},
                                           StrengthCase{"Four", 4.0f, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A strength of 0 is raised to the minimum, which keeps the duration finite. Five seconds then
// cover only that tiny share of the 20 degree way, so the body barely moves and the approach does
// not end.
TEST_F(TemperatureTest, ZeroStrengthLeavesTheBodyPracticallyUnchanged) {
    Make();
    Frames(1);
    model->SetTemperature(Goal(-10.0f, 0.0f));
    EXPECT_FLOAT_EQ(model->GetCurrentTemperatureUpdateDuration(), 5.0f / TemperatureModel::MinTemperatureStrength);
    Frames(40);
    EXPECT_NEAR(model->GetTemperature(), 10.0f, 0.001f);
    EXPECT_FALSE(std::isnan(model->GetTemperature()));
    EXPECT_EQ(stabilizeCount, 0);
}

// After 20 of 40 frames the body is at 0. The new line runs from the old goal -10 to 20 and is
// entered at the present value, so a frame adds 30 * 0.125 / 5 = 0.75; a line begun at 0 would add
// only 0.5. The remaining 20 degrees need 27 frames, well within the 100 stepped.
TEST_F(TemperatureTest, AWarmerZoneHalfwayContinuesFromThePresentValue) {
    Make();
    Frames(1);
    model->SetTemperature(Goal(-10.0f));
    Frames(20);
    ASSERT_FLOAT_EQ(model->GetTemperature(), 0.0f);
    values.clear();
    model->SetTemperature(Goal(20.0f));
    Frames(1);
    // Along the line from -10 to 20 over 5 s, one frame on from 0.
    EXPECT_NEAR(values.at(0), 30.0f * kFrame / 5.0f, 1e-4f);
    Frames(100);
    for (size_t i = 1; i < values.size(); ++i) ASSERT_GE(values[i], values[i - 1]) << "no jump back at " << i;
    EXPECT_FLOAT_EQ(model->GetTemperature(), 20.0f);
}

// Setting the current goal again must keep the elapsed time: 20 frames before and 20 after add up
// to the full 40. Releasing null or a goal that is not the current one is ignored.
TEST_F(TemperatureTest, TheSameGoalTwiceDoesNotRestartAndAForeignReleaseChangesNothing) {
    Make();
    Frames(1);
    auto cold = Goal(-10.0f);
    model->SetTemperature(cold);
    Frames(20);
    const float halfway = model->GetTemperature();
    model->SetTemperature(cold);
    model->ReleaseTemperature(Goal(-10.0f));  // equal values, another object
    model->ReleaseTemperature(nullptr);
    Frames(20);
    EXPECT_FLOAT_EQ(halfway, 0.0f);
    EXPECT_FLOAT_EQ(model->GetTemperature(), -10.0f) << "finished on the original schedule";
    EXPECT_EQ(stabilizeCount, 1);
    EXPECT_EQ(&model->GetCurrentTemperatureMod(), cold.get());

    // Releasing the current goal hands control back to the scene's goal, here the default, as no
    // scene entry was set.
    model->ReleaseTemperature(cold);
    EXPECT_EQ(&model->GetCurrentTemperatureMod(), settings.GetTemperatureForScene(Scene::DevTesting).get());
}

// No update runs between the release and the set, so the ambient goal is never acted on. From 0 to
// -10 over 5 s, the first frame gives -10 * 0.125 / 5 = -0.25; a line starting from the ambient 10
// would have stepped by 0.5.
TEST_F(TemperatureTest, AReleaseAndASetInOneFrameAreOneChange) {
    Make();
    Frames(1);
    auto a = Goal(-10.0f);
    model->SetTemperature(a);
    Frames(20);  // at 0 °C
    auto b = Goal(-10.0f);
    model->ReleaseTemperature(a);
    model->SetTemperature(b);
    Frames(1);
    // One re-seed toward the new goal from the present value; never a frame toward the ambient 10 °C.
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), -10.0f * kFrame / 5.0f, 1e-4f);
    EXPECT_EQ(&model->GetCurrentTemperatureMod(), b.get());
}

TEST_F(TemperatureTest, ASceneStartsAtItsGoalWithoutAnApproach) {
    settings.SetSceneTemperatures({{Scene::E2_TheRoad, Goal(-15.0f)}});
    Make(Scene::E2_TheRoad);
    EXPECT_FLOAT_EQ(model->GetTemperature(), -15.0f);
    // The single recorded change is the starting value written by OnGameLoaded.
    ASSERT_EQ(values.size(), 1u);
    Frames(1);
    EXPECT_FLOAT_EQ(model->GetTemperature(), -15.0f);
}

// --- the gameplay clock ---

TEST_F(TemperatureTest, IsAPausableListenerAndFollowsTheScaledClock) {
    Make();
    EXPECT_EQ(dynamic_cast<Tundralis::IUpdateListenerNotPausable*>(model.get()), nullptr)
        << "the state must stop updating it while the game is paused";
    Frames(1);
    model->SetTemperature(Goal(-30.0f));
    // At scale 0 the frames still run and Update is still called, but no time passes. The 40
    // frames after the scale is restored are exactly one full approach, which shows that the
    // stopped frames added nothing to it.
    Engine::Time::SetTimeScale(0.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(model->GetTemperature(), 10.0f);
    EXPECT_FLOAT_EQ(Hp(), 100.0f);
    Engine::Time::SetTimeScale(1.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(model->GetTemperature(), -30.0f);
}

// The body starts at -30, cold enough for damage and slowdown, so unchanged health and a
// multiplier of 1 can only come from the model being disabled. The direct UpdateTemperature call
// must be ignored too, not just the frame updates.
TEST_F(TemperatureTest, WhileDisabledNothingChangesAndGoalsAreReseededOnEnabling) {
    settings.SetSceneTemperatures({{Scene::E4_TheCure, Goal(-30.0f)}});
    Make(Scene::E4_TheCure);
    model->SetEnabled(false);
    const size_t written = values.size();
    model->UpdateTemperature(5.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(model->GetTemperature(), -30.0f);
    EXPECT_FLOAT_EQ(Hp(), 100.0f) << "far below the start, still no damage";
    EXPECT_EQ(values.size(), written);
    EXPECT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), 1.0f);

    // A goal set while disabled is accepted but not approached. Once enabled, the line starts at
    // the present -30, and the first frame gives -30 + 40 * 0.125 / 5 = -29.
    model->SetTemperature(Goal(10.0f));
    model->SetEnabled(true);
    Frames(1);
    EXPECT_NEAR(model->GetTemperature(), -30.0f + 40.0f * kFrame / 5.0f, 1e-4f);
}

// --- cold damage ---

struct DamageCase {
    const char* name;
    float temperature;
    float healthAfterTwoTicks;
};

class ColdDamage : public TemperatureTest, public ::testing::WithParamInterface<DamageCase> {};

// Seven frames are 0.875 s, just short of the 1 s interval. Nine more make 2 s, enough for exactly
// two ticks.
TEST_P(ColdDamage, EachIntervalDealsTheLossOfTheTemperature) {
    settings.SetSceneTemperatures({{Scene::E4_TheCure, Goal(GetParam().temperature)}});
    Make(Scene::E4_TheCure);
    Frames(7);
    EXPECT_FLOAT_EQ(Hp(), 100.0f) << "not before the first full interval";
    Frames(9);  // 2 s
    EXPECT_FLOAT_EQ(Hp(), GetParam().healthAfterTwoTicks);
}

// Damage needs a temperature strictly below -10, so the boundary deals none even though the loss
// formula gives 2 there. At -11 two ticks of 5 leave 90; at -20 two ticks of 2 + 3 * 10 = 32 leave
// 36.
INSTANTIATE_TEST_SUITE_P(Cases, ColdDamage,
                         ::testing::Values(DamageCase{"AtTheStartNone", -10.0f, 100.0f},
                                           DamageCase{"OneDegreeBelow", -11.0f, 90.0f},
                                           DamageCase{"FrozenFarBelow", -20.0f, 100.0f - 2 * 32.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Six frames put 0.75 s on the damage timer. The shelter has the same temperature but forbids
// damage, so its 5 s neither advance nor clear the timer. After the release, two frames complete
// the second and one tick of 5 follows.
TEST_F(TemperatureTest, LeavingTheColdKeepsTheDamageTimersRemainder) {
    settings.SetSceneTemperatures({{Scene::E4_TheCure, Goal(-11.0f)}});
    Make(Scene::E4_TheCure);
    Frames(6);
    auto shelter = Goal(-11.0f, 1.0f, false);
    model->SetTemperature(shelter);
    Frames(40);
    ASSERT_FLOAT_EQ(Hp(), 100.0f);
    model->ReleaseTemperature(shelter);
    Frames(1);
    EXPECT_FLOAT_EQ(Hp(), 100.0f) << "0.875 s";
    Frames(1);
    EXPECT_FLOAT_EQ(Hp(), 95.0f) << "1 s reached from the kept remainder";
}

TEST_F(TemperatureTest, TheDeveloperOverrideAppliesTheDamageStep) {
    Make();
    Frames(40);
    ASSERT_FLOAT_EQ(Hp(), 100.0f);
    // The override counts this frame's delta toward the interval.
    for (int i = 0; i < 8; ++i) {
        host.StepFrames(1, kFrame);
        model->ForceUpdateTemperature(-12.0f);
    }
    EXPECT_FLOAT_EQ(model->GetTemperature(), -12.0f);
    EXPECT_FLOAT_EQ(Hp(), 92.0f) << "one tick at -12 °C: floor(2 + 3 * 2)";
}

// --- the speed multiplier ---

TEST_F(TemperatureTest, TheSpeedMultiplierIsAddedUpdatedAndRemoved) {
    // A multiplier from another source, added first and present while ours comes and goes. The
    // total reads 0.75 beside it and not the product 0.675, so the two do not multiply.
    const int foreign = movement.AddUniqueMoveSpeedMultiplier(0.9f);
    auto outdoor = Goal(-15.0f);
    settings.SetSceneTemperatures({{Scene::E4_TheCure, outdoor}});
    Make(Scene::E4_TheCure);
    Frames(1);
    EXPECT_TRUE(model->IsMoveSpeedApplied());
    EXPECT_FLOAT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), 0.75f) << "added";

    // Stable: the movement model hears nothing more.
    const int afterAdd = speedChangeCount;
    Frames(20);
    EXPECT_EQ(speedChangeCount, afterAdd);

    // Colder: updated in place, frame by frame, down to the full loss.
    auto colder = Goal(-25.0f, 4.0f);
    model->SetTemperature(colder);
    Frames(10);
    EXPECT_FLOAT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), 0.5f) << "updated";
    EXPECT_EQ(speedChangeCount, afterAdd + 10);

    // A goal that may not slow removes it at once, even at the same temperature.
    auto indoor = Goal(-25.0f, 1.0f, true, false);
    model->SetTemperature(indoor);
    Frames(1);
    EXPECT_FALSE(model->IsMoveSpeedApplied());
    EXPECT_FLOAT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), 0.9f) << "removed ours, kept the foreign one";
    EXPECT_TRUE(movement.RemoveUniqueMoveSpeedMultiplier(foreign));
    EXPECT_FLOAT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), 1.0f);

    // Back in a slowing goal: added again.
    model->ReleaseTemperature(indoor);
    Frames(40);
    EXPECT_TRUE(model->IsMoveSpeedApplied());
    EXPECT_FLOAT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), 0.75f);
}

// The default goal is warm and also forbids slowing. The count shows that the model does not even
// write a neutral multiplier.
TEST_F(TemperatureTest, AWarmBodyNeverTouchesTheMovementModel) {
    Make();
    Frames(40);
    EXPECT_FALSE(model->IsMoveSpeedApplied());
    EXPECT_EQ(speedChangeCount, 0);
}

// --- warming at a fire ---

TEST_F(TemperatureTest, StandingAtAWarmthPointTurnsTowardItAndMovingResetsTheTurn) {
    avatar->GetTransform().SetRotation(Engine::Math::LookRotation({0, 0, 1}));
    Make();
    Frames(1);
    model->SetWarmthPoint(character->GetTransform()->GetPosition() + glm::vec3(5, 3, 0));
    Frames(3);  // 0.375 s: not yet turning
    EXPECT_NEAR(glm::dot(avatar->GetTransform().Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-3f);

    // A start and an end with no actual movement are enough to restart the timer. Without the
    // restart, the next three frames would bring it to 0.75 s and the turn would have begun.
    movement.MovementStarted.Raise();
    movement.MovementEnded.Raise();
    Frames(3);
    EXPECT_NEAR(glm::dot(avatar->GetTransform().Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-3f)
        << "the move reset the stay timer";
    Frames(12);  // past 0.5 s standing, then the 0.5 s turn
    EXPECT_NEAR(glm::dot(avatar->GetTransform().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-3f)
        << "faces the point, level";
}

// The 20 frames are 2.5 s, far more than waiting and turning need, so only the gathering state can
// be holding the avatar still. Once it stops, 12 frames or 1.5 s cover both the wait and the turn.
TEST_F(TemperatureTest, GatheringAtAWarmthPointHoldsTheStayTimer) {
    avatar->GetTransform().SetRotation(Engine::Math::LookRotation({0, 0, 1}));
    Make();
    model->SetWarmthPoint(character->GetTransform()->GetPosition() + glm::vec3(-5, 0, 0));
    gathering.failureStarted.Raise();
    Frames(20);
    EXPECT_NEAR(glm::dot(avatar->GetTransform().Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-3f);
    gathering.failureStopped.Raise();
    Frames(12);
    EXPECT_NEAR(glm::dot(avatar->GetTransform().Forward(), glm::vec3(-1, 0, 0)), 1.0f, 1e-3f);
}

// Baselines are read before Make, as other listeners may already be attached. Dispose must remove
// the model's own subscriptions and leave those, and a second call must not remove anything more.
TEST_F(TemperatureTest, DisposeDropsTheSubscriptionsAndToleratesASecondCall) {
    const size_t moving = movement.MovementStarted.ListenerCount();
    const size_t gatheringListeners = gathering.failureStopped.ListenerCount();
    Make();
    EXPECT_EQ(movement.MovementStarted.ListenerCount(), moving + 1);
    EXPECT_EQ(movement.MovementEnded.ListenerCount(), 1u);
    EXPECT_EQ(gathering.failureStopped.ListenerCount(), gatheringListeners + 1);
    model->Dispose();
    model->Dispose();
    EXPECT_EQ(movement.MovementStarted.ListenerCount(), moving);
    EXPECT_EQ(movement.MovementEnded.ListenerCount(), 0u);
    EXPECT_EQ(gathering.started.ListenerCount(), 0u);
    EXPECT_EQ(gathering.failureStopped.ListenerCount(), gatheringListeners);
}

// --- content and registration ---

TEST(TemperatureContent, TheShippedSettingsLoadAndTheCollectionNamesThem) {
    const std::filesystem::path content = Tests::ShippedContentDir();
    Tundralis::Gameplay::RegisterWorldTypes(Engine::TypeRegistry::Global());
    Tests::TestHost host(content);
    Engine::AssetCatalogue catalogue(host.GetRuntime());
    Engine::AssetHandle handle = catalogue.LoadAsset<TemperatureSettings>("Settings/TemperatureSettings");
    const auto* settings = handle.ResultAs<TemperatureSettings>();
    ASSERT_NE(settings, nullptr) << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
    EXPECT_GT(settings->DefaultTemperatureUpdateTime, 0.0f);
    EXPECT_LT(settings->GetTemperatureForScene(Scene::E2_TheRoad)->Temperature,
              settings->GetTemperatureForScene(Scene::DevTesting)->Temperature);
    // Different objects show that the road has an entry of its own and is not served by the
    // fallback.
    EXPECT_NE(settings->GetTemperatureForScene(Scene::E2_TheRoad), settings->GetTemperatureForScene(Scene::None));
    EXPECT_LT(settings->HealthLossConfig.Start, settings->ColdVisualConfig.TemperatureStart);
    EXPECT_LT(settings->DisplayConfig.ValueCold(), settings->DisplayConfig.ValueHot());

    std::ifstream file(content / "settings" / "LocalSettingsCollection.json");
    const nlohmann::json collection = nlohmann::json::parse(file);
    // The collection must name the same asset path that was loaded above.
    EXPECT_EQ(collection["fields"]["TemperatureSettings"], "Settings/TemperatureSettings");
}

// Registration outlives a single test, so the row is unregistered first; otherwise an earlier
// RegisterWorldTypes call would make it count as built from the start. The same row object changes
// its answer, so IsBuilt looks the registration up at the time of the call.
TEST(TemperatureContent, TheGameplayRowIsFilled) {
    Tundralis::UnregisterGameplayModelRow("TemperatureModel");
    Tundralis::GameplayModelRow row{62, "TemperatureModel", {}};
    EXPECT_FALSE(row.IsBuilt());
    Tundralis::Gameplay::RegisterWorldTypes(Engine::TypeRegistry::Global());
    EXPECT_TRUE(row.IsBuilt());
}

}  // namespace TemperatureModelTestsLocal
