/*
 * Drives the enemy components for rail walking, climbing, traversing, wandering and idle
 * interruption, and reads the results from the behaviour tree's variables, the animator's bools,
 * the mover and the raised events. The fixture builds one enemy on a tree with extra variables,
 * gives it clips and settings, then runs Init and switches the AI on, so a test begins with a live
 * enemy. Tests step the host by a frame count and a frame length, and the product decides which
 * delays and clips have run out. The last two tests build their own host, because they need an
 * enemy without a traversing component and a bare snow controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/EnemyClimbBehaviour.h"
#include "combat/enemies/EnemyIdleInteruptBehaviour.h"
#include "combat/enemies/EnemySimpleMovementBehavior.h"
#include "combat/enemies/EnemySnowInteractionBehaviour.h"
#include "combat/enemies/EnemyTraversingBehavior.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "framework/animation/CustomAnimationPlayer.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/async/Routine.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/SphereCollider.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/TestHost.h"
#include "world/navigation/EnemyClimbLink.h"
#include "world/snow/DestructibleManyMeshController.h"
#include "world/snow/MeshDestroyer.h"

namespace CombatTests {
namespace EnemyMovementBehavioursTestsLocal {

using Ext = BehaviorExtensions;
namespace V = EnemyAIVariables;

// The contract tree with the variables the movement components write.
std::string MovementTree() {
    // The anchor is put back followed by the new entries, the last of which ends in a comma, so
    // the tree must already hold at least one variable to follow them. If the anchor's spelling
    // changes, find returns npos and replace throws std::out_of_range, which stops the fixture at
    // construction instead of letting tests run on a tree without these variables.
    std::string tree = ContractTree;
    const std::string anchor = R"("variables": [)";
    // StartedTraversing begins as true so that the end of a traversal can be seen to turn it
    // false; starting from false, that check would pass even if nothing wrote the variable.
    tree.replace(tree.find(anchor), anchor.size(),
                 anchor + R"({"name": "l_IsIdleInterupted", "type": "bool"}, {"name": "c_CanWander", "type": "bool"},
                  {"name": "c_WanderTimeOut", "type": "float"}, {"name": "c_WanderConfig", "type": "object"},
                  {"name": "c_IdlePerInteruptionCount", "type": "int"}, {"name": "c_CanInteruptIdle", "type": "bool"},
                  {"name": "r_IsTraversing", "type": "bool"}, {"name": "r_TraversingDestination", "type": "vector3"},
                  {"name": "StartedTraversing", "type": "bool", "value": true},)");
    return tree;
}

// An enemy with every movement component, a wolf's settings and a climb clip player.
class MovementTest : public ::testing::Test {
protected:
    MovementTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        host.WriteContent("animation/Idle.json", R"({"name": "Idle", "length": 1, "loop": true})");
        // Both climb clips last one second, which the climb tests count in frames of 0.05 s: 12
        // frames (0.6 s) are still inside the climb, 31 frames (1.55 s) are past it.
        host.WriteContent("animation/ClimbUp.json", R"({"name": "ClimbUp", "length": 1.0})");
        host.WriteContent("animation/ClimbDown.json", R"({"name": "ClimbDown", "length": 1.0})");
        host.WriteContent("animation/Climber.controller.json", R"({"name": "Climber", "parameters": [
            {"name": "IsClimbing", "type": "Bool"}, {"name": "IsInteruptingIdle", "type": "Bool"},
            {"name": "HasCooldown", "type": "Bool"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "animation/Idle.json"}]}]})");
        settings.Edit()._baseHp = 50.0f;
        // At 2 units a second, a frame of 0.1 s covers 0.2 units, the first step that the rail
        // test measures.
        settings.Edit()._notAgitatedSpeed = 2.0f;
        settings.Edit()._idleInteruptionDelay = 2;
        settings.Edit()._idleIteruptionCount = 3;
        settings.Edit()._canInteruptIdle = true;
        // The two reach distances differ, so the link cases can tell which one the mover was
        // given.
        settings.Edit()._endReachedDistance = 0.4f;
        settings.Edit()._endReachedDistanceClimb = 0.1f;
        settings._canWander = true;
        settings._wanderTimeOut = 7.0f;
        player = MakePlayer({30.0f, 0.0f, 0.0f});
        EnemyParts parts;
        // The helper's own animation part is switched off because the callback adds an
        // EnemyAnimation itself, wired to the animator and the clip player.
        parts.animation = false;
        // The callback runs inside MakeEnemy and fills the fixture's pointers through the captured
        // this; the lines after the call already rely on them.
        enemy = MakeEnemy<Enemy>("Wolf", MovementTree(), parts, [this](Engine::GameObject& object) {
            object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
                Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Climber.controller.json"));
            clipPlayer = object.AddComponent<Brask::CustomAnimationPlayer>();
            animation = object.AddComponent<EnemyAnimation>();
            animation->SetActiveAtStartup(true);
            animation->SetCustomAnimationPlayer(clipPlayer);
            rails = object.AddComponent<EnemySimpleMovementBehavior>();
            climb = object.AddComponent<EnemyClimbBehaviour>();
            traversing = object.AddComponent<EnemyTraversingBehavior>();
            wandering = object.AddComponent<EnemyWanderingBehaviour>();
            idle = object.AddComponent<EnemyIdleInteruptBehaviour>();
            // The vector's type is spelled out because the five pointers have different types,
            // from which a braced list could not deduce a common one.
            for (EnemyComponent* component : std::vector<EnemyComponent*>{rails, climb, traversing, wandering, idle})
                component->SetActiveAtStartup(true);
        });
        climb->SetClips(Load("ClimbUp"), Load("ClimbDown"));
        // Init takes the address of the settings, so they are filled in before this call and must
        // live as long as the enemy uses them.
        enemy->Init(player, &settings);
        enemy->ToggleAiComponents(true, false);
    }
    // Turns a bare name into a content path, so Load("ClimbUp") reads animation/ClimbUp.json. The
    // constructor has to write that content before it calls this.
    std::shared_ptr<const Engine::AnimationClip> Load(const std::string& name) {
        return Engine::AnimationWorld::For(host.GetRuntime()).LoadClip("animation/" + name + ".json");
    }
    Engine::Animator* Animator() const { return enemy->GetGameObject()->GetComponent<Engine::Animator>(); }
    // T cannot be deduced from a variable's name, so the caller states it and has to match the
    // type the tree declares.
    template <typename T>
    T Var(std::string_view name) const {
        return Ext::GetVariableValue<T>(enemy->BehaviorTree(), name);
    }

    // As the first member, the host is built before the settings and destroyed after them; the raw
    // pointers below refer to objects that are made while it runs.
    Tests::TestHost host;
    WolfSettings settings;
    Character* player = nullptr;
    Enemy* enemy = nullptr;
    EnemyAnimation* animation = nullptr;
    Brask::CustomAnimationPlayer* clipPlayer = nullptr;
    EnemySimpleMovementBehavior* rails = nullptr;
    EnemyClimbBehaviour* climb = nullptr;
    EnemyTraversingBehavior* traversing = nullptr;
    EnemyWanderingBehaviour* wandering = nullptr;
    EnemyIdleInteruptBehaviour* idle = nullptr;
};

// Two legs of 10 units at a right angle. A distance beyond 10 lies on the second leg: 14 is the
// whole first leg plus 4, which is the point (10, 0, 4).
const std::vector<glm::vec3> Rail{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};

TEST_F(MovementTest, ARailMeasuresDistancesAlongItsSegments) {
    rails->SetHordePathData(Rail);
    EXPECT_FLOAT_EQ(rails->TotalLength(), 20.0f);
    // 15 uses up the 10 units of the first leg and goes 5 into the second. The next two checks
    // show distances outside 0 to 20 being clamped to the rail's ends, not extrapolated.
    EXPECT_EQ(rails->GetPointAtDistance(15.0f), glm::vec3(10, 0, 5));
    EXPECT_EQ(rails->GetPointAtDistance(-3.0f), glm::vec3(0, 0, 0));
    EXPECT_EQ(rails->GetPointAtDistance(99.0f), glm::vec3(10, 0, 10));
    // The nearest point to (12, 0, 3) is (10, 0, 3) on the second leg, hence 10 + 3 = 13. The
    // position in the next check lies before the start and clamps to 0.
    EXPECT_FLOAT_EQ(rails->GetNearestDistanceAlongPath({12, 0, 3}, Rail), 13.0f);
    EXPECT_FLOAT_EQ(rails->GetNearestDistanceAlongPath({-4, 0, -4}, Rail), 0.0f);
    // A path of one point has no segment, so its length is zero and the call must still cope with
    // it.
    rails->SetHordePathData({{1, 0, 1}});
    EXPECT_FLOAT_EQ(rails->TotalLength(), 0.0f);
}

// Progress 14 and the enemy back at (2, 0, 0): it resumes from 14, walks to
// the rail's point there first, then along the rail at its speed; the
// progress never goes back and Stop ends the walk.
TEST_F(MovementTest, RailMovementResumesFromItsProgressAndNeverGoesBack) {
    rails->SetHordePathData(Rail);
    // Two units beside the second leg: the nearest rail point is (10, 0, 4), which sets the
    // progress to 10 + 4 = 14.
    enemy->GetTransform()->SetPosition({12, 0, 4});
    rails->SetupPathMovement(enemy->GetTransform()->GetPosition());
    EXPECT_FLOAT_EQ(rails->Progress(), 14.0f);
    enemy->GetTransform()->SetPosition({2, 0, 0});
    // Projecting the enemy's new position again would give a progress of 2. Enabling the movement
    // must keep 14 instead, or the enemy would walk part of the rail twice.
    rails->EnableManualMovement();
    EXPECT_FLOAT_EQ(rails->Progress(), 14.0f);
    host.StepFrames(1, 0.1f);
    EXPECT_NEAR(glm::distance(enemy->GetTransform()->GetPosition(), glm::vec3(2, 0, 0)), 0.2f, 1e-3f)
        << "the approach goes straight towards (10, 0, 4)";
    float last = rails->Progress();
    // Six seconds at 2 units a second make 12 units. The approach from (2, 0, 0) to (10, 0, 4)
    // takes about 8.9 of them, so the walk ends some 3 units further along the second leg, short
    // of the rail's end and with x at 10.
    for (int i = 0; i < 60; ++i) {
        host.StepFrames(1, 0.1f);
        EXPECT_GE(rails->Progress(), last);
        last = rails->Progress();
    }
    EXPECT_GT(last, 14.0f);
    const glm::vec3 onRail = enemy->GetTransform()->GetPosition();
    EXPECT_NEAR(onRail.x, 10.0f, 1e-4f);
    rails->Stop();
    EXPECT_FALSE(rails->IsMoving());
    // A further second of frames would show any movement left over after Stop, so the position is
    // compared exactly.
    host.StepFrames(10, 0.1f);
    EXPECT_EQ(enemy->GetTransform()->GetPosition(), onRail);
}

// One link distance and the reach distance it should lead to. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct LinkCase {
    std::string name;
    float distance;
    float expectedEndReached;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of as
// raw bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class ClimbLinkReach : public MovementTest, public ::testing::WithParamInterface<LinkCase> {};

// A climb link within 1.5 units (inclusive) switches the mover to the climb distance.
TEST_P(ClimbLinkReach, SwitchesTheEndReachedDistance) {
    auto* link = Engine::GameObject::Create("Link");
    link->GetTransform().SetPosition({GetParam().distance, 0.0f, 0.0f});
    link->AddComponent<Engine::SphereCollider>()->SetRadius(0.7f);
    link->AddComponent<Tundralis::Gameplay::EnemyClimbLink>();
    host.StepFrames(3, 0.05f);
    // One active link is required in both cases, so the link is known to the component even at
    // 1.51 units. What separates the cases is therefore the distance check, not whether the link
    // was noticed.
    ASSERT_EQ(climb->ActiveLinks(), 1u);
    EXPECT_FLOAT_EQ(enemy->GetGameObject()->GetComponent<RecordingMover>()->endReachedDistance,
                    GetParam().expectedEndReached);
}

// The distances lie on either side of the limit. An exclusive comparison would fail the first
// case, and a limit rounded up would fail the second.
INSTANTIATE_TEST_SUITE_P(Reach, ClimbLinkReach,
                         ::testing::Values(LinkCase{"AtOneAndAHalf", 1.5f, 0.1f}, LinkCase{"AtOnePointFiveOne", 1.51f, 0.4f}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

// The second end is 3 units higher and 2 further along z than the first. Both ends have a yaw of
// 90 degrees, which faces +x.
Tundralis::Gameplay::OffMeshLinkTraversal Link(bool reverse) {
    Tundralis::Gameplay::OffMeshLinkTraversal link;
    link.firstPosition = {1, 0, 0};
    link.firstRotation = Engine::Math::Euler({0, 90, 0});
    link.secondPosition = {1, 3, 2};
    link.secondRotation = Engine::Math::Euler({0, 90, 0});
    link.reverse = reverse;
    return link;
}

// Reversing turns the enemy round but leaves the end point alone: it still finishes at
// secondPosition, facing -x where the link's rotation faces +x.
TEST_F(MovementTest, AReversedClimbPlaysTheDownClipAndEndsFacingTheOtherWay) {
    Engine::StartRoutine(*climb, climb->OnTraverseOffMeshLink(Link(true)));
    host.StepFrames(1, 0.05f);
    EXPECT_TRUE(climb->IsClimbing());
    EXPECT_TRUE(clipPlayer->IsClipPlaying());
    EXPECT_TRUE(Animator()->GetBool("IsClimbing"));
    // The tree's blocked state is raised together with the animator's bool, within the first frame
    // of the climb.
    EXPECT_TRUE(Var<bool>(V::lAnimationBlockedState));
    host.StepFrames(30, 0.05f);
    EXPECT_FALSE(climb->IsClimbing());
    EXPECT_FALSE(Animator()->GetBool("IsClimbing"));
    EXPECT_EQ(enemy->GetTransform()->GetPosition(), glm::vec3(1, 3, 2));
    EXPECT_NEAR(glm::distance(enemy->GetTransform()->Forward(), glm::vec3(-1, 0, 0)), 0.0f, 1e-4f);
}

TEST_F(MovementTest, AnEnemyThatDiesWhileClimbingStaysWhereItFell) {
    Engine::StartRoutine(*climb, climb->OnTraverseOffMeshLink(Link(false)));
    // 0.6 s into the one-second clip, so the death falls in the middle of the climb.
    host.StepFrames(12, 0.05f);
    ASSERT_TRUE(climb->IsClimbing());
    // 500 damage against 50 health kills at once, and the climb has ended by the time the call
    // returns, without another frame.
    enemy->ApplyDamage(CombatDamage(500.0f, false, 0.0f, nullptr, player->GetTransform(), 0.0f), false, false, false);
    EXPECT_FALSE(climb->IsClimbing()) << "the death stops the clip, which ends the climb";
    // 1.5 s more would have carried a continuing climb to its end at (1, 3, 2), so being anywhere
    // else shows that the movement stopped.
    host.StepFrames(30, 0.05f);
    EXPECT_NE(enemy->GetTransform()->GetPosition(), glm::vec3(1, 3, 2));
}

// The interruption starts after the whole-second delay with its value
// raised as it is; a target change cuts it, a release forgets it.
TEST_F(MovementTest, AnIdleInterruptionStartsAfterItsDelayAndATargetChangeEndsIt) {
    // Declared before the subscription, so it outlives the handler that holds a reference to it.
    std::vector<bool> raised;
    Engine::Subscription subscription(enemy->Events().OnIdleInteruption, [&](Enemy&, bool v) { raised.push_back(v); });
    EXPECT_EQ(Var<int>(V::cIdlePerInteruptionCount), 3);
    idle->OnEnterIdleInterruption();
    // 19 frames make 1.9 s, just inside the 2 s delay; the two after them make 2.1 s, which leaves
    // a margin for rounding in the summed frame times.
    host.StepFrames(19, 0.1f);
    EXPECT_TRUE(raised.empty());
    host.StepFrames(2, 0.1f);
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(Animator()->GetBool("IsInteruptingIdle"));
    EXPECT_TRUE(Var<bool>(V::lIsIdleInterupted));
    // The animation's event ends the interruption at once: false is raised and the animator's bool
    // falls without another frame.
    animation->RaiseAnimationEvent(EnemyAnimationEventType::IdleInteruptionDone);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Animator()->GetBool("IsInteruptingIdle"));

    idle->OnEnterIdleInterruption();
    host.StepFrames(5, 0.1f);
    // Half a second into the second wait. Gaining a target raises false although no true came
    // before it, and the 3 s that follow outlast the delay, so a wait that was still running would
    // add another true.
    enemy->GainTarget(player);
    host.StepFrames(30, 0.1f);
    EXPECT_EQ(raised, (std::vector<bool>{true, false, false}));
}

TEST_F(MovementTest, AnIdleInterruptionWaitingAtTheReleaseNeverComes) {
    std::vector<bool> raised;
    Engine::Subscription subscription(enemy->Events().OnIdleInteruption, [&](Enemy&, bool v) { raised.push_back(v); });
    idle->OnEnterIdleInterruption();
    host.StepFrames(5, 0.1f);
    // Unlike a target change, the release raises nothing at all: the list stays empty both at the
    // release and after the delay would have run out.
    enemy->Dispose();
    host.StepFrames(30, 0.1f);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(idle->IsWaiting());
}

TEST_F(MovementTest, TheWanderZoneGoesToTheTreeAndFollowsATraversal) {
    // The position is set first because SetUpWanderConfig takes the place where the enemy stands
    // as the zone's origin, and sends the mover there too.
    enemy->GetTransform()->SetPosition({3, 0, 4});
    wandering->SetUpWanderConfig();
    EXPECT_TRUE(Var<bool>(V::cCanWander));
    EXPECT_FLOAT_EQ(Var<float>(V::cWanderTimeOut), 7.0f);
    EXPECT_EQ(enemy->BehaviorTree()->Tree().Blackboard().GetObject<EnemyWanderingBehaviour>(V::cWanderConfig), wandering);
    EXPECT_EQ(Var<glm::vec3>(V::lOrigin), glm::vec3(3, 0, 4));
    EXPECT_EQ(enemy->GetGameObject()->GetComponent<RecordingMover>()->destination, glm::vec3(3, 0, 4));

    int originChanges = 0;
    // Subscribed after the set-up, so the count covers just the change made by the traversal.
    Engine::Subscription changed(wandering->OriginChanged, [&] { ++originChanges; });
    std::vector<std::string> ended;
    Engine::Subscription done(traversing->TraversingEnded, [&](Enemy& e) { ended.push_back(e.GetName()); });
    // The wander origin moves to the destination as the traversal starts, not when it ends;
    // otherwise the zone would still lie around the place being left.
    traversing->StartTraversing({9, 0, 9});
    EXPECT_TRUE(traversing->IsTraversing);
    EXPECT_TRUE(Var<bool>(V::rIsTraversing));
    EXPECT_EQ(wandering->WanderConfig().Origin, glm::vec3(9, 0, 9));
    EXPECT_EQ(originChanges, 1);
    traversing->ForceTraversingEnded();
    EXPECT_FALSE(traversing->IsTraversing);
    EXPECT_FALSE(Var<bool>(V::rIsTraversing));
    EXPECT_FALSE(Var<bool>("StartedTraversing"));
    EXPECT_EQ(ended, std::vector<std::string>{"Wolf"});
    // The release withdraws the permission to wander from the tree.
    enemy->Dispose();
    EXPECT_FALSE(Var<bool>(V::cCanWander));
}

// The tree's own traversing events: the start marks the enemy, the end runs
// the component's ending (event, tree flag) and clears the mark.
TEST_F(MovementTest, TheTreesTraversingEventsMarkTheEnemyAndEndTheTraversal) {
    std::vector<std::string> ended;
    Engine::Subscription done(traversing->TraversingEnded, [&](Enemy& e) { ended.push_back(e.GetName()); });
    traversing->StartTraversing({9, 0, 9});
    // The component and the enemy carry separate flags of the same name. StartTraversing sets the
    // component's, while the enemy's waits for the tree's event.
    EXPECT_FALSE(enemy->IsTraversing);
    enemy->BehaviorTree()->Tree().SendEvent("TraversingStart");
    EXPECT_TRUE(enemy->IsTraversing);
    EXPECT_TRUE(ended.empty());
    enemy->BehaviorTree()->Tree().SendEvent("TraversingDone");
    EXPECT_FALSE(enemy->IsTraversing);
    EXPECT_FALSE(traversing->IsTraversing);
    EXPECT_FALSE(Var<bool>(V::rIsTraversing));
    EXPECT_EQ(ended, std::vector<std::string>{"Wolf"});
}

TEST(TraversingEvents, AnEnemyWithoutATraversingComponentIgnoresThem) {
    Tests::TestHost host;
    Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
    Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
    EnemySettings settings;
    settings.Edit()._baseHp = 10.0f;
    auto* enemy = MakeEnemy<Enemy>("Plain", ContractTree);
    enemy->Init(MakePlayer({5, 0, 0}), &settings);
    enemy->BehaviorTree()->Tree().SendEvent("TraversingStart");
    EXPECT_FALSE(enemy->IsTraversing);
    // Set by hand because the start event has just been shown to leave it alone. With the flag up,
    // the test can see whether the end event would clear it.
    enemy->IsTraversing = true;
    enemy->BehaviorTree()->Tree().SendEvent("TraversingDone");
    EXPECT_TRUE(enemy->IsTraversing) << "only the traversing component's end clears it";
}

// The destroyers join the snow in order and leave it again; one already there is not added twice.
TEST(SnowInteraction, HandsTheEnemysDestroyersToTheSnowAndTakesThemBack) {
    Tests::TestHost host;
    Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
    auto* snowObject = Engine::GameObject::Create("Snow");
    snowObject->SetActive(false);
    auto* snow = snowObject->AddComponent<Tundralis::Gameplay::DestructibleManyMeshController>();
    auto* object = Engine::GameObject::Create("Wolf");
    auto* paw = Engine::GameObject::Create("Paw", &object->GetTransform())->AddComponent<Tundralis::Gameplay::MeshDestroyer>();
    auto* belly = Engine::GameObject::Create("Belly", &object->GetTransform())->AddComponent<Tundralis::Gameplay::MeshDestroyer>();
    auto* behaviour = object->AddComponent<EnemySnowInteractionBehaviour>();
    behaviour->SetSnowDestroyers({Engine::Ref<Tundralis::Gameplay::MeshDestroyer>(paw),
                                  Engine::Ref<Tundralis::Gameplay::MeshDestroyer>(belly)});
    // The paw is registered beforehand, so enabling meets one destroyer already present and one
    // new: the count is 2, where adding blindly would give 3.
    snow->RegisterDestroyer(paw);
    behaviour->EnableSnowInteraction(*snow);
    EXPECT_EQ(snow->DestroyerCount(), 2u);
    // Taking the destroyers back also removes the paw that was registered directly, since removal
    // goes by the behaviour's list and not by who added it.
    behaviour->DisableSnowInteraction(*snow);
    EXPECT_EQ(snow->DestroyerCount(), 0u);
}

}  // namespace EnemyMovementBehavioursTestsLocal
}  // namespace CombatTests
