/*
 * Plays days of missions against a small JSON table and checks what the model makes, grants,
 * announces, saves and shows on the HUD button. The fixture owns the tables, scene, statistics and
 * clock and hands the model plain pointers to them, so they have to outlive it. A typical test
 * loads the model, lets the story reach the gate task, moves the statistics, tokens or clock, and
 * then claims. Missions measure the daily statistics, milestones the mission tokens in the
 * inventory, and the daily reset starts both over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/RemoteGameConfig.h"
#include "framework/save/DataGroupKey.h"
#include "hud/gameplay/IDailyMissionsViewModel.h"
#include "passes/DailyMissionsLocalSettings.h"
#include "passes/DailyMissionsModel.h"
#include "passes/DailyMissionsSettings.h"
#include "sdk/statistics/StatisticsModel.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/time/DateTimeExtensions.h"
#include "tests/passes/PassesTestSupport.h"
#include "tests/support/ModelsByType.h"

namespace DailyMissionsTestsLocal {

using Tundralis::DailyMissionsModel;
using Tundralis::DailyMissionType;
using Tundralis::ItemId;
using Tundralis::Scene;

const char* const Gate = "missions-gate";

// E1: a login mission and a two-step chain of broken objects; E2: fires.
// Each step gives 10 tokens; the chain's last step gems as well.
const char* const MissionsTable = R"({
    "rewards": {"items": [{"id": 0, "itemId": "DailyMissionsToken", "amount": 10},
                          {"id": 1, "itemId": "Gems", "amount": 2}]},
    "progression": {"progressItemId": "DailyMissionsToken",
                    "milestones": [{"requirement": 10, "rewards": [1]}, {"requirement": 30, "rewards": [1]}]},
    "stages": [{"scene": "E1_TheBeginning",
                "missions": {"dailyLogin": [{"requirement": 1, "rewards": [0]}],
                             "breakObjects": [{"requirement": 2, "rewards": [0]}, {"requirement": 5, "rewards": [0, 1]}],
                             "killEnemies": [], "unknownKind": [{"requirement": 1}]}},
               {"scene": "E2_TheRoad", "missions": {"lightFires": [{"requirement": 1, "rewards": [0]}]}}]})";

// One MissionClaimed announcement as heard in Load. The defaulted equality lets a test compare a
// whole vector, so order and count are checked too.
struct Claimed {
    std::string name;
    std::string type;
    int points;
    friend bool operator==(const Claimed&, const Claimed&) = default;
};

class DailyMissionsTest : public PassesTests::PassesFixture {
protected:
    DailyMissionsTest() {
        Tundralis::ReadJson(nlohmann::json::parse(MissionsTable), table);
        local.SetCraftersToIgnoreForCountingCrafts({Tundralis::CrafterId::MechanicTrade});
        scenes.SetCurrentScene(Scene::E1_TheBeginning);
        statistics = std::make_unique<Tundralis::StatisticsModel>(time);
        statistics->LoadSync();  // the day's first login
    }

    // clock: a time model other than the fixture's.
    std::unique_ptr<DailyMissionsModel> Load(Tundralis::TimeModel* clock = nullptr) {
        DailyMissionsModel::Collaborators c;
        c.inventory = inventory.get();
        c.time = clock != nullptr ? clock : &time;
        c.statistics = statistics.get();
        c.scenes = &scenes;
        c.settings = &table;
        c.local = &local;
        // The collaborator returns a reference, so the closure owns a std::string for it to refer
        // to. Returning the const char* Gate instead would bind the reference to a temporary that
        // dies with the call.
        c.gateTask = [gate = std::string(Gate)]() -> const std::string& { return gate; };
        c.rewardContext.inventoryModel = inventory.get();
        c.rewardContext.items = items;
        auto model = std::make_unique<DailyMissionsModel>(std::move(c));
        model->MissionClaimed().Subscribe([this](const std::string& name, const std::string& type, int points) {
            claimed.push_back({name, type, points});
        });
        model->LoadSync();
        // Registered after the saved state is loaded. A story already at the gate makes missing
        // missions here, which the broken save test depends on.
        model->RegisterSessionTasks(&story);
        return model;
    }

    // Plays closing and reopening the game. The missions model goes before the statistics it
    // points to, and the caller's pointer is left null. The new model comes from a separate Load,
    // because gtest's ASSERT macros need a function that returns void.
    void SaveAndRestart(std::unique_ptr<DailyMissionsModel>& model) {
        ASSERT_TRUE(model->SaveableData().Save());
        ASSERT_TRUE(statistics->SaveableData().Save());
        model.reset();
        statistics.reset();
        Restart();
        statistics = std::make_unique<Tundralis::StatisticsModel>(time);
        statistics->LoadSync();
    }

    static std::vector<DailyMissionType> Types(const DailyMissionsModel& model) {
        std::vector<DailyMissionType> types;
        for (const auto& mission : model.Missions()) types.push_back(mission.Type);
        return types;
    }

    Tundralis::DailyMissionsSettings table;
    Tundralis::DailyMissionsLocalSettings local;
    // The model holds a pointer to this, so a scene set after Load is the one the next reset
    // reads.
    Tundralis::ScenesModel scenes{nullptr};
    std::unique_ptr<Tundralis::StatisticsModel> statistics;
    std::vector<Claimed> claimed;
};

TEST_F(DailyMissionsTest, TheStorysGateMakesTheDaysMissionsOfTheStoryScene) {
    auto model = Load();
    story.Reach("earlier");
    EXPECT_TRUE(model->Missions().empty());
    EXPECT_FALSE(model->CanClaimMission(DailyMissionType::DailyLogin));

    story.Reach(Gate);
    // Kinds without steps and kinds the game does not know are left out.
    EXPECT_EQ(Types(*model), (std::vector<DailyMissionType>{DailyMissionType::DailyLogin, DailyMissionType::BreakObjects}));
    const auto& data = static_cast<const Tundralis::DailyMissionsModelData&>(model->SaveableData());
    EXPECT_EQ(data.LastGeneratedMissionsScene(), Scene::E1_TheBeginning);
    EXPECT_EQ(data.NextDailyMissionResetTime(), Tundralis::DateTimeExtensions::ToUnixTimeStamp(time.DailyResetTime()));
    // The 1 comes from the login that the fixture's statistics counted before the model existed,
    // not from reaching the gate.
    EXPECT_EQ(model->GetProgress(DailyMissionType::DailyLogin), 1);
}

TEST_F(DailyMissionsTest, ASessionBuiltAtTheGateMakesTheMissionsWithoutATaskChange) {
    auto model = Load();
    // Setting latest raises nothing, so the list stays empty until built reports the session's
    // tasks. A model that listened to task changes alone would make no missions here.
    story.latest = Gate;
    EXPECT_TRUE(model->Missions().empty());
    story.built.Raise();
    EXPECT_EQ(Types(*model), (std::vector<DailyMissionType>{DailyMissionType::DailyLogin, DailyMissionType::BreakObjects}));
}

TEST_F(DailyMissionsTest, AChainIsClaimedStepByStepOnTheDaysCountAndEachClaimIsAnnounced) {
    auto model = Load();
    story.Reach(Gate);
    auto& day = statistics->DailyStatistics();
    // A chain is measured against the day's whole count, and a claim does not use the count up.
    // Here 1 is short of 2, 4 pays the first step but not the second, and 5 pays the second; if
    // the requirements added up, the second step would need 7.
    day.SetDestroyedObjectsCount(1);
    EXPECT_FALSE(model->TryClaimMission(DailyMissionType::BreakObjects));
    day.SetDestroyedObjectsCount(4);
    EXPECT_TRUE(model->TryClaimMission(DailyMissionType::BreakObjects));
    EXPECT_EQ(model->GetMission(DailyMissionType::BreakObjects)->Step, 1);
    EXPECT_FALSE(model->TryClaimMission(DailyMissionType::BreakObjects));  // the next step needs 5
    day.SetDestroyedObjectsCount(5);
    EXPECT_TRUE(model->TryClaimMission(DailyMissionType::BreakObjects));
    EXPECT_TRUE(model->GetMission(DailyMissionType::BreakObjects)->IsFinished);
    EXPECT_EQ(model->CurrentStep(DailyMissionType::BreakObjects), nullptr);
    day.SetDestroyedObjectsCount(50);
    EXPECT_FALSE(model->TryClaimMission(DailyMissionType::BreakObjects));
    EXPECT_TRUE(model->TryClaimMission(DailyMissionType::DailyLogin));
    EXPECT_FALSE(model->TryClaimMission(DailyMissionType::KillEnemies));  // no such mission today

    // The name is the type, an underscore and the step's requirement, which tells the steps of a
    // chain apart. Points count the tokens alone: the last chain step also pays 2 gems, yet it
    // reports 10.
    EXPECT_EQ(claimed, (std::vector<Claimed>{{"breakObjects_2", "breakObjects", 10},
                                             {"breakObjects_5", "breakObjects", 10},
                                             {"dailyLogin_1", "dailyLogin", 10}}));
    EXPECT_EQ(inventory->GetAmount(ItemId::DailyMissionsToken), 30);
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 2);
}

TEST_F(DailyMissionsTest, MilestonesPayOnceOverTheDaysTokens) {
    auto model = Load();
    EXPECT_FALSE(model->TryClaimMilestone(0));  // no missions yet: no day to count
    story.Reach(Gate);
    inventory->Add(ItemId::DailyMissionsToken, 10, "Test");
    // With 10 tokens the first milestone pays once. Index 1 needs 30, while 2 and -1 lie outside
    // the two milestones and are refused like any other claim.
    const std::vector<std::tuple<int, bool>> claims = {{0, true}, {0, false}, {1, false}, {2, false}, {-1, false}};
    for (const auto& [index, granted] : claims) EXPECT_EQ(model->TryClaimMilestone(index), granted) << index;
    EXPECT_TRUE(model->IsMilestoneClaimed(0));
    // Milestone requirements are totals and claiming spends no tokens: 10 + 20 reaches the 30 of
    // the second. Had the first claim taken its 10, the 20 left would not be enough.
    inventory->Add(ItemId::DailyMissionsToken, 20, "Test");
    EXPECT_TRUE(model->TryClaimMilestone(1));
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 4);
    EXPECT_TRUE(claimed.empty());  // milestones are no missions
}

TEST_F(DailyMissionsTest, TheDailyResetMakesTheMissionsOfTheStorySceneAgainAndTakesTheTokens) {
    auto model = Load();
    story.Reach(Gate);
    ASSERT_TRUE(model->TryClaimMission(DailyMissionType::DailyLogin));
    inventory->Add(ItemId::DailyMissionsToken, 5, "Test");
    ASSERT_TRUE(model->TryClaimMilestone(0));
    scenes.SetCurrentScene(Scene::E2_TheRoad);

    // The clock is not moved, so it is the event that starts the new day. The 10 tokens of the
    // login and the 5 added are taken, the surplus over the milestone included.
    time.DailyResetTimeHasSet.Raise(time.DailyResetTime());
    EXPECT_EQ(Types(*model), (std::vector<DailyMissionType>{DailyMissionType::LightFires}));
    EXPECT_FALSE(model->IsMilestoneClaimed(0));
    EXPECT_EQ(inventory->GetAmount(ItemId::DailyMissionsToken), 0);

    // In a scene without missions (a scavenge) the day keeps the last story scene's.
    scenes.SetCurrentScene(Scene::E2_Scav_Park);
    time.DailyResetTimeHasSet.Raise(time.DailyResetTime());
    EXPECT_EQ(Types(*model), (std::vector<DailyMissionType>{DailyMissionType::LightFires}));
}

TEST_F(DailyMissionsTest, ARestartKeepsTheDayAndOnePastTheResetStartsANewOne) {
    auto model = Load();
    story.Reach(Gate);
    statistics->DailyStatistics().SetDestroyedObjectsCount(2);
    ASSERT_TRUE(model->TryClaimMission(DailyMissionType::BreakObjects));
    ASSERT_TRUE(model->TryClaimMilestone(0));
    const std::int64_t reset = static_cast<const Tundralis::DailyMissionsModelData&>(model->SaveableData())
                                   .NextDailyMissionResetTime();
    SaveAndRestart(model);

    auto sameDay = Load();
    // Load registers a story that is already at the gate. The saved missions of the same day have
    // to win, or the step would fall back to 0.
    EXPECT_EQ(sameDay->GetMission(DailyMissionType::BreakObjects)->Step, 1);
    EXPECT_TRUE(sameDay->IsMilestoneClaimed(0));
    SaveAndRestart(sameDay);

    Engine::Clock::Set(reset + 1);
    Tundralis::TimeModel later;
    // No gate, story or reward context is given: the saved reset time and the clock are enough for
    // LoadSync to start the new day.
    DailyMissionsModel::Collaborators c;
    c.inventory = inventory.get();
    c.time = &later;
    c.statistics = statistics.get();
    c.scenes = &scenes;
    c.settings = &table;
    DailyMissionsModel nextDay(std::move(c));
    nextDay.LoadSync();
    EXPECT_EQ(nextDay.GetMission(DailyMissionType::BreakObjects)->Step, 0);
    EXPECT_FALSE(nextDay.IsMilestoneClaimed(0));
    // The next reset is 86400 seconds after the old one, not after the moment of loading, which
    // was a second later.
    EXPECT_EQ(static_cast<const Tundralis::DailyMissionsModelData&>(nextDay.SaveableData()).NextDailyMissionResetTime(),
              reset + 86400);
}

TEST_F(DailyMissionsTest, BrokenSavedMissionsAreLoggedAndMadeAgainAtTheGate) {
    {
        auto model = Load();
        story.Reach(Gate);
        ASSERT_TRUE(model->SaveableData().Save());
    }
    // The record holds a mission whose _type of 99 has to be rejected. The first model is already
    // gone, so it cannot save over this.
    SpineTests::TestData overwrite(Brask::DataGroupKey::DailyMissionsModel);
    overwrite.Load();
    overwrite.simple = {{Brask::SimpleDataKey::CurrentDailyMissions, Brask::DataValue(R"({"_missions":[{"_type":99}]})")},
                        {Brask::SimpleDataKey::LastGeneratedMissionsScene, Brask::DataValue(10)}};
    ASSERT_TRUE(overwrite.Save());
    Restart();
    errors.Clear();

    auto restored = Load();
    ASSERT_EQ(errors.Messages().size(), 1u) << ::testing::PrintToString(errors.Messages());
    EXPECT_NE(errors.Messages()[0].find("CurrentDailyMissions"), std::string::npos) << errors.Messages()[0];
    // The story is still at the gate: the day's missions are there again.
    EXPECT_EQ(Types(*restored), (std::vector<DailyMissionType>{DailyMissionType::DailyLogin, DailyMissionType::BreakObjects}));
}

TEST_F(DailyMissionsTest, TheCraftFilterListsTheLocalTablesCraftersAndADisposedModelHearsNoReset) {
    auto model = Load();
    EXPECT_EQ(model->CraftersToIgnoreForCountingCrafts(),
              (std::vector<Tundralis::CrafterId>{Tundralis::CrafterId::MechanicTrade}));
    story.Reach(Gate);
    ASSERT_TRUE(model->TryClaimMission(DailyMissionType::DailyLogin));
    // Disposing twice has to be harmless. If the model still heard the reset raised next, the
    // login mission would be made anew and no longer be finished. Missions can still be read after
    // Dispose.
    model->Dispose();
    model->Dispose();
    time.DailyResetTimeHasSet.Raise(time.DailyResetTime());
    EXPECT_TRUE(model->GetMission(DailyMissionType::DailyLogin)->IsFinished);

    DailyMissionsModel::Collaborators bare;
    DailyMissionsModel withoutTables(std::move(bare));
    EXPECT_TRUE(withoutTables.CraftersToIgnoreForCountingCrafts().empty());
}

TEST_F(DailyMissionsTest, TheHudButtonShowsTheTimeToTheResetAndMarksWhatWaitsToBeClaimed) {
    // Made after the clock is pinned: its reset is the pinned day's.
    Tundralis::TimeModel clock;
    auto model = Load(&clock);
    int windows = 0;
    model->SetWindowOpener([&windows] { ++windows; });
    Tests::ModelsByType holder;
    auto button = model->CreateDailyMissionsViewModel(holder);
    ASSERT_NE(button, nullptr);
    // Before the first missions: no reset to count down to, nothing to claim.
    EXPECT_EQ(button->TimeLeftText().Value(), "");
    EXPECT_FALSE(button->IsClaimAvailable().Value());

    story.Reach(Gate);
    // 08:53 UTC: the reset is at 02:00 the next day.
    EXPECT_EQ(button->TimeLeftText().Value(), "17h");
    EXPECT_TRUE(button->IsClaimAvailable().Value());  // the day's login
    ASSERT_TRUE(model->TryClaimMission(DailyMissionType::DailyLogin));
    // Its 10 tokens reach the first milestone.
    EXPECT_TRUE(button->IsClaimAvailable().Value());
    ASSERT_TRUE(model->TryClaimMilestone(0));
    EXPECT_FALSE(button->IsClaimAvailable().Value());
    statistics->DailyStatistics().SetDestroyedObjectsCount(2);
    EXPECT_TRUE(button->IsClaimAvailable().Value());

    Engine::Clock::Set(kNow + 17 * 3600);
    // Raised on the clock given to Load, not on the fixture's time. After 17 hours, 6 minutes and
    // 40 seconds remain, so the text drops to minutes.
    clock.SecondsTick.Raise(1);
    EXPECT_EQ(button->TimeLeftText().Value(), "6m");
    button->HandleButtonClick();
    EXPECT_EQ(windows, 1);
    button->Dispose();
    button->HandleButtonClick();
    EXPECT_EQ(windows, 1);
    model->Dispose();
}

// Each text breaks one rule: an unknown scene, an unknown item, a negative requirement, and stages
// given as an object instead of an array. An unknown mission kind is tolerated: the fixture's
// table holds one and still loads.
TEST(DailyMissionsSettingsRead, ATableNamingNoSceneOrItemIsRefused) {
    for (const char* text : {R"({"stages": [{"scene": "Atlantis"}]})",
                             R"({"progression": {"progressItemId": "Nothing"}})",
                             R"({"stages": [{"scene": "E1_TheBeginning", "missions": {"dailyLogin": [{"requirement": -1}]}}]})",
                             R"({"stages": {"scene": "E1_TheBeginning"}})"}) {
        Tundralis::DailyMissionsSettings settings;
        EXPECT_ANY_THROW(Tundralis::ReadJson(nlohmann::json::parse(text), settings)) << text;
    }
    // The remote config's built-in table has to pass the same reader. The counts below describe
    // that table and have to change with it.
    Tundralis::DailyMissionsSettings shipped;
    Tundralis::ReadJson(nlohmann::json::parse(Brask::RemoteGameConfig().dailyMissions), shipped);
    ASSERT_EQ(shipped.stages.size(), 4u);
    EXPECT_EQ(shipped.milestones.size(), 7u);
    const auto* e4 = shipped.GetStage(Scene::E4_TheCure);
    ASSERT_NE(e4, nullptr);
    ASSERT_NE(e4->Get(DailyMissionType::BreakObjects), nullptr);
    EXPECT_EQ(e4->Get(DailyMissionType::BreakObjects)->size(), 3u);
}

}  // namespace DailyMissionsTestsLocal
