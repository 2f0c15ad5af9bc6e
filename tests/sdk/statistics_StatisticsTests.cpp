/*
 * Runs the daily statistics through load, save, restart and daily reset, then checks which
 * gameplay events count into which counter. The first fixture builds a model on a shared time
 * model and tallies its change event, while tests move the engine clock around the next reset. The
 * second fixture adds a monitoring model that listens to fake sources, and tests raise those
 * sources' events directly. Loading a model itself adds a login, so expected records start from
 * one login and not from zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/ICraftClaimedSource.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Time.h"
#include "sdk/statistics/DailyStatistics.h"
#include "sdk/statistics/ICraftCountingFilter.h"
#include "sdk/statistics/IEnemyKilledSource.h"
#include "sdk/statistics/IHuntressIdleLootSource.h"
#include "sdk/statistics/IObjectDestroyedSource.h"
#include "sdk/statistics/IScavengeExitedSource.h"
#include "sdk/statistics/StatisticsModel.h"
#include "sdk/statistics/StatisticsMonitoringModel.h"
#include "spine/time/DateTimeExtensions.h"
#include "spine/time/TimeModel.h"
#include "tests/sdk/SdkModelsTestSupport.h"

namespace StatisticsTestsLocal {

using Tundralis::DailyStatistics;
using Tundralis::DateTimeExtensions;
using Tundralis::IDailyStatistics;
using Tundralis::ItemId;
using Tundralis::StatisticsModel;
using Tundralis::StatisticsMonitoringModel;
using Tundralis::TimeModel;

// The field order is the order of the braced lists in the tests: {2, 4, 0, 0, 0, 120, 0, 0} means
// two logins, four kills and 120 money.
struct Counters {
    int logins, kills, destroyed, scavenges, crafts, money, fires, huntress;
};

// The getters must be listed in the field order of Counters. All fields are int, so two swapped
// entries would still compile and only mix up the results.
Counters Read(const IDailyStatistics& record) {
    return {
        record.LoginsCount(), record.KillsCount(), record.DestroyedObjectsCount(), record.CompletedScavengesCount(),
        record.CraftsCount(), record.MoneyFound(), record.FiresLitCount(),         record.HuntressIdleLootSentCount()};
}

// Compares field by field so that a failure names the counter that differs.
void ExpectCounters(const IDailyStatistics& record, Counters expected) {
    const Counters actual = Read(record);
    EXPECT_EQ(actual.logins, expected.logins);
    EXPECT_EQ(actual.kills, expected.kills);
    EXPECT_EQ(actual.destroyed, expected.destroyed);
    EXPECT_EQ(actual.scavenges, expected.scavenges);
    EXPECT_EQ(actual.crafts, expected.crafts);
    EXPECT_EQ(actual.money, expected.money);
    EXPECT_EQ(actual.fires, expected.fires);
    EXPECT_EQ(actual.huntress, expected.huntress);
}

class StatisticsTest : public SdkTests::SdkModelsTest {
protected:
    // The counter is zeroed and the handler subscribed before LoadSync, so that changes raised
    // during the load are tallied too. Each call starts the tally afresh.
    std::unique_ptr<StatisticsModel> LoadModel() {
        auto model = std::make_unique<StatisticsModel>(time);
        changed = 0;
        model->DailyStatisticsChanged.Subscribe([this](const IDailyStatistics&) { ++changed; });
        model->LoadSync();
        return model;
    }

    // Saves, destroys the model and only then restarts, so that the next LoadModel can get its
    // values from the save alone. Afterwards the caller's pointer is null. If the save fails, the
    // assertion leaves just this helper: the model is kept and the calling test runs on.
    void SaveAndRestart(std::unique_ptr<StatisticsModel>& model) {
        ASSERT_TRUE(model->SaveableData().Save());
        model.reset();
        Restart();
    }

    // Reads the stored text back through a separate data object, independent of the model under
    // test. The marker text tells a key that was never written from one saved with empty text.
    std::string SavedText(Brask::SimpleDataKey key) {
        SpineTests::TestData probe(Brask::DataGroupKey::StatisticsModel);
        probe.Load();
        auto it = probe.loaded.find(Brask::ToString(key));
        return it == probe.loaded.end() ? std::string("<none>") : it->second.ToText();
    }

    TimeModel time;
    int changed = 0;
};

TEST_F(StatisticsTest, AFirstRunResetsAtLoadAndCountsOneLogin) {
    auto model = LoadModel();
    ExpectCounters(model->DailyStatistics(), {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeStamp(
                  static_cast<Tundralis::StatisticsModelData&>(model->SaveableData()).NextDailyStatisticsResetTime()),
              kNextReset);
    EXPECT_EQ(changed, 2);  // the login, then the load
}

TEST_F(StatisticsTest, ARestartOnTheSameDayKeepsTheCountersAndAddsALogin) {
    auto model = LoadModel();
    model->DailyStatistics().SetKillsCount(4);
    model->DailyStatistics().SetMoneyFound(120);
    SaveAndRestart(model);
    // One minute before the reset is still the same day, so the saved record is kept and the load
    // adds its login: 1 + 1 = 2.
    Engine::Clock::Set(kNextReset - 60);

    auto restored = LoadModel();
    ExpectCounters(restored->DailyStatistics(), {2, 4, 0, 0, 0, 120, 0, 0});
    EXPECT_EQ(changed, 2);
}

TEST_F(StatisticsTest, ARestartAfterTheResetPassedWhileClosedStartsANewDay) {
    auto model = LoadModel();
    model->DailyStatistics().SetCraftsCount(7);
    SaveAndRestart(model);
    // The reset passed while no model existed, so the load itself has to notice it. The seven
    // crafts are dropped, the login count starts again at 1 and the next reset moves on by 86400
    // seconds, one day.
    Engine::Clock::Set(kNextReset + 30);

    // Declared before the model that uses it, so it is destroyed after that model.
    TimeModel later;
    StatisticsModel restored(later);
    restored.LoadSync();
    ExpectCounters(restored.DailyStatistics(), {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeStamp(
                  static_cast<Tundralis::StatisticsModelData&>(restored.SaveableData()).NextDailyStatisticsResetTime()),
              kNextReset + 86400);
}

TEST_F(StatisticsTest, TheResetPassingWhilePlayingStartsANewDayAndRaisesTwice) {
    auto model = LoadModel();
    model->DailyStatistics().SetKillsCount(9);
    // Drops the events from the load and from the kill count, leaving only those of the reset.
    changed = 0;

    // The clock has to be past the reset before the frame is stepped and the time model updated,
    // since that update is what finds the reset.
    Engine::Clock::Set(kNextReset + 5);
    host.StepFrames(1, 1.0f);  // a whole second of game time makes the time model check the reset
    time.Update();

    ExpectCounters(model->DailyStatistics(), {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(changed, 2);
    SaveAndRestart(model);
    // Still within the day that began at the reset, so this load keeps the record and adds a
    // second login. The nine kills from the day before must not come back.
    Engine::Clock::Set(kNextReset + 60);
    auto restored = LoadModel();
    EXPECT_EQ(restored->DailyStatistics().LoginsCount(), 2);  // the same new day
    EXPECT_EQ(restored->DailyStatistics().KillsCount(), 0);
}

TEST_F(StatisticsTest, EveryCounterChangeIsForwardedWithTheCurrentRecord) {
    auto model = LoadModel();
    std::vector<int> kills;
    // Subscribed after the load, so the list holds just the two changes below. Each value is read
    // inside the handler, which shows that the record already has its new value when the event is
    // raised.
    model->DailyStatisticsChanged.Subscribe(
        [&](const IDailyStatistics& record) { kills.push_back(record.KillsCount()); });
    model->DailyStatistics().SetKillsCount(1);
    model->DailyStatistics().SetKillsCount(2);
    EXPECT_EQ(kills, (std::vector<int>{1, 2}));
}

TEST_F(StatisticsTest, TheRecordIsSavedAsOneJsonObjectInMemberOrderOnlyWhenChanged) {
    auto model = LoadModel();
    model->DailyStatistics().SetFiresLitCount(3);
    ASSERT_TRUE(model->SaveableData().Save());
    // An exact text comparison, so member names, their order and the absence of spaces are all
    // part of the saved format. The single login comes from the load.
    EXPECT_EQ(SavedText(Brask::SimpleDataKey::DailyStatistics),
              R"({"_loginsCount":1,"_killsCount":0,"_destroyedObjectsCount":0,"_completedScavengesCount":0,)"
              R"("_craftsCount":0,"_moneyFound":0,"_firesLitCount":3,"_huntressIdleLootSentCount":0})");
    EXPECT_EQ(SavedText(Brask::SimpleDataKey::NextDailyStatisticsResetTime), std::to_string(kNextReset));
    EXPECT_FALSE(model->DailyStatistics().IsDirty());

    // A save without a change leaves the written record as it is.
    ASSERT_TRUE(model->SaveableData().Save());
    // This saves once more before restarting, again without a change, and the fires must still be
    // there afterwards.
    SaveAndRestart(model);
    auto restored = LoadModel();
    EXPECT_EQ(restored->DailyStatistics().FiresLitCount(), 3);
    EXPECT_EQ(restored->DailyStatistics().LoginsCount(), 2);
}

TEST_F(StatisticsTest, AnUnreadableSavedRecordLoadsAsANewOne) {
    // Covers text that does not parse, JSON that is not an object, and a member that is a string,
    // a fraction or too large for a 32-bit int, whose maximum is 2147483647. One bad member
    // discards the whole record.
    const char* texts[] = {"",
                           "not json",
                           "[1,2]",
                           R"({"_killsCount":"many"})",
                           R"({"_killsCount":1.5})",
                           R"({"_killsCount":99999999999})"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Brask::ModelDataUpdates values(Brask::DataGroupKey::StatisticsModel, Brask::Version(1, 0));
        values.Add(Brask::SimpleDataKey::DailyStatistics, std::string(text));
        // The same next reset that a first run arrives at. With it the day is still current, so
        // zeroed counters come from the unreadable text and not from a day change.
        values.Add(Brask::SimpleDataKey::NextDailyStatisticsResetTime, kNextReset);
        ASSERT_TRUE(Saving().Save(values));
        auto model = LoadModel();
        ExpectCounters(model->DailyStatistics(), {1, 0, 0, 0, 0, 0, 0, 0});
    }
}

TEST_F(StatisticsTest, ARecordMissingSomeMembersReadsThemAsZero) {
    Brask::ModelDataUpdates values(Brask::DataGroupKey::StatisticsModel, Brask::Version(1, 0));
    // The load adds its login to the saved three, giving 4. The money stays at 40 and the six
    // absent members read as zero.
    values.Add(Brask::SimpleDataKey::DailyStatistics, std::string(R"({"_loginsCount":3,"_moneyFound":40})"));
    values.Add(Brask::SimpleDataKey::NextDailyStatisticsResetTime, kNextReset);
    ASSERT_TRUE(Saving().Save(values));
    auto model = LoadModel();
    ExpectCounters(model->DailyStatistics(), {4, 0, 0, 0, 0, 40, 0, 0});
}

TEST_F(StatisticsTest, DisposeStopsFollowingTheDailyReset) {
    auto model = LoadModel();
    model->DailyStatistics().SetKillsCount(5);
    model->Dispose();
    changed = 0;
    // Raises the reset event by hand on the time model the disposed model was built with. A model
    // still listening would start a new day and bump the tally.
    time.DailyResetTimeHasSet.Raise(TimeModel::CurrentTimeUtc());
    // The record can still be written after Dispose, but its changes are no longer forwarded.
    model->DailyStatistics().SetKillsCount(6);
    EXPECT_EQ(model->DailyStatistics().KillsCount(), 6);
    EXPECT_EQ(changed, 0);
}

// ---- counting ----

class KillsSource : public Tundralis::IEnemyKilledSource {
public:
    // Returns the public member itself, so a test that raises it reaches whatever the model
    // subscribed. The other fake sources work the same way.
    Engine::Event<>& OnEnemyKilled() override { return killed; }
    Engine::Event<> killed;
};
class DestroyedSource : public Tundralis::IObjectDestroyedSource {
public:
    Engine::Event<Tundralis::IDestructibleObject*>& ObjectDestroyed() override { return destroyed; }
    Engine::Event<Tundralis::IDestructibleObject*> destroyed;
};
class ScavengesSource : public Tundralis::IScavengeExitedSource {
public:
    Engine::Event<Tundralis::Scavenge*>& ScavengeExited() override { return exited; }
    Engine::Event<Tundralis::Scavenge*> exited;
};
class CraftSource : public Tundralis::ICraftClaimedSource {
public:
    Engine::Event<Tundralis::CrafterId>& CraftClaimed() override { return claimed; }
    Engine::Event<Tundralis::CrafterId> claimed;
};
// Hands out a reference to a list that tests may fill after the monitoring model has been built.
class DailyMissions : public Tundralis::ICraftCountingFilter {
public:
    const std::vector<Tundralis::CrafterId>& CraftersToIgnoreForCountingCrafts() const override { return ignored; }
    std::vector<Tundralis::CrafterId> ignored;
};
// Not among the sources passed at construction: it joins later through
// RegisterHuntressScavengeModel.
class Huntress : public Tundralis::IHuntressIdleLootSource {
public:
    Engine::Event<>& HuntressIdleLootSent() override { return sent; }
    Engine::Event<> sent;
};

// Members are destroyed in reverse order, so the monitoring model goes first, then the statistics
// it refers to, then the sources it listens to. Keep the two models declared last.
class MonitoringTest : public StatisticsTest {
protected:
    MonitoringTest() : inventory(nullptr, {}) {
        // Must come before the monitoring model, which is given a reference to these statistics.
        // This load accounts for the one login in the expected records below.
        statistics = LoadModel();
        StatisticsMonitoringModel::Sources sources;
        sources.characterCombat = &player;
        sources.dogCombat = &dog;
        sources.gathering = &gathering;
        sources.scavenges = &scavenges;
        sources.craft = &craft;
        sources.inventory = &inventory;
        sources.dailyMissions = &missions;
        monitoring = std::make_unique<StatisticsMonitoringModel>(*statistics, sources);
    }

    // Asks the model for its record on each call, so it also shows the right one after a reset has
    // begun a new day. The const view selects the read-only overload.
    const IDailyStatistics& Record() const { return std::as_const(*statistics).DailyStatistics(); }

    static constexpr Tundralis::CrafterId kBigCrafter = static_cast<Tundralis::CrafterId>(4);
    static constexpr Tundralis::CrafterId kWorkbench = static_cast<Tundralis::CrafterId>(1);

    KillsSource player, dog;
    DestroyedSource gathering;
    ScavengesSource scavenges;
    CraftSource craft;
    DailyMissions missions;
    Tundralis::InventoryModel inventory;
    std::unique_ptr<StatisticsModel> statistics;
    std::unique_ptr<StatisticsMonitoringModel> monitoring;
};

TEST_F(MonitoringTest, GameplayEventsCountIntoTheirCounters) {
    player.killed.Raise();
    dog.killed.Raise();
    player.killed.Raise();
    // A null argument is enough, because what counts is that the event was raised and not what it
    // carries. The three kills are two by the player and one by the dog, added into one counter.
    gathering.destroyed.Raise(nullptr);
    scavenges.exited.Raise(nullptr);
    craft.claimed.Raise(kWorkbench);
    monitoring->IncrementFiresLitCount();
    ExpectCounters(Record(), {1, 3, 1, 1, 1, 0, 1, 0});
}

// Money counts when the item is Money, the change is above zero and the source is one of six
// names, compared with case: "EnemyDrop" counts, "enemydrop" does not.
TEST_F(MonitoringTest, OnlyPositiveMoneyFromTheSixFindingSourcesCountsAsFound) {
    struct Case {
        ItemId item;
        int delta;
        const char* source;
        int found;
    };
    const Case cases[] = {
        {ItemId::Money, 10, "EnemyDrop", 10},      {ItemId::Money, 5, "GatheringDrop", 5},
        {ItemId::Money, 7, "IdleLootReward", 7},   {ItemId::Money, 1, "PickUpFromGround", 1},
        {ItemId::Money, 20, "WorldChestDrop", 20}, {ItemId::Money, 3, "DogLootCache", 3},
        {ItemId::Money, 50, "ShopPurchase", 0},    {ItemId::Money, 50, "TaskReward", 0},
        {ItemId::Money, -10, "EnemyDrop", 0},      {ItemId::Money, 0, "EnemyDrop", 0},
        {ItemId::Coins, 10, "EnemyDrop", 0},       {ItemId::Money, 10, "enemydrop", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.delta));
        // The counter keeps growing through the table, reaching 46 after the first six cases, so
        // each case is judged by its difference.
        const int before = Record().MoneyFound();
        inventory.ItemChanged.Raise(c.item, c.delta, c.source);
        EXPECT_EQ(Record().MoneyFound() - before, c.found);
    }
}

TEST_F(MonitoringTest, ACraftClaimedAtAnIgnoredCrafterDoesNotCount) {
    // Set after the monitoring model was built, so the ignored crafters have to be looked up when
    // a craft is claimed.
    missions.ignored = {kBigCrafter};
    craft.claimed.Raise(kBigCrafter);
    EXPECT_EQ(Record().CraftsCount(), 0);
    craft.claimed.Raise(kWorkbench);
    EXPECT_EQ(Record().CraftsCount(), 1);
}

TEST_F(MonitoringTest, TheHuntressCountsOnceRegistered) {
    Huntress huntress;
    // Nobody listens yet, so this first event is lost: the final count is 2 and not 3.
    huntress.sent.Raise();
    EXPECT_EQ(Record().HuntressIdleLootSentCount(), 0);
    monitoring->RegisterHuntressScavengeModel(huntress);
    huntress.sent.Raise();
    huntress.sent.Raise();
    EXPECT_EQ(Record().HuntressIdleLootSentCount(), 2);
}

// The first kill belongs to the old day and disappears with it. The second must land in the new
// record, which therefore shows one login and one kill; counting into a record remembered from
// before the reset would leave the kill at 0.
TEST_F(MonitoringTest, CountingAfterAResetGoesToTheNewRecord) {
    player.killed.Raise();
    Engine::Clock::Set(kNextReset + 1);
    host.StepFrames(1, 1.0f);
    time.Update();
    player.killed.Raise();
    ExpectCounters(Record(), {1, 1, 0, 0, 0, 0, 0, 0});
}

TEST_F(MonitoringTest, DisposeRemovesEverySubscriptionTheHuntressIncluded) {
    Huntress huntress;
    monitoring->RegisterHuntressScavengeModel(huntress);
    monitoring->Dispose();
    player.killed.Raise();
    dog.killed.Raise();
    gathering.destroyed.Raise(nullptr);
    scavenges.exited.Raise(nullptr);
    craft.claimed.Raise(kWorkbench);
    inventory.ItemChanged.Raise(ItemId::Money, 10, "EnemyDrop");
    huntress.sent.Raise();
    ExpectCounters(Record(), {1, 0, 0, 0, 0, 0, 0, 0});
}

TEST_F(MonitoringTest, MissingSourcesLeaveTheirCountersAlone) {
    // The fixture's monitoring model listens to the same player, so it has to go before the kill
    // is raised or it would count it.
    monitoring.reset();
    // With no sources given, construction still works, and lighting a fire counts because it is a
    // direct call that needs no source.
    StatisticsMonitoringModel bare(*statistics, {});
    bare.IncrementFiresLitCount();
    player.killed.Raise();
    ExpectCounters(Record(), {1, 0, 0, 0, 0, 0, 1, 0});
}

}  // namespace StatisticsTestsLocal
