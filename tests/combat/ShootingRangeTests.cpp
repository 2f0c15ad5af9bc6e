/*
 * Drives a ShootingRangePosition through its daily challenge and free practice modes and checks
 * where dummies stand, when they close and when new ones come up. The fixture builds the range and
 * its pooled dummies through one RangeBuilder, and the tests adjust the shared settings before
 * StartDaily hands them to the range. Time moves through Step on the test host, so flips, delays
 * and timeouts can be checked just before and just after they fall due. Close requests and hits
 * land in one event list, which makes their relative order visible.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "combat/minigame/SniperMiniGameSettings.h"
#include "combat/range/DailyChallengeDummy.h"
#include "combat/range/DailyChallengeDummyAutoCloseBehaviour.h"
#include "combat/range/DailyChallengeDummyDynamicMoveBehaviour.h"
#include "combat/range/ShootingRangeDummy.h"
#include "combat/range/ShootingRangePosition.h"
#include "framework/pools/EffectObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "scavenges/defence/ICombatTarget.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/ShootingRangeTestSupport.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace ShootingRangeTestsLocal {

using namespace Tundralis::Gameplay;
using Kind = Brask::EffectObjectPoolItemType;
using Behaviour = DailyDummyBehaviourType;

class ShootingRangeTest : public ::testing::Test {
protected:
    ShootingRangeTest() {
        // The registry is static, so targets left over from another test would spoil the counts
        // checked here. It is emptied again in the destructor.
        Tundralis::SceneObjectsRegistry::Clear();
        // A fixed seed makes the random picks repeat from run to run, which the counted picks in
        // the weights test rely on.
        Engine::Random::InitState(7);
        EXPECT_TRUE(builder.instanceFound);
        // In order: how many dummies should be up (2), the auto-close time in seconds (2) and the
        // respawn delay in seconds (1). They are constant, so the difficulty progress does not
        // change them.
        settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 2.0f),
                           Engine::AnimationCurve::Constant(0.0f, 1.0f, 2.0f),
                           Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
        // Each profile ties a dummy type to the pool kind it is drawn from, followed by its
        // behaviours and its upgrade behaviours. Row 0 offers the static enemy type, and the empty
        // last list gives no weights.
        settings.SetDummies({{DailyDummyType::DefaultStaticDummy, Kind::ShootingRangeDummyEnemy, {}, {}},
                             {DailyDummyType::SurvivorStaticDummy, Kind::ShootingRangeDummySurvivor, {}, {}}},
                            {{0, 3, {DailyDummyType::DefaultStaticDummy}}}, {});
        settings.SetSurvivors({DailyDummyType::SurvivorStaticDummy}, 1);
    }
    ~ShootingRangeTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    DailyChallengeDummy* AddPooledDummy(Kind kind = Kind::ShootingRangeDummyEnemy) { return builder.AddPooledDummy(kind); }
    void AddPooledDummies(int count, Kind kind = Kind::ShootingRangeDummyEnemy) { builder.AddPooledDummies(count, kind); }
    ShootingRangeDummy* MakePracticeDummy() { return builder.MakePracticeDummy(); }

    // Builds the range and subscribes to it before handing it out, so events from the first spawn
    // onwards are recorded.
    ShootingRangePosition* MakeRange(std::vector<std::pair<int, RowObjects>> rows,
                                     std::vector<ShootingRangeDummy*> practice = {}) {
        ShootingRangePosition* range = builder.MakeRange(std::move(rows), std::move(practice));
        // A headshot in row 0 is recorded as "head 0", another hit there as "body 0".
        range->OnDailyDummyHit.Subscribe([this](DailyChallengeDummy* dummy, bool headshot, glm::vec3) {
            events.push_back(std::string(headshot ? "head " : "body ") + std::to_string(dummy->RowIndex()));
        });
        range->OnDailyDummyCloseRequested.Subscribe([this](DailyChallengeDummy*, DailyDummyCloseReason reason) {
            events.push_back("close " + std::string(Brask::EnumName(reason)));
        });
        return range;
    }

    // Switches the mode first, because that call hands over the settings and the upgrade flag,
    // then sets the progress, and spawns last. Changes to the settings therefore belong before
    // this call. Behaviours stay off until a test enables them.
    void StartDaily(ShootingRangePosition& range, bool upgraded = false) {
        range.OnMiniGameModeChanged(settings, SniperMiniGameMode::DailyChallenge, upgraded);
        range.SetDailyDifficultyProgress(0.0f);
        range.SpawnFirstDailyDummies();
    }

    std::vector<DailyChallengeDummy*> Raised(const ShootingRangePosition& range, int row = 0) const {
        std::vector<DailyChallengeDummy*> raised;
        for (DailyChallengeDummy* dummy : range.DailyDummiesInRow(row))
            if (!dummy->IsDuringClosing()) raised.push_back(dummy);
        return raised;
    }

    // Declaration order matters: pool is initialised from builder, so builder has to come before
    // it.
    Tests::TestHost host;
    RangeBuilder builder;
    Brask::EffectObjectPool* pool = builder.pool;
    SniperMiniGameSettings settings;
    std::vector<std::string> events;
};

struct SlotCase {
    const char* name;
    float length;
    // Expected x of the slots, in slot order; an empty list means the row gets none.
    std::vector<float> slotsX;
    // Text the error log must contain; when it is empty, the test requires that no error was
    // logged at all.
    const char* error;
};

class ShootingRangeSlotsTest : public ShootingRangeTest, public ::testing::WithParamInterface<SlotCase> {};

// MakeRow takes half the length, so the row reaches equally far to both sides of x = 0. The slots
// are read straight after building, without any mode being chosen.
TEST_P(ShootingRangeSlotsTest, ARowGetsSlotsEveryNinetyCentimetresInsideItsEnds) {
    const SlotCase& c = GetParam();
    ShootingRangePosition* range = MakeRange({{0, MakeRow(c.length / 2.0f)}});
    const std::vector<glm::vec3>* slots = range->SpawnSlots(0);
    // A row too short for slots still has a list, just an empty one, so null is a failure in every
    // case.
    ASSERT_NE(slots, nullptr);
    ASSERT_EQ(slots->size(), c.slotsX.size());
    for (size_t i = 0; i < slots->size(); ++i) {
        EXPECT_NEAR((*slots)[i].x, c.slotsX[i], 1e-4f) << i;
        EXPECT_FLOAT_EQ((*slots)[i].y, 1.0f);  // the holder's height, not the points'
        EXPECT_FLOAT_EQ((*slots)[i].z, 5.0f);
    }
    if (c.error[0] != '\0')
        EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, c.error));
    else
        EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShootingRangeSlotsTest,
    ::testing::Values(SlotCase{"ThreeMetres", 3.0f, {-1.05f, 0.0f, 1.05f}, ""},
                      SlotCase{"OneNinety", 1.9f, {-0.5f, 0.5f}, ""},
                      SlotCase{"HalfAMetreHasTheMidpoint", 0.5f, {0.0f}, ""},
                      SlotCase{"TooShort", 0.0005f, {}, "Shooting range boundary points are configured incorrectly"},
                      SlotCase{"InsetEatsTheRow", 0.0015f, {},
                               "DailyDummiesSpawnOffset is probably too large for this row segment"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShootingRangeTest, TheFirstDummiesStandOnDistinctSlotsUnderTheRowHolderAndOpen) {
    AddPooledDummies(3);
    RowObjects row = MakeRow(1.5f);
    ShootingRangePosition* range = MakeRange({{0, row}});
    StartDaily(*range);

    const std::vector<DailyChallengeDummy*> spawned = range->DailyDummiesInRow(0);
    ASSERT_EQ(spawned.size(), 2u);  // the curve's target
    EXPECT_EQ(range->ActiveDailyCount(), 2);
    // Three were pooled and the target is two, so one has to stay behind.
    EXPECT_EQ(pool->FreeCount(Kind::ShootingRangeDummyEnemy), 1u);
    std::set<int> slots;
    for (DailyChallengeDummy* dummy : spawned) {
        EXPECT_TRUE(dummy->GetGameObject()->IsActiveSelf());
        EXPECT_EQ(dummy->GetTransform()->GetParent(), row.holder);
        const int slot = range->AssignedSlot(*dummy);
        // Stops the test before -1, the value for no slot, is cast to size_t and used as an index
        // below.
        ASSERT_GE(slot, 0);
        slots.insert(slot);
        const glm::vec3 expected = (*range->SpawnSlots(0))[static_cast<size_t>(slot)];
        EXPECT_LT(glm::distance(dummy->GetTransform()->GetPosition(), expected), 1e-4f);
        EXPECT_EQ(dummy->Type(), DailyDummyType::DefaultStaticDummy);
    }
    EXPECT_EQ(slots.size(), 2u);
    // Hittable while up.
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetAllIdLess<Enemies::ICombatTarget>().size(), 2u);
}

// Follows one dummy from the hit through closing and pooling to its replacement.
TEST_F(ShootingRangeTest, AHitReportsTheCloseRequestThenTheHitAndARespawnFollowsTheDelay) {
    AddPooledDummies(3);
    ShootingRangePosition* range = MakeRange({{0, MakeRow(1.5f)}});
    StartDaily(*range);
    DailyChallengeDummy* hit = range->DailyDummiesInRow(0).front();

    hit->DamagablePartHit(true, {0.0f, 1.5f, 5.0f});
    // Would add "body 0" to the events if it counted; a dummy takes one hit per life.
    hit->DamagablePartHit(false, {0.0f, 1.5f, 5.0f});  // a second hit of the same life
    EXPECT_EQ(events, (std::vector<std::string>{"close Hit", "head 0"}));
    EXPECT_TRUE(hit->WasHitThisLife());
    // The count drops with the hit itself, before any time has passed for the closing flip.
    EXPECT_EQ(range->ActiveDailyCount(), 1);

    // The extra 0.05 s carries the step safely past the end of the flip.
    Step(host, FlipTime + 0.05f);  // closed: back in the pool, out of the targets
    EXPECT_FALSE(hit->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(range->DailyDummiesInRow(0).size(), 1u);
    EXPECT_EQ(range->AssignedSlot(*hit), -1);
    EXPECT_EQ(pool->FreeCount(Kind::ShootingRangeDummyEnemy), 2u);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetAllIdLess<Enemies::ICombatTarget>().size(), 1u);

    // Counted from the end of the flip, 0.05 + 0.9 = 0.95 s have passed after this step, just
    // short of the delay. The next step brings it to 1.15 s.
    Step(host, 0.9f);  // the respawn delay is 1 s
    EXPECT_EQ(range->DailyDummiesInRow(0).size(), 1u);
    Step(host, 0.2f);
    EXPECT_EQ(range->DailyDummiesInRow(0).size(), 2u);
    EXPECT_EQ(range->ActiveDailyCount(), 2);
}

// The target of five and the six pooled dummies would allow more, so the one-per-row rule is what
// stops spawning at two.
TEST_F(ShootingRangeTest, WithTheUpgradeNoRowHoldsTwoDummies) {
    AddPooledDummies(6);
    // Passing the current profiles back in keeps them while the rows are replaced.
    settings.SetDummies(settings.DummyProfiles(),
                        {{0, 3, {DailyDummyType::DefaultStaticDummy}}, {1, 3, {DailyDummyType::DefaultStaticDummy}}},
                        {});
    settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 5.0f), {}, {});
    ShootingRangePosition* range = MakeRange({{0, MakeRow(1.5f)}, {1, MakeRow(1.5f, 8.0f)}});
    StartDaily(*range, true);
    EXPECT_EQ(range->DailyDummiesInRow(0).size(), 1u);
    EXPECT_EQ(range->DailyDummiesInRow(1).size(), 1u);
    EXPECT_EQ(range->ActiveDailyCount(), 2);
}

// The target is three and three survivors are pooled, yet one comes up: the fixture sets the
// survivor limit to one, and this row has no other type to offer instead.
TEST_F(ShootingRangeTest, OneSurvivorUpKeepsASurvivorOnlyRowFromSpawning) {
    AddPooledDummies(3, Kind::ShootingRangeDummySurvivor);
    settings.SetDummies(settings.DummyProfiles(), {{0, 3, {DailyDummyType::SurvivorStaticDummy}}}, {});
    settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 3.0f), {}, {});
    ShootingRangePosition* range = MakeRange({{0, MakeRow(1.5f)}});
    StartDaily(*range);
    ASSERT_EQ(range->DailyDummiesInRow(0).size(), 1u);
    EXPECT_EQ(range->SpawnedCount(DailyDummyType::SurvivorStaticDummy), 1);
    EXPECT_EQ(pool->FreeCount(Kind::ShootingRangeDummySurvivor), 2u);  // from its profile's pool
}

// Running out of slots does not block a spawn. The target of two is still met on a row half a
// metre long, and the second dummy goes without a slot.
TEST_F(ShootingRangeTest, ADummyWithoutAFreeSlotStandsAtTheHolderOrigin) {
    AddPooledDummies(2);
    RowObjects row = MakeRow(0.25f);  // one slot
    ShootingRangePosition* range = MakeRange({{0, row}});
    StartDaily(*range);
    ASSERT_EQ(range->DailyDummiesInRow(0).size(), 2u);
    const std::vector<DailyChallengeDummy*> spawned = range->DailyDummiesInRow(0);
    EXPECT_EQ(range->AssignedSlot(*spawned[0]), 0);
    // -1 means that no slot is assigned, the same value a dummy has once it is back in the pool.
    EXPECT_EQ(range->AssignedSlot(*spawned[1]), -1);
    EXPECT_EQ(spawned[1]->GetTransform()->GetLocalPosition(), glm::vec3(0.0f));
}

// With the last entry of each type in force, the static type weighs 0 and the movable one 1, so 20
// of 20 picks must be movable. Were the first entry to win, static would be picked about five
// times in six. There are no profiles here, and both types still come from the enemy pool.
TEST_F(ShootingRangeTest, WeightsChooseTheTypeAndAllZeroWeightsChooseUniformly) {
    const std::vector<DailyDummyType> both{DailyDummyType::DefaultStaticDummy, DailyDummyType::DefaultMovableDummy};
    settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), {}, {});
    // The later entry of a type wins.
    settings.SetDummies({}, {{0, 1, both}},
                        {{DailyDummyType::DefaultStaticDummy, 5.0f},
                         {DailyDummyType::DefaultMovableDummy, 1.0f},
                         {DailyDummyType::DefaultStaticDummy, 0.0f}});
    // One dummy serves all rounds, so each loop has to reset and wait out the flip before the next
    // StartDaily can draw it again.
    AddPooledDummies(1);
    ShootingRangePosition* range = MakeRange({{0, MakeRow(1.5f)}});
    std::multiset<DailyDummyType> picked;
    for (int i = 0; i < 20; ++i) {
        StartDaily(*range);
        picked.insert(range->DailyDummiesInRow(0).front()->Type());
        range->ResetDailyDummies();
        Step(host, FlipTime + 0.05f);
    }
    EXPECT_EQ(picked.count(DailyDummyType::DefaultMovableDummy), 20u);

    // The static type has no entry at all. If that gave it any weight, the movable type at 0 would
    // never be picked, so seeing both shows that an unlisted type weighs 0 too.
    settings.SetDummies({}, {{0, 1, both}}, {{DailyDummyType::DefaultMovableDummy, 0.0f}});
    picked.clear();
    for (int i = 0; i < 40; ++i) {
        StartDaily(*range);
        picked.insert(range->DailyDummiesInRow(0).front()->Type());
        range->ResetDailyDummies();
        Step(host, FlipTime + 0.05f);
    }
    // An even choice gives about 20 of each in 40 rounds, so the bound of more than 5 leaves a
    // wide margin.
    EXPECT_GT(picked.count(DailyDummyType::DefaultStaticDummy), 5u);
    EXPECT_GT(picked.count(DailyDummyType::DefaultMovableDummy), 5u);
}

TEST_F(ShootingRangeTest, ResetClosesEveryDailyDummyAndNothingRespawns) {
    AddPooledDummies(3);
    ShootingRangePosition* range = MakeRange({{0, MakeRow(1.5f)}});
    StartDaily(*range);
    range->ResetDailyDummies();
    // Both checks come before any time passes: the reset takes effect at once, and just the flips
    // are still to run.
    EXPECT_EQ(range->ActiveDailyCount(), 0);
    EXPECT_FALSE(range->IsDailySpawningEnabled());
    // Three seconds beyond the flip is well past the 1 s respawn delay, so a pending respawn would
    // have shown up.
    Step(host, FlipTime + 3.0f);
    EXPECT_TRUE(range->DailyDummiesInRow(0).empty());
    EXPECT_EQ(pool->FreeCount(Kind::ShootingRangeDummyEnemy), 3u);
    EXPECT_TRUE(Tundralis::SceneObjectsRegistry::GetAllIdLess<Enemies::ICombatTarget>().empty());
}

// The 2 s run from the moment behaviours are enabled, not from the spawn. The 5 s spent standing
// do not count, 1.9 s after enabling nothing has happened, and at 2.1 s the request is there.
TEST_F(ShootingRangeTest, AnEnabledAutoCloseAsksToCloseWithTimeoutAndOnlyOnceEnabled) {
    AddPooledDummies(2);
    settings.SetDummies({{DailyDummyType::DefaultStaticDummy, Kind::ShootingRangeDummyEnemy, {Behaviour::AutoClose}, {}}},
                        {{0, 3, {DailyDummyType::DefaultStaticDummy}}}, {});
    settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f),
                       Engine::AnimationCurve::Constant(0.0f, 1.0f, 2.0f), {});
    ShootingRangePosition* range = MakeRange({{0, MakeRow(1.5f)}});
    StartDaily(*range);
    Step(host, 5.0f);  // behaviours off: it stands
    EXPECT_TRUE(events.empty());

    range->EnableDailyDummiesBehaviours(true);
    Step(host, 1.9f);
    EXPECT_TRUE(events.empty());
    Step(host, 0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"close Timeout"}));
}

// The same single dummy is spawned twice, first without and then with the upgrade. Two pending
// behaviours the second time, not three, show that the list is rebuilt for each life. The
// upgrade's behaviour follows the regular one.
TEST_F(ShootingRangeTest, UpgradeBehavioursJoinOnlyWithTheUpgrade) {
    AddPooledDummies(1);
    settings.SetDummies({{DailyDummyType::DefaultStaticDummy, Kind::ShootingRangeDummyEnemy, {Behaviour::AutoClose},
                          {Behaviour::DynamicMove}}},
                        {{0, 3, {DailyDummyType::DefaultStaticDummy}}}, {});
    settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), {}, {});
    ShootingRangePosition* range = MakeRange({{0, MakeRow(1.5f)}});
    StartDaily(*range);
    EXPECT_EQ(range->DailyDummiesInRow(0).front()->PendingBehaviours().size(), 1u);
    range->ResetDailyDummies();
    Step(host, FlipTime + 0.05f);
    StartDaily(*range, true);
    const auto& pending = range->DailyDummiesInRow(0).front()->PendingBehaviours();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_NE(dynamic_cast<DailyChallengeDummyDynamicMoveBehaviour*>(pending[1]), nullptr);
}

// Works on a pooled dummy directly, without a range, so the test activates and places it by hand.
// The position has to be set first, since x = 0 between -2 and 2 is what gives the starting T of
// 0.5.
TEST_F(ShootingRangeTest, AMovingDummyMidwayHeadsForBThenTurnsAtTheEnd) {
    DailyChallengeDummy* dummy = AddPooledDummy();
    dummy->GetGameObject()->SetActive(true);
    dummy->GetTransform()->SetPosition({0.0f, 1.0f, 5.0f});
    auto* move = dummy->GetGameObject()->GetComponent<DailyChallengeDummyDynamicMoveBehaviour>();
    move->Init(0.25f, {-2.0f, 0.0f, 5.0f}, {2.0f, 0.0f, 5.0f});
    move->Activate(*dummy);
    EXPECT_TRUE(move->IsMovingForward());
    EXPECT_FLOAT_EQ(move->T(), 0.5f);

    // T goes from 0.5 to 0.75, so x = -2 + 0.75 * 4 = 1. The height stays at 1 although both track
    // ends lie at 0.
    Step(host, 1.0f);  // a quarter of the track per second
    EXPECT_NEAR(dummy->GetTransform()->GetPosition().x, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(dummy->GetTransform()->GetPosition().y, 1.0f);
    // Another 0.75 would bring T to 1.5. The part beyond 1 is walked back, which gives T = 0.5 and
    // x = 0 on the way to A.
    Step(host, 3.0f);  // past B: back towards A
    EXPECT_FALSE(move->IsMovingForward());
    EXPECT_NEAR(dummy->GetTransform()->GetPosition().x, 0.0f, 0.03f);

    move->Deactivate();
    const glm::vec3 stopped = dummy->GetTransform()->GetPosition();
    Step(host, 1.0f);
    EXPECT_EQ(dummy->GetTransform()->GetPosition(), stopped);
    EXPECT_FALSE(move->IsEnabled());
}

TEST_F(ShootingRangeTest, PracticeDummiesCloseForTheChallengeAndOpenAgainAfter) {
    ShootingRangeDummy* practice = MakePracticeDummy();
    ShootingRangePosition* range = MakeRange({{0, MakeRow(1.5f)}}, {practice});
    range->OnMiniGameModeChanged(settings, SniperMiniGameMode::DailyChallenge, false);
    EXPECT_FALSE(range->AreFreePracticeDummiesEnabled());
    // Closing ends in deactivation, so the object is checked after the flip has run out.
    Step(host, FlipTime + 0.05f);
    EXPECT_FALSE(practice->GetGameObject()->IsActiveSelf());

    range->OnMiniGameModeChanged(settings, SniperMiniGameMode::FreePractice, false);
    // Opening works the other way round: the object is active at once and the flip plays on it
    // afterwards.
    EXPECT_TRUE(practice->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(practice->IsAnimating());
    Step(host, FlipTime + 0.05f);
    EXPECT_FALSE(practice->IsAnimating());
    EXPECT_TRUE(practice->GetGameObject()->IsActiveSelf());
    // The flip turns the first child, and an x angle of 0 is the upright pose.
    EXPECT_NEAR(practice->GetTransform()->GetChild(0)->GetLocalEulerAngles().x, 0.0f, 1e-3f);
}

}  // namespace ShootingRangeTestsLocal
}  // namespace CombatTests
