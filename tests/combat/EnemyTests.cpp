/*
 * Drives an enemy through its life: warm-up, spawn, hits, death, release and respawn, and checks
 * after each step what reached the behaviour tree's variables, the event journal and the drop
 * model. The shared fixture spawns through MakeEnemy and Init, listens to the enemy's events and
 * disposes the enemy when Release is raised, so a killing hit runs through to disposal within one
 * call. Other tests send tree or animation events by hand to start aggro, shouting and searching,
 * and step frames to let timed reactions finish. The last groups cover the per-tree variable
 * cache, component activation and the health bar's follower.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "framework/ArgumentError.h"
#include "framework/BraskLogCapture.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Health.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemyTestsLocal {

namespace V = EnemyAIVariables;
using Ext = BehaviorExtensions;

// A wolf of 100 hp (melee range 2, knockback reduction 0.5) and the avatar 10 m away.
class EnemyTest : public ::testing::Test {
protected:
    // Types are registered here because MakeEnemy loads its tree against the global registry. The
    // settings are defaults that a test may still edit, as long as it does so before Spawned.
    EnemyTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        settings.Edit()._baseHp = 100.0f;
        settings.Edit()._baseDps = 7.0f;
        settings.Edit()._meleeAttackRange = 2.0f;
        settings.Edit()._knockbackReduction = 0.5f;
        settings.Edit()._searchesAllowed = 2;
        player = MakePlayer(glm::vec3(10.0f, 0.0f, 0.0f));
    }

    // Models are injected before Init, with the interaction and third models left null, so a test
    // of damage permission has to inject its own. The subscriptions come after Init, so the
    // journal starts empty of anything the spawn itself raises.
    template <typename T = Enemy>
    T& Spawned(EnemyParts parts = {}) {
        T* made = MakeEnemy<T>("Wolf", ContractTree, parts);
        made->InjectModels(nullptr, &drops, nullptr);
        made->Init(player, &settings);
        journalSubscriptions.emplace_back(made->Events().Died, [this](Enemy&) { journal.push_back("Died"); });
        // Disposes whatever released points to when the event fires, which is the enemy of the
        // latest Spawned call. The pointer is set below, before the test can cause a release.
        journalSubscriptions.emplace_back(made->Events().Release, [this](Enemy&) {
            journal.push_back("Release");
            // What the spawn resolver does on it.
            released->Dispose();
        });
        journalSubscriptions.emplace_back(made->Events().DamageApplied, [this](Enemy&) { journal.push_back("DamageApplied"); });
        released = made;
        return *made;
    }
    // A name the tree lacks does not throw: it logs an error and gives a default, 0 for an int. An
    // expected 0 or false therefore does not prove by itself that the variable exists.
    template <typename T>
    T Var(Enemy& enemy, std::string_view name) {
        return Ext::GetVariableValue<T>(enemy.BehaviorTree(), name);
    }
    // The damage comes from the player's position. The flags follow the order of ApplyDamage
    // (ranged, force, drop), and knockback is last because few tests need it.
    void Hit(Enemy& enemy, float value, bool ranged = false, bool force = false, bool drop = true, float knockback = 0.0f) {
        enemy.ApplyDamage(CombatDamage(value, false, knockback, nullptr, player->GetTransform(), 0.0f), ranged, force, drop);
    }

    Tests::TestHost host;
    WolfSettings settings;
    Character* player = nullptr;
    RecordingDrops drops;
    Enemy* released = nullptr;
    // Event names in the order they were raised, so a whole-vector comparison checks order and
    // count together.
    std::vector<std::string> journal;
    // Declared after the journal and the drop model and so destroyed before them; handlers that
    // write to the journal do not outlive it as long as a subscription ends with its object.
    std::vector<Engine::Subscription> journalSubscriptions;
};

// ---- warm-up and spawn ----

struct MissingPartCase {
    std::string name;
    EnemyParts parts;
    // Compared in full, so it pins the enemy's name as well as the component's.
    std::string message;
};

class WarmUpFailure : public EnemyTest, public ::testing::WithParamInterface<MissingPartCase> {};

// Calls WarmUpRuntime directly, without Init, to show that the check belongs to the warm-up. The
// flag read at the end has to stay false after the exception, or a later spawn would take the
// enemy for prepared.
TEST_P(WarmUpFailure, NamesTheFirstMissingRequiredComponent) {
    Enemy* enemy = MakeEnemy<Enemy>("Wolf", ContractTree, GetParam().parts);
    try {
        enemy->WarmUpRuntime(player, &settings);
        FAIL() << "the warm-up went through";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
    EXPECT_FALSE(enemy->IsWarmedUp());
}

// The four flags are pathfinding, interaction, view and animation. NoMoverNorView lacks two parts
// and still expects the pathfinding message, which fixes the order of the checks: pathfinding
// comes before the view.
INSTANTIATE_TEST_SUITE_P(
    Enemies, WarmUpFailure,
    ::testing::Values(MissingPartCase{"NoMover", {false, true, true, true}, "Enemy Wolf has no EnemyPathfindingBehaviour."},
                      MissingPartCase{"NoMoverNorView", {false, true, false, true}, "Enemy Wolf has no EnemyPathfindingBehaviour."},
                      MissingPartCase{"NoInteraction", {true, false, true, true}, "Enemy Wolf has no EnemyInteraction."},
                      MissingPartCase{"NoView", {true, true, false, true}, "Enemy Wolf has no EnemyViewHandler."}),
    [](const auto& info) { return info.param.name; });

// Covers both entry points, a null character through WarmUpRuntime and null settings through Init.
// The parameter names differ from those of the fixture, so the test pins the names a caller will
// see.
TEST_F(EnemyTest, AWarmUpWithoutCharacterOrSettingsNamesTheArgument) {
    Enemy* enemy = MakeEnemy<Enemy>("Wolf", ContractTree);
    try {
        enemy->WarmUpRuntime(nullptr, &settings);
        FAIL();
    } catch (const Brask::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "character");
    }
    try {
        enemy->Init(player, nullptr);
        FAIL();
    } catch (const Brask::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "enemyConfig");
    }
}

// Dispose on an enemy that was never initialised must be harmless, since an owner may clean up
// without knowing how far the spawn got. Init twice in a row is an error instead of a silent
// restart: Dispose has to come between two lives.
TEST_F(EnemyTest, ASecondInitWithoutDisposeIsRefusedAndDisposeBeforeInitDoesNothing) {
    Enemy* fresh = MakeEnemy<Enemy>("Fresh", ContractTree);
    fresh->Dispose();
    EXPECT_FALSE(fresh->IsSpawnInitialized());
    Enemy& enemy = Spawned();
    try {
        enemy.Init(player, &settings);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "Enemy Wolf is already initialized for spawn.");
    }
}

// Expected values come from three places: the fixture's settings (100 hp, 7 dps, range 2, 2
// searches), fixed spawn values that replace authored ones (the focus count goes from 4 to 0,
// l_CanLookAround from true to false) and references to the enemy's own parts.
TEST_F(EnemyTest, ASpawnWritesTheSpawnSetAndRunsTheTree) {
    Enemy& enemy = Spawned();
    EXPECT_EQ(enemy.HealthComponent()->Current(), 100.0f);
    EXPECT_EQ(enemy.Dps, 7.0f);
    EXPECT_TRUE(Var<bool>(enemy, V::rAlive));
    EXPECT_EQ(Var<float>(enemy, V::cAttackRange), 2.0f);
    EXPECT_EQ(Var<int>(enemy, V::cMaxSearches), 2);
    EXPECT_EQ(Var<int>(enemy, V::lSearchIndex), 2);
    EXPECT_FALSE(Var<bool>(enemy, V::lCanLookAround));
    EXPECT_EQ(Var<int>(enemy, V::cFocusCountDuringEncounter), 0);
    EXPECT_EQ(Var<Engine::Ref<Engine::Object>>(enemy, V::cSelf).Get(), &enemy);
    EXPECT_EQ(Var<Engine::Ref<Engine::Object>>(enemy, V::cExpectedTarget).Get(), player);
    EXPECT_EQ(Var<Engine::Ref<Engine::Object>>(enemy, V::cSettings).Get(), enemy.Config());
    // The enemy does not hold the caller's settings object but another one, so code that compares
    // or edits settings has to go through Config().
    EXPECT_NE(enemy.Config(), &settings);
    // Child 0 is the head, the first child MakeEnemy creates.
    EXPECT_EQ(Var<Engine::Ref<Engine::Transform>>(enemy, V::cRotationTargetHead).Get(),
              enemy.GetTransform()->GetChild(0));
    EXPECT_EQ(enemy.BehaviorTree()->Tree().State(), Engine::BtTreeState::Running);
    EXPECT_TRUE(enemy.Pathfinding()->IsAiEnabled());
}

// A respawn works in two layers: the authored values are put back first, then the spawn set is
// written over them. In the other order the authored true would win for l_CanLookAround.
TEST_F(EnemyTest, ARespawnStartsFromTheTreesAuthoredValuesThenTheSpawnSet) {
    Enemy& enemy = Spawned();
    Hit(enemy, 500.0f);
    // Confirms that the first life really changed the authored 7; otherwise finding 7 after the
    // respawn would prove nothing.
    ASSERT_EQ(Var<int>(enemy, V::lLastSearchIndex), -1);
    ASSERT_FALSE(enemy.IsSpawnInitialized());  // released and disposed by the resolver's part
    // Moved away from its authored true for the same reason, so that the later check can see the
    // reset.
    Ext::TrySetVariableValue(enemy.BehaviorTree(), V::lReturned, false);
    enemy.Init(player, &settings);
    EXPECT_EQ(Var<int>(enemy, V::lLastSearchIndex), 7);
    EXPECT_TRUE(Var<bool>(enemy, V::lReturned));
    EXPECT_EQ(Var<float>(enemy, V::lAggroLoseCooldown), 9.0f);
    EXPECT_FALSE(Var<bool>(enemy, V::lCanLookAround));  // the spawn set's value over the authored true
    EXPECT_TRUE(Var<bool>(enemy, V::rAlive));
    EXPECT_EQ(enemy.HealthComponent()->Current(), 100.0f);
}

// ---- hits ----

TEST_F(EnemyTest, ASurvivedHitWritesTheKnockbackFromTheTreesClock) {
    Enemy& enemy = Spawned();
    Ext::TrySetVariableValue(enemy.BehaviorTree(), V::lCurrentTime, 3.0f);
    Hit(enemy, 10.0f, true, false, true, 10.0f);
    EXPECT_EQ(enemy.HealthComponent()->Current(), 90.0f);
    EXPECT_FLOAT_EQ(Var<float>(enemy, V::rKnockbackEndTime), 3.25f);
    EXPECT_EQ(Var<float>(enemy, V::rKnockbackForce), 10.0f);
    EXPECT_TRUE(Var<bool>(enemy, V::rKnockback));
    EXPECT_TRUE(Var<bool>(enemy, V::lRangedDamage));
    EXPECT_EQ(journal, std::vector<std::string>{"DamageApplied"});
}

// With 100 hp, a hit of 150 kills. Release has to be last because its handler disposes the enemy
// inside the same call; whatever the death still had to set up after it would act on a disposed
// enemy.
TEST_F(EnemyTest, AKillingHitDiesOnceDropsOnceAndReleasesAfterTheDeathIsSetUp) {
    Enemy& enemy = Spawned();
    Hit(enemy, 150.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"DamageApplied", "Died", "Release"}));
    EXPECT_EQ(drops.drops, std::vector<std::string>{"Wolf"});
    // Still true although Dispose has already run, so the flag can be read after the release.
    EXPECT_TRUE(enemy.IsReadyToRelease());
    EXPECT_FALSE(Var<bool>(enemy, V::rAlive));
    // A hit on the dead body raises no second death and no second drop.
    Hit(enemy, 10.0f);
    // Counts deaths instead of comparing the whole journal, which leaves open whether a hit on a
    // dead body raises DamageApplied.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Died"), 1);
    EXPECT_EQ(drops.drops.size(), 1u);
}

// The last flag of the hit stops the drop alone; the death itself goes through as usual.
TEST_F(EnemyTest, AKillingHitThatMayNotDropResolvesNoDrop) {
    Enemy& enemy = Spawned();
    Hit(enemy, 150.0f, false, false, false);
    EXPECT_TRUE(drops.drops.empty());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Died"), 1);
}

TEST_F(EnemyTest, WithoutADropModelAKillIsWarnedAboutAndDropsNothing) {
    Enemy& enemy = Spawned();
    // A second injection takes away the recording model that Spawned had put in, while the enemy
    // is already live.
    enemy.InjectModels(nullptr, nullptr, nullptr);
    Hit(enemy, 150.0f);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, "[Enemy] drop model is null."));
}

// The journal lacks the DamageApplied that a killing hit puts first, since no damage is dealt. The
// enemy has already been released and disposed when Autokill returns.
TEST_F(EnemyTest, AutokillDiesAndReleasesInTheCallWithoutDamageOrDrop) {
    Enemy& enemy = Spawned();
    enemy.Autokill();
    EXPECT_EQ(journal, (std::vector<std::string>{"Died", "Release"}));
    EXPECT_TRUE(drops.drops.empty());
    EXPECT_EQ(enemy.HealthComponent()->Current(), 0.0f);
    EXPECT_EQ(enemy.HealthComponent()->Max(), 0.0f);
    // No change event: r_Alive keeps the spawn's value.
    EXPECT_TRUE(Var<bool>(enemy, V::rAlive));
}

// ---- targets and aggro ----

TEST_F(EnemyTest, LosingATargetKeepsOrClearsThePreviousOne) {
    Enemy& enemy = Spawned();
    enemy.GainTarget(player);
    EXPECT_TRUE(Var<bool>(enemy, V::rHasTarget));
    // The previous target is filled when a target is gained, not when it is lost.
    EXPECT_EQ(enemy.PreviousTarget(), player);
    enemy.IsAggroRangeIncreased = true;
    enemy.LoseTarget(false);
    EXPECT_EQ(enemy.CurrentTarget(), nullptr);
    EXPECT_EQ(enemy.PreviousTarget(), player);
    EXPECT_TRUE(enemy.IsAggroRangeIncreased);
    EXPECT_EQ(Var<Engine::Ref<Engine::Object>>(enemy, V::rPreviousTarget).Get(), player);
    enemy.GainTarget(player);
    enemy.LoseTarget(true);
    EXPECT_EQ(enemy.PreviousTarget(), nullptr);
    EXPECT_FALSE(enemy.IsAggroRangeIncreased);
    EXPECT_FALSE(Var<bool>(enemy, V::rHasTarget));
    // A spawn leaves the authored 9 here, so 0 shows that the variable was written since.
    EXPECT_EQ(Var<float>(enemy, V::lAggroLoseCooldown), 0.0f);
}

// Raises the player's Died event directly, without touching its health, so the reaction hangs on
// the event alone. The second raise shows that losing the target also ends the listening;
// otherwise the tree would get TargetDied twice.
TEST_F(EnemyTest, TheTargetsDeathEndsTheFightInTheTree) {
    Enemy& enemy = Spawned();
    std::vector<std::string> sent;
    enemy.BehaviorTree()->Tree().On("TargetDied", [&] { sent.push_back("TargetDied"); });
    enemy.GainTarget(player);
    player->Died.Raise();
    EXPECT_EQ(sent, std::vector<std::string>{"TargetDied"});
    EXPECT_FALSE(enemy.HasTarget());
    player->Died.Raise();
    EXPECT_EQ(sent.size(), 1u);  // no longer the target: not heard again
}

struct AggroCase {
    std::string name;
    bool shoutOnAggro;
    bool attacking;
    // The expected outcome, not an input: true when the enemy gives chase without waiting for a
    // shout.
    bool chaseAtOnce;
};

class AggroReaction : public EnemyTest, public ::testing::WithParamInterface<AggroCase> {};

TEST_P(AggroReaction, ShoutsOnlyWhenAllowedAndNotAttacking) {
    // Edited before the spawn, because the enemy reads its own config afterwards.
    settings.Edit()._aggro.ShoutOnAggro = GetParam().shoutOnAggro;
    Enemy& enemy = Spawned();
    std::vector<std::string> events;
    Engine::Subscription a(enemy.Events().AgroedTriggered, [&](Enemy&) { events.push_back("AgroedTriggered"); });
    Engine::Subscription b(enemy.Events().AgroShoutCompleted, [&](Enemy&) { events.push_back("AgroShoutCompleted"); });
    enemy.GainTarget(player);
    // The animation event is what puts the enemy into its attacking state; there is no direct
    // setter used here.
    if (GetParam().attacking)
        enemy.GetEnemyComponentOfType<EnemyAnimation>()->RaiseAnimationEvent(EnemyAnimationEventType::AttackStarted, 0);
    // Stands in for the tree, which would send this event itself when its logic decides on aggro.
    enemy.BehaviorTree()->Tree().SendEvent("AgroedTriggered");
    if (GetParam().chaseAtOnce) {
        // Without a shout the completed event is still raised, directly after the trigger, so
        // listeners can rely on the pair in both paths.
        EXPECT_EQ(events, (std::vector<std::string>{"AgroedTriggered", "AgroShoutCompleted"}));
        EXPECT_TRUE(enemy.LeftOriginArea);
        EXPECT_FALSE(enemy.IsHeadTurnRunning());
    } else {
        // With a shout the chase is held back: the enemy stays in its origin area and turns its
        // head until the animation reports the end of the shout.
        EXPECT_EQ(events, std::vector<std::string>{"AgroedTriggered"});
        EXPECT_FALSE(enemy.LeftOriginArea);
        EXPECT_TRUE(enemy.IsHeadTurnRunning());
        enemy.GetEnemyComponentOfType<EnemyAnimation>()->RaiseAnimationEvent(EnemyAnimationEventType::AgroedShoutCompleted);
        EXPECT_TRUE(enemy.LeftOriginArea);
        EXPECT_FALSE(enemy.IsHeadTurnRunning());
    }
}

// An attack in progress outranks the permission to shout: ShoutWhileAttacking allows the shout and
// still expects the immediate chase.
INSTANTIATE_TEST_SUITE_P(Enemies, AggroReaction,
                         ::testing::Values(AggroCase{"NoShout", false, false, true},
                                           AggroCase{"ShoutWhileAttacking", true, true, true},
                                           AggroCase{"Shout", true, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EnemyTest, TheShoutsHeadTurnStaysHorizontal) {
    settings.Edit()._aggro.ShoutOnAggro = true;
    Enemy& enemy = Spawned();
    player->GetTransform()->SetPosition(glm::vec3(0.0f, 25.0f, 10.0f));
    enemy.GainTarget(player);
    enemy.BehaviorTree()->Tree().SendEvent("AgroedTriggered");
    // Enough frames for the turn to finish, which the last check confirms.
    host.StepFrames(120);
    // The head's rotation applied to the +Z axis gives the direction it faces.
    const glm::vec3 forward = enemy.GetTransform()->GetChild(0)->GetRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_GT(forward.z, 0.9f);
    EXPECT_FALSE(enemy.IsHeadTurnRunning());
}

// ---- range tests ----

struct RangeCase {
    std::string name;
    bool advanced;
    // Metres along x between player and wolf, with no height difference, so the number is the
    // distance itself.
    float distance;
    bool inAttackRange;
    // Kept apart from inAttackRange because an advanced wolf may begin an attack from a distance
    // at which it cannot yet hurt.
    bool canDamage;
};

class WolfRange : public EnemyTest, public ::testing::WithParamInterface<RangeCase> {};

// Melee 2 (bound 1.8), ranged 6 (bound 5.4), damage bound 0.9 x min(2, 3) = 1.8.
TEST_P(WolfRange, UsesNinetyPercentOfTheRanges) {
    settings.Edit()._meleeAttackRange = 2.0f;
    settings._rangedAttackRange = 6.0f;
    settings._advancedFight = GetParam().advanced;
    Wolf& wolf = Spawned<Wolf>();
    Tundralis::Gameplay::CharacterInteractionModel interaction(*player);
    // Replaces the null interaction model from Spawned, without which CanDoDamageTarget refuses at
    // any distance.
    wolf.InjectModels(&interaction, &drops, nullptr);
    // Gives permission to attack, so that distance is what decides between the cases.
    interaction.SetCombatFlagWithoutLog(Tundralis::Gameplay::CharacterCombatFlags::EnemyCanAttack);
    player->GetTransform()->SetPosition(glm::vec3(GetParam().distance, 0.0f, 0.0f));
    wolf.GainTarget(player);
    EXPECT_EQ(wolf.IsInAttackRangeToTarget(), GetParam().inAttackRange);
    EXPECT_EQ(wolf.CanDoDamageTarget(), GetParam().canDamage);
}

// The bound itself counts as inside: 1.8 passes and 1.9 fails for a plain wolf. At 5.0 an advanced
// wolf is inside 5.4 but outside 1.8, so it may attack without doing damage; at 5.5 it can do
// neither.
INSTANTIATE_TEST_SUITE_P(Wolves, WolfRange,
                         ::testing::Values(RangeCase{"PlainAtTheMeleeBound", false, 1.8f, true, true},
                                           RangeCase{"PlainBeyondIt", false, 1.9f, false, false},
                                           RangeCase{"AdvancedAtTheMeleeBound", true, 1.8f, true, true},
                                           RangeCase{"AdvancedInLungeRange", true, 5.0f, true, false},
                                           RangeCase{"AdvancedJustInsideTheLungeBound", true, 5.39f, true, false},
                                           RangeCase{"AdvancedBeyondIt", true, 5.5f, false, false}),
                         [](const auto& info) { return info.param.name; });

// At 1.8 the target is on the melee bound, which belongs to the stationary attack. The ranged test
// has to say no there, or a wolf in biting distance could pick the lunge.
TEST_F(EnemyTest, TheRangedTestLeavesTheMeleeBoundOut) {
    settings.Edit()._meleeAttackRange = 2.0f;
    settings._rangedAttackRange = 6.0f;
    settings._advancedFight = true;
    Wolf& wolf = Spawned<Wolf>();
    player->GetTransform()->SetPosition(glm::vec3(1.8f, 0.0f, 0.0f));
    wolf.GainTarget(player);
    EXPECT_FALSE(wolf.IsInRangedAttackRange());
    EXPECT_TRUE(wolf.IsInStationaryAttackRange());
}

// At 1 m the target is well inside 0.9 x 2 = 1.8, so range cannot be the reason for the refusal. A
// null model means no permission, reported as a warning and not as a crash.
TEST_F(EnemyTest, WithoutTheInteractionModelNothingMayBeAttacked) {
    Enemy& enemy = Spawned();
    player->GetTransform()->SetPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    enemy.GainTarget(player);
    EXPECT_TRUE(enemy.IsInAttackRangeToTarget());
    EXPECT_FALSE(enemy.CanDoDamageTarget());
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, "[Enemy] Character interaction model is null."));
}

// ---- the tree's state ----

TEST_F(EnemyTest, OffScreenPausesTheTreeAndAReleaseStopsIt) {
    Enemy& enemy = Spawned();
    enemy.BehaviorTree()->Tree().Tick(2.0f);
    // The argument tells whether the enemy is on screen, so false is the call that pauses.
    enemy.HandleEnemyOffScreen(false);
    EXPECT_EQ(enemy.BehaviorTree()->Tree().State(), Engine::BtTreeState::Paused);
    EXPECT_EQ(enemy.BehaviorTree()->Tree().Clock(), 2.0f);
    EXPECT_FALSE(enemy.EnemyView()->IsViewEnabled());
    enemy.HandleEnemyOffScreen(true);
    EXPECT_EQ(enemy.BehaviorTree()->Tree().State(), Engine::BtTreeState::Running);
    enemy.Dispose();
    EXPECT_EQ(enemy.BehaviorTree()->Tree().State(), Engine::BtTreeState::Stopped);
    EXPECT_EQ(enemy.BehaviorTree()->Tree().Clock(), 0.0f);
    EXPECT_FALSE(enemy.Pathfinding()->IsAiEnabled());
}

// A search left running would set l_WasSearchDone some time into the next life. The variable is
// set to false after the respawn and read again once the old delay is over, so a late write would
// show.
TEST_F(EnemyTest, DisposeStopsTheLookingAroundSoNothingOfOneLifeRunsInTheNext) {
    Enemy& enemy = Spawned();
    enemy.BehaviorTree()->Tree().SendEvent("LookingAroundTriggered");
    ASSERT_TRUE(enemy.IsLookingAroundRunning());
    Ext::TrySetVariableValue(enemy.BehaviorTree(), V::lWasSearchDone, false);
    enemy.Dispose();
    EXPECT_FALSE(enemy.IsLookingAroundRunning());
    enemy.Init(player, &settings);
    Ext::TrySetVariableValue(enemy.BehaviorTree(), V::lWasSearchDone, false);
    host.StepFrames(400);  // past 0.33 s + the 2 s search delay
    EXPECT_FALSE(Var<bool>(enemy, V::lWasSearchDone));
}

// The two endings leave different marks: after the full delay the search counts as done and
// l_CanLookAround is false, while a termination by the tree leaves l_CanLookAround true, so the
// enemy may search again.
TEST_F(EnemyTest, LookingAroundEndsAfterTheSearchDelayOrWhenTheTreeTerminatesIt) {
    Enemy& enemy = Spawned();
    enemy.BehaviorTree()->Tree().SendEvent("LookingAroundTriggered");
    Ext::TrySetVariableValue(enemy.BehaviorTree(), V::lWasSearchDone, false);
    // Still inside the delay; the 200 frames that follow take it past the end.
    host.StepFrames(90);
    EXPECT_TRUE(enemy.IsLookingAroundRunning());
    host.StepFrames(200);
    EXPECT_FALSE(enemy.IsLookingAroundRunning());
    EXPECT_TRUE(Var<bool>(enemy, V::lWasSearchDone));
    EXPECT_FALSE(Var<bool>(enemy, V::lCanLookAround));

    enemy.BehaviorTree()->Tree().SendEvent("LookingAroundTriggered");
    enemy.BehaviorTree()->Tree().SendEvent("TerminateLookingAround");
    EXPECT_FALSE(enemy.IsLookingAroundRunning());
    EXPECT_TRUE(Var<bool>(enemy, V::lCanLookAround));
}

// IgnoreEvents holds back the attack event, but the death must get through, or an enemy killed in
// that state would never be released.
TEST_F(EnemyTest, IgnoredEventsDropAttacksButNotTheDeath) {
    Enemy& enemy = Spawned();
    enemy.GainTarget(player);
    enemy.Events().IgnoreEvents = true;
    auto* animation = enemy.GetEnemyComponentOfType<EnemyAnimation>();
    animation->RaiseAnimationEvent(EnemyAnimationEventType::AttackStarted, 0);
    EXPECT_FALSE(enemy.IsAttacking());
    Hit(enemy, 150.0f);
    EXPECT_EQ(journal.back(), "Release");
}

// The reaction blocks movement and frees it again within 3 x 90 + 10 = 280 frames. The second
// reaction is cut short by Dispose, and the test then blocks movement itself in the new life: a
// reaction still pending from the old one would lift that block within the same 280 frames.
TEST_F(EnemyTest, ADeadEnemysSniperReactionIsCancelledByItsRelease) {
    Enemy& enemy = Spawned();
    enemy.ReactToSniperHit();
    EXPECT_TRUE(enemy.Pathfinding()->IsMovementBlocked());
    host.StepFrames(3 * 90 + 10);
    EXPECT_FALSE(enemy.Pathfinding()->IsMovementBlocked());
    enemy.ReactToSniperHit();
    enemy.Dispose();
    enemy.Init(player, &settings);
    enemy.Pathfinding()->BlockMovement();
    host.StepFrames(3 * 90 + 10);
    EXPECT_TRUE(enemy.Pathfinding()->IsMovementBlocked());  // the old reaction did not free it
}

// ---- the variable cache ----

TEST_F(EnemyTest, TheVariableCacheLogsMissingAndMistypedVariablesAndChangesNothing) {
    Enemy& enemy = Spawned();
    Brask::BraskLogCapture log;
    EXPECT_FALSE(Ext::TrySetVariableValue(enemy.BehaviorTree(), "l_Nope", true));
    EXPECT_FALSE(Ext::TrySetVariableValue(enemy.BehaviorTree(), V::rAlive, 3));
    EXPECT_EQ(Ext::GetVariableValue<int>(enemy.BehaviorTree(), "l_Nope"), 0);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"No variable with name l_Nope", "Variable r_Alive has type bool, but int was expected.",
                                        "No variable with name l_Nope"}));
    EXPECT_TRUE(Var<bool>(enemy, V::rAlive));
}

TEST_F(EnemyTest, ASharedVariableKindTakesOnlyValuesOfItsDeclaredClass) {
    // The tree text refers to classes by registered name, so Character needs its name before the
    // load below.
    Engine::TypeRegistry::Global().Register<Character>("Tundralis.Gameplay.Character");
    Enemy& enemy = Spawned();
    Engine::BehaviourTreeOwner* tree = enemy.BehaviorTree();
    // Loading replaces the contract variables on the tree of an enemy that is already spawned; the
    // five below are the ones the rest of the test can use.
    tree->Tree().Load(R"({"variables": [
                             {"name": "target", "type": "object", "class": "Tundralis.Gameplay.Character"},
                             {"name": "self", "type": "object", "class": "Tundralis.Gameplay.Enemies.Enemy"},
                             {"name": "anything", "type": "object"},
                             {"name": "ghost", "type": "object", "class": "Tundralis.Gameplay.NoSuchClass"},
                             {"name": "speed", "type": "float", "value": 0}],
                          "root": {"$type": "Engine.BT.Wait", "seconds": 1}})",
                      "Typed", Engine::TypeRegistry::Global());
    // Reads through the common object base, whatever class the variable declares, so one helper
    // serves for all of them; an empty variable gives null.
    const auto held = [tree](const char* name) {
        return Ext::GetVariableValue<Engine::Ref<Engine::Object>>(tree, name).Get();
    };
    Brask::BraskLogCapture log;
    EXPECT_TRUE(Ext::TrySetVariableValue<Tundralis::SharedCharacter>(tree, "target", player));
    EXPECT_TRUE(Ext::TrySetVariableValue<Tundralis::SharedEnemy>(tree, "self", &enemy));
    // A variable that declares no class accepts an object of any shared kind.
    EXPECT_TRUE(Ext::TrySetVariableValue<Tundralis::SharedEnemy>(tree, "anything", &enemy));
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
    EXPECT_EQ(held("target"), player);
    EXPECT_EQ(held("self"), &enemy);
    EXPECT_EQ(held("anything"), &enemy);

    // Another class, an unknown class, another kind, no variable: dropped and logged.
    EXPECT_FALSE(Ext::TrySetVariableValue<Tundralis::SharedEnemy>(tree, "target", &enemy));
    EXPECT_FALSE(Ext::TrySetVariableValue<Tundralis::SharedCharacter>(tree, "self", player));
    EXPECT_FALSE(Ext::TrySetVariableValue<Tundralis::SharedCharacter>(tree, "ghost", player));
    EXPECT_FALSE(Ext::TrySetVariableValue<Tundralis::SharedCharacter>(tree, "speed", player));
    EXPECT_FALSE(Ext::TrySetVariableValue<Tundralis::SharedCharacter>(tree, "nope", player));
    // The messages name what the variable declares (its class, or the plain kind for speed)
    // against the shared kind that was asked for. The unknown class of ghost is reported as a
    // mismatch, not as a failed load.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Variable target has type Tundralis.Gameplay.Character, but SharedEnemy was expected.",
                  "Variable self has type Tundralis.Gameplay.Enemies.Enemy, but SharedCharacter was expected.",
                  "Variable ghost has type Tundralis.Gameplay.NoSuchClass, but SharedCharacter was expected.",
                  "Variable speed has type float, but SharedCharacter was expected.", "No variable with name nope"}));
    // A refused write leaves the old content in place instead of emptying the variable.
    EXPECT_EQ(held("target"), player);
    EXPECT_EQ(held("self"), &enemy);
    EXPECT_EQ(held("ghost"), nullptr);

    // Emptying is a value of the class too.
    EXPECT_TRUE(Ext::TrySetVariableValue<Tundralis::SharedCharacter>(tree, "target", nullptr));
    EXPECT_EQ(held("target"), nullptr);
    std::size_t index = 0;
    // The same class rule applies when a variable is just looked up: self is found as an enemy but
    // not as a health component.
    EXPECT_TRUE(Ext::TryGetTypedVariable<Tundralis::SharedEnemy>(tree, "self", index));
    EXPECT_FALSE(Ext::TryGetTypedVariable<Tundralis::SharedHealth>(tree, "self", index));
}

// Two lookups give the same object, so the cache is kept per tree and not rebuilt on each access.
// After the reload it holds the single new variable and none of the old ones.
TEST_F(EnemyTest, ACacheLivesAsLongAsItsTree) {
    Enemy& enemy = Spawned();
    Engine::BehaviourTreeOwner* tree = enemy.BehaviorTree();
    ASSERT_EQ(&Ext::GetVariableCache(*tree), &Ext::GetVariableCache(*tree));
    EXPECT_TRUE(Ext::GetVariableCache(*tree).IsInitialized);
    // A reloaded tree is another variable source: the cache is built again, from its values.
    tree->Tree().Load(R"({"variables": [{"name": "r_Alive", "type": "bool", "value": true}],
                          "root": {"$type": "Engine.BT.Wait", "seconds": 1}})",
                      "Other", Engine::TypeRegistry::Global());
    EXPECT_EQ(Ext::GetVariableCache(*tree).Variables.size(), 1u);
    Engine::Destroy(enemy.GetGameObject());
    // Lets a frame pass after the destroy request before the next enemy is made. A new tree may
    // land at a freed address, and must not be given the old cache.
    host.StepFrames(1);
    Enemy* other = MakeEnemy<Enemy>("Other", ContractTree);
    other->Init(player, &settings);
    // 37 is the number of variables in ContractTree, so adding or removing one there changes this
    // number.
    EXPECT_EQ(Ext::GetVariableCache(*other->BehaviorTree()).DefaultValues.size(), 37u);
}

}  // namespace EnemyTestsLocal
}  // namespace CombatTests

namespace CombatTests {
namespace EnemyTestsLocal {

// ---- components and the UI follower ----

class EnemyComponentsTest : public EnemyTest {};

TEST_F(EnemyComponentsTest, OnlyActiveComponentsAreInitialisedAndDisposeDeactivatesTheOthersOnly) {
    EnemyParts parts;
    parts.animationActiveAtStartup = false;
    // Built without Spawned, because the components have to be inspected before Init runs.
    Enemy* enemy = MakeEnemy<Enemy>("Wolf", ContractTree, parts);
    auto* animation = enemy->GetEnemyComponentOfType<EnemyAnimation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->IsComponentActive());
    enemy->InjectModels(nullptr, &drops, nullptr);
    enemy->Init(player, &settings);
    EXPECT_EQ(animation->Owner(), nullptr);  // skipped: a spawn parameter may activate it later
    EXPECT_EQ(enemy->Pathfinding()->Owner(), enemy);
    EXPECT_EQ(Var<Engine::Ref<Engine::Object>>(*enemy, V::cPathfinding).Get(), enemy->Pathfinding());

    // Activated in the middle of a life, as a spawn parameter would do it. Dispose has to undo
    // that, or the next enemy made from this object would start with a component its set-up left
    // off.
    animation->ActivateComponent();
    enemy->Dispose();
    EXPECT_FALSE(animation->IsComponentActive());
    EXPECT_FALSE(animation->IsEnabled());
    EXPECT_TRUE(enemy->Pathfinding()->IsComponentActive());  // active at start-up: kept
}

// The follower switches on a health change alone: 10 damage shows the bar, the killing 500 hides
// it. The respawn refills health without switching it, so the bar stays hidden until the next hit
// of 1.
TEST_F(EnemyComponentsTest, TheUiFollowerFollowsHealthChangesOnlySoARespawnKeepsTheLastLifesState) {
    Enemy* enemy = MakeEnemy<Enemy>("Wolf", ContractTree);
    auto* follower = Engine::GameObject::Create("Bar")->AddComponent<TargetFollower>();
    Enemy::Parts parts;
    parts.health = enemy->HealthComponent();
    parts.behaviorTree = enemy->BehaviorTree();
    parts.uiFollower = follower;
    // Replaces the whole set of parts, so health and tree are passed again beside the follower,
    // and before Init so that the spawn already knows it.
    enemy->SetParts(parts);
    enemy->InjectModels(nullptr, &drops, nullptr);
    enemy->Init(player, &settings);
    Hit(*enemy, 10.0f);
    EXPECT_TRUE(follower->IsEnabled());
    Hit(*enemy, 500.0f);
    EXPECT_FALSE(follower->IsEnabled());
    // This enemy did not come from Spawned, so nobody disposes it on Release; without this call
    // the second Init would be refused.
    enemy->Dispose();
    enemy->Init(player, &settings);
    EXPECT_FALSE(follower->IsEnabled());
    Hit(*enemy, 1.0f);
    EXPECT_TRUE(follower->IsEnabled());
}

}  // namespace EnemyTestsLocal
}  // namespace CombatTests
