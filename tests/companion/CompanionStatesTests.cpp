/*
 * Tests the dog's behaviour states and the behaviour tree conditions that read their data, by
 * running a real Companion on a test rig. The base fixture builds the dog, a player and a
 * behaviour tree on a TestHost; a test changes state by sending a tree event, steps frames, then
 * reads the mover, animator, blockable and data containers. Animation ends and arrivals do not
 * come from real clips or paths: tests raise the animation events and set reachedDestination by
 * hand. Conditions run through ConditionRun, without a whole tree. Riding and petting extend the
 * base fixture with a vehicle or a loot cache, which must be in place before their state is
 * entered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "combat/IEnemiesCombatModel.h"
#include "companion/Companion.h"
#include "companion/HeadSightConeLimiter.h"
#include "companion/RegisterCompanionActorTypes.h"
#include "companion/conditions/CompanionStateCondition.h"
#include "companion/config/CompanionConfig.h"
#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "companion/states/AttackState.h"
#include "companion/states/AttackStateDataContainer.h"
#include "companion/states/DiggingLootStateDataContainer.h"
#include "companion/states/FollowingCharacterState.h"
#include "companion/states/FollowingCharacterStateDataContainer.h"
#include "companion/states/ForceUnstuckState.h"
#include "companion/states/ForceUnstuckStateDataContainer.h"
#include "companion/states/GoToRestPointState.h"
#include "companion/states/GoToRestPointStateDataContiner.h"
#include "companion/states/IsInBedState.h"
#include "companion/states/IsInBedStateDataContainer.h"
#include "companion/states/IsWaitingForPetState.h"
#include "companion/states/IsWaitingForPetStateDataContainer.h"
#include "companion/states/RegisterCompanionStateTypes.h"
#include "companion/states/ScavengeForLootCacheStateDataContainer.h"
#include "companion/states/SittingInTheSnowMobileState.h"
#include "companion/states/SittingInTheSnowMobileStateDataContainer.h"
#include "companion/states/WaitingIdleState.h"
#include "companion/states/WaitingIdleStateDataContainer.h"
#include "expeditions/driving/DriveVehicle.h"
#include "framework/SerializableType.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/BtBlackboard.h"
#include "platform/bt/BtFieldReader.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/InputModel.h"
#include "scavenges/content/ILootCacheBehaviour.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "scavenges/defence/ICombatTarget.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/companion/DogRig.h"
#include "tests/support/ModelsByType.h"
#include "upgrades/StateChangeableObject.h"

namespace CompanionStatesTestsLocal {

using namespace Tundralis::Gameplay::Companion;
using Tundralis::Gameplay::Character;
using Tundralis::Gameplay::Enemies::ICombatTarget;

// The step for every simulated frame. Frame counts in the tests are times in disguise: 90 frames
// are one second, 355 frames are 3.94 s, and changing this value shifts every such margin.
constexpr float Frame = 1.0f / 90.0f;

// Something the dog can bite: alive until told otherwise, nothing else.
class TargetDummy : public Engine::Component, public ICombatTarget {
public:
    ENGINE_CLASS(TargetDummy, Component)
    Engine::Transform* Transform() const override { return GetTransform(); }
    bool IsAlive() const override { return alive; }
    Tundralis::Gameplay::Enemies::IDamageablePart* MainDamageablePart() const override { return nullptr; }
    Tundralis::UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const override { return nullptr; }
    Tundralis::Gameplay::VisualEffectType DamageReceivedEffect() const override { return {}; }
    Tundralis::Gameplay::IHealth* Health() const override { return nullptr; }
    Engine::CapsuleCollider* Collider() const override { return nullptr; }
    // Empty on purpose, so a bite cannot end the target's life behind the test's back; the attack
    // tests depend on the target staying alive through several attacks.
    void ApplyDamage(const Tundralis::Gameplay::Enemies::CombatDamage&, bool, bool, bool) override {}
    void ReactToSniperHit() override {}
    void Flash() override {}
    // Read through IsAlive(). A test clears it between two frames to simulate a death while the
    // dog still holds the target.
    bool alive = true;
};

// Distance on the ground plane; height is left out. For (30, 2, 0) and (33, 0, 4) it gives 5,
// whatever the two y values are.
float Horizontal(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Stands in for the scavenge states of another part of the library: only
// their containers matter here.
template <typename Container>
class ContainerOnlyState : public ICompanionState {
public:
    // Takes just a Companion pointer, matching the constructor signature that RegisterTestState
    // registers. The pointer is borrowed and is not released here.
    explicit ContainerOnlyState(Companion* companion) : _companion(companion) {}
    Companion* GetCompanion() const override { return _companion; }
    // Links this state to its container type. Tests then reach the container with
    // Data<Container>() and set its flags directly, without running a real digging or scavenging
    // state.
    std::type_index DataTypeForState() const override { return typeid(Container); }
    void OnEnter() override {}
    void Tick() override {}
    void OnExit() override {}

private:
    Companion* _companion;
};

// Makes a test-only state known under a name, so that the fixture can put it in the dog's state
// list by string, in the same way as the real states.
template <typename State>
void RegisterTestState(const std::string& name) {
    auto& types = Engine::TypeRegistry::Global();
    // The registry is global while the fixture is built anew for each test, so from the second
    // test on the name is already there and must not be registered again.
    if (types.Contains(name)) return;
    types.Register<State, Tundralis::SimpleStateMachine::IState>(name);
    // The tuple names the constructor's parameter types, here a single Companion*. It has to stay
    // in step with the constructor of the state being registered.
    types.RegisterConstructor<State, Tundralis::SimpleStateMachine::IState>(std::type_identity<std::tuple<Companion*>>());
}

// The dog built by code with every state of this library, its parts on one
// object, Init with the built-in tuning and ready; the player stands 10 m
// ahead of it. A state is entered by the tree event of its name.
class CompanionStatesTest : public ::testing::Test {
public:
    // Order matters: types are registered before their names are looked up, the dog's components
    // exist before they are put into Parts, and the companion gets its parts before Init and is
    // marked ready last. The host and the rig are members, so they are already built when this
    // body starts.
    CompanionStatesTest() {
        // Empties the shared scene registry, so that objects left by an earlier test cannot be
        // found by this one.
        Tundralis::SceneObjectsRegistry::Clear();
        // A fixed seed makes each test start from the same random sequence, so checks on randomly
        // chosen points repeat from run to run.
        Engine::Random::InitState(11);
        auto& types = Engine::TypeRegistry::Global();
        // One registered name stands for its whole group: if it is present, the group is taken as
        // registered and skipped. The same check guards the state types on the next step.
        if (!types.Contains("Tundralis.Gameplay.Companion.Companion")) RegisterCompanionActorTypes(types);
        if (!types.Contains("Tundralis.Gameplay.Companion.FollowingCharacterState")) RegisterCompanionStateTypes(types);
        RegisterTestState<ContainerOnlyState<DiggingLootStateDataContainer>>("CompanionStatesTests.Digging");
        RegisterTestState<ContainerOnlyState<ScavengeForLootCacheStateDataContainer>>("CompanionStatesTests.Scavenging");
        auto* playerObject = Engine::GameObject::Create("Player");
        playerObject->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        player = playerObject->AddComponent<Character>();
        rig.object->AddComponent<Tundralis::HeadSightConeLimiter>();
        tree = rig.object->AddComponent<Engine::BehaviourTreeOwner>();
        companion = rig.object->AddComponent<Companion>();
        Companion::Parts parts;
        // Each short name is completed with the namespace prefix and looked up. The result is
        // dereferenced straight away, so a name added here must already be registered by the calls
        // above.
        for (const char* name : {"AttackState", "FollowingCharacterState", "WaitingIdleState", "ForceUnstuckState",
                                 "GoToRestPointState", "IsInBedState", "IsWaitingForPetState",
                                 "SittingInTheSnowMobileState"})
            parts.stateDataTypes.push_back(*SerializableType::FromString(
                std::string("Tundralis.Gameplay.Companion.") + name));
        for (const char* name : {"CompanionStatesTests.Digging", "CompanionStatesTests.Scavenging"})
            parts.stateDataTypes.push_back(*SerializableType::FromString(name));
        parts.behaviorTree = tree;
        parts.pathfinding = rig.pathfinding;
        parts.animation = rig.animation;
        parts.rigidbody = rig.body;
        // The pet trigger lives on a child of the dog and so moves with it. It gets just its own
        // transform as a part; the other three are null.
        auto* triggerObject = Engine::GameObject::Create("PetTrigger", &rig.object->GetTransform());
        petTrigger = triggerObject->AddComponent<CompanionFriendshipInspectTrigger>();
        petTrigger->SetParts(nullptr, nullptr, &triggerObject->GetTransform(), nullptr);
        // Pairs the trigger with the waiting-for-pet state. The petting tests later compare
        // CurrentInspectTrigger() with this same trigger.
        parts.engagementTriggers.push_back(
            {*SerializableType::FromString("Tundralis.Gameplay.Companion.IsWaitingForPetState"), petTrigger});
        // The parts are moved into the companion, so the local must not be used after this call.
        companion->SetParts(std::move(parts));
        companion->Init(player, &config);
        companion->SetIsReady(true);
    }
    // Clears the shared registry again, so that this test's objects do not remain in it for
    // whatever test runs next in the process.
    ~CompanionStatesTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Returns the companion's own machine by reference. Data() and State() go through it too, so
    // writing to what they return changes the live dog.
    Companion::Machine& Machine() { return *companion->GetStateMachine(); }
    template <typename T>
    T& Data() {
        return Machine().GetData<T>();
    }
    template <typename T>
    T& State() {
        return Machine().GetState<T>();
    }
    // Tests often read the mover or the blockable directly after this call with no frame in
    // between, so they rely on the event changing the state before SendEvent returns.
    void Enter(const char* state) { tree->Tree().SendEvent(state); }
    void Frames(int count) { host.StepFrames(count, Frame); }
    // The dog starts at the origin facing along z, so a target at (0, 0, d) is d metres straight
    // ahead. The caller gets a plain pointer that it must not delete.
    TargetDummy* TargetAt(const glm::vec3& at) {
        auto* object = Engine::GameObject::Create("Wolf");
        object->GetTransform().SetPosition(at);
        return object->AddComponent<TargetDummy>();
    }
    glm::vec3 DogPosition() const { return rig.object->GetTransform().GetPosition(); }
    // Reads an animator trigger as a flag. Tests reset a trigger by hand before expecting it a
    // second time; otherwise the first attack's trigger could pass for a new one.
    bool Trigger(const char* name) const { return rig.animator->GetBool(name); }

    // Declared before the rig because the rig is constructed from it. Members are built in this
    // order and destroyed in reverse, so the host also outlives the rig.
    Tests::TestHost host;
    CompanionTests::DogRig rig{host, {0.0f, 0.0f, 0.0f}};
    // Handed to Init by address. Tests also read expected speeds and distances from it, so those
    // checks follow the tuning instead of repeating its numbers.
    CompanionConfig config;
    Character* player = nullptr;
    Engine::BehaviourTreeOwner* tree = nullptr;
    CompanionFriendshipInspectTrigger* petTrigger = nullptr;
    Companion* companion = nullptr;
};

// ---- attack ----

struct AttackRangeCase {
    const char* name;
    // Metres along z from the dog at the origin to the target.
    float distance;
    // Together with ranged this names the expected choice: at most one of them is true, and both
    // false means the dog chases.
    bool melee;
    bool ranged;
};

// Joins the dog fixture with a case parameter, so each distance runs on a freshly built dog.
class AttackRangeTest : public CompanionStatesTest, public ::testing::WithParamInterface<AttackRangeCase> {};

TEST_P(AttackRangeTest, TheDistanceToTheTargetChoosesBiteLungeOrChase) {
    const AttackRangeCase& c = GetParam();
    TargetDummy* wolf = TargetAt({0.0f, 0.0f, c.distance});
    companion->SetCombatTarget(wolf);
    Enter("AttackState");
    Frames(2);
    EXPECT_EQ(Trigger("MeleeAttack"), c.melee);
    EXPECT_EQ(Trigger("RangeAttack"), c.ranged);
    EXPECT_EQ(State<AttackState>().IsAttacking(), c.melee || c.ranged);
    // An attacking dog is held in place, while a chasing one stays free to move; the same flag
    // must therefore follow the attack choice.
    EXPECT_EQ(rig.blockable->IsBlocked(), c.melee || c.ranged);
    // The path target is checked for the chase case alone, where the mover has to head for the
    // target's exact position.
    if (!c.melee && !c.ranged) {
        EXPECT_EQ(rig.mover->destination, glm::vec3(0.0f, 0.0f, c.distance));
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInTuning, AttackRangeTest,
                         ::testing::Values(AttackRangeCase{"MeleeAt0_9", 0.9f, true, false},
                                           AttackRangeCase{"RangedAt2_9", 2.9f, false, true},
                                           AttackRangeCase{"ChaseAt3_1", 3.1f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one cooldown through three target distances: inside the ranged range the dog waits, far
// away it follows, and in reach after the end it bites again.
TEST_F(CompanionStatesTest, TheCooldownShrinksByTheBedsPercentAndHoldsTheDogNearItsTarget) {
    // With 20 percent off, the wait checked below is 0.8 s, which is a full cooldown of 1 s times
    // (1 - 0.20).
    Data<AttackStateDataContainer>().CooldownReduceInPercent = 20.0f;
    TargetDummy* wolf = TargetAt({0.0f, 0.0f, 0.9f});
    companion->SetCombatTarget(wolf);
    Enter("AttackState");
    Frames(1);
    ASSERT_TRUE(State<AttackState>().IsAttacking());
    // Stands in for the end of the bite clip. This event ends the attack and sets the next attack
    // time, measured from the current scaled time.
    rig.animation->MeleeAttackEndedAnimationEventHappened.Raise();
    EXPECT_FALSE(State<AttackState>().IsAttacking());
    EXPECT_NEAR(State<AttackState>().NextAttackTime() - Engine::Time::ScaledTime(), 0.8f, 1e-4f);
    rig.animator->ResetTrigger("MeleeAttack");
    // Cooling down within the ranged range: it waits in place, no bite yet.
    wolf->GetTransform()->SetPosition({0.0f, 0.0f, 2.5f});
    // 60 frames are 0.67 s, still short of the 0.8 s cooldown. The target at 2.5 m would be in
    // lunge range, so the cooldown is what keeps both triggers unset.
    Frames(60);
    EXPECT_TRUE(rig.blockable->IsBlocked());
    EXPECT_FALSE(Trigger("MeleeAttack"));
    EXPECT_FALSE(Trigger("RangeAttack"));
    // Further away it follows.
    wolf->GetTransform()->SetPosition({0.0f, 0.0f, 6.0f});
    Frames(2);
    EXPECT_FALSE(rig.blockable->IsBlocked());
    EXPECT_EQ(rig.mover->destination, glm::vec3(0.0f, 0.0f, 6.0f));
    // Back within reach once the cooldown is over: it bites again.
    wolf->GetTransform()->SetPosition({0.0f, 0.0f, 0.9f});
    // Brings the total since the bite ended to 82 frames, or 0.91 s, which is past the 0.8 s.
    Frames(20);
    EXPECT_TRUE(Trigger("MeleeAttack"));
}

// A lunge changes the mover's speed, and leaving the state half-way must still put back what was
// there before. The two values are set by hand so that a restored value can be told from a default
// one.
TEST_F(CompanionStatesTest, LeavingDuringALungeRestoresTheMoversSpeedAndDistance) {
    rig.mover->maxSpeed = 2.0f;
    rig.mover->endReachedDistance = 1.5f;
    companion->SetCombatTarget(TargetAt({0.0f, 0.0f, 2.9f}));
    Enter("AttackState");
    Frames(3);
    // The lunge multiplies the speed found on the mover: 2.0 times 1.3 is 2.6. No end event is
    // raised, so the state is left in mid-lunge.
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, 2.0f * 1.3f);
    EXPECT_GT(DogPosition().z, 0.0f);  // it jumps forward
    Enter("WaitingIdleState");
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, 2.0f);
    EXPECT_FLOAT_EQ(rig.mover->endReachedDistance, 1.5f);
}

// The second lunge is the real check. Had the first left its factor behind, the speed would start
// at 2.6 and reach 3.38 instead of 2.6.
TEST_F(CompanionStatesTest, ALandingThatCutsTheLungeShortLeavesNoSpeedUpForTheNextLunge) {
    rig.mover->maxSpeed = 2.0f;
    TargetDummy* wolf = TargetAt({0.0f, 0.0f, 2.9f});
    companion->SetCombatTarget(wolf);
    Enter("AttackState");
    Frames(2);
    // The landing comes before the end of the range attack clip, so it cancels the lunge's
    // movement and its speed-up while the attack itself is still open.
    rig.animation->LandedAnimationEventHappened.Raise();
    Frames(2);
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, 2.0f);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Info, AttackState::RangedCancelledMessage));
    // Closes the attack, which lets the cooldown start; the trigger is then reset so that the
    // later check can see a new lunge.
    rig.animation->RangeAttackEndedAnimationEventHappened.Raise();
    rig.animator->ResetTrigger("RangeAttack");
    // The first lunge has moved the dog, so the target is placed relative to where it stands now,
    // once more 2.9 m ahead and in lunge range.
    wolf->GetTransform()->SetPosition(DogPosition() + glm::vec3(0.0f, 0.0f, 2.9f));
    Frames(100);  // past the cooldown: the second lunge
    ASSERT_TRUE(Trigger("RangeAttack"));
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, 2.0f * 1.3f);
}

// At 5 m the dog is still chasing when its target dies, so the drop is seen without an attack in
// progress.
TEST_F(CompanionStatesTest, ADeadTargetIsDroppedAndTheBarkStops) {
    TargetDummy* wolf = TargetAt({0.0f, 0.0f, 5.0f});
    companion->SetCombatTarget(wolf);
    Enter("AttackState");
    Frames(1);
    wolf->alive = false;
    // One tick is enough for the state to notice that IsAlive() is false, let go of the target and
    // clear the bark flag.
    Frames(1);
    EXPECT_EQ(companion->GetCombatTarget(), nullptr);
    EXPECT_FALSE(Trigger("CombatBarkNoTarget"));
    // Without a target it stays by the player at the barking distance.
    Frames(1);
    EXPECT_FLOAT_EQ(rig.mover->endReachedDistance, config.NoTargetBarkingEndReachDistance());
    EXPECT_EQ(rig.pathfinding->NextDestination(), player->GetTransform()->GetPosition());
}

// ---- following, idle waiting, unstuck ----

TEST_F(CompanionStatesTest, AStillPlayerLetsTheDogWanderAfterTheIdleTimeAndTheCooldown) {
    // Walks through the whole wandering cycle: about 4 s without input, then a 5 s cooldown, then
    // a wander point, and back to following as soon as the joystick is engaged.
    Tundralis::Gameplay::InputModel input;
    Data<FollowingCharacterStateDataContainer>().InputModel = &input;
    Enter("FollowingCharacterState");
    // 355 frames are 3.94 s and the 6 that follow make 4.01 s, so the switch has to happen in
    // between. The narrow margins on both sides make this test sensitive to the frame length.
    Frames(355);  // just under 4 s without input
    EXPECT_FALSE(State<FollowingCharacterState>().CanWander());
    EXPECT_EQ(rig.pathfinding->NextDestination(), player->GetTransform()->GetPosition());
    Frames(6);
    ASSERT_TRUE(State<FollowingCharacterState>().CanWander());
    EXPECT_TRUE(State<FollowingCharacterState>().IsWanderingCooldownActive());
    EXPECT_NEAR(State<FollowingCharacterState>().NextIdleWanderingTime() - Engine::Time::ScaledTime(), 5.0f, 0.05f);
    // The cooldown began a few frames ago. These 445 frames are 4.94 s and end just short of its 5
    // s; the next 6 carry it past.
    Frames(445);
    EXPECT_FALSE(State<FollowingCharacterState>().IsGoingToWanderPoint());
    Frames(6);
    ASSERT_TRUE(State<FollowingCharacterState>().IsGoingToWanderPoint());
    const float distance = Horizontal(rig.pathfinding->NextDestination(), player->GetTransform()->GetPosition());
    // The wander point has to lie in a ring from 3.6 to 4.0 m around the player, measured on the
    // ground. The small tolerance absorbs rounding.
    EXPECT_GE(distance, 3.6f - 1e-4f);
    EXPECT_LE(distance, 4.0f + 1e-4f);
    // The joystick brings it back to following; the cooldown stops.
    input.SetJoystickEngaged(true);
    // Marks the walk to the wander point as finished, so that the state is free to choose its next
    // destination, the player.
    rig.mover->reachedDestination = true;
    Frames(2);
    EXPECT_FALSE(State<FollowingCharacterState>().CanWander());
    EXPECT_FALSE(State<FollowingCharacterState>().IsWanderingCooldownActive());
    EXPECT_EQ(rig.pathfinding->NextDestination(), player->GetTransform()->GetPosition());
}

TEST_F(CompanionStatesTest, TheFollowingSpeedFollowsThePlayersSlowDown) {
    Tundralis::Gameplay::CharacterSettings settings;
    Tundralis::Gameplay::InputModel input;
    Tundralis::Gameplay::CharacterMovementModel movement(settings, input, *player, {});
    Data<FollowingCharacterStateDataContainer>().CharacterMovementModel = &movement;
    // Entering with no slow-down in force gives the run speed at once, without a frame being
    // stepped.
    Enter("FollowingCharacterState");
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, config.RunMaxSpeed());
    // The returned id is what removes this multiplier again. The dog's speed changes inside the
    // call, which shows that the state reacts to the model's change and not to a tick.
    const int slow = movement.AddUniqueMoveSpeedMultiplier(0.5f);
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, config.WalkMaxSpeed());
    movement.RemoveUniqueMoveSpeedMultiplier(slow);
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, config.RunMaxSpeed());
    // Leaving walks, and the slow-down no longer reaches the dog.
    Enter("WaitingIdleState");
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, config.WalkMaxSpeed());
    // A marker value set by hand. If the state still listened after its exit, the new multiplier
    // would overwrite it with one of the configured speeds.
    rig.mover->maxSpeed = 9.0f;
    movement.AddUniqueMoveSpeedMultiplier(0.5f);
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, 9.0f);
}

// A force quit withdraws the request but does not itself choose another state: the machine stays
// in the idle state, and the dog is released once a tree event moves it on.
TEST_F(CompanionStatesTest, WaitingIdleHoldsTheDogAndItsForceQuitWithdrawsTheRequest) {
    companion->SetIdleWaiting(true, true);
    Enter("WaitingIdleState");
    EXPECT_TRUE(rig.blockable->IsBlocked());
    Machine().ForceQuitCurrentState();
    EXPECT_FALSE(Data<WaitingIdleStateDataContainer>().IsWaitingIdle);
    EXPECT_EQ(Machine().GetCurrentState(), &State<WaitingIdleState>());
    Enter("FollowingCharacterState");
    EXPECT_FALSE(rig.blockable->IsBlocked());
}

// The player stands 30 m away and 2 m up, so the test can tell a real teleport from a walk and can
// see that the height is taken from the player too.
TEST_F(CompanionStatesTest, UnstuckTeleportsTheDogBesideThePlayer) {
    player->GetTransform()->SetPosition({30.0f, 2.0f, 0.0f});
    Enter("ForceUnstuckState");
    Frames(3);
    const float distance = Horizontal(DogPosition(), player->GetTransform()->GetPosition());
    // The landing point must keep a minimum distance from the player and stay within the teleport
    // radius; both are checked on the ground plane, with the height tested separately.
    EXPECT_GE(distance, config.MinTeleportDistance() - 1e-4f);
    EXPECT_LE(distance, config.TeleportRadius() + 1e-4f);
    EXPECT_FLOAT_EQ(DogPosition().y, 2.0f);
    EXPECT_EQ(Machine().GetCurrentState(), &State<ForceUnstuckState>());
}

// ---- rest ----

TEST_F(CompanionStatesTest, TheDogWalksToItsRestPointTurnsToItsForwardAndIsInBed) {
    // The bed is turned 90 degrees, so its forward is +x while the dog starts facing +z. The dog
    // thus has a real turn to make before it counts as in bed.
    auto* bed = Engine::GameObject::Create("Bed");
    bed->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    bed->GetTransform().SetRotation(Engine::Math::Euler({0.0f, 90.0f, 0.0f}));
    // A value of its own, so the last check can prove that leaving the state gives back the
    // previous arrival distance in place of the rest point's.
    rig.mover->endReachedDistance = 1.5f;
    companion->SetRestPoint(&bed->GetTransform());
    Enter("GoToRestPointState");
    EXPECT_FLOAT_EQ(rig.mover->endReachedDistance, GoToRestPointState::RestPointEndReachedDistance);
    EXPECT_EQ(rig.mover->destination, glm::vec3(5.0f, 0.0f, 0.0f));
    Frames(5);
    EXPECT_FALSE(Data<IsInBedStateDataContainer>().IsInBed);
    // Arrival alone does not put the dog to bed. It blocks movement and starts the turn; IsInBed
    // follows when the turn is done.
    rig.mover->reachedDestination = true;
    Frames(2);
    EXPECT_TRUE(rig.blockable->IsBlocked());
    EXPECT_FALSE(Data<IsInBedStateDataContainer>().IsInBed);  // still turning at 30 degrees a second
    // A quarter turn at 30 degrees a second takes 3 s, or 270 frames. 300 frames leave room for it
    // to end.
    Frames(300);
    EXPECT_TRUE(Data<IsInBedStateDataContainer>().IsInBed);
    EXPECT_NEAR(glm::dot(rig.object->GetTransform().Forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-3f);
    Enter("WaitingIdleState");
    EXPECT_FLOAT_EQ(rig.mover->endReachedDistance, 1.5f);
}

// The request is set before the state is entered. The force quit must undo both the lying pose and
// the in-bed flag, yet the machine still reports the in-bed state until an event changes it.
TEST_F(CompanionStatesTest, ForceQuitInBedGetsTheDogUpAndOutOfBed) {
    companion->SetIsInBed(true);
    Enter("IsInBedState");
    EXPECT_TRUE(rig.animator->GetBool("LayDown"));
    EXPECT_TRUE(rig.animation->AiBlockedByAnimation());
    Machine().ForceQuitCurrentState();
    EXPECT_FALSE(rig.animator->GetBool("LayDown"));
    EXPECT_FALSE(Data<IsInBedStateDataContainer>().IsInBed);
    EXPECT_EQ(Machine().GetCurrentState(), &State<IsInBedState>());
}

// ---- tree conditions ----

// A condition node as the tree asset authors it, run on its own: bound to
// the tree variable "c_Self", which holds the dog once Hold() is called.
class ConditionRun {
public:
    // Binds the node from the JSON fields and wakes it once, while the tree variable still holds
    // an empty reference. The check uses EXPECT because ASSERT cannot be used in a constructor.
    ConditionRun(std::unique_ptr<Engine::BtNode> node, const std::string& dataType, bool invert = false)
        : _node(std::move(node)) {
        // The variable must exist before Bind, since the _companion field refers to it by name
        // through $var.
        _blackboard.Add("c_Self", Engine::Ref<Engine::Object>());
        const nlohmann::json fields = {{"_dataType", "Tundralis.Gameplay.Companion." + dataType},
                                       {"_companion", {{"$var", "c_Self"}}},
                                       {"_invert", invert}};
        Engine::BtFieldReader reader(fields, _blackboard);
        _node->Bind(reader);
        EXPECT_FALSE(reader.Failed()) << reader.Error();
        // The context points into this object, so a ConditionRun has to stay where it was built.
        _context.blackboard = &_blackboard;
        // Simulated time per evaluation: each Evaluate() counts as half a second for conditions
        // that measure time, whatever the host's frame length.
        _context.deltaTime = 0.5f;
        _node->Awake(_context);
    }
    void Hold(Companion* companion) { _blackboard.Set("c_Self", Engine::Ref<Engine::Object>(companion)); }
    // Ticks the node once. A status other than Success reads as false.
    bool Evaluate() { return _node->Tick(_context) == Engine::BtStatus::Success; }

private:
    std::unique_ptr<Engine::BtNode> _node;
    Engine::BtBlackboard _blackboard;
    Engine::BtContext _context;
};

// Enemies chasing the player: the conditions only count them.
struct Chasers : Tundralis::Gameplay::Enemies::IEnemiesCombatModel {
    const std::unordered_set<Tundralis::Gameplay::Enemies::Enemy*>& Followers() const override { return followers; }
    bool IsFollower(const Tundralis::Gameplay::Enemies::Enemy&) const override { return false; }
    Engine::Event<Tundralis::Gameplay::Enemies::Enemy&>& EnemyDiedEvent() override { return died; }
    Engine::Event<bool>& SeekersStateChanged() override { return seekers; }
    // One null entry is enough to make the set non-empty, so no real enemy is needed. Since it is
    // a set, calling this twice still leaves one follower.
    void Chase() { followers.insert(nullptr); }
    std::unordered_set<Tundralis::Gameplay::Enemies::Enemy*> followers;
    Engine::Event<Tundralis::Gameplay::Enemies::Enemy&> died;
    Engine::Event<bool> seekers;
};

struct FlagCase {
    const char* name;
    // A factory rather than a node, because each ConditionRun takes ownership of its node and a
    // case needs several of them.
    std::function<std::unique_ptr<Engine::BtNode>()> make;
    const char* dataType;
    // Puts the flag under test to the given value, either directly in the container or through the
    // companion's own setter.
    std::function<void(CompanionStatesTest&, bool)> set;
    // False for the conditions that are not run with _invert set; the loop skips their inverted
    // pass.
    bool invertible;
};

using CompanionConditionsTest = CompanionStatesTest;

// Runs each condition with its flag on and off, plain and inverted where that applies, and then
// against a container of the wrong type.
TEST_F(CompanionConditionsTest, EachFlagConditionReadsItsOwnContainerAndHonoursInvert) {
    const std::vector<FlagCase> cases = {
        {"digging", [] { return std::make_unique<CompanionIsDigging>(); }, "DiggingLootStateDataContainer",
         [](CompanionStatesTest& t, bool v) { t.Data<DiggingLootStateDataContainer>().IsDigging = v; }, true},
        {"in bed", [] { return std::make_unique<CompanionIsInBed>(); }, "IsInBedStateDataContainer",
         [](CompanionStatesTest& t, bool v) { t.companion->SetIsInBed(v); }, true},
        {"riding", [] { return std::make_unique<CompanionIsRidingInSnowMobile>(); },
         "SittingInTheSnowMobileStateDataContainer",
         [](CompanionStatesTest& t, bool v) { t.Data<SittingInTheSnowMobileStateDataContainer>().IsInSnowMobile = v; },
         true},
        {"scavenging", [] { return std::make_unique<CompanionIsScavengingForLoot>(); },
         "ScavengeForLootCacheStateDataContainer",
         [](CompanionStatesTest& t, bool v) { t.Data<ScavengeForLootCacheStateDataContainer>().IsScavenging = v; }, true},
        {"rest point", [] { return std::make_unique<CompanionRestPointExists>(); }, "GoToRestPointStateDataContiner",
         [](CompanionStatesTest& t, bool v) {
             static Engine::GameObject* bed = nullptr;
             // The static keeps one bed for repeated calls. A new one is created on the first call
             // and whenever a reference to the old one tests false.
             if (bed == nullptr || !Engine::Ref<Engine::GameObject>(bed)) bed = Engine::GameObject::Create("Bed");
             // Here the flag is the pointer itself: a rest point exists when it is not null.
             t.Data<GoToRestPointStateDataContiner>().RestPoint = v ? &bed->GetTransform() : nullptr;
         },
         true},
        {"waiting for pet", [] { return std::make_unique<CompanionIsWaitingForPetIdle>(); },
         "IsWaitingForPetStateDataContainer",
         [](CompanionStatesTest& t, bool v) { t.companion->SetWaitingForPet(v, nullptr); }, false},
        {"waiting idle", [] { return std::make_unique<CompanionIsWaitingIdle>(); }, "WaitingIdleStateDataContainer",
         [](CompanionStatesTest& t, bool v) { t.companion->SetIdleWaiting(v, true); }, false},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool invert : {false, true}) {
            if (invert && !c.invertible) continue;
            ConditionRun run(c.make(), c.dataType, invert);
            run.Hold(companion);
            c.set(*this, true);
            // With the flag on, the plain node succeeds and the inverted one fails; with it off,
            // the results swap.
            EXPECT_EQ(run.Evaluate(), !invert);
            c.set(*this, false);
            EXPECT_EQ(run.Evaluate(), invert);
        }
        // Any other container class fails whatever the flags say.
        ConditionRun wrong(c.make(), "AttackStateDataContainer");
        wrong.Hold(companion);
        c.set(*this, true);
        EXPECT_FALSE(wrong.Evaluate());
        c.set(*this, false);
        EXPECT_FALSE(wrong.Evaluate());
    }
}

// The dog is in bed throughout, so the first failure can come from nothing but the empty variable.
TEST_F(CompanionConditionsTest, ANodeStartedBeforeTheVariableHoldsTheDogFailsUntilItStartsAgain) {
    companion->SetIsInBed(true);
    ConditionRun run(std::make_unique<CompanionIsInBed>(), "IsInBedStateDataContainer");
    EXPECT_FALSE(run.Evaluate());
    run.Hold(companion);
    EXPECT_TRUE(run.Evaluate());  // a condition starts on every evaluation
    // A container name that matches no type still binds without an error; the node then fails when
    // it is evaluated, even with the dog in bed.
    ConditionRun unknown(std::make_unique<CompanionIsInBed>(), "NoSuchContainer");
    unknown.Hold(companion);
    EXPECT_FALSE(unknown.Evaluate());
}

// This node is bound with _companion alone, so it is driven directly and not through ConditionRun,
// which would also write _dataType and _invert.
TEST_F(CompanionConditionsTest, TheColdZoneConditionAsksTheDogsCharacter) {
    Engine::BtBlackboard blackboard;
    blackboard.Add("c_Self", Engine::Ref<Engine::Object>(companion));
    IsCharacterInColdZone node;
    const nlohmann::json fields = {{"_companion", {{"$var", "c_Self"}}}};
    Engine::BtFieldReader reader(fields, blackboard);
    node.Bind(reader);
    Engine::BtContext context;
    context.blackboard = &blackboard;
    EXPECT_EQ(node.Tick(context), Engine::BtStatus::Failure);
    player->SetIsInColdArea(true);
    EXPECT_EQ(node.Tick(context), Engine::BtStatus::Success);
    // The player is still in the cold area, so the failure comes from the variable no longer
    // holding a dog.
    blackboard.Set("c_Self", Engine::Ref<Engine::Object>());
    EXPECT_EQ(node.Tick(context), Engine::BtStatus::Failure);
}

// Covers the three ways combat is judged: it holds while there are followers, runs on for a grace
// time once they are gone, and stops without grace when a target is left over.
TEST_F(CompanionConditionsTest, CombatLastsWhileEnemiesChaseAndForTheGraceTimeAfterward) {
    Chasers chasers;
    Data<AttackStateDataContainer>().EnemiesCombatModel = &chasers;
    ConditionRun run(std::make_unique<CompanionHasCombatTarget>(), "AttackStateDataContainer");
    run.Hold(companion);
    // With neither a chaser nor an earlier fight there is no grace time to use up, so the
    // condition fails from the start.
    EXPECT_FALSE(run.Evaluate());
    chasers.Chase();
    EXPECT_TRUE(run.Evaluate());
    chasers.followers.clear();
    // Half a second per evaluation: 0, 0.5 ... 2.5 are within 2.7; the one at 2.5 raises it to 3.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(run.Evaluate()) << i;
    EXPECT_FLOAT_EQ(Data<AttackStateDataContainer>().LostTargetForInSec, 3.0f);
    // The counter now stands at 3.0, beyond 2.7, so the grace is over and the counter returns to
    // 0. The next evaluation fails as well: a zero counter alone does not open a new grace time.
    EXPECT_FALSE(run.Evaluate());
    EXPECT_FLOAT_EQ(Data<AttackStateDataContainer>().LostTargetForInSec, 0.0f);
    EXPECT_FALSE(run.Evaluate());
    // A leftover target without any chaser ends the combat at once.
    chasers.Chase();
    EXPECT_TRUE(run.Evaluate());
    chasers.followers.clear();
    // The chasers are gone for the first evaluation, which would normally fall within the grace
    // time; the target that is still set is what makes it fail.
    companion->SetCombatTarget(TargetAt({0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(run.Evaluate());
}

// Two separate reasons can make the condition succeed: an explicit request, which is held back
// until the player is on the main floor, and a dog that is too far away.
TEST_F(CompanionConditionsTest, UnstuckWaitsForTheMainFloorAndPullsBackOnlyAFollowingOrIdleDog) {
    ConditionRun run(std::make_unique<CompanionRequestedForceUnstuck>(), "ForceUnstuckStateDataContainer");
    run.Hold(companion);
    auto& data = Data<ForceUnstuckStateDataContainer>();
    player->SetArea(Tundralis::Gameplay::LocationArea::Basement);
    data.IsForceUnstuckRequested = true;
    EXPECT_FALSE(run.Evaluate());
    // The refusal must not use up the request, or the dog would stay stuck after the player comes
    // back to the main floor.
    EXPECT_TRUE(data.IsForceUnstuckRequested);
    player->SetArea(Tundralis::Gameplay::LocationArea::MainFloor);
    // Sets the idle request that the force quit is expected to clear, which makes that quit
    // visible below.
    companion->SetIdleWaiting(true, true);
    Enter("WaitingIdleState");
    EXPECT_TRUE(run.Evaluate());
    // Success consumes the request, so the later evaluations succeed or fail on distance alone.
    EXPECT_FALSE(data.IsForceUnstuckRequested);
    EXPECT_FALSE(Data<WaitingIdleStateDataContainer>().IsWaitingIdle);  // the current state was force-quit
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Info, CompanionRequestedForceUnstuck::ForceRequestLine));
    // 25 m away: the attacking dog stays, the following one is pulled back.
    player->GetTransform()->SetPosition({0.0f, 0.0f, 25.0f});
    Enter("AttackState");
    EXPECT_FALSE(run.Evaluate());
    Enter("FollowingCharacterState");
    EXPECT_TRUE(run.Evaluate());
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Info, CompanionRequestedForceUnstuck::TooFarLine));
    // 15 m is not far enough although the dog is following; together with the 25 m case this puts
    // the limit between the two.
    player->GetTransform()->SetPosition({0.0f, 0.0f, 15.0f});
    EXPECT_FALSE(run.Evaluate());
}

// ---- riding ----

// A snowmobile 5 m ahead of the dog, turned a quarter to the right, its jump
// point beside it and the dog's seat on it.
class RidingTest : public CompanionStatesTest {
protected:
    // Runs after the base constructor, so the companion is ready. The vehicle is assigned here,
    // but the dog does not start riding until a test enters the state.
    RidingTest() {
        auto* object = Engine::GameObject::Create("Snowmobile");
        object->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
        object->GetTransform().SetRotation(Engine::Math::Euler({0.0f, 90.0f, 0.0f}));
        jumpPoint = &Engine::GameObject::Create("DogJumpPoint")->GetTransform();
        // The jump point is an object of its own and does not follow the vehicle, whereas the seat
        // created next is the vehicle's child. A test can therefore move the jump point by itself.
        jumpPoint->SetPosition({1.0f, 0.0f, 5.0f});
        seat = &Engine::GameObject::Create("DogPlace", &object->GetTransform())->GetTransform();
        vehicle = object->AddComponent<Tundralis::Gameplay::DriveVehicle>();
        vehicle->SetDogPoints(seat, jumpPoint);
        companion->GetOnVehicle(vehicle);
    }
    SittingInTheSnowMobileState& Ride() { return State<SittingInTheSnowMobileState>(); }
    SittingInTheSnowMobileStateDataContainer& RideData() { return Data<SittingInTheSnowMobileStateDataContainer>(); }

    Tundralis::Gameplay::DriveVehicle* vehicle = nullptr;
    Engine::Transform* jumpPoint = nullptr;
    Engine::Transform* seat = nullptr;
};

TEST_F(RidingTest, CloseToTheJumpPointTheDogJumpsOnAtOnceAndRidesOnItsSeat) {
    // Just 0.1 m from the jump point, so the jump happens on entering and needs no frame.
    rig.object->GetTransform().SetPosition({1.1f, 0.0f, 5.0f});
    Enter("SittingInTheSnowMobileState");
    EXPECT_TRUE(Ride().JumpedToVehicle());
    EXPECT_EQ(rig.object->GetTransform().GetParent(), seat);
    // The dog is snapped from x = 1.1 to the jump point at x = 1.0 even though it is already
    // parented to the seat: the jump animation starts from there.
    EXPECT_LT(glm::distance(DogPosition(), jumpPoint->GetPosition()), 1e-5f);
    EXPECT_TRUE(rig.animator->GetBool("GetOnVehicle"));
    EXPECT_TRUE(rig.blockable->IsBlocked());
    Frames(30);  // the turn to the vehicle's heading takes 0.25 s
    EXPECT_NEAR(glm::dot(rig.object->GetTransform().Forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-3f);
    // Sitting on the seat is not the same as having finished getting on. The flag waits for the
    // animation event raised next.
    EXPECT_FALSE(RideData().IsFinishedGetOnVehicle);
    rig.animation->OnGetOnVehicleEventHappened.Raise();
    EXPECT_TRUE(RideData().IsFinishedGetOnVehicle);
    // Getting off: off the seat, the hand-shake flags cleared, the ride animation ended.
    companion->GetOffVehicle();
    Enter("FollowingCharacterState");
    EXPECT_EQ(rig.object->GetTransform().GetParent(), nullptr);
    EXPECT_FALSE(RideData().IsFinishedGetOnVehicle);
    EXPECT_FALSE(rig.animator->GetBool("GetOnVehicle"));
}

TEST_F(RidingTest, APlayerReadyFirstPutsTheDogOnItsSeatOnceWithoutASecondJump) {
    // From the origin the jump point is about 5.1 m away, so the dog sets out on foot and has not
    // jumped yet.
    Enter("SittingInTheSnowMobileState");
    EXPECT_FALSE(Ride().JumpedToVehicle());
    Frames(2);
    EXPECT_EQ(rig.mover->destination, jumpPoint->GetPosition());
    // Tells the state that the player will not wait, so the dog is put on its seat without
    // reaching the jump point.
    RideData().ForceTeleportToVehicle = true;
    Frames(60);
    EXPECT_TRUE(Ride().ForceTeleportedToVehicle());
    ASSERT_TRUE(Ride().JumpedToVehicle());
    EXPECT_EQ(rig.object->GetTransform().GetParent(), seat);
    // Reaching the (moved) jump point afterwards is no second jump.
    jumpPoint->SetPosition({-3.0f, 0.0f, 0.0f});
    // An arrival would normally start the jump and snap the dog to the jump point. The point was
    // moved well away first, so a second jump would show in the dog's position.
    rig.mover->reachedDestination = true;
    Frames(2);
    EXPECT_NE(DogPosition(), jumpPoint->GetPosition());
}

// ---- waiting for a pet ----

// A dug loot cache's loot behaviour: its waiting spot, and a claim on request.
class DugCacheLoot : public Engine::Component,
                     public Tundralis::IStateChangeableObjectBehaviour,
                     public Tundralis::ILootCacheBehaviour {
public:
    ENGINE_CLASS(DugCacheLoot, Component)
    bool IsUpgraded() const override { return false; }
    void SetIsUpgraded(bool) override {}
    bool TryStartInteract() override { return false; }
    void ForceInteractWindow() override {}
    void EndInteraction() override {}
    Engine::Event<bool>& StateChangeRequested() override { return _requests; }
    Brask::UICore::UIOwner* UIOwner() const override { return nullptr; }
    void Dispose() override {}
    void OnLoadedWithAllStateFinished() override {}
    void SetLootCacheDrop(const std::vector<Tundralis::ItemTypeAmountPair>&, bool) override {}
    void LootCacheSpawned() override {}
    Engine::Transform* DogDiggingTransform() const override { return nullptr; }
    // The place where the dog waits to be petted; the state uses its position as the mover's
    // destination.
    Engine::Transform* DogWaitingForPettingTransform() const override { return spot; }
    Engine::Collider* InteractionCollider() const override { return nullptr; }
    bool IsClaimed() const override { return claimed; }
    Tundralis::StateChangeableObject* Changable() const override { return changable; }
    void OnDiggedUp() override {}
    Engine::Event<Tundralis::StateChangeableObject&>& LootClaimed() override { return _claimed; }

    // Sets the flag before raising the event, so a listener that asks IsClaimed() during the call
    // already gets true. changable must be set beforehand, because it is dereferenced here.
    void Claim() {
        claimed = true;
        _claimed.Raise(*changable);
    }
    Engine::Transform* spot = nullptr;
    Tundralis::StateChangeableObject* changable = nullptr;
    bool claimed = false;

private:
    Engine::Event<bool> _requests;
    Engine::Event<Tundralis::StateChangeableObject&> _claimed;
};

// A dug cache 3 m ahead with its waiting spot, the dog asked to wait there
// and a petting trigger for the waiting state.
class WaitingForPetTest : public CompanionStatesTest {
protected:
    // The loot component is added before the cache entity is told to use this object for its
    // behaviour and is initialised. Its links to the cache and the spot are filled in before the
    // companion is asked to wait there.
    WaitingForPetTest() {
        auto* root = Engine::GameObject::Create("Cache");
        root->GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
        loot = root->AddComponent<DugCacheLoot>();
        cache = root->AddComponent<Tundralis::StateChangableObjectEntity>();
        cache->SetBehaviourObject(root);
        cache->InjectAndInit(models);
        loot->changable = cache;
        loot->spot = &Engine::GameObject::Create("Spot", &root->GetTransform())->GetTransform();
        loot->spot->SetPosition({0.5f, 0.0f, 3.0f});
        player->GetTransform()->SetPosition({0.0f, 0.0f, 4.0f});
        companion->SetWaitingForPet(true, cache);
    }
    // The dog arrives at the spot and sits.
    void SitDown() {
        rig.object->GetTransform().SetPosition(loot->spot->GetPosition());
        rig.mover->reachedDestination = true;
        Frames(1);
    }
    // Both parts are needed: the companion must present this very trigger, and the trigger must
    // accept interaction.
    bool PettingOffered() const { return companion->CurrentInspectTrigger() == petTrigger && petTrigger->IsInteractable(); }
    bool Requested() { return Data<IsWaitingForPetStateDataContainer>().RequestWaitForPetStateCondition; }

    Tests::ModelsByType models;
    DugCacheLoot* loot = nullptr;
    Tundralis::StateChangableObjectEntity* cache = nullptr;
};

// Three things must come together before petting is offered: the loot is claimed, the dog is at
// its spot, and the sit-down animation has reported its end. Both orders of claim and sit have to
// lead to the same offer.
TEST_F(WaitingForPetTest, ThePettingIsOfferedOnceTheLootIsClaimedAndTheDogSitsInEitherOrder) {
    for (bool claimFirst : {true, false}) {
        SCOPED_TRACE(claimFirst ? "claim, then sit" : "sit, then claim");
        // Leaving the state at the end of a pass withdraws the request, so it is made again here;
        // the claim and the arrival are reset for the same reason.
        companion->SetWaitingForPet(true, cache);
        loot->claimed = false;
        rig.mover->reachedDestination = false;
        Enter("IsWaitingForPetState");
        EXPECT_FLOAT_EQ(rig.mover->endReachedDistance, IsWaitingForPetState::WaitingSpotEndReachedDistance);
        EXPECT_EQ(rig.mover->destination, loot->spot->GetPosition());
        if (claimFirst) {
            loot->Claim();
            EXPECT_FALSE(PettingOffered());
            SitDown();
            EXPECT_TRUE(rig.animator->GetBool("Sitting"));
            EXPECT_FALSE(PettingOffered()) << "until the sit-down animation event";
            rig.animation->OnSitDownForPettingHappened.Raise();
        } else {
            SitDown();
            rig.animation->OnSitDownForPettingHappened.Raise();
            // Here the dog is already seated, so the claim is the last missing piece and its event
            // alone must bring up the offer.
            EXPECT_FALSE(PettingOffered()) << "the loot is not claimed yet";
            loot->Claim();
        }
        EXPECT_TRUE(PettingOffered());
        Enter("FollowingCharacterState");
        // Leaving must undo everything the wait has set up: the offer, the request and the sitting
        // pose.
        EXPECT_FALSE(PettingOffered());
        EXPECT_FALSE(Requested());
        EXPECT_FALSE(rig.animator->GetBool("Sitting"));
    }
}

TEST_F(WaitingForPetTest, TheDogGivesUpBeyondTenMetresBeforeThePettingAndSixAfter) {
    Enter("IsWaitingForPetState");
    SitDown();
    loot->Claim();
    // The spot is at (0.5, 0, 3), so the player is 9.01 m away. That is inside the 10 m limit that
    // applies before petting but already beyond the 6 m that applies afterwards.
    player->GetTransform()->SetPosition({0.0f, 0.0f, 12.0f});  // about 9 m from the spot
    Frames(2);
    EXPECT_TRUE(Requested());
    EXPECT_TRUE(PettingOffered());
    // Simulates the end of the petting. The offer goes away, while the request stays until the
    // player walks off.
    companion->OnEngagementEnded.Raise(*companion);
    EXPECT_TRUE(State<IsWaitingForPetState>().IsPettingDone());
    EXPECT_FALSE(PettingOffered());
    player->GetTransform()->SetPosition({0.0f, 0.0f, 8.5f});  // 5.5 m
    Frames(2);
    EXPECT_TRUE(Requested());
    // 7 m would have been accepted before the petting; now it exceeds the shorter limit, and the
    // dog withdraws its request.
    player->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});  // 7 m
    Frames(2);
    EXPECT_FALSE(Requested());
}

}  // namespace CompanionStatesTestsLocal
