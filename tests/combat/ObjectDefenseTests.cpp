/*
 * Checks the timed damage that attackers do to a defended building, the model that tracks the
 * defence, and the view model that shows it. A building's health changes and destruction are
 * raised as events; once its defence starts, the model passes them on and the view model turns the
 * ratio into a label and a bar. Time moves only when a test steps frames on the host, so hits can
 * be counted frame by frame. The fixture writes the buildings' events to one shared log, where
 * their order can be compared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "combat/population/DefenseObject.h"
#include "combat/population/DefenseObjectViewModel.h"
#include "combat/population/DefenseObjectsSettings.h"
#include "combat/population/ObjectDefenseModel.h"
#include "platform/core/GameObject.h"
#include "player/character/Health.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace ObjectDefenseTestsLocal {

using Tundralis::Gameplay::DefenseObject;
using Tundralis::Gameplay::DefenseObjectId;
using Tundralis::Gameplay::ObjectDefenseModel;
using Tundralis::Gameplay::Enemies::Enemy;

class ObjectDefenseTest : public ::testing::Test {
protected:
    DefenseObject* MakeBuilding(DefenseObjectId id, float maxHealth, float baseDamage) {
        auto* object = Engine::GameObject::Create("Tower");
        auto* health = object->AddComponent<Tundralis::Gameplay::Health>();
        // Health gets its maximum before the building is set up with it; a maximum of 0 is also
        // used, by the last test.
        health->Init(maxHealth);
        auto* building = object->AddComponent<DefenseObject>();
        building->Setup(id, health, baseDamage);
        // The id is dropped, so with several buildings the log does not show which one raised an
        // entry.
        building->HealthChanged().Subscribe([this](DefenseObjectId, float ratio) {
            log.push_back("health " + std::to_string(ratio));
        });
        building->Destroyed().Subscribe([this](DefenseObjectId) { log.push_back("destroyed"); });
        // A second, argument-free notice of destruction, logged under its own name because it must
        // come after Destroyed.
        building->DestroyedEvent.Subscribe([this] { log.push_back("hook"); });
        return building;
    }
    // An enemy object that never goes live: the building only lists it.
    static Enemy* Attacker(const std::string& name) {
        auto* object = Engine::GameObject::Create(name);
        // Deactivated before the component is added, so the Enemy is never attached to an active
        // object.
        object->SetActive(false);
        return object->AddComponent<Enemy>();
    }

    Tests::TestHost host;
    std::vector<std::string> log;
};

TEST_F(ObjectDefenseTest, ThreeAttackersTakeOneAndTwoFifthsOfTheBaseEachSecondUntilTheThirdStepDestroys) {
    DefenseObject* building = MakeBuilding(DefenseObjectId::HuntressTower, 30.0f, 10.0f);
    host.StepFrames(2, 0.1f);
    EXPECT_TRUE(log.empty());
    Enemy* first = Attacker("A");
    building->TryAddDestroyer(*first);
    // Adding the same attacker again changes nothing, which is why the count below is 3 and not 4.
    building->TryAddDestroyer(*first);
    building->TryAddDestroyer(*Attacker("B"));
    building->TryAddDestroyer(*Attacker("C"));
    EXPECT_EQ(building->DestroyersCount(), 3u);
    // A lone attacker does the base 10, as the next test shows; three together do 1.4 times that,
    // not three times.
    EXPECT_FLOAT_EQ(building->GetDamageAmount(), 14.0f);

    // The first hit lands on the first frame with attackers present, without a second's wait: 30 -
    // 14 = 16. The next nine frames add up to 0.9 seconds and do nothing, and the tenth brings the
    // second hit, leaving 2.
    host.StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(building->Health()->Current(), 16.0f);
    host.StepFrames(9, 0.1f);
    EXPECT_FLOAT_EQ(building->Health()->Current(), 16.0f);
    host.StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(building->Health()->Current(), 2.0f);
    // Eleven frames cover the next full second with one to spare. The hit of 14 exceeds the 2
    // left, and health stops at 0 instead of going negative.
    host.StepFrames(11, 0.1f);
    EXPECT_EQ(building->Health()->Current(), 0.0f);
    // Each hit logs one ratio of current to maximum health. On the last, the zero ratio comes
    // before the two destruction notices.
    EXPECT_EQ(log, (std::vector<std::string>{"health " + std::to_string(16.0f / 30.0f),
                                             "health " + std::to_string(2.0f / 30.0f), "health 0.000000", "destroyed",
                                             "hook"}));
    // A destroyed building idles.
    host.StepFrames(20, 0.1f);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(ObjectDefenseTest, NoAttackerNoDamageAndResetGivesFullHealthWithARatioOfOne) {
    DefenseObject* building = MakeBuilding(DefenseObjectId::ScientistCabin, 50.0f, 10.0f);
    Enemy* attacker = Attacker("A");
    building->TryAddDestroyer(*attacker);
    host.StepFrames(1, 0.1f);
    // One hit has already taken 50 to 40. With the attacker gone the damage amount is 0, and three
    // further seconds leave health as it was.
    building->TryRemoveDestroyer(*attacker);
    EXPECT_EQ(building->GetDamageAmount(), 0.0f);
    host.StepFrames(30, 0.1f);
    EXPECT_FLOAT_EQ(building->Health()->Current(), 40.0f);
    building->ResetHealth();
    EXPECT_FLOAT_EQ(building->Health()->Current(), 50.0f);
    EXPECT_EQ(log.back(), "health 1.000000");
}

TEST_F(ObjectDefenseTest, ABuildingIsDefendedOnceAndItsDestructionEndsTheDefenceWithoutFinishing) {
    ObjectDefenseModel model;
    std::vector<std::string> events;
    model.DefenseStarted().Subscribe([&](DefenseObjectId) { events.push_back("started"); });
    model.DefenseFinished().Subscribe([&](DefenseObjectId) { events.push_back("finished"); });
    model.ObjectDestroyed().Subscribe([&](DefenseObjectId) { events.push_back("destroyed"); });
    model.ObjectHealthChanged().Subscribe([&](DefenseObjectId, float) { events.push_back("health"); });
    DefenseObject* tower = MakeBuilding(DefenseObjectId::HuntressTower, 10.0f, 10.0f);
    DefenseObject* twin = MakeBuilding(DefenseObjectId::HuntressTower, 10.0f, 10.0f);

    EXPECT_TRUE(model.StartDefense(*tower));
    // The twin has the same id as the tower and is refused while the tower is being defended; once
    // the tower is destroyed, the same call succeeds.
    EXPECT_FALSE(model.StartDefense(*twin));
    EXPECT_TRUE(model.IsObjectDefenseActive());
    // One attacker does 10 damage to a building with 10 health, so a single frame destroys it.
    // That ends the defence with a destroyed event and no finished one.
    tower->TryAddDestroyer(*Attacker("A"));
    host.StepFrames(1, 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "health", "destroyed"}));
    EXPECT_FALSE(model.IsObjectDefenseActive());

    EXPECT_TRUE(model.StartDefense(*twin));
    model.FinishDefense(*twin);
    // Finishing is not filtered for repeats: the second call raises the event again, hence two
    // entries at the end.
    model.FinishDefense(*twin);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "health", "destroyed", "started", "finished", "finished"}));
}

struct LabelCase {
    const char* name;
    float ratio;
    const char* label;
};

class DefenseLabel : public ObjectDefenseTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(DefenseLabel, ShowsTheRatioAsHundredthsRoundedHalfToEven) {
    ObjectDefenseModel model;
    Tundralis::DefenseObjectsSettings settings;
    settings.SetDefenseObjects({{DefenseObjectId::HuntressTower, "Sprites/Tower"}});
    Tundralis::UI::DefenseObjectViewModel viewModel(model, &settings);
    DefenseObject* tower = MakeBuilding(DefenseObjectId::HuntressTower, 100.0f, 10.0f);
    ASSERT_TRUE(model.StartDefense(*tower));
    EXPECT_EQ(viewModel.Icon().Value(), "Sprites/Tower");
    // Raises the building's event directly instead of dealing damage, so that exact ratios, and
    // even NaN, can be fed through the model to the label.
    tower->HealthChanged().Raise(DefenseObjectId::HuntressTower, GetParam().ratio);
    EXPECT_EQ(viewModel.HealthLabelText().Value(), GetParam().label);
}

// 0.125 is 12.5 hundredths and goes down to 12, while 0.375 is 37.5 and goes up to 38, both to the
// even neighbour. NaN is shown as 0.
INSTANTIATE_TEST_SUITE_P(Ratios, DefenseLabel,
                         ::testing::Values(LabelCase{"AnEighthIsTwelve", 0.125f, "12/100"},
                                           LabelCase{"ThreeEighthsIsThirtyEight", 0.375f, "38/100"},
                                           LabelCase{"FullIsAHundred", 1.0f, "100/100"},
                                           LabelCase{"NotANumberIsZero", std::nanf(""), "0/100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectDefenseTest, AViewModelMadeDuringADefenceShowsItsBuildingAndIgnoresOthers) {
    ObjectDefenseModel model;
    DefenseObject* cabin = MakeBuilding(DefenseObjectId::ScientistCabin, 80.0f, 10.0f);
    cabin->Health()->SetIsDirty(false);
    // The damage comes before the defence and the view model exist, so the view model cannot learn
    // of it from an event and must read the building's current state: 60 of 80 is 0.75.
    static_cast<Tundralis::Gameplay::Health*>(cabin->Health())->ApplyDamage(20.0f, false);
    ASSERT_TRUE(model.StartDefense(*cabin));
    Tundralis::UI::DefenseObjectViewModel viewModel(model, nullptr);
    EXPECT_EQ(viewModel.HealthBarFillRatio().Value(), 0.75f);
    EXPECT_EQ(viewModel.HealthLabelText().Value(), "75/100");
    EXPECT_EQ(viewModel.Icon().Value(), "");

    DefenseObject* tower = MakeBuilding(DefenseObjectId::HuntressTower, 80.0f, 10.0f);
    ASSERT_TRUE(model.AddObject(*tower));
    // The tower is known to the model but is not the building on show, so its 0.5 must not turn
    // the label into 50/100.
    tower->HealthChanged().Raise(DefenseObjectId::HuntressTower, 0.5f);
    EXPECT_EQ(viewModel.HealthLabelText().Value(), "75/100");
}

TEST_F(ObjectDefenseTest, ABuildingWithoutMaximumHealthReportsZero) {
    ObjectDefenseModel model;
    Tundralis::UI::DefenseObjectViewModel viewModel(model, nullptr);
    // Zero health over a zero maximum would be NaN as a plain float division; the label and the
    // bar must both show 0 instead.
    DefenseObject* shed = MakeBuilding(DefenseObjectId::HuntressTower, 0.0f, 10.0f);
    ASSERT_TRUE(model.StartDefense(*shed));
    EXPECT_EQ(viewModel.HealthLabelText().Value(), "0/100");
    EXPECT_EQ(viewModel.HealthBarFillRatio().Value(), 0.0f);
}

}  // namespace ObjectDefenseTestsLocal
}  // namespace CombatTests
