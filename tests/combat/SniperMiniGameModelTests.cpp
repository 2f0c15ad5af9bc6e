/*
 * Exercises the sniper mini-game model without windows: daily and retry counters, saved data,
 * countdown and challenge timing, scoring, rewards and the upgrade. The fixture fakes sniper mode
 * and the store, fixes the clock and the random seed, and records mode, countdown, time left,
 * score and inventory changes in lists. Tests adjust the settings and range first, then call Make,
 * and move time in two ways: Step runs frames for the countdown and dummies, Tick moves the clock
 * and raises the second that the challenge listens to. The last tests read the reward tables on
 * their own.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/ISniperModeControls.h"
#include "combat/ISniperModeEvents.h"
#include "combat/minigame/SniperMiniGameModel.h"
#include "combat/minigame/SniperMiniGameModelData.h"
#include "combat/minigame/SniperMiniGameRewardsSettings.h"
#include "combat/minigame/SniperMiniGameSettings.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "framework/RemoteGameConfig.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "spine/models/IOnBeforeApplicationQuitListener.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/time/DateTimeExtensions.h"
#include "spine/time/TimeModel.h"
#include "tests/combat/ShootingRangeTestSupport.h"
#include "tests/combat/SniperMiniGameTestSupport.h"
#include "tests/items/ItemsTestSupport.h"

namespace CombatTests {
namespace SniperMiniGameModelTestsLocal {

using namespace Tundralis;
using namespace Tundralis::Gameplay;
using Kind = Brask::EffectObjectPoolItemType;

// 2027-06-01 12:00:00 UTC: the next daily reset is 2027-06-02 02:00.
constexpr std::int64_t T0 = 1811851200;
// Noon plus 14 hours is 02:00 on the following day, that is 1811901600, the number the saved cases
// below write as text.
constexpr std::int64_t NextReset = T0 + 14 * 3600;

// A sniper position that is no shooting range, for showing that entering it does not start the
// mini-game.
class PlainSniperPosition : public Engine::Component {
public:
    ENGINE_CLASS(PlainSniperPosition, Component)
};

class SniperMiniGameTest : public ItemsTests::InventoryFixture {
protected:
    SniperMiniGameTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        // Spawning draws on the global random generator; a fixed seed makes the choice of dummies
        // repeat from run to run.
        Engine::Random::InitState(11);
        Engine::Clock::Set(T0);
        time = std::make_unique<TimeModel>();
        items = LoadCatalogue();
        inventory = std::make_unique<InventoryModel>(items, nullptr);
        inventory->LoadSync();
        changes = Engine::Subscription(inventory->ItemChanged, [this](ItemId id, int delta, const std::string& source) {
            granted.push_back(std::string(ItemIdText(id)) + " " + std::to_string(delta) + " " + source);
        });
        // These are the game's built-in rewards, so the amounts expected in the tests, such as 7
        // gems for a score of 55, come from that table.
        ReadJson(nlohmann::json::parse(Brask::RemoteGameConfig().sniperMiniGameRewards), rewards);

        // Ten seconds of challenge, a countdown from 3 and one advert retry a day.
        settings.SetTiming(10, 3, 1);
        // A constant curve of 2 keeps two dummies up for the whole run, whatever the progress.
        settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 2.0f), {}, {});
        // Survivors close by themselves here and plain enemies do not. Row 0 takes enemies, three
        // at most, so the curve and not the row sets the limit by default.
        settings.SetDummies({{DailyDummyType::DefaultStaticDummy, Kind::ShootingRangeDummyEnemy, {}, {}},
                             {DailyDummyType::SurvivorStaticDummy, Kind::ShootingRangeDummySurvivor,
                              {DailyDummyBehaviourType::AutoClose}, {}}},
                            {{0, 3, {DailyDummyType::DefaultStaticDummy}}}, {});
        settings.SetSurvivors({DailyDummyType::SurvivorStaticDummy}, 1);
        range = builder.MakeRange({{0, MakeRow(1.5f)}});
        // The pools cover the busiest test, which has three enemies and one survivor up at once.
        builder.AddPooledDummies(4);
        builder.AddPooledDummies(2, Kind::ShootingRangeDummySurvivor);
    }
    ~SniperMiniGameTest() override {
        // A test that does not call Make, such as the one on saved counters, has no model to
        // dispose of.
        if (model != nullptr) model->Dispose();
        Engine::Clock::UseDeviceClock();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // Call it once the settings and the range are as the test wants them. The model loads before
    // the log is attached, so the entries begin with what the test itself does.
    SniperMiniGameModel& Make() {
        SniperMiniGameModel::Collaborators c;
        c.sniperMode = &sniper;
        c.sniperEvents = &sniper;
        c.timeModel = time.get();
        c.localSettings = &settings;
        c.rewardsSettings = &rewards;
        c.rewardContext.inventoryModel = inventory.get();
        c.rewardContext.items = items;
        // One fake stands in for both store roles, so its answer decides the purchase and its list
        // shows how often it was asked.
        c.storePurchases = &store;
        c.storeBuyer = &store;
        model = std::make_unique<SniperMiniGameModel>(std::move(c));
        model->LoadSync();
        model->OnModeChanged.Subscribe([this](SniperMiniGameMode mode) { log.push_back(std::string(Brask::EnumName(mode))); });
        model->OnCountdownChanged.Subscribe([this](int n) { log.push_back("count " + std::to_string(n)); });
        model->OnChallengeTimeLeftChanged.Subscribe([this](int n) { log.push_back("left " + std::to_string(n)); });
        model->OnScoreChanged.Subscribe([this](int n) { scores.push_back(n); });
        return *model;
    }

    // Starts today's run at the range and lets the countdown pass.
    void RunChallenge() {
        sniper.Enter(range);
        model->MarkDailyUsed();
        model->EnterDailyChallenge();
        // The countdown takes 3 seconds of frames; the extra 0.05 carries the run safely past its
        // last step.
        Step(host, 3.05f);
    }

    // One second of the device clock and the time model's tick.
    void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            Engine::Clock::Advance(1.0);
            // The value raised does not set the time left, which is worked out from the clock.
            // That is why the clock has to move first.
            time->SecondsTick.Raise(i);
        }
    }

    // Dummies standing in row 0, the one row of the default range.
    std::vector<DailyChallengeDummy*> Up() const { return range->DailyDummiesInRow(0); }

    RangeBuilder builder;
    std::unique_ptr<TimeModel> time;
    const ItemsSettings* items = nullptr;
    std::unique_ptr<InventoryModel> inventory;
    Engine::Subscription changes;
    std::vector<std::string> granted;
    SniperMiniGameRewardsSettings rewards;
    SniperMiniGameSettings settings;
    ShootingRangePosition* range = nullptr;
    FakeSniperMode sniper;
    FakeUpgradeStore store;
    std::unique_ptr<SniperMiniGameModel> model;
    std::vector<std::string> log;
    std::vector<int> scores;
};

// With nothing saved the model starts a new day at once. No test code asks for a save, so the
// reset moment found by the second data object was written by the model during loading.
TEST_F(SniperMiniGameTest, AFreshSaveResetsTheCountersToTheNextDailyResetAndSavesAtOnce) {
    Make();
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeStamp(model->Data().NextResetTime()), NextReset);
    EXPECT_TRUE(model->IsDailyAvailable());
    EXPECT_FALSE(model->IsTryAgainAvailable());
    EXPECT_FALSE(model->AreAdRetriesExhausted());
    Restart();
    SniperMiniGameModelData read;
    read.Load();
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeStamp(read.NextResetTime()), NextReset);
}

// The free run comes first and the retry opens only when it is used. After the retry, both stay
// closed until the reset moment passes.
TEST_F(SniperMiniGameTest, OneFreeRunAndOneAdvertRetryADayUntilTheDailyReset) {
    Make();
    model->MarkDailyUsed();
    EXPECT_FALSE(model->IsDailyAvailable());
    EXPECT_TRUE(model->IsTryAgainAvailable());
    model->MarkTryAgainUsed();
    EXPECT_FALSE(model->IsDailyAvailable());
    EXPECT_FALSE(model->IsTryAgainAvailable());
    EXPECT_TRUE(model->AreAdRetriesExhausted());

    // Both counters are in the save already.
    Restart();
    {
        SniperMiniGameModelData read;
        read.Load();
        EXPECT_TRUE(read.DailyUsed());
        EXPECT_EQ(read.RetryUsed(), 1);
    }

    // One second past the reset clears both counters and moves the next reset on by exactly a day,
    // counted from the old reset and not from the moment it was noticed.
    Engine::Clock::Set(NextReset + 1);
    Step(host, 1.1f);
    time->Update();  // the next whole second raises the new reset moment
    EXPECT_TRUE(model->IsDailyAvailable());
    EXPECT_FALSE(model->AreAdRetriesExhausted());
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeStamp(model->Data().NextResetTime()), NextReset + 24 * 3600);
}

// Saved values are kept as text, so a case can hold words, negatives or numbers far out of range.
struct SavedCase {
    const char* name;
    const char* resetTime;
    const char* dailyUsed;
    const char* retryUsed;
    std::int64_t expectedReset;
    bool expectedDailyUsed;
    int expectedRetryUsed;
};

class SniperMiniGameSavedTest : public SniperMiniGameTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SniperMiniGameSavedTest, SavedCountersReadBackWithSafeDefaults) {
    const SavedCase& c = GetParam();
    {
        // Written as a game of another day left them.
        class Raw final : public ModelDataBase {
        public:
            explicit Raw(const SavedCase& values) : _values(values) {}
            // Using the model's own group key makes the model's data object read back precisely
            // what is written here.
            Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::SniperMiniGameModel; }

        protected:
            void ProvideUpdates() override {
                AddUpdate(Brask::SimpleDataKey::SniperMiniGameResetTime, std::string(_values.resetTime));
                AddUpdate(Brask::SimpleDataKey::SniperMiniGameDailyUsed, std::string(_values.dailyUsed));
                AddUpdate(Brask::SimpleDataKey::SniperMiniGameRetryUsed, std::string(_values.retryUsed));
            }
            void OnDataLoaded(const Brask::IModelDataUpdates&) override {}

        private:
            // Refers to the test's parameter, which outlives this object.
            const SavedCase& _values;
        } raw(c);
        raw.Load();
        ASSERT_TRUE(raw.Save());
    }
    Restart();
    SniperMiniGameModelData read;
    read.Load();
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeStamp(read.NextResetTime()), c.expectedReset);
    EXPECT_EQ(read.DailyUsed(), c.expectedDailyUsed);
    EXPECT_EQ(read.RetryUsed(), c.expectedRetryUsed);
}

// A bad field falls back alone: in BeforeTheEpoch the reset and retry counts become 0 while the
// daily run stays used. Only the text "1" counts as used, so "2" does not. A reset moment that
// cannot be a date reads as 0, but a retry count of 2 is kept although one a day is allowed.
INSTANTIATE_TEST_SUITE_P(
    Saves, SniperMiniGameSavedTest,
    ::testing::Values(SavedCase{"AsWritten", "1811901600", "1", "1", NextReset, true, 1},
                      SavedCase{"OnlyOneMeansUsed", "1811901600", "2", "0", NextReset, false, 0},
                      SavedCase{"TextIsNoNumber", "soon", "yes", "many", 0, false, 0},
                      SavedCase{"BeforeTheEpoch", "-5", "1", "-3", 0, true, 0},
                      SavedCase{"BeyondTheCalendar", "99999999999999", "0", "2", 0, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SniperMiniGameTest, OnlyAShootingRangePositionStartsTheMiniGame) {
    Make();
    auto* plain = Engine::GameObject::Create("Plain")->AddComponent<PlainSniperPosition>();
    sniper.Enter(plain);
    EXPECT_FALSE(model->IsMiniGameActive());
    sniper.Leave();
    sniper.Enter(range);
    EXPECT_TRUE(model->IsMiniGameActive());
    EXPECT_EQ(model->ActiveShootingRange(), range);
    // Already in free practice: the range is not told.
    EXPECT_TRUE(log.empty());
    sniper.Leave();
    EXPECT_FALSE(model->IsMiniGameActive());
    EXPECT_EQ(model->ActiveShootingRange(), nullptr);
}

// Entering locks the controls and hides the task view while the range stays empty. The dummies and
// the controls arrive together when the countdown reaches 0.
TEST_F(SniperMiniGameTest, TheChallengeCountsDownThenRunsWithTheControlsUnlocked) {
    Make();
    sniper.Enter(range);
    model->EnterDailyChallenge();
    model->EnterDailyChallenge();  // one countdown only
    EXPECT_EQ(model->CurrentMode(), SniperMiniGameMode::DailyChallenge);
    EXPECT_TRUE(sniper.controlsLocked);
    EXPECT_TRUE(sniper.taskViewHidden);
    EXPECT_TRUE(Up().empty());

    Step(host, 3.05f);
    // The first two entries clear the values of an earlier run before the mode changes, so a
    // listener to the mode finds no stale numbers. The countdown follows, and the time left starts
    // at 10 once it is over.
    EXPECT_EQ(log, (std::vector<std::string>{"count 0", "left 0", "DailyChallenge", "count 3", "count 2", "count 1",
                                             "count 0", "left 10"}));
    EXPECT_TRUE(model->IsDailyRunning());
    EXPECT_FALSE(sniper.controlsLocked);
    EXPECT_EQ(Up().size(), 2u);
    EXPECT_TRUE(Up().front()->BehavioursEnabled());
}

TEST_F(SniperMiniGameTest, TicksCountFromTheEndInstantAndTheLastOneFinishesIntoTheRewards) {
    Make();
    RunChallenge();
    log.clear();
    Tick(4);
    EXPECT_EQ(log.back(), "left 6");
    EXPECT_FLOAT_EQ(range->DailyProgress(), 0.4f);
    // A late tick does not stretch the challenge.
    Engine::Clock::Advance(5.5);
    // At 9.5 of 10 seconds half a second remains and shows as 1, since the time left is rounded
    // up. The next tick, at 10.5, is past the end and finishes the run.
    time->SecondsTick.Raise(0);
    EXPECT_EQ(log.back(), "left 1");
    EXPECT_TRUE(model->IsDailyRunning());
    Tick();
    EXPECT_EQ(log.back(), "left 0");
    EXPECT_FALSE(model->IsDailyRunning());
    EXPECT_TRUE(sniper.controlsLocked);  // until the claim
    EXPECT_FALSE(sniper.taskViewHidden);
    EXPECT_FALSE(sniper.cameraActive);
    EXPECT_FALSE(range->IsDailySpawningEnabled());
    // A finished run with no points still has a rewards score of 0; -1 is the value for no rewards
    // waiting.
    EXPECT_EQ(model->RewardsWindowScore(), 0);
    EXPECT_TRUE(model->PendingItems().empty());  // a score of 0 earns nothing
    EXPECT_EQ(model->CurrentMode(), SniperMiniGameMode::DailyChallenge);
}

// An ordinary hit adds 5 and one flagged true adds 7, giving 5 and then 12. Taking 9 away leaves
// 3, and the survivor's penalty of 5 stops at 0.
TEST_F(SniperMiniGameTest, HitsScoreAndASurvivorHitNeverTakesTheScoreBelowZero) {
    settings.SetDummies(settings.DummyProfiles(),
                        {{0, 3, {DailyDummyType::DefaultStaticDummy}}, {1, 3, {DailyDummyType::SurvivorStaticDummy}}},
                        {});
    range = builder.MakeRange({{0, MakeRow(1.5f)}, {1, MakeRow(1.5f, 9.0f)}});
    // Four wanted dummies are exactly three enemies and one survivor, so both rows can fill to
    // their caps.
    settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 4.0f), {}, {});
    Make();
    RunChallenge();
    // Fills both rows: the enemies' to its three, the survivors' to its cap of one.
    for (int i = 0; i < 10; ++i) range->SpawnFirstDailyDummies();
    std::vector<DailyChallengeDummy*> enemies = range->DailyDummiesInRow(0);
    std::vector<DailyChallengeDummy*> survivors = range->DailyDummiesInRow(1);
    ASSERT_EQ(enemies.size(), 3u);
    ASSERT_EQ(survivors.size(), 1u);
    // Removes what the start of the run reported, leaving just the changes caused by the hits.
    scores.clear();

    enemies[0]->DamagablePartHit(false, {0.0f, 1.0f, 5.0f});
    enemies[1]->DamagablePartHit(true, {0.0f, 1.0f, 5.0f});
    enemies[1]->DamagablePartHit(true, {0.0f, 1.0f, 5.0f});  // the same life: ignored
    EXPECT_EQ(scores, (std::vector<int>{5, 12}));
    model->AddScore(-9);
    survivors[0]->DamagablePartHit(false, {0.0f, 1.0f, 9.0f});
    EXPECT_EQ(scores.back(), 0);  // 3 - 5
    EXPECT_EQ(model->Score(), 0);
}

TEST_F(SniperMiniGameTest, ASurvivorLeftAloneUntilItsTimerPaysTheBonusAndAnEnemyTimeoutNothing) {
    settings.SetDummies({{DailyDummyType::DefaultStaticDummy, Kind::ShootingRangeDummyEnemy,
                          {DailyDummyBehaviourType::AutoClose}, {}},
                         {DailyDummyType::SurvivorStaticDummy, Kind::ShootingRangeDummySurvivor,
                          {DailyDummyBehaviourType::AutoClose}, {}}},
                        {{0, 3, {DailyDummyType::DefaultStaticDummy}}, {1, 3, {DailyDummyType::SurvivorStaticDummy}}},
                        {});
    // The second curve gives a dummy's time on show, here 1.5 seconds counted after it has flipped
    // up.
    settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 2.0f),
                       Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.5f), {});
    range = builder.MakeRange({{0, MakeRow(1.5f)}, {1, MakeRow(1.5f, 9.0f)}});
    Make();
    RunChallenge();
    // Replacements spawned during the run behave too.
    for (int i = 0; i < 10 && (range->DailyDummiesInRow(0).empty() || range->DailyDummiesInRow(1).empty()); ++i)
        range->SpawnFirstDailyDummies();
    ASSERT_FALSE(range->DailyDummiesInRow(0).empty());
    ASSERT_EQ(range->DailyDummiesInRow(1).size(), 1u);
    scores.clear();
    // At 1.4 seconds nobody has timed out; the next 0.2 crosses 1.5. The single entry of 5 is the
    // survivor's bonus, as an enemy closing by itself reports no score.
    Step(host, FlipTime + 1.4f);
    EXPECT_TRUE(scores.empty());
    Step(host, 0.2f);  // every dummy times out
    EXPECT_EQ(scores, std::vector<int>{5});
    for (DailyChallengeDummy* dummy : range->DailyDummiesInRow(0)) EXPECT_TRUE(dummy->IsDuringClosing());
}

// A score of 55 reaches the base tier that starts at 50, worth 7 gems and 70 money. They wait as
// pending items until the claim, which also unlocks the controls, restores the camera and returns
// the range to free practice.
TEST_F(SniperMiniGameTest, ClaimingGrantsTheTierOnceAndGoesBackToFreePractice) {
    Make();
    RunChallenge();
    model->AddScore(55);
    Tick(10);
    ASSERT_EQ(model->RewardsWindowScore(), 55);
    ASSERT_EQ(model->PendingItems().size(), 2u);
    EXPECT_EQ(model->PendingItems()[0].Id(), ItemId::Gems);
    EXPECT_EQ(model->PendingItems()[0].Amount(), 7);
    EXPECT_TRUE(granted.empty());

    model->ClaimRewards(nullptr);
    model->ClaimRewards(nullptr);  // nothing left to grant
    EXPECT_EQ(granted, (std::vector<std::string>{"Gems 7 SniperMiniGameReward", "Money 70 SniperMiniGameReward"}));
    EXPECT_EQ(model->RewardsWindowScore(), -1);
    EXPECT_EQ(model->CurrentMode(), SniperMiniGameMode::FreePractice);
    EXPECT_FALSE(sniper.controlsLocked);
    EXPECT_TRUE(sniper.cameraActive);
    EXPECT_TRUE(range->AreFreePracticeDummiesEnabled());
}

// Today's run is already saved as used: closing the game on the rewards window must not lose them.
class SniperMiniGameLeftOnRewardsTest : public SniperMiniGameTest, public ::testing::WithParamInterface<bool> {};

// In the quit case both the listener and Dispose run, so a second grant would show as extra lines.
// The fixture's destructor calls Dispose once more, which therefore has to bear being repeated.
TEST_P(SniperMiniGameLeftOnRewardsTest, TheRewardsAreGrantedOnceWhenTheGameQuitsOrTheModelGoes) {
    Make();
    RunChallenge();
    model->AddScore(55);
    Tick(10);
    ASSERT_EQ(model->RewardsWindowScore(), 55);
    if (GetParam()) {
        auto* listener = dynamic_cast<IOnBeforeApplicationQuitListener*>(model.get());
        ASSERT_NE(listener, nullptr) << "it hears the quit before the save";
        listener->OnBeforeApplicationQuit();
    }
    model->Dispose();
    EXPECT_EQ(granted, (std::vector<std::string>{"Gems 7 SniperMiniGameReward", "Money 70 SniperMiniGameReward"}));
    EXPECT_TRUE(model->PendingItems().empty());
}

INSTANTIATE_TEST_SUITE_P(QuitOrDispose, SniperMiniGameLeftOnRewardsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Quit" : "Disposed"; });

// Rewards depend on whether the run had begun. Leaving 1.5 seconds into the countdown leaves none,
// and the 3 seconds stepped afterwards would start the challenge if the countdown were still
// alive. Leaving a running challenge with 120 points sets aside the 100-point tier and clears the
// score.
TEST_F(SniperMiniGameTest, LeavingARunningChallengeShowsItsRewardsButLeavingTheCountdownDoesNot) {
    Make();
    sniper.Enter(range);
    model->EnterDailyChallenge();
    Step(host, 1.5f);
    sniper.Leave();
    EXPECT_EQ(model->RewardsWindowScore(), -1);
    Step(host, 3.0f);
    EXPECT_FALSE(model->IsDailyRunning());  // the countdown was killed
    EXPECT_TRUE(Up().empty());
    EXPECT_FALSE(sniper.controlsLocked);
    EXPECT_FALSE(sniper.taskViewHidden);

    sniper.Enter(range);  // back in free practice from the unfinished run
    EXPECT_EQ(model->CurrentMode(), SniperMiniGameMode::FreePractice);
    model->EnterDailyChallenge();
    Step(host, 3.05f);
    model->AddScore(120);
    sniper.Leave();
    EXPECT_EQ(model->RewardsWindowScore(), 120);
    ASSERT_EQ(model->PendingItems().size(), 2u);
    EXPECT_EQ(model->PendingItems()[1].Amount(), 100);
    EXPECT_EQ(model->Score(), 0);
    EXPECT_TRUE(sniper.cameraActive);
    // The dummies need the length of a flip to close before the row is empty.
    Step(host, FlipTime + 0.1f);
    EXPECT_TRUE(Up().empty());
}

// With no countdown and no duration the run starts and ends inside EnterDailyChallenge, without a
// frame or a tick. Progress has to answer 0 here, because dividing by a length of zero would not
// give a usable number.
TEST_F(SniperMiniGameTest, AChallengeShorterThanASecondFinishesAtOnceWithNothingToClaim) {
    settings.SetTiming(0, 0, 1);
    Make();
    sniper.Enter(range);
    model->EnterDailyChallenge();
    EXPECT_FALSE(model->IsDailyRunning());
    EXPECT_EQ(model->RewardsWindowScore(), 0);
    EXPECT_TRUE(model->PendingItems().empty());
    EXPECT_FLOAT_EQ(model->GetDailyProgress(3), 0.0f);
}

// A refused purchase leaves the callback alone and may be tried again. Once bought, the model no
// longer asks the store: three calls, two questions. The upgraded tier then pays 14 gems for 60
// points where the base tier pays 7.
TEST_F(SniperMiniGameTest, TheUpgradeIsBoughtOnceAndRaisesTheTier) {
    Make();
    int purchased = 0;
    store.answer = false;
    model->BuyUpgrade([&purchased] { ++purchased; });
    EXPECT_EQ(purchased, 0);
    store.answer = true;
    model->BuyUpgrade([&purchased] { ++purchased; });
    EXPECT_EQ(purchased, 1);
    EXPECT_TRUE(model->IsUpgradePurchased());
    model->BuyUpgrade([&purchased] { ++purchased; });
    EXPECT_EQ(store.asked.size(), 2u);

    RunChallenge();
    model->AddScore(60);
    Tick(10);
    ASSERT_EQ(model->PendingItems().size(), 2u);
    EXPECT_EQ(model->PendingItems()[0].Amount(), 14);
}

struct TierCase {
    const char* name;
    int score;
    bool upgraded;
    std::vector<int> ids;
};

class SniperMiniGameTierTest : public ::testing::TestWithParam<TierCase> {};

// The tier taken is the one with the highest minimum not above the score: 49 stays in the tier
// from 1, 50 moves up, and 1000 remains in the tier from 100. The upgraded table has the same
// thresholds but richer ids, so 1 point there equals 100 in the base table.
TEST_P(SniperMiniGameTierTest, TheBuiltInTableBuysTheHighestTierReached) {
    SniperMiniGameRewardsSettings table;
    ReadJson(nlohmann::json::parse(Brask::RemoteGameConfig().sniperMiniGameRewards), table);
    EXPECT_EQ(table.GetRewardIdsForScore(GetParam().score, GetParam().upgraded), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Scores, SniperMiniGameTierTest,
                         ::testing::Values(TierCase{"Zero", 0, false, {}}, TierCase{"One", 1, false, {1, 11}},
                                           TierCase{"FortyNine", 49, false, {1, 11}},
                                           TierCase{"Fifty", 50, false, {2, 12}},
                                           TierCase{"Hundred", 100, false, {3, 13}},
                                           TierCase{"Thousand", 1000, false, {3, 13}},
                                           TierCase{"ZeroUpgraded", 0, true, {}},
                                           TierCase{"OneUpgraded", 1, true, {3, 13}},
                                           TierCase{"FiftyUpgraded", 50, true, {4, 14}},
                                           TierCase{"HundredUpgraded", 100, true, {5, 15}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A score of 29 reaches both entries at 10 but not the one at 30, and the earlier entry wins with
// id 7. A tier left out of the text stays empty instead of failing the read.
TEST(SniperMiniGameRewardsTest, EqualMinimaTakeTheFirstAndABrokenTextFailsTheRead) {
    SniperMiniGameRewardsSettings table;
    ReadJson(nlohmann::json::parse(R"({"baseTier":[{"minScore":10,"rewardIds":[7]},{"minScore":10,"rewardIds":[8]},
                                       {"minScore":30,"rewardIds":[9]}]})"),
             table);
    EXPECT_EQ(table.GetRewardIdsForScore(29, false), std::vector<int>{7});
    EXPECT_EQ(table.GetRewardIdsForScore(9, false), std::vector<int>{});
    EXPECT_TRUE(table.upgradedTier.empty());
    for (const char* broken : {R"([1,2])", R"({"baseTier":5})", R"({"baseTier":[{"minScore":"ten"}]})",
                               R"({"upgradedTier":[{"rewardIds":[1.5]}]})"}) {
        SniperMiniGameRewardsSettings read;
        // The four texts are valid JSON, so the exception comes from ReadJson: a list as the root,
        // a number for a tier, a word for a score and a fraction for an id.
        EXPECT_THROW(ReadJson(nlohmann::json::parse(broken), read), std::exception) << broken;
    }
}

}  // namespace SniperMiniGameModelTestsLocal
}  // namespace CombatTests
