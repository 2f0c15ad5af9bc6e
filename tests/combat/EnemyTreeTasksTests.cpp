/*
 * Runs behaviour-tree tasks one at a time against a small scanned world and checks the status they
 * return and what they leave behind. A test writes the JSON of one task, TaskTree wraps it in a
 * tree with a fixed set of variables, and the fixture's Tick loads that tree, fills its blackboard
 * and ticks it. Anything the task reads, such as positions, settings, mover state or the setUp
 * hook, has to be in place before Tick, while TickAgain goes on with the same tree and blackboard.
 * Results are read from the returned status, the blackboard, the wolf and its recording mover, or
 * the log. Parameterized suites hold the boundary cases, and a few tests build the tree by hand
 * when the wolf must not be its owner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/EnemyLineOfSightComponent.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "combat/enemies/tasks/ICompanionPathfinding.h"
#include "combat/RegisterCombatTypes.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/camera/Bounds.h"
#include "platform/navigation/NavGraphTypes.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "player/character/Health.h"
#include "player/RegisterPlayerTypes.h"
#include "spine/connection/GameplayTime.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/ScannedNavigation.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemyTreeTasksTestsLocal {

using Engine::BtStatus;

// The avatar as its template makes it: a body collider and head and chest points.
constexpr const char* PlayerTemplate = R"({"name": "Player", "components": [
    {"$type": "Tundralis.Gameplay.Health", "fields": {"_maxHealth": 100}},
    {"$type": "Engine.CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}},
    {"$type": "Tundralis.Gameplay.Character", "fields": {"_chestTransform": "Chest", "_headTransform": "Head"}}],
  "children": [{"name": "Chest", "position": [0, 1.1, 0]}, {"name": "Head", "position": [0, 1.6, 0]}]})";

// The variables every task here is bound to, and one task as the tree's root.
std::string TaskTree(const std::string& task) {
    // With repeat off the tree stops once its root has finished, which is why TickAgain enables it
    // again. The task text is pasted in as the root, so it must be one complete JSON object.
    // lastSearchIndex starts at -1 so that it differs from searchIndex, which has no value given
    // and starts at 0; the first TrySearch tick therefore sees a new pass.
    return R"({"clockVariable": "time", "repeat": false, "variables": [
      {"name": "self", "type": "object"}, {"name": "settings", "type": "object"}, {"name": "target", "type": "object"},
      {"name": "path", "type": "object"}, {"name": "wander", "type": "object"}, {"name": "empty", "type": "object"},
      {"name": "time", "type": "float"}, {"name": "cooldown", "type": "float"}, {"name": "unreachable", "type": "bool"},
      {"name": "searchIndex", "type": "int"}, {"name": "lastSearchIndex", "type": "int", "value": -1},
      {"name": "idleCount", "type": "int"}, {"name": "wandering", "type": "bool"},
      {"name": "wanderDestination", "type": "vector3"}, {"name": "wanderEnd", "type": "float"},
      {"name": "wanderTimeOut", "type": "float", "value": 4},
      {"name": "health", "type": "object"}, {"name": "damage", "type": "float", "value": 15},
      {"name": "objects", "type": "objectList"}, {"name": "root", "type": "transform"},
      {"name": "lookTarget", "type": "transform"}, {"name": "blocked", "type": "bool"},
      {"name": "allowed", "type": "bool", "value": true}, {"name": "stored", "type": "float"},
      {"name": "point", "type": "vector3", "value": [1, 2, 3]}, {"name": "otherPoint", "type": "vector3"},
      {"name": "emptyTransform", "type": "transform"}, {"name": "dog", "type": "object"}],
      "root": )" + task + "}";
}

// A fragment without braces or outer commas, so the strings that use it supply both. It has to
// stay above the task constants that join it: globals of one source file are initialized in order,
// and a constant placed earlier would be built from a string that is not yet constructed.
const std::string Self = R"("_self": {"$var": "self"}, "_settings": {"$var": "settings"})";

// A wolf at the origin on a floor with its mesh (aggro range 5, focus range
// 10, aggressive, able to focus), the avatar along +z.
class TreeTaskTest : public ::testing::Test {
protected:
    // The types are registered before the template and the trees are loaded, because their JSON
    // names types by string. gtest builds a new fixture for each test, so these calls run again
    // and again on the same global registry.
    TreeTaskTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Engine::RegisterPlatformPhysicsTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterPlayerTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        auto* floor = Engine::GameObject::Create("Floor");
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        // One unit thick and centred at -0.5, the box has its top at height 0 and reaches from -30
        // to 30 along x and z. Tests that need a point off the mesh pick coordinates beyond 30.
        floor->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
        // The floor has to exist by now for the scan to find it, while the player and the wolf are
        // created afterwards.
        service = Tests::ScannedNavigation(host);
        host.WriteContent("templates/Player.json", PlayerTemplate);
        player = Engine::Instantiate(host.GetRuntime().LoadTemplate("Player"))->GetComponent<Character>();
        player->GetGameObject()->SetActive(true);
        // The boundary cases are written against these numbers: aggro up to 5, focus from there up
        // to 10, and 3 seconds before aggro is lost. Changing one means changing the cases too.
        // They are filled in before Init hands the settings to the wolf.
        auto& values = settings.Edit();
        values._baseHp = 50.0f;
        values._meleeAttackRange = 2.0f;
        values._aggro.range = 5.0f;
        values._aggro.EnemyFocusRange = 10.0f;
        values._aggro.Aggressive = true;
        values._aggro.CanFocusOnPlayer = true;
        values._aggro.AgroLoseDelay = 3.0f;
        // Colliders on any layer can block the sight, so a test can hide the player with a plain
        // box and need not choose a layer for it.
        values._aggro.LineOfSightMask = Engine::Physics::AllLayers;
        EnemyParts parts;
        // A later test fetches the wolf's EnemyLineOfSightComponent and switches it off through
        // the returned pointer, so the wolf must be made with one.
        parts.lineOfSight = true;
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree, parts);
        enemy->Init(player, &settings);
    }

    // With x and y at 0 and the wolf at the origin, z is the distance between the two.
    void PlayerAt(float z) { player->GetTransform()->SetPosition({0, 0, z}); }

    // Loads `task` as a tree owned by the wolf, its variables set, and ticks it once.
    BtStatus Tick(const std::string& task, int ticks = 1, float delta = 0.1f) {
        // A new tree replaces the previous one, so blackboard values, the tree clock and anything
        // the task remembered start over. The wolf, the player, the settings and the log carry
        // over from one call to the next within a test.
        tree = std::make_unique<Engine::BehaviourTree>();
        // EXPECT rather than ASSERT, since gtest's fatal assertions can only be used in functions
        // that return void.
        EXPECT_TRUE(tree->Load(TaskTree(task), "TaskTree", Engine::TypeRegistry::Global()));
        tree->SetOwner(enemy->GetGameObject());
        auto& board = tree->Blackboard();
        board.Set("self", Engine::Ref<Engine::Object>(enemy));
        board.Set("settings", Engine::Ref<Engine::Object>(enemy->Config()));
        board.Set("target", Engine::Ref<Engine::Object>(player));
        board.Set("path", Engine::Ref<Engine::Object>(enemy->Pathfinding()));
        // Runs after the standard variables, so a test can also replace those, and before Enable,
        // so the first tick sees its values. The hook stays set for later Tick calls until a test
        // assigns another one or nullptr.
        if (setUp) setUp(board);
        tree->Enable();
        return TickAgain(ticks, delta);
    }
    // Returns the status of the last tick alone; the ones before it are dropped, and zero ticks
    // give Failure. Callers that check a waiting time therefore pick tick counts on both sides of
    // the limit.
    BtStatus TickAgain(int ticks = 1, float delta = 0.1f) {
        BtStatus status = BtStatus::Failure;
        for (int i = 0; i < ticks; ++i) {
            status = tree->Tick(delta);
            // Enabling right after the stop lets the next tick run the root again. The blackboard
            // and the clock go on from where they were, which the cooldown and search tests depend
            // on, as they add up time over many runs.
            if (tree->State() == Engine::BtTreeState::Stopped) tree->Enable();
        }
        return status;
    }

    // Members are destroyed in reverse order, so the tree goes before the settings and the host,
    // and what it refers to is still there while it is torn down.
    Tests::TestHost host;
    Engine::NavigationService* service = nullptr;
    EnemySettings settings;
    Character* player = nullptr;
    Enemy* enemy = nullptr;
    std::unique_ptr<Engine::BehaviourTree> tree;
    // More variables a test sets before the first tick.
    std::function<void(Engine::BtBlackboard&)> setUp;
};

// The name doubles as the suffix of the gtest test name, so it must be unique within the suite and
// hold only letters, digits and underscores.
struct RangeCase {
    std::string name;
    std::string task;
    float distance;
    BtStatus expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the struct.
// Failure messages then show the case name instead of a dump of the struct's bytes.
void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class RangeBoundaries : public TreeTaskTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeBoundaries, DecideAsTheirBoundsSay) {
    PlayerAt(GetParam().distance);
    EXPECT_EQ(Tick(GetParam().task), GetParam().expected);
}

const std::string Agroed = R"({"$type": "Tundralis.SearchForTarget_Agroed", )" + Self + R"(, "_expectedTarget": {"$var": "target"}})";
const std::string Focused = R"({"$type": "Tundralis.SearchForTarget_Focused", )" + Self + R"(, "_expectedTarget": {"$var": "target"}})";
const std::string LoseFocus = R"({"$type": "Tundralis.TryLoseFocus", )" + Self + R"(, "_target": {"$var": "target"}})";
// The range is a literal here and neither the wolf nor its settings are bound, so changing the
// aggro range in the fixture does not move this bound. The field and type names must be spelled
// exactly as written, since the loader matches them as strings.
const std::string InRange = R"({"$type": "Tundralis.IsObjectInRange<Character>", "_object": {"$var": "target"}, "_choosenRange": 5})";
const std::string OutOfRange = R"({"$type": "Tundralis.IsObjectInRange<Character>", "_object": {"$var": "target"}, "_choosenRange": 5, "_reverse": true})";

// The aggro search includes its limit: 5 succeeds, 5.01 fails. The focused search takes distances
// above 5 up to and including 10, and losing focus is its complement, so at 10 focus is kept while
// at 5 and 10.5 it is lost. IsObjectInRange is strict both ways: at exactly 5 it fails with and
// without _reverse.
INSTANTIATE_TEST_SUITE_P(
    Tasks, RangeBoundaries,
    ::testing::Values(RangeCase{"AgroedAtTheAggroRange", Agroed, 5.0f, BtStatus::Success},
                      RangeCase{"AgroedJustBeyond", Agroed, 5.01f, BtStatus::Failure},
                      RangeCase{"FocusedAtTheAggroRange", Focused, 5.0f, BtStatus::Failure},
                      RangeCase{"FocusedInTheBand", Focused, 7.0f, BtStatus::Success},
                      RangeCase{"FocusedAtTheFocusRange", Focused, 10.0f, BtStatus::Success},
                      RangeCase{"FocusedBeyondTheFocusRange", Focused, 10.01f, BtStatus::Failure},
                      RangeCase{"LoseFocusKeptAtTheFocusRange", LoseFocus, 10.0f, BtStatus::Failure},
                      RangeCase{"LoseFocusLostAtTheAggroRange", LoseFocus, 5.0f, BtStatus::Success},
                      RangeCase{"LoseFocusLostBeyondTheBand", LoseFocus, 10.5f, BtStatus::Success},
                      RangeCase{"InRangeFailsAtTheRange", InRange, 5.0f, BtStatus::Failure},
                      RangeCase{"InRangeJustInside", InRange, 4.99f, BtStatus::Success},
                      RangeCase{"OutOfRangeFailsAtTheRange", OutOfRange, 5.0f, BtStatus::Failure},
                      RangeCase{"OutOfRangeJustOutside", OutOfRange, 5.01f, BtStatus::Success}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(TreeTaskTest, FindingTheTargetInAggroRangeSetsAggroAndClearsFocus) {
    PlayerAt(7.0f);
    ASSERT_EQ(Tick(Focused), BtStatus::Success);
    // The flags live on the wolf's own tree, not on the fixture's tree, so they outlast the Tick
    // below, which loads a new one. This is what lets the focus flag be seen set here and cleared
    // after the aggro search.
    EXPECT_TRUE(BehaviorExtensions::GetVariableValue<bool>(enemy->BehaviorTree(), EnemyAIVariables::rHasFocus));
    PlayerAt(4.0f);
    ASSERT_EQ(Tick(Agroed), BtStatus::Success);
    EXPECT_TRUE(BehaviorExtensions::GetVariableValue<bool>(enemy->BehaviorTree(), EnemyAIVariables::rHasAggro));
    EXPECT_FALSE(BehaviorExtensions::GetVariableValue<bool>(enemy->BehaviorTree(), EnemyAIVariables::rHasFocus));
    // A wall between them hides the player.
    auto* wall = Engine::GameObject::Create("Wall");
    // Centred at height 1 and 3 high, the wall reaches up to 2.5, above the player's head point at
    // 1.6, and stands halfway to the player at z 4. The distance is still within the aggro range,
    // so the failure comes from the blocked sight.
    wall->GetTransform().SetPosition({0, 1, 2});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({6, 3, 0.3f});
    EXPECT_EQ(Tick(Agroed), BtStatus::Failure);
}

// A task keeps the casts of the objects it reads: the variable set to
// another character is read as that one, and a character destroyed under
// the variable leaves it empty, whatever was read before.
TEST_F(TreeTaskTest, ATaskReadsTheObjectItsVariableHoldsNowNotTheOneItCastBefore) {
    // After this first Tick the test goes on with TickAgain, because the same task instance has to
    // meet each new value. Another Tick would load a new task that had read nothing before, and an
    // outdated cast could not show.
    PlayerAt(7.0f);
    ASSERT_EQ(Tick(Focused), BtStatus::Success);
    auto* farObject = Engine::Instantiate(host.GetRuntime().LoadTemplate("Player"));
    Character* far = farObject->GetComponent<Character>();
    farObject->SetActive(true);
    far->GetTransform()->SetPosition({0, 0, 20});
    tree->Blackboard().Set("target", Engine::Ref<Engine::Object>(far));
    EXPECT_EQ(TickAgain(), BtStatus::Failure) << "20 away, beyond the focus range";
    tree->Blackboard().Set("target", Engine::Ref<Engine::Object>(player));
    EXPECT_EQ(TickAgain(), BtStatus::Success);
    tree->Blackboard().Set("target", Engine::Ref<Engine::Object>(far));
    // The variable is set while the character is still at 20 and the character moves afterwards.
    // Success shows that the position is read at the tick, not when the variable is set.
    far->GetTransform()->SetPosition({0, 0, 7});
    EXPECT_EQ(TickAgain(), BtStatus::Success) << "the far one came into the band";
    Engine::Destroy(farObject);
    // A frame is stepped so the destruction has gone through before the next tick. The test does
    // not touch the variable itself: the reference it still holds has to read as empty.
    host.StepFrames(1);
    EXPECT_EQ(TickAgain(), BtStatus::Failure) << "no character left under the variable";
}

TEST_F(TreeTaskTest, WithIgnoredHeightAPlayerOnARoofCountsAtItsHorizontalDistance) {
    // Horizontally this is 7, inside the band from 5 to 10. With the height it is the root of 64 +
    // 49, about 10.63, just past the focus range, so the two results below differ by _ignoreYAxis
    // alone.
    player->GetTransform()->SetPosition({0, 8, 7});
    EXPECT_EQ(Tick(R"({"$type": "Tundralis.SearchForTarget_Focused", )" + Self +
                   R"(, "_expectedTarget": {"$var": "target"}, "_ignoreYAxis": true})"),
              BtStatus::Success);
    EXPECT_EQ(Tick(Focused), BtStatus::Failure) << "10.6 away in 3D";
}

const std::string Cooldown = R"({"$type": "Tundralis.LoseAggroCooldown", "_settings": {"$var": "settings"},
    "_agroCooldownValue": {"$var": "cooldown"}, "_isCurrentlyUnreachable": {"$var": "unreachable"},
    "_currentTime": {"$var": "time"}})";

// Cooldown 0 and a delay of 3: the first tick starts it; it fails until the
// tree clock has advanced by 3; an unreachable player ends it at once.
TEST_F(TreeTaskTest, LoseAggroCooldownWaitsTheDelayOfTreeTime) {
    EXPECT_EQ(Tick(Cooldown), BtStatus::Failure);
    // Get returns a pointer, null when there is no such float, hence the check. The cooldown holds
    // an end time on the tree clock and not a remaining duration, so it is compared with the clock
    // after the first tick plus 3.
    const float started = tree->Blackboard().Get<float>("time") != nullptr ? *tree->Blackboard().Get<float>("time") : 0.0f;
    EXPECT_FLOAT_EQ(*tree->Blackboard().Get<float>("cooldown"), started + 3.0f);
    // At 0.1 a tick, 28 ticks make 2.8 seconds and the 3 after them 3.1. Staying clear of exactly
    // 3.0 keeps the rounding of the summed steps from deciding the result.
    EXPECT_EQ(TickAgain(28), BtStatus::Failure);
    EXPECT_EQ(TickAgain(3), BtStatus::Success);
    // Loading the tree again puts the cooldown back to 0, and this tick starts a new wait. The
    // next tick is only 0.1 seconds later, so its success can come only from the unreachable flag.
    Tick(Cooldown);
    tree->Blackboard().Set("unreachable", true);
    EXPECT_EQ(TickAgain(1), BtStatus::Success);
}

const std::string Search = R"({"$type": "Tundralis.TrySearch", "SearchIndex": {"$var": "searchIndex"},
    "LastSearchIndex": {"$var": "lastSearchIndex"}, "SearchTarget": {"$var": "target"},
    "PathFinding": {"$var": "path"}, "CurrentTime": {"$var": "time"}})";

// A pass starts where the player stood; an unreachable point is given up 10
// seconds after the pass started; a reached point ends it at once.
TEST_F(TreeTaskTest, TrySearchWalksToTheLastKnownPositionAndGivesUpAfterTenSecondsWhenUnreachable) {
    PlayerAt(6.0f);
    EXPECT_EQ(Tick(Search), BtStatus::Failure);
    // The task stores the index of the pass it has started, so 0 replaces the initial -1. While
    // both indices stay equal the pass goes on and its target point is not taken anew, even though
    // the player moves to 20.
    EXPECT_EQ(*tree->Blackboard().Get<int>("lastSearchIndex"), 0);
    PlayerAt(20.0f);
    EXPECT_EQ(TickAgain(1), BtStatus::Failure);
    EXPECT_EQ(enemy->Pathfinding()->NextDestination(), glm::vec3(0, 0, 6)) << "where the player stood";
    auto* mover = enemy->GetGameObject()->GetComponent<RecordingMover>();
    // The floor ends at 30, so no mesh lies under this point. The destination is changed directly
    // on the mover, which leaves the indices and the start time of the running pass as they are.
    mover->destination = {200, 0, 200};  // off the mesh: unreachable
    // The pass began on the first tick. With one tick since and these 95, it has lasted 9.6
    // seconds, so it still fails; 5 more bring it to 10.1, past the limit of 10.
    EXPECT_EQ(TickAgain(95), BtStatus::Failure);
    EXPECT_EQ(TickAgain(5), BtStatus::Success);
    // An index different from the stored 0 begins a new pass with its own start time. Without that
    // the 10 seconds would already be over and this tick could not fail.
    tree->Blackboard().Set("searchIndex", 1);
    EXPECT_EQ(TickAgain(1), BtStatus::Failure);
    mover->reachedDestination = true;
    EXPECT_EQ(TickAgain(1), BtStatus::Success);
}

// Both numbers are written into the JSON as literals, so no blackboard variable takes part in the
// count.
struct IdleCase {
    std::string name;
    int count;
    int divisor;
    BtStatus expected;
};

void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.name; }

class IdleInterruptions : public TreeTaskTest, public ::testing::WithParamInterface<IdleCase> {};

// The task succeeds when the count is a multiple of the divisor, and 0 counts as a multiple.
TEST_P(IdleInterruptions, ComeEveryDivisorthIdleTurn) {
    const IdleCase& c = GetParam();
    const std::string task = R"({"$type": "Tundralis.TryIdleInteruption", "_idleCount": )" + std::to_string(c.count) +
                             R"(, "_idleCountsToInterupt": )" + std::to_string(c.divisor) +
                             R"(, "_enemy": {"$var": "self"}})";
    EXPECT_EQ(Tick(task), c.expected);
}

// With 3 as divisor, 6 leaves no remainder and succeeds, while 5 leaves 2 and fails. A divisor of
// 0 has no remainder to take, so those cases pin the result separately: count 0 succeeds and count
// 2 fails.
INSTANTIATE_TEST_SUITE_P(Counts, IdleInterruptions,
                         ::testing::Values(IdleCase{"ZeroOfThree", 0, 3, BtStatus::Success},
                                           IdleCase{"OneOfThree", 1, 3, BtStatus::Failure},
                                           IdleCase{"TwoOfThree", 2, 3, BtStatus::Failure},
                                           IdleCase{"ThreeOfThree", 3, 3, BtStatus::Success},
                                           IdleCase{"FiveOfThree", 5, 3, BtStatus::Failure},
                                           IdleCase{"SixOfThree", 6, 3, BtStatus::Success},
                                           IdleCase{"ZeroWithoutDivisor", 0, 0, BtStatus::Success},
                                           IdleCase{"TwoWithoutDivisor", 2, 0, BtStatus::Failure}),
                         [](const ::testing::TestParamInfo<IdleCase>& info) { return info.param.name; });

TEST_F(TreeTaskTest, TryLoseAggroKeepsAVisibleTargetInRangeAndLetsAnUnreachableOneGo) {
    const std::string loseAggro = R"({"$type": "Tundralis.TryLoseAggro", )" + Self +
                                  R"(, "_target": {"$var": "target"}, "_agroCooldownValue": {"$var": "cooldown"},
                                     "_isCurrentlyUnreachable": {"$var": "unreachable"}})";
    PlayerAt(4.0f);
    // The wolf's mover reaches the player on the mesh: kept, cooldown re-armed.
    EXPECT_EQ(Tick(loseAggro), BtStatus::Failure);
    EXPECT_FALSE(*tree->Blackboard().Get<bool>("unreachable"));
    player->GetTransform()->SetPosition({0, 0, 45});  // off the mesh
    // The success comes on a single tick, 0.1 seconds after the target was still kept. An
    // unreachable target is thus let go without waiting out the delay of 3 seconds.
    EXPECT_EQ(TickAgain(1), BtStatus::Success);
    EXPECT_TRUE(*tree->Blackboard().Get<bool>("unreachable"));
}

// The reach answer is kept while neither end moves, but not past a change
// of the mesh: the tiles under both dropped, the player is out of reach
// where it stands.
TEST_F(TreeTaskTest, ReachIsWorkedOutAgainOnceTheMeshChangesUnderEndsThatStayed) {
    PlayerAt(4.0f);
    // These two calls do more than check the start: they make the wolf work out both answers and
    // keep them. Without them the checks at the end would be first queries and could not show an
    // outdated answer.
    EXPECT_TRUE(enemy->IsTargetReachable());
    EXPECT_TRUE(enemy->IsTargetReachableNoConstraint());
    Engine::RecastGraph* graph = service->Graph();
    ASSERT_NE(graph, nullptr);
    // The box is centred at z 2 and long enough to take in the wolf at 0 and the player at 4, so
    // the tiles under both ends are found.
    const Engine::NavTileRect rect = graph->GetTouchingTiles(Engine::Bounds({0, 0, 2}, {1, 1, 5}));
    ASSERT_TRUE(rect.IsValid());
    std::vector<std::pair<int, int>> tiles;
    // The rectangle's max values are inclusive, hence <= in both loops. The pairs are x first,
    // then z.
    for (int z = rect.zmin; z <= rect.zmax; ++z)
        for (int x = rect.xmin; x <= rect.xmax; ++x) tiles.emplace_back(x, z);
    graph->RemoveTiles(tiles);
    EXPECT_FALSE(enemy->IsTargetReachable());
    EXPECT_FALSE(enemy->IsTargetReachableNoConstraint());
}

TEST_F(TreeTaskTest, AnEmptyBoundVariableFailsTheTaskAndIsLoggedOnce) {
    const std::string task = R"({"$type": "Tundralis.PathfindingGoToCharacter", "_pathFinding": {"$var": "empty"},
        "_destination": {"$var": "target"}, "_self": {"$var": "self"}})";
    // Each of the five ticks finds the variable empty. One message in total means that running the
    // task again does not repeat the error; the text must name both the task and the field.
    EXPECT_EQ(Tick(task, 5), BtStatus::Failure);
    const auto errors = host.GetLog().Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[PathfindingGoToCharacter]"), std::string::npos);
    EXPECT_NE(errors[0].find("_pathFinding"), std::string::npos);
}

TEST_F(TreeTaskTest, GoingToTheCharacterStopsTheAttackRangeShortWhenTheSettingsSaySo) {
    PlayerAt(8.0f);
    const std::string task = R"({"$type": "Tundralis.PathfindingGoToCharacter", "_pathFinding": {"$var": "path"},
        "_destination": {"$var": "target"}, "_self": {"$var": "self"}, "_enemyAttackRange": 2,
        "_attackRangeDistanceMultiplier": 0.5})";
    EXPECT_EQ(Tick(task), BtStatus::Success);
    EXPECT_EQ(enemy->Pathfinding()->NextDestination(), glm::vec3(0, 0, 8));
    // The stop-short distance is the attack range times the multiplier, 2 x 0.5 = 1, so the
    // destination moves from z 8 to z 7. The same task ran before with this setting untouched and
    // went to the player's exact position.
    enemy->Config()->Edit()._offsetEnemyDstPosition = true;
    EXPECT_EQ(Tick(task), BtStatus::Success);
    EXPECT_EQ(enemy->Pathfinding()->NextDestination(), glm::vec3(0, 0, 7));
}

// The dog's path-finding as the companion feature will give it: what it was asked.
class RecordingCompanionPathfinding : public Engine::Component, public Tundralis::Gameplay::ICompanionPathfinding {
public:
    ENGINE_CLASS(RecordingCompanionPathfinding, Component)
    void SetNextDestination(const glm::vec3& point, bool setInstant) override {
        ++calls;
        destination = point;
        instant = setInstant;
    }
    int calls = 0;
    // The starting values are ones the test does not expect, a point at -1 and instant set to
    // true. The checks can then pass only if the task really called SetNextDestination with its
    // own arguments.
    glm::vec3 destination{-1.0f};
    bool instant = true;
};

TEST_F(TreeTaskTest, TheDogGoesToTheCharacterNotInstantlyAndAnEnemyPathfindingIsNoDogs) {
    PlayerAt(8.0f);
    auto* dog = Engine::GameObject::Create("Dog")->AddComponent<RecordingCompanionPathfinding>();
    setUp = [dog](Engine::BtBlackboard& board) { board.Set("dog", Engine::Ref<Engine::Object>(dog)); };
    // _self is bound to a variable that is never filled, and the task still succeeds, so this task
    // does not depend on it.
    const std::string task = R"({"$type": "Tundralis.PathfindingCompanionGoToCharacter", "_pathFinding": {"$var": "dog"},
        "_destination": {"$var": "target"}, "_self": {"$var": "empty"}})";
    EXPECT_EQ(Tick(task), BtStatus::Success);
    EXPECT_EQ(dog->calls, 1);
    EXPECT_EQ(dog->destination, glm::vec3(0, 0, 8));
    EXPECT_FALSE(dog->instant);
    // The wolf's own path-finding is not the dog's: the task fails and the wolf is not sent anywhere.
    const glm::vec3 before = enemy->Pathfinding()->NextDestination();
    setUp = nullptr;
    const std::string onWolf = R"({"$type": "Tundralis.PathfindingCompanionGoToCharacter", "_pathFinding": {"$var": "path"},
        "_destination": {"$var": "target"}, "_self": {"$var": "self"}})";
    // The wolf's path-finding is a valid object but does not implement ICompanionPathfinding, so
    // it is refused like a missing one. The single error counted below also covers the first half
    // of the test, which must have logged nothing.
    EXPECT_EQ(Tick(onWolf), BtStatus::Failure);
    EXPECT_EQ(enemy->Pathfinding()->NextDestination(), before);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error).size(), 1u);
}

TEST_F(TreeTaskTest, TryWanderAsksTheZoneForTheNextPointAndSetsTheEndTime) {
    auto* object = Engine::GameObject::Create("Zone");
    auto* wandering = object->AddComponent<EnemyWanderingBehaviour>();
    wandering->WanderConfig().ZoneType = Tundralis::EnemyWanderZone::Type::Circle;
    wandering->WanderConfig().Radius = 6.0f;
    Tick(R"({"$type": "Engine.BT.Wait", "seconds": 0})");
    tree = nullptr;
    const std::string task = R"({"$type": "Tundralis.TryWander", "WanderConfig": {"$var": "wander"},
        "Wandering": {"$var": "wandering"}, "WanderingDestination": {"$var": "wanderDestination"},
        "WanderEndTime": {"$var": "wanderEnd"}, "CurrentTime": {"$var": "time"}, "WanderTimeOut": {"$var": "wanderTimeOut"}})";
    // Built by hand rather than through Tick: this tree gets no owner and no wolf variables, only
    // the zone. The task has to manage with its bound variables alone.
    tree = std::make_unique<Engine::BehaviourTree>();
    ASSERT_TRUE(tree->Load(TaskTree(task), "TaskTree", Engine::TypeRegistry::Global()));
    tree->Blackboard().Set("wander", Engine::Ref<Engine::Object>(wandering));
    tree->Enable();
    EXPECT_EQ(tree->Tick(0.5f), BtStatus::Success);
    EXPECT_TRUE(*tree->Blackboard().Get<bool>("wandering"));
    const glm::vec3 next = *tree->Blackboard().Get<glm::vec3>("wanderDestination");
    // The zone stands at the origin, so the length of the point is its distance from the centre.
    // The limit is the radius of 6 plus a tolerance of 0.3, and the check below demands a point at
    // least 1 away.
    EXPECT_LE(std::hypot(next.x, next.z), 6.3f);
    EXPECT_GE(glm::length(next), 1.0f);
    // The clock has already been advanced by the tick's 0.5 when the task reads it, so the end
    // time is 0.5 + 4 = 4.5 and not 4.
    EXPECT_FLOAT_EQ(*tree->Blackboard().Get<float>("wanderEnd"), 0.5f + 4.0f);
}


// Object and transform variables take different reference types, and these helpers build exactly
// the type that Set needs from a pointer to a more specific class. A null pointer gives an empty
// reference, which the object list test uses.
Engine::Ref<Engine::Object> AsObject(Engine::Object* object) { return Engine::Ref<Engine::Object>(object); }
Engine::Ref<Engine::Transform> AsTransform(Engine::Transform* transform) { return Engine::Ref<Engine::Transform>(transform); }
Engine::Ref<Engine::Transform> AsTransformOf(Engine::GameObject* object) { return AsTransform(&object->GetTransform()); }

// The yaw of a transform's forward, degrees, +x side positive.
float Yaw(const Engine::Transform& t) {
    // x goes first into atan2, so looking along +z gives 0 and along +x gives 90. The result lies
    // between -180 and 180.
    const glm::vec3 f = t.Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

namespace Effects {

using Engine::BtStatus;

// Adds nothing to the fixture; it gives the tests of this namespace a suite name of their own.
class EffectTaskTest : public TreeTaskTest {};

TEST_F(EffectTaskTest, ApplyDamageTakesItsAmountAndDieTakesWhatIsLeftOnlyWhileAlive) {
    auto* crate = Engine::GameObject::Create("Crate")->AddComponent<Tundralis::Gameplay::Health>();
    crate->Init(50.0f);
    int changes = 0;
    // Subscribed after Init, so filling the health up is not counted. The two counted changes are
    // the damage, 50 - 15 = 35, and the death, which takes the remaining 35.
    crate->HealthChanged().Subscribe([&](float) { ++changes; });
    setUp = [&](Engine::BtBlackboard& board) { board.Set("health", AsObject(crate)); };
    EXPECT_EQ(Tick(R"({"$type": "Tundralis.ApplyDamage", "_health": {"$var": "health"}, "_damage": {"$var": "damage"}})"),
              BtStatus::Success);
    EXPECT_FLOAT_EQ(crate->Current(), 35.0f);
    EXPECT_TRUE(crate->IsDirty());
    const std::string die = R"({"$type": "Tundralis.Die", "_health": {"$var": "health"}})";
    EXPECT_EQ(Tick(die), BtStatus::Success);
    EXPECT_FLOAT_EQ(crate->Current(), 0.0f);
    EXPECT_EQ(changes, 2);
    // Dying again still returns Success, so a tree does not branch into failure for a target that
    // is already dead; the unchanged count shows that no second hit was made.
    EXPECT_EQ(Tick(die), BtStatus::Success);
    EXPECT_EQ(changes, 2) << "a dead health is not hit again";
}

TEST_F(EffectTaskTest, ActivateObjectsSwitchesEveryListedObjectAndToleratesAMissingList) {
    auto* lamp = Engine::GameObject::Create("Lamp");
    auto* door = Engine::GameObject::Create("Door")->AddComponent<Engine::BoxCollider>();
    setUp = [&](Engine::BtBlackboard& board) {
        // The list mixes a game object, a component and an empty reference. A component stands for
        // the game object it sits on, which is why the door's object is checked below, and the
        // empty entry must not keep the others from being switched.
        board.Set("objects", Engine::BtObjectList{AsObject(lamp), AsObject(door), AsObject(nullptr)});
    };
    EXPECT_EQ(Tick(R"({"$type": "Tundralis.ActivateObjects", "_worldObjects": {"$var": "objects"}, "_active": false})"),
              BtStatus::Success);
    EXPECT_FALSE(lamp->IsActiveSelf());
    EXPECT_FALSE(door->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Tick(R"({"$type": "Tundralis.ActivateObjects", "_worldObjects": {"$var": "objects"}, "_active": true})"),
              BtStatus::Success);
    EXPECT_TRUE(lamp->IsActiveSelf());
    EXPECT_TRUE(door->GetGameObject()->IsActiveSelf());
    setUp = nullptr;
    // The field is left out of the JSON here, so the task has no list at all, and that still
    // counts as success.
    EXPECT_EQ(Tick(R"({"$type": "Tundralis.ActivateObjects", "_active": false})"), BtStatus::Success);
}

struct LookCase {
    std::string name;
    std::string task;
    bool turns;
};

void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

class LookTasks : public TreeTaskTest, public ::testing::WithParamInterface<LookCase> {};

// The root at the origin looks along +z; the target stands at +x.
TEST_P(LookTasks, TurnTheRootOnlyWhenTheirConditionsHold) {
    auto* root = Engine::GameObject::Create("Root");
    auto* target = Engine::GameObject::Create("LookTarget");
    target->GetTransform().SetPosition({4, 0, 0});
    setUp = [&](Engine::BtBlackboard& board) {
        board.Set("root", AsTransform(&root->GetTransform()));
        board.Set("lookTarget", AsTransform(&target->GetTransform()));
        // The inputs are derived from the case name, so renaming a case can change what it tests.
        // ConditionalBlocked sets blocked and leaves allowed true, ConditionalNotAllowed does the
        // reverse, and every other name gives blocked false and allowed true.
        board.Set("blocked", GetParam().name.find("Blocked") != std::string::npos);
        board.Set("allowed", GetParam().name.find("NotAllowed") == std::string::npos);
    };
    // Success is expected in all cases, also where nothing turns, so the yaw is the only thing
    // that tells them apart. A turn is complete within this one tick: 90 degrees, as the target
    // lies on +x.
    EXPECT_EQ(Tick(GetParam().task), BtStatus::Success);
    EXPECT_NEAR(Yaw(root->GetTransform()), GetParam().turns ? 90.0f : 0.0f, 0.01f);
}

const std::string LookAtTask = R"({"$type": "Tundralis.LookAt", "_target": {"$var": "lookTarget"}, "_rotationRoot": {"$var": "root"}})";
const std::string ConditionalTask = R"({"$type": "Tundralis.ConditionalLookAt", "_target": {"$var": "lookTarget"},
    "_rotationRoot": {"$var": "root"}, "_blocked": {"$var": "blocked"}, "_allowed": {"$var": "allowed"}})";
const std::string NoTargetTask = R"({"$type": "Tundralis.LookAt", "_target": {"$var": "emptyTransform"}, "_rotationRoot": {"$var": "root"}})";

INSTANTIATE_TEST_SUITE_P(
    Tasks, LookTasks,
    ::testing::Values(LookCase{"LookAt", LookAtTask, true}, LookCase{"LookAtWithoutATarget", NoTargetTask, false},
                      LookCase{"ConditionalAllowed", ConditionalTask, true},
                      LookCase{"ConditionalBlocked", ConditionalTask, false},
                      LookCase{"ConditionalNotAllowed", ConditionalTask, false}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return info.param.name; });

TEST_F(EffectTaskTest, ScaleKnockbackJumpsToItsFactorAndEasesBackToOne) {
    const std::string task = R"({"$type": "Tundralis.ScaleKnockback", "_scaleFactor": 0.5, "_duration": 0.5})";
    Engine::Transform& body = enemy->GetGameObject()->GetTransform();
    EXPECT_EQ(Tick(task), BtStatus::Success);
    EXPECT_EQ(body.GetLocalScale(), glm::vec3(0.5f));
    // These frames move the easing on without ticking the tree: 20 x 0.0125 is 0.25 seconds, half
    // of the duration. The bounds below are strict and wide, so the test does not fix the shape of
    // the curve.
    host.StepFrames(20, 0.0125f);
    const float halfway = body.GetLocalScale().x;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 1.0f);
    // A second knockback before the first has eased back starts over from its factor.
    EXPECT_EQ(TickAgain(), BtStatus::Success);
    EXPECT_EQ(body.GetLocalScale(), glm::vec3(0.5f));
    // 50 frames make 0.625 seconds, more than the 0.5 of the restarted easing. The comparison is
    // exact, so the scale must end on 1 itself and not merely approach it.
    host.StepFrames(50, 0.0125f);
    EXPECT_EQ(body.GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(EffectTaskTest, GetGameplaySessionTimeStoresTheGameplayClock) {
    // The clock is static and may have been advanced by earlier tests, so the expectation is
    // relative to its present value. The tree's own tick of 0.1 must not show up in the stored
    // result.
    const float before = Tundralis::GameplayTime::Now();
    Tundralis::GameplayTime::Advance(1.25f);
    EXPECT_EQ(Tick(R"({"$type": "Tundralis.GetGameplaySessionTime", "_storeResult": {"$var": "stored"}})"),
              BtStatus::Success);
    EXPECT_FLOAT_EQ(*tree->Blackboard().Get<float>("stored"), before + 1.25f);
}

// checkForNull turns the question round: false asks whether the value is set, true whether it is
// null. The same variable therefore gives opposite results in the two modes.
struct CheckCase {
    std::string name;
    std::string variable;  // empty: the field left out
    bool checkForNull;
    BtStatus expected;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class CheckValues : public TreeTaskTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckValues, CountNumbersAsSetAndEmptyObjectsAsNull) {
    const CheckCase& c = GetParam();
    // The conversion to std::string is needed because two character pointers cannot be added. The
    // object is left open here so that the field can follow, and the closing brace is added when
    // it is ticked.
    std::string task = R"({"$type": "Tundralis.CheckValue", "_checkForNull": )" + std::string(c.checkForNull ? "true" : "false");
    if (!c.variable.empty()) task += R"(, "_object": {"$var": ")" + c.variable + R"("})";
    EXPECT_EQ(Tick(task + "}"), c.expected);
}

// Numbers and bools count as set even at 0 or false, so stored and blocked, which nothing has
// written to, pass. Null are an object or transform variable without a reference and a field that
// is not bound.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CheckValues,
    ::testing::Values(CheckCase{"ZeroFloatIsSet", "stored", false, BtStatus::Success},
                      CheckCase{"ZeroFloatIsNotNull", "stored", true, BtStatus::Failure},
                      CheckCase{"FalseBoolIsSet", "blocked", false, BtStatus::Success},
                      CheckCase{"HeldObjectIsSet", "self", false, BtStatus::Success},
                      CheckCase{"HeldObjectIsNotNull", "self", true, BtStatus::Failure},
                      CheckCase{"EmptyObjectIsNotSet", "empty", false, BtStatus::Failure},
                      CheckCase{"EmptyObjectIsNull", "empty", true, BtStatus::Success},
                      CheckCase{"EmptyTransformIsNull", "emptyTransform", true, BtStatus::Success},
                      CheckCase{"UnboundFieldIsNull", "", true, BtStatus::Success},
                      CheckCase{"UnboundFieldIsNotSet", "", false, BtStatus::Failure}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(EffectTaskTest, CheckValueRefusesALiteralInPlaceOfAVariable) {
    // A separate tree is used because Tick expects the load to succeed. The literal has to be
    // refused at load time, before anything is ticked.
    Engine::BehaviourTree literal;
    EXPECT_FALSE(literal.Load(TaskTree(R"({"$type": "Tundralis.CheckValue", "_object": 3})"), "TaskTree",
                              Engine::TypeRegistry::Global()));
}

TEST_F(EffectTaskTest, SetSharedObjectCopiesOneVariableIntoAnother) {
    EXPECT_EQ(Tick(R"({"$type": "Tundralis.SetSharedObject<vector3>", "targetValue": {"$var": "point"},
                       "targetVariable": {"$var": "otherPoint"}})"),
              BtStatus::Success);
    EXPECT_EQ(*tree->Blackboard().Get<glm::vec3>("otherPoint"), glm::vec3(1, 2, 3));
    EXPECT_EQ(Tick(R"({"$type": "Tundralis.SetSharedObject<object>", "targetValue": {"$var": "self"},
                       "targetVariable": {"$var": "health"}})"),
              BtStatus::Success);
    // Object variables are not tied to a class, so the wolf fits into the one named health.
    // Comparing pointers shows that the reference was copied, not the object.
    EXPECT_EQ(tree->Blackboard().GetObject<Enemy>("health"), enemy);
}

}  // namespace Effects

namespace Motion {

using Engine::BtStatus;

class MotionTaskTest : public TreeTaskTest {
protected:
    // The tasks reach this mover through the wolf's path-finding, so setting its destination and
    // top speed here steers what they compute, and the moves they make are recorded on it.
    RecordingMover* Mover() { return enemy->GetGameObject()->GetComponent<RecordingMover>(); }
};

// Two general flags are borrowed: _knockback reads allowed, which is true by default, and
// _isRangeAttack reads blocked, which is false until a test sets it.
const std::string Knockback = R"({"$type": "Tundralis.KnockbackAction", "_path": {"$var": "path"},
    "_knockbackStrength": 2, "_knockback": {"$var": "allowed"}, "_isRangeAttack": {"$var": "blocked"}})";

// Heading for (0, 0, 10) at top speed 3: a 0.1 s tick of strength 2 pushes the
// wolf 0.6 back; without a ranged hit it stays.
TEST_F(MotionTaskTest, KnockbackPushesTheEnemyBackFromItsDestinationOnlyAfterARangedHit) {
    Mover()->destination = {0, 0, 10};
    Mover()->maxSpeed = 3.0f;
    EXPECT_EQ(Tick(Knockback), BtStatus::Success);
    EXPECT_TRUE(Mover()->moves.empty());
    setUp = [](Engine::BtBlackboard& board) { board.Set("blocked", true); };
    Mover()->destination = {0, 0, 10};
    EXPECT_EQ(Tick(Knockback), BtStatus::Success);
    ASSERT_EQ(Mover()->moves.size(), 1u);
    // The push is strength x top speed x tick time, 2 x 3 x 0.1 = 0.6, pointing away from the
    // destination on +z and therefore negative.
    EXPECT_NEAR(Mover()->moves[0].z, -0.6f, 1e-5f);
    EXPECT_NEAR(Mover()->moves[0].x, 0.0f, 1e-5f);
}

struct HeadCase {
    std::string name;
    float startYaw;
    float speed;  // x the 0.1 s tick
    float expectedYaw;
};

void PrintTo(const HeadCase& c, std::ostream* out) { *out << c.name; }

class HeadTurns : public MotionTaskTest, public ::testing::WithParamInterface<HeadCase> {};

// The wolf looks along +z with a 90 degree cone; the player stands at +x, 90 degrees off.
TEST_P(HeadTurns, FollowTheTargetAtTheirSpeedButNeverPastTheCone) {
    const HeadCase& c = GetParam();
    // The head is a child of the wolf, so the wolf's facing gives the middle of the cone. The
    // rotation is set in world space, but as the wolf looks along +z the start yaw is the same
    // relative to it.
    auto* head = Engine::GameObject::Create("HeadRoot", &enemy->GetGameObject()->GetTransform());
    head->GetTransform().SetLocalPosition({0, 1, 0});
    head->GetTransform().SetRotation(Engine::Math::Euler({0, c.startYaw, 0}));
    player->GetTransform()->SetPosition({6, 0, 0});
    setUp = [&](Engine::BtBlackboard& board) { board.Set("root", AsTransformOf(head)); };
    const std::string task = R"({"$type": "Tundralis.LookHeadAtTarget", "_target": {"$var": "target"},
        "_rotationRoot": {"$var": "root"}, "_self": {"$var": "self"}, "_rotationSpeed": )" + std::to_string(c.speed) + "}";
    EXPECT_EQ(Tick(task), BtStatus::Success);
    EXPECT_NEAR(Yaw(head->GetTransform()), c.expectedYaw, 0.05f);
}

// Speed x 0.1 is the share of the remaining turn: 5 gives half, from 0 to 45, and 10 gives all of
// it. The yaw before the step decides about the cone, 45 degrees to each side: from 30 the head
// goes on to the target at 90, while from 60, already outside, it is set to the edge at 45.
INSTANTIATE_TEST_SUITE_P(
    Cone, HeadTurns,
    ::testing::Values(HeadCase{"HalfwayAtHalfSpeed", 0.0f, 5.0f, 45.0f},
                      HeadCase{"AllTheWayInsideTheCone", 30.0f, 10.0f, 90.0f},
                      HeadCase{"PulledBackToTheConeEdgeFromOutside", 60.0f, 10.0f, 45.0f}),
    [](const ::testing::TestParamInfo<HeadCase>& info) { return info.param.name; });

TEST_F(MotionTaskTest, TheHeadStaysWhileTheLineOfSightIsOff) {
    auto* head = Engine::GameObject::Create("HeadRoot", &enemy->GetGameObject()->GetTransform());
    player->GetTransform()->SetPosition({6, 0, 0});
    // At a speed of 10 the head would otherwise turn the whole way in one tick, so a yaw of 0
    // shows that the switched-off component holds it back. The task still reports success.
    enemy->GetGameObject()->GetComponent<EnemyLineOfSightComponent>()->SetEnabled(false);
    setUp = [&](Engine::BtBlackboard& board) { board.Set("root", AsTransformOf(head)); };
    EXPECT_EQ(Tick(R"({"$type": "Tundralis.LookHeadAtTarget", "_target": {"$var": "target"},
                       "_rotationRoot": {"$var": "root"}, "_self": {"$var": "self"}, "_rotationSpeed": 10})"),
              BtStatus::Success);
    EXPECT_NEAR(Yaw(head->GetTransform()), 0.0f, 0.01f);
}

// A floater whose target is 10 away along +x: it steps `_horizontalSpeed` x 0.1
// towards the point `_minDistanceFromTarget` short of it, and, with a vertical
// step of 10 x 0.1, lands on its wanted height at once.
std::string Float(const std::string& more) {
    // The extra text goes in last and must begin with a comma. It may name a field that is already
    // present: the case with a distance of 10 repeats _minDistanceFromTarget and relies on the
    // later value replacing the 3.
    return R"({"$type": "Tundralis.FloatTowards", "_target": {"$var": "lookTarget"}, "_horizontalSpeed": 5,
        "_verticalSpeed": 10, "_minClimbingHeight": 2, "_minDistanceFromTarget": 3, "_climbingHeightReduction": 0,
        "_height": 4, "_movementInversionForce": 2)" + more + "}";
}

// startY places both the floater and its target, so they are level and the height changes only
// through the clearance rule. The text in more is handed to Float.
struct FloatCase {
    std::string name;
    float startY;
    std::string more;
    glm::vec3 expected;
};

void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.name; }

class FloatMoves : public MotionTaskTest, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(FloatMoves, KeepTheirClearanceAboveWhatLiesBelow) {
    const FloatCase& c = GetParam();
    auto* floater = Engine::GameObject::Create("Floater");
    // Still above the floor, which ends at 30, but away from the wolf and the player near the
    // origin, so the floor is what lies below.
    floater->GetTransform().SetPosition({-20, c.startY, 20});
    auto* target = Engine::GameObject::Create("FloatTarget");
    target->GetTransform().SetPosition({-10, c.startY, 20});
    tree = std::make_unique<Engine::BehaviourTree>();
    ASSERT_TRUE(tree->Load(TaskTree(Float(c.more)), "TaskTree", Engine::TypeRegistry::Global()));
    // The floater owns the tree and is what the task moves. The fixture's Tick would make the wolf
    // the owner, hence the tree built by hand.
    tree->SetOwner(floater);
    tree->Blackboard().Set("lookTarget", AsTransformOf(target));
    tree->Enable();
    EXPECT_EQ(tree->Tick(0.1f), BtStatus::Success);
    // Forward, x goes 5 x 0.1 = 0.5 to -19.5 and the height drops from 10 to 4. Inverted, both
    // steps are reversed and doubled: x goes back 1 to -21, and the 6 down become 12 up, from 10
    // to 22. When the floater is exactly at its distance, the height stays as well, although 4
    // would be wanted.
    const glm::vec3 p = floater->GetTransform().GetPosition();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
}

// The floor's top is at height 0.
INSTANTIATE_TEST_SUITE_P(
    Heights, FloatMoves,
    ::testing::Values(FloatCase{"TenAboveTheGroundAimsFourAboveIt", 10.0f, "", {-19.5f, 4.0f, 20.0f}},
                      FloatCase{"NothingWithinReachBelowKeepsItsHeight", 40.0f, "", {-19.5f, 40.0f, 20.0f}},
                      FloatCase{"InvertedMovesBackTwiceAsFar", 10.0f, R"(, "_invertMovement": true)",
                                {-21.0f, 22.0f, 20.0f}},
                      FloatCase{"ExactlyAtItsDistanceStaysPut", 10.0f, R"(, "_minDistanceFromTarget": 10)",
                                {-20.0f, 10.0f, 20.0f}}),
    [](const ::testing::TestParamInfo<FloatCase>& info) { return info.param.name; });

}  // namespace Motion
}  // namespace EnemyTreeTasksTestsLocal
}  // namespace CombatTests
