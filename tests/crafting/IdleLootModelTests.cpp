/*
 * Runs the idle-loot model on a pinned clock with in-memory collaborators and fixes its
 * arithmetic, its event order and the life of a group record. A typical test fills `settings`,
 * sets multipliers or story progress, calls `Make()`, then moves time with `Pass()` or raises a
 * collaborator's event and reads the model back. Starting values are set before `Make()`, because
 * records and maxima are worked out while the model loads. Tests that change levels or progress
 * later raise the matching event or ask for an update.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "crafting/idleloot/IdleLootCompletionTimeProvider.h"
#include "tests/crafting/IdleLootTestSupport.h"

namespace CraftingTests {
namespace IdleLootModelTestsLocal {

using Events = std::vector<std::string>;
constexpr auto Water = IdleLootGeneratorGroupId::Water;
constexpr auto Defense = IdleLootGeneratorGroupId::Defense;

class IdleLootModelTest : public IdleLootFixture {};

// ---- cycle time and maxima in single precision, halves to even ----

struct CycleCase {
    const char* name;
    std::int64_t authoredSeconds;
    float timeMultiplier;
    std::int64_t cycle;
};

class IdleLootCycleTest : public IdleLootFixture, public ::testing::WithParamInterface<CycleCase> {};

// 5 s x 0.5 = 2.5 goes to the even neighbour 2, and 7 s x 0.5 = 3.5 to 4. A product of 0, from
// either factor, is raised to 1.
TEST_P(IdleLootCycleTest, TheCycleIsTheRoundedProductAndAtLeastOneSecond) {
    WaterGroup(GetParam().authoredSeconds, 3);
    baseLevel.time[Water] = GetParam().timeMultiplier;
    EXPECT_EQ(Make().GetTimeToFinish(Water), GetParam().cycle);
}

INSTANTIATE_TEST_SUITE_P(Cycles, IdleLootCycleTest,
                         ::testing::Values(CycleCase{"TwoAndAHalfRoundsDownToTwo", 5, 0.5f, 2},
                                           CycleCase{"ThreeAndAHalfRoundsUpToFour", 7, 0.5f, 4},
                                           CycleCase{"NoAuthoredTimeLastsOneSecond", 0, 1.0f, 1},
                                           CycleCase{"AZeroMultiplierLastsOneSecond", 600, 0.0f, 1},
                                           CycleCase{"NoMultiplierKeepsTheAuthoredTime", 600, 1.0f, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
    const char* name;
    int amount;
    float size;
    bool bought;
    int maximum;
};

class IdleLootSizeTest : public IdleLootFixture, public ::testing::WithParamInterface<SizeCase> {};

// Rounding comes before doubling: 5 x 1.5 = 7.5 rounds to 8 and doubles to 16, where doubling
// first would give 15. Likewise 3 x 1.5 = 4.5 rounds to 4 and doubles to 8, not 9.
TEST_P(IdleLootSizeTest, TheMaximumIsTheRoundedScaledAmountDoubledWhenBought) {
    WaterGroup(600, GetParam().amount);
    baseLevel.size[Water] = GetParam().size;
    store.bought = GetParam().bought;
    IdleLootModel& idle = Make();
    ASSERT_NE(idle.GetMaxGeneratedAmounts(Water), nullptr);
    EXPECT_EQ(idle.GetMaxGeneratedAmounts(Water)->at(ItemId::Water), GetParam().maximum);
    EXPECT_EQ(idle.GetHighestMaxItemAmount(Water), GetParam().maximum);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IdleLootSizeTest,
                         ::testing::Values(SizeCase{"SevenAndAHalfRoundsToEight", 5, 1.5f, false, 8},
                                           SizeCase{"FourAndAHalfRoundsToFour", 3, 1.5f, false, 4},
                                           SizeCase{"EightDoubledBySixteenWhenBought", 5, 1.5f, true, 16},
                                           SizeCase{"FourDoubledToEightWhenBought", 3, 1.5f, true, 8},
                                           SizeCase{"ANegativeAmountAddsNothing", -4, 1.0f, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleLootModelTest, GeneratorsOfOneGroupAndRepeatedItemsAddUp) {
    // Water adds up within one generator's list and across both: 2 + 3 + 4 = 9.
    settings.Set({Group(Water, 600,
                        {Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 2}, {ItemId::Water, 3}}),
                         Generator(IdleLootGeneratorId::DefenseTower, {{ItemId::Water, 4}, {ItemId::Wood, 1}})})},
                 {});
    IdleLootModel& idle = Make();
    EXPECT_EQ(idle.GetMaxGeneratedAmounts(Water)->at(ItemId::Water), 9);
    EXPECT_EQ(idle.GetMaxGeneratedAmounts(Water)->at(ItemId::Wood), 1);
}

// ---- shown amounts: floor(r x maximum) on whole seconds ----

struct ShownCase {
    const char* name;
    std::int64_t passed;
    int maximum;
    int shown;
};

class IdleLootShownTest : public IdleLootFixture, public ::testing::WithParamInterface<ShownCase> {};

// With a cycle of 100 s, r is the seconds passed / 100: 50 s of 3 units show floor(1.5) = 1, and
// 99 s of one unit floor(0.99) = 0. At 5000 s r is held at 1.
TEST_P(IdleLootShownTest, ShownAmountsAreTheFlooredShareOfTheMaximum) {
    WaterGroup(100, GetParam().maximum);
    IdleLootModel& idle = Make();
    // Replaces the full first cycle that a new record yields on its first tick; without it the
    // cases would show the maximum.
    idle.StartGenerating(Water);
    Pass(GetParam().passed);
    EXPECT_EQ(idle.GetAmountGenerated(Water, ItemId::Water), GetParam().shown);
    EXPECT_LE(idle.GetAmountGenerated(Water, ItemId::Water), GetParam().maximum);
}

INSTANTIATE_TEST_SUITE_P(Shares, IdleLootShownTest,
                         ::testing::Values(ShownCase{"HalfOfThreeShowsOne", 50, 3, 1},
                                           ShownCase{"NinetyNinePercentOfOneShowsNothing", 99, 1, 0},
                                           ShownCase{"TheWholeCycleShowsTheMaximum", 100, 3, 3},
                                           ShownCase{"LongPastTheEndStaysAtTheMaximum", 5000, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new record's done time is the moment it was made, so its cycle is already over although
// nothing has marked it done. The tick then sets the flag and fills the amounts.
TEST_F(IdleLootModelTest, UnlockingAGroupGivesAFullFirstCycleOnTheNextTick) {
    WaterGroup(600, 12);
    IdleLootModel& idle = Make();
    const auto* record = idle.GetGeneratorGroup(Water);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DoneTime(), IdleT0);
    EXPECT_FALSE(record->IsDone());
    EXPECT_EQ(idle.GetCurrentGeneratedAmounts(Water), nullptr);  // until the first tick

    idle.OnSecondsTick();
    EXPECT_EQ(events, (Events{"finished Water", "generated Water Water 12"}));
    EXPECT_TRUE(idle.GetGeneratorGroup(Water)->IsDone());
    EXPECT_DOUBLE_EQ(idle.GetRatioCompleted(Water), 1.0);
    EXPECT_TRUE(idle.CheckAnyGenerated(Water));

    events.clear();
    Pass(10);  // a finished group is not finished again
    EXPECT_TRUE(events.empty());
}

TEST_F(IdleLootModelTest, ClaimAddsTheShownAmountsThenRestartsTheCycleFromNothing) {
    WaterGroup(600, 12);
    IdleLootModel& idle = Make();
    idle.OnSecondsTick();
    events.clear();

    idle.Claim(Water, true);
    EXPECT_EQ(added, (Events{"Water 12 IdleLootReward"}));
    // The amounts drop to zero first, then the new cycle starts, and `Claimed` comes last, so its
    // listeners hear of the claim after the restart.
    EXPECT_EQ(events, (Events{"generated Water Water 0", "started Water", "claimed Water"}));
    EXPECT_EQ(idle.GetGeneratorGroup(Water)->DoneTime(), IdleT0 + 600);
    EXPECT_FALSE(idle.GetGeneratorGroup(Water)->IsClaimed());
    EXPECT_EQ(idle.GetAmountGenerated(Water, ItemId::Water), 0);
    EXPECT_FLOAT_EQ(idle.GetTimeLeft(Water), 600.0f);

    Pass(300);
    EXPECT_EQ(idle.GetAmountGenerated(Water, ItemId::Water), 6);
}

// With `false` the record stays marked as claimed, and the tick 5 s later does not refill it
// although its done time has passed. `StartGenerating` clears the mark and counts the new cycle
// from now, giving IdleT0 + 605.
TEST_F(IdleLootModelTest, AClaimWithoutRestartHoldsZerosUntilStartedAgain) {
    WaterGroup(600, 12);
    IdleLootModel& idle = Make();
    idle.OnSecondsTick();
    idle.Claim(Water, false);
    Pass(5);
    EXPECT_TRUE(idle.GetGeneratorGroup(Water)->IsClaimed());
    EXPECT_EQ(idle.GetAmountGenerated(Water, ItemId::Water), 0);
    EXPECT_FALSE(idle.CheckAnyGenerated(Water));

    idle.StartGenerating(Water);
    EXPECT_FALSE(idle.GetGeneratorGroup(Water)->IsClaimed());
    EXPECT_EQ(idle.GetGeneratorGroup(Water)->DoneTime(), Now() + 600);
}

TEST_F(IdleLootModelTest, AGroupWithoutARecordIsNeitherStartedClaimedNorSkipped) {
    WaterGroup(600, 12);
    settings.Set({Group(Water, 600, {Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 12}}, "task-5")})}, {});
    taskNumbers = {{"task-5", 5}, {"task-1", 1}};
    // The generator needs task number 5 and the story stands at 1, so no record is made. The three
    // calls below then leave no event, inventory change or analytics entry.
    session.latest = "task-1";
    IdleLootModel& idle = Make();
    idle.StartGenerating(Water);
    idle.Claim(Water, true);
    idle.SkipTime(Water, 100, false);
    EXPECT_EQ(idle.GetGeneratorGroup(Water), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(analytics.skips.empty());
}

// ---- skips ----

TEST_F(IdleLootModelTest, SkippingPastTheEndFinishesAtOnceAndSkippingAFinishedGroupDoesNothing) {
    WaterGroup(600, 12);
    IdleLootModel& idle = Make();
    idle.StartGenerating(Water);
    Pass(100);
    events.clear();

    // The done time is IdleT0 + 600 and the clock stands at + 100. Taking off 200 s gives + 400.
    // Another 10,000 s would land before now, so the done time stops at now and the group finishes
    // without waiting for a tick.
    idle.SkipTime(Water, 200, false);
    EXPECT_EQ(idle.GetGeneratorGroup(Water)->DoneTime(), IdleT0 + 400);
    idle.SkipTime(Water, 10'000, true);
    EXPECT_EQ(idle.GetGeneratorGroup(Water)->DoneTime(), Now());
    EXPECT_TRUE(idle.GetGeneratorGroup(Water)->IsDone());
    EXPECT_EQ(idle.GetAmountGenerated(Water, ItemId::Water), 12);
    // The last argument picks the recorded type, "ads" for true and "gems" for false; the amount
    // is 1 however many seconds are skipped.
    EXPECT_EQ(analytics.skips, (Events{"IdleLoot gems IdleLoot 1", "IdleLoot ads IdleLoot 1"}));

    idle.SkipTime(Water, 50, false);
    EXPECT_EQ(analytics.skips.size(), 2u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "skipped Water"), 2);
}

TEST_F(IdleLootModelTest, TheCompletionTimeProviderReadsTheLiveRecord) {
    WaterGroup(600, 12);
    IdleLootModel& idle = Make();
    idle.StartGenerating(Water);
    // Made before the skip, so the 540 below proves that it reads the record at the call and keeps
    // no copy of the old IdleT0 + 600.
    IdleLootCompletionTimeProvider provider(idle.GetGeneratorGroup(Water));
    idle.SkipTime(Water, 60, false);
    EXPECT_EQ(provider.GetCompletionTimeStamp(), IdleT0 + 540);
    EXPECT_EQ(IdleLootCompletionTimeProvider(nullptr).GetCompletionTimeStamp(), 0);
}

// ---- time to the first unit ----

TEST_F(IdleLootModelTest, TimeToClaimCountsToTheFirstWholeUnitAndIsZeroOnceOneIsShown) {
    // One of 4 units takes 25 s of the 100 s cycle. After 10 s there are 15 left; at 25 s r x 4 is
    // exactly 1, so a unit is shown and the wait is 0.
    WaterGroup(100, 4);
    IdleLootModel& idle = Make();
    idle.StartGenerating(Water);
    Pass(10);  // r = 0.1, the first unit at 0.25
    EXPECT_NEAR(idle.GetTimeToClaim(Water), 15.0, 1e-9);
    Pass(15);
    EXPECT_DOUBLE_EQ(idle.GetTimeToClaim(Water), 0.0);
    EXPECT_EQ(idle.GetAmountGenerated(Water, ItemId::Water), 1);
}

// ---- multiplier changes keep the time left ----

struct RetimeCase {
    const char* name;
    float newMultiplier;
    std::int64_t leftAfter;
};

class IdleLootRetimeTest : public IdleLootFixture, public ::testing::WithParamInterface<RetimeCase> {};

// The time left becomes the smaller of the old time left and the new cycle. With 60 s left, a 200
// s cycle keeps the 60, and a 50 s cycle cuts them to 50.
TEST_P(IdleLootRetimeTest, ANewTimeMultiplierKeepsTheTimeLeftUnlessItExceedsOneNewCycle) {
    WaterGroup(100, 10);
    IdleLootModel& idle = Make();
    idle.StartGenerating(Water);
    Pass(40);  // 60 s left
    // No tick follows: the model has to move the done time while the event is being raised.
    baseLevel.SetTime(Water, GetParam().newMultiplier);
    EXPECT_EQ(idle.GetGeneratorGroup(Water)->DoneTime() - Now(), GetParam().leftAfter);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, IdleLootRetimeTest,
                         ::testing::Values(RetimeCase{"ALongerCycleKeepsSixtySeconds", 2.0f, 60},
                                           RetimeCase{"AShorterCycleCutsToOneNewCycle", 0.5f, 50},
                                           RetimeCase{"AnEqualCycleKeepsSixtySeconds", 1.0f, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tick at IdleT0 finishes the group. A shorter cycle 30 s later neither moves its done time
// nor clears the done flag.
TEST_F(IdleLootModelTest, AFinishedGroupKeepsItsDoneTimeWhenTheMultiplierChanges) {
    WaterGroup(100, 10);
    IdleLootModel& idle = Make();
    idle.OnSecondsTick();
    Pass(30);
    baseLevel.SetTime(Water, 0.5f);
    EXPECT_EQ(idle.GetGeneratorGroup(Water)->DoneTime(), IdleT0);
    EXPECT_TRUE(idle.GetGeneratorGroup(Water)->IsDone());
}

// ---- unlocks by the latest reached task ----

TEST_F(IdleLootModelTest, GeneratorsUnlockByTheLatestReachedTaskNumber) {
    // A generator is open when its task's number is not above that of the latest reached task. 3
    // against 1 keeps the water tank locked; "unknown" is missing from the table, gets -1 and
    // passes.
    settings.Set({Group(Water, 600, {Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 12}}, "task-3")}),
                  Group(Defense, 60, {Generator(IdleLootGeneratorId::DefenseTower, {{ItemId::Metal, 1}}, "unknown")})},
                 {});
    taskNumbers = {{"task-1", 1}, {"task-3", 3}};
    session.latest = "task-1";
    IdleLootModel& idle = Make();
    EXPECT_FALSE(idle.CheckGeneratorUnlocked(IdleLootGeneratorId::WaterTank));
    EXPECT_TRUE(idle.CheckGeneratorUnlocked(IdleLootGeneratorId::DefenseTower));  // an unknown task counts as -1
    EXPECT_EQ(idle.GetGeneratorGroup(Water), nullptr);
    EXPECT_NE(idle.GetGeneratorGroup(Defense), nullptr);

    // Time moves before the task is reached, so the done time tells a record made on the event (+
    // 5) from one made at load (+ 0).
    Engine::Clock::Advance(5);
    session.Reach("task-3");
    ASSERT_NE(idle.GetGeneratorGroup(Water), nullptr);
    EXPECT_EQ(idle.GetGeneratorGroup(Water)->DoneTime(), IdleT0 + 5);

    session.latest.clear();  // no latest task: everything counts as reached
    // One more than the fixture's `lastTaskNumber` of 9, which puts it above every task up to the
    // last.
    EXPECT_EQ(idle.GetLatestReachedTaskAbsoluteNumber(), 10);
}

TEST_F(IdleLootModelTest, TheGroupUnlockTaskIsTheLastOfTheLowestNumbered) {
    settings.Set({Group(Water, 600,
                        {Generator(IdleLootGeneratorId::WaterTank, {}, "task-4"),
                         Generator(IdleLootGeneratorId::DefenseTower, {}, "task-2a"),
                         Generator(IdleLootGeneratorId::DefenseTowerEntrance, {}, "task-2b")})},
                 {});
    // Two tasks share the lowest number, 2, so the number alone does not decide; on a tie the
    // later generator in the list wins.
    taskNumbers = {{"task-4", 4}, {"task-2a", 2}, {"task-2b", 2}};
    EXPECT_EQ(Make().GetGeneratorGroupUnlockTask(Water), "task-2b");

    // A generator without a task outranks one that needs task 4, so the answer is empty.
    settings.Set({Group(Water, 600, {Generator(IdleLootGeneratorId::WaterTank, {}, "task-4"),
                                     Generator(IdleLootGeneratorId::DefenseTower, {})})},
                 {});
    EXPECT_EQ(Make().GetGeneratorGroupUnlockTask(Water), "");
}

// ---- generators tied to a progressable ----

TEST_F(IdleLootModelTest, AProgressableGeneratorYieldsTheListOfItsLevelAndFollowsItsClaims) {
    // Wood 99 must not show up anywhere: for a generator tied to a progressable the lists in
    // `_upgrades` replace this one, and below their lowest level it yields nothing.
    IdleLootGeneratorSettings tower = Generator(IdleLootGeneratorId::DefenseTower, {{ItemId::Wood, 99}});
    tower._isRelatedToProgressable = true;
    tower._relatedProgressableId = 17;
    tower._upgrades = {{2, {{ItemId::Metal, 2}}}, {3, {{ItemId::Metal, 5}}}};
    settings.Set({Group(Defense, 60, {tower})}, {});
    IdleLootModel& idle = Make();
    EXPECT_TRUE(idle.GetItemsToGenerate(Defense, IdleLootGeneratorId::DefenseTower).empty());  // level 1: none fits
    EXPECT_EQ(idle.GetHighestMaxItemAmount(Defense), 0);

    progressables.Claim(17);
    EXPECT_EQ(idle.GetMaxGeneratedAmounts(Defense)->at(ItemId::Metal), 2);
    // Level 7 has no list of its own, so the highest one not above it, level 3, applies. Writing
    // to `levels` tells the model nothing, hence the event raised by hand.
    progressables.levels[17] = 7;
    progressables.claimed.Raise(static_cast<ProgressableId>(17));
    EXPECT_EQ(idle.GetMaxGeneratedAmounts(Defense)->at(ItemId::Metal), 5);
}

TEST_F(IdleLootModelTest, ARecordedGroupWithoutMaximaIsLoggedOnEveryUpdate) {
    settings.Set({Group(Water, 600, {Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 12}}, "task-3")})}, {});
    taskNumbers = {{"task-3", 3}, {"task-1", 1}};
    session.latest = "task-3";
    IdleLootModel& idle = Make();
    // The record made while task 3 was reached stays, but the locked generator no longer adds
    // maxima. `latest` changes here without an event, so the update is called directly.
    session.latest = "task-1";  // the generator is locked again
    idle.UpdateGenerators();
    idle.OnSecondsTick();
    // One error for the update and the tick together. The log has been captured since the fixture
    // was built, so loading must not log errors either.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (Events{"no GeneratorGroup Id Water in _maxGeneratedAmounts dict"}));
}

// ---- the double-idle-loot purchase ----

TEST_F(IdleLootModelTest, BuyingTheMultiplierDoublesTheMaximaAtOnceAndAFailureChangesNothing) {
    WaterGroup(100, 6);
    IdleLootModel& idle = Make();
    std::vector<bool> attempts;
    // `attempts` is declared first so that it outlives the subscription whose callback writes to
    // it.
    Engine::Subscription attempt(idle.MultiplierPurchaseAttempted, [&](bool ok) { attempts.push_back(ok); });
    idle.StartGenerating(Water);
    Pass(50);
    EXPECT_EQ(idle.GetAmountGenerated(Water, ItemId::Water), 3);

    store.succeeds = false;
    idle.TryPurchaseMultiplier();
    EXPECT_EQ(idle.GetMaxGeneratedAmounts(Water)->at(ItemId::Water), 6);
    store.succeeds = true;
    idle.TryPurchaseMultiplier();
    EXPECT_EQ(idle.AmountMultiplier(), 2);
    EXPECT_EQ(idle.GetMaxGeneratedAmounts(Water)->at(ItemId::Water), 12);
    // No tick has run since the purchase: at the same 50 s, half of the new maximum of 12 is read
    // at once.
    EXPECT_EQ(idle.GetAmountGenerated(Water, ItemId::Water), 6);
    idle.TryPurchaseMultiplier();  // already bought: the store is not asked again
    EXPECT_EQ(attempts, (std::vector<bool>{false, true}));
    EXPECT_EQ(store.asked, (std::vector<int>{51, 51}));
}

// ---- the notification timers ----

TEST_F(IdleLootModelTest, TheNotificationTimersListEveryGroupWithItsTitle) {
    WaterGroup(600, 12);
    IdleLootModel& idle = Make();
    idle.StartGenerating(Water);
    const std::vector<IdleLootGeneratorTimer> timers = idle.GeneratorGroupTimers();
    ASSERT_EQ(timers.size(), 1u);
    // The group's number, the same 0 that stands for Water in the saved records.
    EXPECT_EQ(timers[0].id, 0);
    EXPECT_EQ(timers[0].title, "Snow melter");
    EXPECT_EQ(timers[0].doneTime, IdleT0 + 600);
    EXPECT_FALSE(timers[0].isDone);
}

}  // namespace IdleLootModelTestsLocal
}  // namespace CraftingTests
