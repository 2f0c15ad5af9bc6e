/*
 * Drives the battle pass and the scavenge pass through their life: a gate task starts the first
 * pass, time ends it, and the next in the list takes over. Both fixtures share one reward table,
 * and the tests move a pinned clock by hand. A typical test loads a model, registers the story,
 * adds the pass's tokens to the inventory and claims stages. Tokens are progress and not a price,
 * so they stay after a claim and go when the pass ends. After a restart a new model reads the save
 * and catches up with the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/save/DataGroupKey.h"
#include "framework/save/SimpleDataKey.h"
#include "passes/BattlePassModel.h"
#include "passes/BattlePassesLocalSettings.h"
#include "passes/ScavengePassLocalSettings.h"
#include "passes/ScavengePassModel.h"
#include "tests/passes/PassesTestSupport.h"
#include "tests/support/CaseNames.h"

namespace PassModelsTestsLocal {

using Tundralis::BattlePassModel;
using Tundralis::ItemId;
using Tundralis::ScavengePassModel;

const char* const Gate = "gate-task";
// The order of these ids is the order in which the passes follow one another, and after the third
// the first runs again. It also gives the pass number, counted from 1, which leaves 0 for an id
// outside the list.
const char* const First = "pass-first";
const char* const Second = "pass-second";
const char* const Third = "pass-third";

// Three days a pass; stages at 10, 30 and 60 tokens; the free tier gives gems,
// wood and the snowmobile token, the paid tier gems at every stage.
const char* const PassTable = R"({"durationDays": 3, "durationHours": 0, "durationMinutes": 0,
    "rewards": {"items": [{"id": 1, "itemId": "Gems", "amount": 5}, {"id": 2, "itemId": "Wood", "amount": 3},
                          {"id": 3, "itemId": "ScavengePassSnowmobileToken", "amount": 1}]},
    "requirements": [10, 20, 30],
    "tiers": [{"tier": "TierOne", "stages": [{"rewards": [1]}, {"rewards": [2]}, {"rewards": [3]}]},
              {"tier": "TierTwo", "stages": [{"rewards": [1]}, {"rewards": [1]}, {"rewards": [1]}]}]})";

// Has to equal the duration in PassTable: 3 days are 259200 seconds.
constexpr std::int64_t kPass = 3 * 86400;
// The fixture's pinned clock.
constexpr std::int64_t kStart = 1760000000;

class BattlePassTest : public PassesTests::PassesFixture {
protected:
    BattlePassTest() : table(PassesTests::ReadPass(PassTable)) {
        local.SetBattlePasses({First, Second, Third});
    }

    // Loads the saved state first and registers the story last, so a story already past the gate
    // does not replace a restored pass that is still running.
    std::unique_ptr<BattlePassModel> Load() {
        auto model = std::make_unique<BattlePassModel>(Collaborators(table, {First, Second, Third}, Gate), &local,
                                                       [this] { ++windowsShown; });
        model->LoadSync();
        model->RegisterSessionTasks(&story);
        return model;
    }

    // The model is destroyed before Restart and the caller's pointer is left null. A test can then
    // move the clock before the next Load, which plays time passing while the game is closed.
    void SaveAndRestart(std::unique_ptr<BattlePassModel>& model) {
        ASSERT_TRUE(model->SaveableData().Save());
        model.reset();
        Restart();
    }

    Tundralis::BattlePassSettings table;
    Tundralis::BattlePassesLocalSettings local;
    int windowsShown = 0;
};

TEST_F(BattlePassTest, NoPassRunsBeforeTheGateTaskAndTheFirstStartsWhenTheStoryReachesIt) {
    auto model = Load();
    int changes = 0;
    model->PassChanged.Subscribe([&changes] { ++changes; });
    story.Reach("earlier-task");
    EXPECT_FALSE(model->CurrentBattlePass().has_value());
    EXPECT_EQ(model->CurrentBattlePassGuid(), "");

    story.Reach(Gate);
    ASSERT_TRUE(model->CurrentBattlePass().has_value());
    EXPECT_EQ(model->CurrentBattlePassGuid(), First);
    EXPECT_EQ(model->CurrentBattlePass()->StartTime, kNow);
    EXPECT_EQ(model->CurrentBattlePass()->EndTime, kNow + kPass);
    EXPECT_EQ(model->SecondsLeft(), kPass);
    EXPECT_EQ(model->GetNumber(model->CurrentBattlePassGuid()), 1);
    EXPECT_EQ(model->GetNumber("unknown"), 0);
    EXPECT_EQ(changes, 1);

    // A later task keeps the running pass.
    story.Reach("later-task");
    EXPECT_EQ(model->CurrentBattlePass()->StartTime, kNow);
    EXPECT_EQ(changes, 1);
}

TEST_F(BattlePassTest, ASessionPastTheGateStartsThePassAndADisposedOneIsForgotten) {
    auto model = Load();
    // This story is past the gate but was never registered. Unregistering it must not detach the
    // real one, or the gate reached next would start nothing.
    PassesTests::Story other;
    other.completed.insert(Gate);
    model->UnregisterSessionTasks(&other);  // not the held one: nothing changes
    story.Reach(Gate);
    ASSERT_TRUE(model->CurrentBattlePass().has_value());

    model->UnregisterSessionTasks(&story);
    Engine::Clock::Set(kNow + kPass);
    story.Reach("after-dispose");  // no longer listened to
    model->Refresh();              // the clock alone still rotates the passes
    EXPECT_EQ(model->CurrentBattlePassGuid(), Second);
}

TEST_F(BattlePassTest, ASessionBuiltAtTheGateStartsThePassWithoutATaskChange) {
    auto model = Load();
    // The session registers before its tasks exist; its first task is the gate.
    story.latest = Gate;
    EXPECT_FALSE(model->CurrentBattlePass().has_value());
    story.built.Raise();
    EXPECT_EQ(model->CurrentBattlePassGuid(), First);
}

// Here elapsed is the time in seconds from the start of the first pass to the next load, and start
// is when the pass running by then has to have begun. An empty completed list also means that the
// tokens must still be there.
struct RotationCase {
    const char* name;
    std::int64_t elapsed;
    const char* current;
    std::vector<std::string> completed;
    std::int64_t start;
};

class BattlePassRotation : public BattlePassTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(BattlePassRotation, AnEndedPassIsCompletedItsTokensGoAndTheNextStartsWhereItEnded) {
    const RotationCase& c = GetParam();
    auto model = Load();
    story.Reach(Gate);
    inventory->Add(ItemId::BattlePassToken, 25, "Test");
    SaveAndRestart(model);

    Engine::Clock::Set(kNow + c.elapsed);
    auto restored = Load();
    ASSERT_TRUE(restored->CurrentBattlePass().has_value());
    EXPECT_EQ(restored->CurrentBattlePassGuid(), c.current);
    EXPECT_EQ(restored->CurrentBattlePass()->StartTime, c.start);
    EXPECT_EQ(restored->CurrentBattlePass()->EndTime, c.start + kPass);
    for (const char* guid : {First, Second, Third}) {
        const bool expected = std::find(c.completed.begin(), c.completed.end(), guid) != c.completed.end();
        EXPECT_EQ(restored->CheckWasBattlePassCompleted(guid), expected) << guid;
    }
    EXPECT_EQ(inventory->GetAmount(ItemId::BattlePassToken), c.completed.empty() ? 25 : 0);
    EXPECT_TRUE(errors.Messages().empty()) << ::testing::PrintToString(errors.Messages());
}

// The end belongs to the next pass: after 259199 seconds the first still runs, at 259200 the
// second has started. After 2 * kPass + 10 the third runs and counts from the end of the second,
// so 10 seconds of it are already used. After three passes the first runs again while still listed
// as completed. In the last case catching up stops after 1000 passes: that is 333 rounds of three
// plus one, which leads to the second pass.
INSTANTIATE_TEST_SUITE_P(
    Elapsed, BattlePassRotation,
    ::testing::Values(RotationCase{"ASecondBeforeTheEnd", kPass - 1, First, {}, kStart},
                      RotationCase{"AtTheEnd", kPass, Second, {First}, kStart + kPass},
                      RotationCase{"TwoPassesWhileClosed", 2 * kPass + 10, Third, {First, Second}, kStart + 2 * kPass},
                      RotationCase{"PastTheLastTheListStartsAgain", 3 * kPass, First, {First, Second, Third},
                                   kStart + 3 * kPass},
                      // A thousand passes end at most; the one reached then starts now.
                      RotationCase{"FarBeyondTheBound", 2000 * kPass + 5, Second, {First, Second, Third},
                                   kStart + 2000 * kPass + 5}),
    [](const ::testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.name); });

TEST_F(BattlePassTest, ThePassEndsOnTheSecondsTickWhilePlaying) {
    auto model = Load();
    story.Reach(Gate);
    // One second before the end a tick changes nothing. At the end itself the tick is enough to
    // rotate the passes, without Refresh or a task change.
    Engine::Clock::Set(kNow + kPass - 1);
    time.SecondsTick.Raise(1);
    EXPECT_EQ(model->CurrentBattlePassGuid(), First);
    Engine::Clock::Set(kNow + kPass);
    time.SecondsTick.Raise(2);
    EXPECT_EQ(model->CurrentBattlePassGuid(), Second);
    EXPECT_TRUE(model->CheckWasBattlePassCompleted(First));
    EXPECT_FALSE(model->CheckWasBattlePassCompleted(""));
}

// The vectors claims and granted run in parallel and need the same length, because the test reads
// both with one index. Gems and wood are the totals after the whole list of claims.
struct ClaimCase {
    const char* name;
    int tokens;
    bool paidTierBought;
    std::vector<std::pair<int, int>> claims;  // (tier, stage) in order
    std::vector<bool> granted;
    int gems;
    int wood;
};

class BattlePassClaims : public BattlePassTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(BattlePassClaims, AStageIsClaimedOnceWhenReachedAndItsTierIsOpen) {
    const ClaimCase& c = GetParam();
    Tundralis::PassCollaborators collaborators = Collaborators(table, {First}, Gate);
    const bool bought = c.paidTierBought;
    collaborators.isPaidTierBought = [bought](const std::string&, int) { return bought; };
    BattlePassModel model(std::move(collaborators), &local);
    model.LoadSync();
    model.RegisterSessionTasks(&story);
    story.Reach(Gate);
    inventory->Add(ItemId::BattlePassToken, c.tokens, "Test");
    std::vector<std::pair<int, int>> raised;
    model.StageClaimed.Subscribe([&raised](int tier, int stage) { raised.emplace_back(tier, stage); });

    std::vector<bool> granted;
    std::vector<std::pair<int, int>> expectedRaised;
    for (size_t i = 0; i < c.claims.size(); ++i) {
        granted.push_back(model.TryClaimStage(c.claims[i].first, c.claims[i].second));
        if (c.granted[i]) expectedRaised.push_back(c.claims[i]);
    }
    EXPECT_EQ(granted, c.granted);
    EXPECT_EQ(raised, expectedRaised);
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), c.gems);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), c.wood);
    // Claiming spends no tokens: they are the progress.
    EXPECT_EQ(inventory->GetAmount(ItemId::BattlePassToken), c.tokens);
}

// Requirements add up: stage 1 needs 10 + 20, so 29 tokens are refused and 30 are enough. It pays
// its 3 wood although stage 0 was not claimed, so stages need not be claimed in order. With the
// paid tier open, its stages 0 and 2 pay 5 gems each, 10 together. A tier or stage outside the
// table is refused at both ends, even with 100 tokens.
INSTANTIATE_TEST_SUITE_P(
    Stages, BattlePassClaims,
    ::testing::Values(
        ClaimCase{"TheFirstStageAtItsRequirement", 10, false, {{0, 0}}, {true}, 5, 0},
        ClaimCase{"BelowTheRequirementNothing", 9, false, {{0, 0}}, {false}, 0, 0},
        ClaimCase{"TheSecondStageNeedsBothRequirements", 29, false, {{0, 1}}, {false}, 0, 0},
        ClaimCase{"OnceOnly", 30, false, {{0, 1}, {0, 1}}, {true, false}, 0, 3},
        ClaimCase{"APaidTierNotBoughtStaysShut", 60, false, {{1, 0}}, {false}, 0, 0},
        ClaimCase{"APaidTierBought", 60, true, {{1, 0}, {1, 2}}, {true, true}, 10, 0},
        ClaimCase{"OutsideTheTable", 100, true, {{2, 0}, {0, 3}, {-1, 0}, {0, -1}}, {false, false, false, false}, 0,
                  0}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

TEST_F(BattlePassTest, NothingIsClaimedWithoutARunningPassOrOnceItsTimeHasEnded) {
    auto model = Load();
    inventory->Add(ItemId::BattlePassToken, 10, "Test");
    EXPECT_FALSE(model->TryClaimStage(0, 0));
    story.Reach(Gate);
    // The pass ended a moment ago, unseen by any tick: the claim ends it and the tokens with it.
    Engine::Clock::Set(kNow + kPass);
    EXPECT_FALSE(model->TryClaimStage(0, 0));
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 0);
    // A refused claim can still change the state: this one has already moved the model on to the
    // second pass.
    EXPECT_EQ(model->CurrentBattlePassGuid(), Second);
}

TEST_F(BattlePassTest, TheClaimedStagesAndTheCompletedListSurviveARestart) {
    auto model = Load();
    story.Reach(Gate);
    inventory->Add(ItemId::BattlePassToken, 10, "Test");
    ASSERT_TRUE(model->TryClaimStage(0, 0));
    Engine::Clock::Set(kNow + kPass);
    model->Refresh();
    inventory->Add(ItemId::BattlePassToken, 10, "Test");
    // The same stage pays again because a new pass starts with no claimed stages. The first pass
    // took its 10 tokens with it when it ended, hence the second Add.
    ASSERT_TRUE(model->TryClaimStage(0, 0));
    SaveAndRestart(model);

    auto restored = Load();
    EXPECT_EQ(restored->CurrentBattlePassGuid(), Second);
    EXPECT_TRUE(restored->CheckWasBattlePassCompleted(First));
    // The tokens outlast the restart, as the 25 in the rotation test do, so the refusal comes from
    // the saved list of claimed stages.
    EXPECT_FALSE(restored->CanClaimStage(0, 0));
    EXPECT_FALSE(restored->TryClaimStage(0, 0));
}

struct BrokenCase {
    const char* name;
    Brask::SimpleDataKey key;
    const char* text;
    const char* error;  // a part of the logged line
    bool currentKept;   // else a new first pass starts: the story is past the gate
};

class BattlePassBrokenSave : public BattlePassTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BattlePassBrokenSave, ABrokenRecordIsLoggedAndReadAsNone) {
    const BrokenCase& c = GetParam();
    {
        auto model = Load();
        story.Reach(Gate);
        Engine::Clock::Set(kNow + kPass);
        model->Refresh();  // First completed, Second runs
        ASSERT_TRUE(model->SaveableData().Save());
    }
    SpineTests::TestData overwrite(Brask::DataGroupKey::BattlePassModel);
    overwrite.simple = {{c.key, Brask::DataValue(std::string(c.text))}};
    overwrite.Load();
    ASSERT_TRUE(overwrite.Save());
    Restart();
    errors.Clear();

    auto restored = Load();
    ASSERT_EQ(errors.Messages().size(), 1u) << ::testing::PrintToString(errors.Messages());
    EXPECT_NE(errors.Messages()[0].find(c.error), std::string::npos) << errors.Messages()[0];
    ASSERT_TRUE(restored->CurrentBattlePass().has_value());
    EXPECT_EQ(restored->CurrentBattlePassGuid(), c.currentKept ? Second : First);
    // Both outcomes give the same start: the second pass began when the first ended, and a new
    // first pass begins now, with the clock still at kNow + kPass.
    EXPECT_EQ(restored->CurrentBattlePass()->StartTime, kNow + kPass);
    // The other key of the group is read as saved.
    EXPECT_EQ(restored->CheckWasBattlePassCompleted(First), !c.currentKept);
}

// The running pass is rejected when its text is no JSON, its id is empty or its times are
// impossible. The two times of BeforeTheEpoch are equal, so comparing end with start would not
// catch them; they lie at the bottom of the 64-bit range, where subtracting them from the present
// time overflows. In the last case the completed list is an object instead of an array, and the
// running pass is kept.
INSTANTIATE_TEST_SUITE_P(
    Records, BattlePassBrokenSave,
    ::testing::Values(BrokenCase{"NoJson", Brask::SimpleDataKey::CurrentBattlePass, "{not json", "CurrentBattlePass",
                                 false},
                      BrokenCase{"NoGuid", Brask::SimpleDataKey::CurrentBattlePass,
                                 R"({"_id":"","_startTime":1,"_endTime":2,"_claimedStages":[]})", "CurrentBattlePass",
                                 false},
                      BrokenCase{"EndsBeforeItStarts", Brask::SimpleDataKey::CurrentBattlePass,
                                 R"({"_id":"x","_startTime":5,"_endTime":2,"_claimedStages":[]})",
                                 "CurrentBattlePass", false},
                      BrokenCase{"BeforeTheEpoch", Brask::SimpleDataKey::CurrentBattlePass,
                                 R"({"_id":"x","_startTime":-9223372036854775807,"_endTime":-9223372036854775807,)"
                                 R"("_claimedStages":[]})",
                                 "CurrentBattlePass", false},
                      BrokenCase{"CompletedIsNoList", Brask::SimpleDataKey::BattlePassesCompleted, R"({"a":1})",
                                 "BattlePassesCompleted", true}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(BattlePassTest, WithoutPassesInTheLocalListNoneStartsAndALockedSkinOpensTheWindow) {
    // There are no ids in the collaborators and no local settings. The model still loads, and the
    // window opener works without a running pass.
    BattlePassModel model(Collaborators(table, {}, Gate), nullptr, [this] { ++windowsShown; });
    model.LoadSync();
    model.RegisterSessionTasks(&story);
    story.Reach(Gate);
    EXPECT_FALSE(model.CurrentBattlePass().has_value());
    EXPECT_EQ(model.GetNumber(First), 0);
    model.ShowBattlePassWindow();
    EXPECT_EQ(windowsShown, 1);
}

class ScavengePassTest : public PassesTests::PassesFixture {
protected:
    ScavengePassTest() : table(PassesTests::ReadPass(PassTable)) {}

    // Reaches the gate itself, unlike the other fixture's Load, so the returned model already has
    // a running pass. The ids are taken from the entries in the same order, which keeps the two
    // lists in step.
    std::unique_ptr<ScavengePassModel> Load(std::vector<Tundralis::ScavengePassEntry> passes) {
        local.SetScavengePasses(passes);
        std::vector<std::string> ids;
        for (const auto& entry : passes) ids.push_back(entry.id);
        auto model = std::make_unique<ScavengePassModel>(Collaborators(table, ids, Gate), &local);
        model->LoadSync();
        model->RegisterSessionTasks(&story);
        story.Reach(Gate);
        return model;
    }

    Tundralis::BattlePassSettings table;
    Tundralis::ScavengePassLocalSettings local;
};

TEST_F(ScavengePassTest, TheMainRewardGivesThePasssSnowbikeSkinInPlaceOfTheToken) {
    auto model = Load({{First, ItemId::SnowbikeSkin_Speeder}, {Second, ItemId::SnowbikeSkin_Military}});
    EXPECT_EQ(model->CurrentNumber(), 1);
    std::vector<ItemId> claimed;
    model->RewardClaimed().Subscribe([&claimed](ItemId skin) { claimed.push_back(skin); });
    inventory->Add(ItemId::ScavengePassResourceToken, 60, "Test");
    ASSERT_TRUE(model->TryClaimStage(0, 1));  // wood: no main reward
    EXPECT_TRUE(claimed.empty());
    ASSERT_TRUE(model->TryClaimStage(0, 2));
    EXPECT_EQ(claimed, (std::vector<ItemId>{ItemId::SnowbikeSkin_Speeder}));
    EXPECT_EQ(inventory->GetAmount(ItemId::ScavengePassSnowmobileToken), 0);
    EXPECT_EQ(Owned(ItemId::SnowbikeSkin_Speeder), 1u);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 3);

    // The next pass gives its own skin.
    Engine::Clock::Set(kNow + kPass);
    model->Refresh();
    EXPECT_EQ(model->CurrentNumber(), 2);
    EXPECT_EQ(inventory->GetAmount(ItemId::ScavengePassResourceToken), 0);
    inventory->Add(ItemId::ScavengePassResourceToken, 60, "Test");
    // The reward table is the same for both passes; the skin differs because it comes from the
    // local entry of the running pass.
    ASSERT_TRUE(model->TryClaimStage(0, 2));
    EXPECT_EQ(claimed, (std::vector<ItemId>{ItemId::SnowbikeSkin_Speeder, ItemId::SnowbikeSkin_Military}));
    EXPECT_EQ(Owned(ItemId::SnowbikeSkin_Military), 1u);
}

struct NoSkinCase {
    const char* name;
    ItemId skin;
    const char* error;
};

class ScavengePassWithoutSkin : public ScavengePassTest, public ::testing::WithParamInterface<NoSkinCase> {};

// The claim still succeeds when no skin can be given: the player keeps the token from the table,
// RewardClaimed is not raised and one error is logged. Listeners are thus not told of a skin that
// nobody received.
TEST_P(ScavengePassWithoutSkin, KeepsTheTokenRaisesNothingAndSaysSo) {
    const NoSkinCase& c = GetParam();
    auto model = Load({{First, c.skin}});
    int raised = 0;
    model->RewardClaimed().Subscribe([&raised](ItemId) { ++raised; });
    inventory->Add(ItemId::ScavengePassResourceToken, 60, "Test");
    ASSERT_TRUE(model->TryClaimStage(0, 2));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(inventory->GetAmount(ItemId::ScavengePassSnowmobileToken), 1);
    EXPECT_EQ(errors.Messages(), (std::vector<std::string>{c.error}));
}

// There are two ways to have no skin: the entry names none, or it names one that cannot be made
// from the catalogue. The messages are compared whole, so a change of wording has to be made here
// too.
INSTANTIATE_TEST_SUITE_P(
    Skins, ScavengePassWithoutSkin,
    ::testing::Values(NoSkinCase{"NoneNamed", ItemId::Undefined, "The scavenge pass pass-first names no snowbike skin"},
                      NoSkinCase{"NotInTheCatalogue", ItemId::SnowbikeSkin_Police,
                                 "The snowbike skin SnowbikeSkin_Police of the scavenge pass pass-first cannot be made"}),
    [](const ::testing::TestParamInfo<NoSkinCase>& info) { return std::string(info.param.name); });

TEST_F(ScavengePassTest, ItsRunningPassIsSavedInItsOwnGroup) {
    auto model = Load({{First, ItemId::SnowbikeSkin_Speeder}});
    ASSERT_TRUE(model->SaveableData().Save());
    SpineTests::TestData probe(Brask::DataGroupKey::ScavengePassModel);
    probe.Load();
    auto found = probe.loaded.find("CurrentScavengePass");
    ASSERT_NE(found, probe.loaded.end());
    // Compared as exact text, so a renamed or reordered field fails here, and an empty list of
    // claimed stages has to be written out. The end is 1760000000 + 259200.
    EXPECT_EQ(found->second.ToText(), R"({"_id":"pass-first","_startTime":1760000000,"_endTime":1760259200,)"
                                      R"("_claimedStages":[]})");
}

}  // namespace PassModelsTestsLocal
