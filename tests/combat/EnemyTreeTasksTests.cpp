#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "player/RegisterPlayerTypes.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace {

using Engine::BtStatus;

// The avatar as its template makes it: a body collider and head and chest points.
constexpr const char* PlayerTemplate = R"({"name": "Player", "components": [
    {"$type": "Tundralis.Gameplay.Health", "fields": {"_maxHealth": 100}},
    {"$type": "Engine.CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}},
    {"$type": "Tundralis.Gameplay.Character", "fields": {"_chestTransform": "Chest", "_headTransform": "Head"}}],
  "children": [{"name": "Chest", "position": [0, 1.1, 0]}, {"name": "Head", "position": [0, 1.6, 0]}]})";

// The variables every task here is bound to, and one task as the tree's root.
std::string TaskTree(const std::string& task) {
    return R"({"clockVariable": "time", "repeat": false, "variables": [
      {"name": "self", "type": "object"}, {"name": "settings", "type": "object"}, {"name": "target", "type": "object"},
      {"name": "path", "type": "object"}, {"name": "wander", "type": "object"}, {"name": "empty", "type": "object"},
      {"name": "time", "type": "float"}, {"name": "cooldown", "type": "float"}, {"name": "unreachable", "type": "bool"},
      {"name": "searchIndex", "type": "int"}, {"name": "lastSearchIndex", "type": "int", "value": -1},
      {"name": "idleCount", "type": "int"}, {"name": "wandering", "type": "bool"},
      {"name": "wanderDestination", "type": "vector3"}, {"name": "wanderEnd", "type": "float"},
      {"name": "wanderTimeOut", "type": "float", "value": 4}],
      "root": )" + task + "}";
}

const std::string Self = R"("_self": {"$var": "self"}, "_settings": {"$var": "settings"})";

// A wolf at the origin on a floor with its mesh (aggro range 5, focus range
// 10, aggressive, able to focus), the avatar along +z.
class TreeTaskTest : public ::testing::Test {
protected:
    TreeTaskTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Engine::RegisterPlatformPhysicsTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterPlayerTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        auto* floor = Engine::GameObject::Create("Floor");
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
        service = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
        Engine::RecastGraphSettings graph;
        graph.forcedBoundsSize = {64, 8, 64};
        graph.cellSize = 0.5f;
        service->SetGraphSettings(graph);
        host.StepFrames(1);
        service->Scan();
        host.WriteContent("templates/Player.json", PlayerTemplate);
        player = Engine::Instantiate(host.GetRuntime().LoadTemplate("Player"))->GetComponent<Character>();
        player->GetGameObject()->SetActive(true);
        auto& values = settings.Edit();
        values._baseHp = 50.0f;
        values._meleeAttackRange = 2.0f;
        values._aggro.range = 5.0f;
        values._aggro.EnemyFocusRange = 10.0f;
        values._aggro.Aggressive = true;
        values._aggro.CanFocusOnPlayer = true;
        values._aggro.AgroLoseDelay = 3.0f;
        values._aggro.LineOfSightMask = Engine::Physics::AllLayers;
        EnemyParts parts;
        parts.lineOfSight = true;
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree, parts);
        enemy->Init(player, &settings);
    }

    void PlayerAt(float z) { player->GetTransform()->SetPosition({0, 0, z}); }

    // Loads `task` as a tree owned by the wolf, its variables set, and ticks it once.
    BtStatus Tick(const std::string& task, int ticks = 1, float delta = 0.1f) {
        tree = std::make_unique<Engine::BehaviourTree>();
        EXPECT_TRUE(tree->Load(TaskTree(task), "TaskTree", Engine::TypeRegistry::Global()));
        tree->SetOwner(enemy->GetGameObject());
        auto& board = tree->Blackboard();
        board.Set("self", Engine::Ref<Engine::Object>(enemy));
        board.Set("settings", Engine::Ref<Engine::Object>(enemy->Config()));
        board.Set("target", Engine::Ref<Engine::Object>(player));
        board.Set("path", Engine::Ref<Engine::Object>(enemy->Pathfinding()));
        tree->Enable();
        return TickAgain(ticks, delta);
    }
    BtStatus TickAgain(int ticks = 1, float delta = 0.1f) {
        BtStatus status = BtStatus::Failure;
        for (int i = 0; i < ticks; ++i) {
            status = tree->Tick(delta);
            if (tree->State() == Engine::BtTreeState::Stopped) tree->Enable();
        }
        return status;
    }

    Tests::TestHost host;
    Engine::NavigationService* service = nullptr;
    EnemySettings settings;
    Character* player = nullptr;
    Enemy* enemy = nullptr;
    std::unique_ptr<Engine::BehaviourTree> tree;
};

struct RangeCase {
    std::string name;
    std::string task;
    float distance;
    BtStatus expected;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class RangeBoundaries : public TreeTaskTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeBoundaries, DecideAsTheirBoundsSay) {
    PlayerAt(GetParam().distance);
    EXPECT_EQ(Tick(GetParam().task), GetParam().expected);
}

const std::string Agroed = R"({"$type": "Tundralis.SearchForTarget_Agroed", )" + Self + R"(, "_expectedTarget": {"$var": "target"}})";
const std::string Focused = R"({"$type": "Tundralis.SearchForTarget_Focused", )" + Self + R"(, "_expectedTarget": {"$var": "target"}})";
const std::string LoseFocus = R"({"$type": "Tundralis.TryLoseFocus", )" + Self + R"(, "_target": {"$var": "target"}})";
const std::string InRange = R"({"$type": "Tundralis.IsObjectInRange<Character>", "_object": {"$var": "target"}, "_choosenRange": 5})";
const std::string OutOfRange = R"({"$type": "Tundralis.IsObjectInRange<Character>", "_object": {"$var": "target"}, "_choosenRange": 5, "_reverse": true})";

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
    EXPECT_TRUE(BehaviorExtensions::GetVariableValue<bool>(enemy->BehaviorTree(), EnemyAIVariables::rHasFocus));
    PlayerAt(4.0f);
    ASSERT_EQ(Tick(Agroed), BtStatus::Success);
    EXPECT_TRUE(BehaviorExtensions::GetVariableValue<bool>(enemy->BehaviorTree(), EnemyAIVariables::rHasAggro));
    EXPECT_FALSE(BehaviorExtensions::GetVariableValue<bool>(enemy->BehaviorTree(), EnemyAIVariables::rHasFocus));
    // A wall between them hides the player.
    auto* wall = Engine::GameObject::Create("Wall");
    wall->GetTransform().SetPosition({0, 1, 2});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({6, 3, 0.3f});
    EXPECT_EQ(Tick(Agroed), BtStatus::Failure);
}

TEST_F(TreeTaskTest, WithIgnoredHeightAPlayerOnARoofCountsAtItsHorizontalDistance) {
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
    const float started = tree->Blackboard().Get<float>("time") != nullptr ? *tree->Blackboard().Get<float>("time") : 0.0f;
    EXPECT_FLOAT_EQ(*tree->Blackboard().Get<float>("cooldown"), started + 3.0f);
    EXPECT_EQ(TickAgain(28), BtStatus::Failure);
    EXPECT_EQ(TickAgain(3), BtStatus::Success);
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
    EXPECT_EQ(*tree->Blackboard().Get<int>("lastSearchIndex"), 0);
    PlayerAt(20.0f);
    EXPECT_EQ(TickAgain(1), BtStatus::Failure);
    EXPECT_EQ(enemy->Pathfinding()->NextDestination(), glm::vec3(0, 0, 6)) << "where the player stood";
    auto* mover = enemy->GetGameObject()->GetComponent<RecordingMover>();
    mover->destination = {200, 0, 200};  // off the mesh: unreachable
    EXPECT_EQ(TickAgain(95), BtStatus::Failure);
    EXPECT_EQ(TickAgain(5), BtStatus::Success);
    tree->Blackboard().Set("searchIndex", 1);
    EXPECT_EQ(TickAgain(1), BtStatus::Failure);
    mover->reachedDestination = true;
    EXPECT_EQ(TickAgain(1), BtStatus::Success);
}

struct IdleCase {
    std::string name;
    int count;
    int divisor;
    BtStatus expected;
};

void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.name; }

class IdleInterruptions : public TreeTaskTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleInterruptions, ComeEveryDivisorthIdleTurn) {
    const IdleCase& c = GetParam();
    const std::string task = R"({"$type": "Tundralis.TryIdleInteruption", "_idleCount": )" + std::to_string(c.count) +
                             R"(, "_idleCountsToInterupt": )" + std::to_string(c.divisor) +
                             R"(, "_enemy": {"$var": "self"}})";
    EXPECT_EQ(Tick(task), c.expected);
}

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
    EXPECT_EQ(TickAgain(1), BtStatus::Success);
    EXPECT_TRUE(*tree->Blackboard().Get<bool>("unreachable"));
}

TEST_F(TreeTaskTest, AnEmptyBoundVariableFailsTheTaskAndIsLoggedOnce) {
    const std::string task = R"({"$type": "Tundralis.PathfindingGoToCharacter", "_pathFinding": {"$var": "empty"},
        "_destination": {"$var": "target"}, "_self": {"$var": "self"}})";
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
    enemy->Config()->Edit()._offsetEnemyDstPosition = true;
    EXPECT_EQ(Tick(task), BtStatus::Success);
    EXPECT_EQ(enemy->Pathfinding()->NextDestination(), glm::vec3(0, 0, 7));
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
    tree = std::make_unique<Engine::BehaviourTree>();
    ASSERT_TRUE(tree->Load(TaskTree(task), "TaskTree", Engine::TypeRegistry::Global()));
    tree->Blackboard().Set("wander", Engine::Ref<Engine::Object>(wandering));
    tree->Enable();
    EXPECT_EQ(tree->Tick(0.5f), BtStatus::Success);
    EXPECT_TRUE(*tree->Blackboard().Get<bool>("wandering"));
    const glm::vec3 next = *tree->Blackboard().Get<glm::vec3>("wanderDestination");
    EXPECT_LE(std::hypot(next.x, next.z), 6.3f);
    EXPECT_GE(glm::length(next), 1.0f);
    EXPECT_FLOAT_EQ(*tree->Blackboard().Get<float>("wanderEnd"), 0.5f + 4.0f);
}

}  // namespace
}  // namespace CombatTests
