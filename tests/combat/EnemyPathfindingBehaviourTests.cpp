/*
 * Checks how the enemy's pathfinding component drives its mover: speeds, reach distances, the
 * timing of new destinations, holding and letting go, and switching the AI. The mover is a
 * recording one, so tests read the values it was given or set its state by hand instead of
 * simulating a walk. Spawn makes the enemy and caches its mover and pathfinding component; Init
 * then passes in the player and settings and turns the AI on. The two are separate so that a test
 * can see Init fail, and the legged test can build its own enemy before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/BlockablePathMover.h"
#include "combat/enemies/LeggedEnemyAnimation.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemyPathfindingBehaviourTestsLocal {

// An enemy at (2, 0, 3) over a recording mover, its settings' speeds and
// distances all different so each can be told apart.
class PathfindingTest : public ::testing::Test {
protected:
    PathfindingTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        auto& values = settings.Edit();
        values._baseHp = 50.0f;
        values._updateDelay = 0.5f;
        values._notAgitatedSpeed = 1.5f;
        values._withinAgroRangeSpeed = 2.5f;
        values._outOfAgroRangeSpeed = 4.5f;
        values._acceleration = 40.0f;
        values._endReachedDistance = 0.4f;
        values._endReachedDistanceClimb = 0.1f;
        player = MakePlayer({20.0f, 0.0f, 0.0f});
    }

    // The position is set here, ahead of Init, because Init places the mover where the enemy
    // stands. A test that spawns without a mover must not use the cached mover pointer.
    Enemy* Spawn(EnemyParts parts = {}) {
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree, parts);
        enemy->GetTransform()->SetPosition({2.0f, 0.0f, 3.0f});
        mover = enemy->GetGameObject()->GetComponent<RecordingMover>();
        pathfinding = enemy->GetEnemyComponentOfType<EnemyPathfindingBehaviour>();
        return enemy;
    }
    // Needs enemy to be set, by Spawn or by the test itself.
    void Init() {
        enemy->Init(player, &settings);
        enemy->ToggleAiComponents(true, false);
    }

    Tests::TestHost host;
    EnemySettings settings;
    Character* player = nullptr;
    Enemy* enemy = nullptr;
    RecordingMover* mover = nullptr;
    EnemyPathfindingBehaviour* pathfinding = nullptr;
};

TEST_F(PathfindingTest, InitSetsTheMoverUpWhereTheEnemyStands) {
    Spawn();
    Init();
    // A fresh enemy starts at the not-agitated speed; the other two speeds have to be asked for.
    EXPECT_FLOAT_EQ(mover->maxSpeed, 1.5f);
    EXPECT_FLOAT_EQ(mover->acceleration, 40.0f);
    EXPECT_FLOAT_EQ(mover->endReachedDistance, 0.4f);
    EXPECT_EQ(mover->destination, glm::vec3(2.0f, 0.0f, 3.0f));
    // At least one teleport, as the exact number is no part of the rule; what counts is that the
    // last one cleared the mover's path.
    EXPECT_GE(mover->teleports, 1);
    EXPECT_TRUE(mover->lastTeleportCleared);
    EXPECT_TRUE(mover->CanMove());
    EXPECT_FALSE(pathfinding->IsMovementBlocked());
}

TEST_F(PathfindingTest, WithoutAMoverTheSpawnFailsWithTheError) {
    EnemyParts parts;
    parts.mover = false;
    Spawn(parts);
    // Calls the enemy's Init directly, since the exception has to leave that very call. The error
    // is logged as well as thrown.
    EXPECT_THROW(enemy->Init(player, &settings), std::runtime_error);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, EnemyPathfindingBehaviour::MissingMoverError));
}

// A re-plan every 0.5 s on frames of 0.3 s: the timer reads 0.3, 0.6 (hand
// over, 0.1), 0.4, 0.7 (hand over, 0.2), so frames 2 and 4 hand it over.
TEST_F(PathfindingTest, TheDestinationIsHandedOverOnTheSecondAndFourthFrames) {
    Spawn();
    Init();
    // Init has already handed over the enemy's own position, so the record is emptied to count
    // from zero.
    mover->destinations.clear();
    pathfinding->SetNextDestination({9.0f, 0.0f, 9.0f}, false);
    std::vector<size_t> handedOver;
    for (int frame = 0; frame < 4; ++frame) {
        // One frame at a time, noting the running total after each: the total grows on frames 2
        // and 4 and stands still on 1 and 3.
        host.StepFrames(1, 0.3f);
        handedOver.push_back(mover->destinations.size());
    }
    EXPECT_EQ(handedOver, (std::vector<size_t>{0, 1, 1, 2}));
    EXPECT_EQ(mover->destination, glm::vec3(9.0f, 0.0f, 9.0f));
    // No frame is stepped after this call, so the destination cannot have come from the timer.
    pathfinding->SetNextDestination({1.0f, 0.0f, 1.0f}, true);
    EXPECT_EQ(mover->destination, glm::vec3(1.0f, 0.0f, 1.0f)) << "an instant destination is handed over at once";
}

TEST_F(PathfindingTest, SpeedsAndTheClimbDistanceComeFromTheSettingsCopy) {
    Spawn();
    Init();
    pathfinding->SetOutOfAgroRangeSpeed();
    EXPECT_FLOAT_EQ(mover->maxSpeed, 4.5f);
    pathfinding->SetWithinAgroRangeSpeed();
    EXPECT_FLOAT_EQ(mover->maxSpeed, 2.5f);
    pathfinding->SetNotAgitatedSpeed();
    EXPECT_FLOAT_EQ(mover->maxSpeed, 1.5f);
    pathfinding->SetClimbEndReachedDistanceActive(true);
    EXPECT_FLOAT_EQ(mover->endReachedDistance, 0.1f);
    pathfinding->SetClimbEndReachedDistanceActive(false);
    EXPECT_FLOAT_EQ(mover->endReachedDistance, 0.4f);
    // The mover now reports the other kind, so the request for the climb distance must leave the
    // 0.4 set just before.
    mover->kind = Tundralis::Gameplay::INavigationMover::Kind::SimplePathMover;
    pathfinding->SetClimbEndReachedDistanceActive(true);
    EXPECT_FLOAT_EQ(mover->endReachedDistance, 0.4f) << "only the mesh mover has one";
}

TEST_F(PathfindingTest, TheCrowdedReachedFlagIsClearedOnlyShortOfTheEndOfThePath) {
    Spawn();
    Init();
    mover->crowdedRule = true;
    mover->crowdedReached = true;
    // At the true end of the path the reached flag is correct, so clearing must leave it up. It is
    // dropped below, where the mover is still short of the end.
    mover->reachedEndOfPath = true;
    pathfinding->ClearDestinationReached();
    EXPECT_TRUE(mover->crowdedReached);
    mover->reachedEndOfPath = false;
    // The third argument asks for the flag to be cleared along with the new destination. That
    // happens at once, although the destination itself is not instant.
    pathfinding->SetNextDestination({5.0f, 0.0f, 5.0f}, false, true);
    EXPECT_FALSE(mover->crowdedReached);
}

// Held, the mover keeps still; let go, it starts where the object really is
// (moved and turned meanwhile) and sets off along its flat forward.
TEST_F(PathfindingTest, AHeldMoverStartsAgainFromTheObjectsPose) {
    Spawn();
    Init();
    // The hold takes away the horizontal part (3 and 4) and keeps the vertical -1, so a falling
    // enemy goes on falling.
    mover->velocity = {3.0f, -1.0f, 4.0f};
    pathfinding->BlockMovement();
    EXPECT_FALSE(mover->CanMove());
    EXPECT_EQ(mover->velocity, glm::vec3(0.0f, -1.0f, 0.0f));
    enemy->GetTransform()->SetPosition({7.0f, 0.0f, 1.0f});
    // A yaw of 90 degrees faces +x. Letting go therefore gives a velocity of (1, -1, 0): one unit
    // a second along the new forward plus the kept vertical part, not the old horizontal speed of
    // 5.
    enemy->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    pathfinding->AllowMovement();
    EXPECT_TRUE(mover->CanMove());
    ASSERT_FALSE(mover->finalizedAt.empty());
    // The mover is finalized at the object's present position, not at (2, 0, 3) where it was held;
    // otherwise it would pull the enemy back.
    EXPECT_EQ(mover->finalizedAt.back(), glm::vec3(7.0f, 0.0f, 1.0f));
    EXPECT_NEAR(glm::distance(mover->velocity, glm::vec3(1.0f, -1.0f, 0.0f)), 0.0f, 1e-5f);
}

// Letting go of a mover that is not held changes nothing, so one stopped by
// the override stays still until it is held and let go again.
TEST_F(PathfindingTest, AnOverriddenStopLastsUntilTheMoverIsHeldAndLetGo) {
    Spawn();
    Init();
    // The override stops the mover without marking it as held, so AllowMovement finds nothing to
    // let go.
    pathfinding->OverridePathfind(false);
    EXPECT_FALSE(mover->CanMove());
    pathfinding->AllowMovement();
    EXPECT_FALSE(mover->CanMove());
    pathfinding->BlockMovement();
    pathfinding->AllowMovement();
    EXPECT_TRUE(mover->CanMove());
}

TEST_F(PathfindingTest, TurningTheAiOffDisablesAndResetsTheMoverAndOnAgainLetsItGo) {
    Spawn();
    Init();
    // Earlier steps may have reset the mover too, so the test compares with this count instead of
    // with a fixed number.
    const int resets = mover->resets;
    pathfinding->ToggleAi(false);
    EXPECT_FALSE(mover->IsMoverEnabled());
    // Switching the AI off also holds the movement, which is why switching it on has to let go as
    // well as enable the mover.
    EXPECT_TRUE(pathfinding->IsMovementBlocked());
    EXPECT_EQ(mover->resets, resets + 1);
    pathfinding->ToggleAi(true);
    EXPECT_TRUE(mover->IsMoverEnabled());
    EXPECT_FALSE(pathfinding->IsMovementBlocked());
    EXPECT_TRUE(mover->CanMove());
}

TEST_F(PathfindingTest, TheSimplePathMoverOnlyHoldsAndLetsGo) {
    Spawn();
    // A separate object with its own mover, so the spawned enemy's pathfinding component has no
    // hand in what is checked here.
    auto* object = &Engine::GameObject::Create("Rail")->GetTransform();
    auto* railMover = object->GetGameObject()->AddComponent<RecordingMover>();
    auto* blockable = object->GetGameObject()->AddComponent<BlockablePathMover>();
    // On this kind of mover the override does nothing, whereas the enemy's pathfinding override
    // stops its mover.
    blockable->OverrideBlocking(false);
    EXPECT_TRUE(railMover->CanMove());
    blockable->BlockUpdate();
    EXPECT_FALSE(railMover->CanMove());
    EXPECT_TRUE(blockable->IsBlocked());
    blockable->AllowUpdate();
    EXPECT_TRUE(railMover->CanMove());
    // Letting go does not finalize a pose here, and disabling below does not reset the mover; both
    // differ from the enemy's mesh mover.
    EXPECT_TRUE(railMover->finalizedAt.empty());
    blockable->SetEnabledState(false);
    EXPECT_FALSE(railMover->IsMoverEnabled());
    EXPECT_EQ(railMover->resets, 0);
}

// The holdable layer keeps the mover it found: a mover destroyed (marked at
// once) no longer counts, and one added after it does.
TEST_F(PathfindingTest, TheHoldableLayerFollowsItsMoverBeingDestroyedAndReplaced) {
    Spawn();
    Init();
    auto* blockable = enemy->GetGameObject()->GetComponent<BlockableNavmeshMover>();
    ASSERT_NE(blockable, nullptr);
    EXPECT_TRUE(blockable->Enabled());
    EXPECT_EQ(blockable->Mover(), mover);
    // The next two checks run before any frame, so the layer has to notice the destruction mark
    // itself and not wait for the component to be removed.
    Engine::Destroy(mover);
    EXPECT_FALSE(blockable->Enabled());
    EXPECT_EQ(blockable->Mover(), nullptr);
    // The frame lets the destroyed mover go before its replacement is added to the same object.
    host.StepFrames(1);
    auto* replacement = enemy->GetGameObject()->AddComponent<RecordingMover>();
    EXPECT_TRUE(blockable->Enabled());
    EXPECT_EQ(blockable->Mover(), replacement);
}

// The legged animation's speed follows the mover's velocity while the mover
// really moves, and is zero while it is held or driven by someone else.
TEST_F(PathfindingTest, TheLeggedSpeedFollowsTheMoverOnlyWhileItMoves) {
    host.WriteContent("animation/Walk.json", R"({"name": "Walk", "length": 1, "loop": true})");
    host.WriteContent("animation/Legs.controller.json", R"({"name": "Legs",
        "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Dead", "type": "Bool"}],
        "layers": [{"name": "Base Layer", "defaultState": "Walk", "states": [{"name": "Walk", "clip": "animation/Walk.json"}]}]})");
    EnemyParts parts;
    parts.animation = false;
    // Spawn offers no callback for adding components, so the test builds the enemy itself and
    // fills the fixture's pointers before Init needs them.
    enemy = MakeEnemy<Enemy>("Wolf", ContractTree, parts, [this](Engine::GameObject& object) {
        object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
            Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Legs.controller.json"));
        object.AddComponent<LeggedEnemyAnimation>()->SetActiveAtStartup(true);
    });
    mover = enemy->GetGameObject()->GetComponent<RecordingMover>();
    pathfinding = enemy->GetEnemyComponentOfType<EnemyPathfindingBehaviour>();
    auto* animator = enemy->GetGameObject()->GetComponent<Engine::Animator>();
    Init();
    mover->velocity = {0.0f, 0.0f, 2.0f};
    host.StepFrames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f);
    // The mover's velocity still reads 2 here, so the zero comes from the override alone.
    pathfinding->OverridePathfind(true);
    host.StepFrames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    // The override is undone first, so that the hold is the one reason left for a zero speed.
    pathfinding->OverridePathfind(false);
    pathfinding->BlockMovement();
    // Holding has just cleared the horizontal velocity. It is set again, since a speed copied
    // straight from the mover would otherwise be zero too.
    mover->velocity = {0.0f, 0.0f, 2.0f};
    host.StepFrames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
}

}  // namespace EnemyPathfindingBehaviourTestsLocal
}  // namespace CombatTests
