/*
 * Builds a dog companion in code and drives it through tree events, direct requests and stepped
 * frames, then checks what it did. Tree events change the current state of its machine, while
 * requests such as digging, resting or riding write flags into the data containers the states
 * share. CountingState stands in for the real states, so a test can tell from four counters which
 * hooks ran. CompanionTest wires one dog, one player and one bed trigger for each test. Two global
 * registries outlive a test: the type registry is filled once, the scene object registry is
 * cleared on both sides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/enemies/VisualLayer.h"
#include "companion/Companion.h"
#include "companion/CompanionInteraction.h"
#include "companion/CompanionViewHandler.h"
#include "companion/RegisterCompanionActorTypes.h"
#include "companion/config/CompanionConfig.h"
#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "companion/states/AttackStateDataContainer.h"
#include "companion/states/DiggingLootStateDataContainer.h"
#include "companion/states/FollowingCharacterStateDataContainer.h"
#include "companion/states/ForceUnstuckStateDataContainer.h"
#include "companion/states/GoToRestPointStateDataContiner.h"
#include "companion/states/IsInBedStateDataContainer.h"
#include "companion/states/IsWaitingForPetStateDataContainer.h"
#include "companion/states/SittingInTheSnowMobileStateDataContainer.h"
#include "companion/states/WaitingIdleStateDataContainer.h"
#include "crafting/IInteractable.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/character/Character.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/companion/DogRig.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "world/snow/MeshDestroyer.h"

namespace CompanionTestsLocal {

using namespace Tundralis::Gameplay::Companion;
using Tundralis::SimpleStateMachine::IState;

// A dog state for the tests: it counts its hooks and uses the container it names.
template <typename Container, int Tag = 0>
class CountingState : public IState {
public:
    // This signature has to match the argument tuple registered in RegisterState, since states are
    // built from a registered name with the companion as the one argument.
    explicit CountingState(Companion* companion) : companion(companion) {}
    // Ties the state to its container type. The real container types are used here, so requests on
    // the companion and the tests' Data<T>() reach the same object.
    std::type_index DataTypeForState() const override { return typeid(Container); }
    void OnEnter() override { ++enters; }
    void Tick() override { ++ticks; }
    void OnExit() override { ++exits; }
    void ForceQuit() override { ++forceQuits; }

    Companion* companion;
    // Public and counted per instance. A test reads them through Machine().GetState<T>(), so they
    // tell about the instance the machine holds.
    int enters = 0, ticks = 0, exits = 0, forceQuits = 0;
};
using FollowState = CountingState<FollowingCharacterStateDataContainer>;
using AttackingState = CountingState<AttackStateDataContainer>;
using BedState = CountingState<IsInBedStateDataContainer>;
using RestState = CountingState<GoToRestPointStateDataContiner>;
using IdleState = CountingState<WaitingIdleStateDataContainer>;
using PetState = CountingState<IsWaitingForPetStateDataContainer>;
using RideState = CountingState<SittingInTheSnowMobileStateDataContainer>;
using UnstuckState = CountingState<ForceUnstuckStateDataContainer>;
using DigState = CountingState<DiggingLootStateDataContainer>;

// Makes a test state known under a name, both as a type and as something that can be constructed.
// The template argument and the name have to be paired by the caller; nothing here checks that
// they fit.
template <typename State>
void RegisterState(const std::string& name) {
    auto& types = Engine::TypeRegistry::Global();
    // The registry is shared by the whole process while the fixture is constructed anew for each
    // test, so a name that is already there is left alone.
    if (types.Contains(name)) return;
    types.Register<State, IState>(name);
    types.RegisterConstructor<State, IState>(std::type_identity<std::tuple<Companion*>>());
}

// The lookup result is dereferenced unchecked, so the name has to be registered before this is
// called. The fixture registers its states ahead of filling the parts for that reason.
SerializableType StateType(const std::string& name) { return *SerializableType::FromString(name); }

class TestDoor : public Engine::Component, public Tundralis::Gameplay::IInteractable {
public:
    ENGINE_CLASS(TestDoor, Component)
    bool IsInteractable() const override { return true; }
};

// A dog built by code as its template would build it: moving parts, tree,
// look (main renderer), reach, a snow destroyer and a petting trigger for
// the bed state; Init with the built-in tuning.
class CompanionTest : public ::testing::Test {
protected:
    // Runs from the outside in: types first, then the player and the dog's parts, then the
    // companion itself. SetParts comes before Init, because Init builds the states and event
    // handlers from the parts it was given.
    CompanionTest() {
        // The registry is static, so objects left by an earlier test would be found here too. The
        // first test counts on this when it expects exactly one ISkinable.
        Tundralis::SceneObjectsRegistry::Clear();
        if (!Engine::TypeRegistry::Global().Contains("Tundralis.Gameplay.Companion.Companion"))
            RegisterCompanionActorTypes(Engine::TypeRegistry::Global());
        RegisterState<FollowState>("CompanionTests.FollowState");
        RegisterState<AttackingState>("CompanionTests.AttackingState");
        RegisterState<BedState>("CompanionTests.BedState");
        RegisterState<RestState>("CompanionTests.RestState");
        RegisterState<IdleState>("CompanionTests.IdleState");
        RegisterState<PetState>("CompanionTests.PetState");
        RegisterState<RideState>("CompanionTests.RideState");
        RegisterState<UnstuckState>("CompanionTests.UnstuckState");
        RegisterState<DigState>("CompanionTests.DigState");

        auto* playerObject = Engine::GameObject::Create("Player");
        // A height of 1.5 differs from the dog's start height of 0, so the teleport test can tell
        // whether the player's height was taken over.
        playerObject->GetTransform().SetPosition({10.0f, 1.5f, -4.0f});
        player = playerObject->AddComponent<Tundralis::Gameplay::Character>();

        tree = rig.object->AddComponent<Engine::BehaviourTreeOwner>();
        renderer = Engine::GameObject::Create("Body", &rig.object->GetTransform())->AddComponent<Engine::SkinnedMeshRenderer>();
        view = rig.object->AddComponent<CompanionViewHandler>();
        view->SetUp(renderer, nullptr);
        interaction = rig.object->AddComponent<CompanionInteraction>();
        snow = Engine::GameObject::Create("Snow", &rig.object->GetTransform())
                   ->AddComponent<Tundralis::Gameplay::MeshDestroyer>();
        auto* triggerObject = Engine::GameObject::Create("BedTrigger", &rig.object->GetTransform());
        bedTrigger = triggerObject->AddComponent<CompanionFriendshipInspectTrigger>();
        engagementPoint = &Engine::GameObject::Create("PetSpot")->GetTransform();
        engagementPoint->SetPosition({1.0f, 0.0f, 1.0f});
        // The spot at (1, 0, 1) is the part of the trigger these tests use: petting walks the
        // player there.
        bedTrigger->SetParts(nullptr, nullptr, engagementPoint, nullptr);

        companion = rig.object->AddComponent<Companion>();
        Companion::Parts parts;
        // One entry per state, and Init makes a state and an event handler from each. The order
        // has no bearing on the tests, which look states up by type or by event name.
        for (const char* name : {"CompanionTests.FollowState", "CompanionTests.AttackingState", "CompanionTests.BedState",
                                 "CompanionTests.RestState", "CompanionTests.IdleState", "CompanionTests.PetState",
                                 "CompanionTests.RideState", "CompanionTests.UnstuckState", "CompanionTests.DigState"})
            parts.stateDataTypes.push_back(StateType(name));
        parts.behaviorTree = tree;
        parts.pathfinding = rig.pathfinding;
        parts.animation = rig.animation;
        parts.viewHandler = view;
        parts.interaction = interaction;
        parts.rigidbody = rig.body;
        parts.snowDestroyer = snow;
        // The bed state is the one state with a trigger. Asking for a trigger in another state,
        // FollowState for example, is therefore the error case.
        parts.engagementTriggers.push_back({StateType("CompanionTests.BedState"), bedTrigger});
        companion->SetParts(std::move(parts));
        companion->Init(player, &config);
    }
    // The destructor body runs before the members are destroyed, so the registry is emptied while
    // the host and the rig still exist.
    ~CompanionTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Dereferences the machine, so it may be called only after Init has run, which the constructor
    // ensures for the test bodies.
    Companion::Machine& Machine() { return *companion->GetStateMachine(); }
    template <typename T>
    T& Data() {
        return Machine().GetData<T>();
    }
    // Changes state the way the behaviour tree does. The event is the bare type name: a state
    // registered as "CompanionTests.BedState" answers to "BedState".
    void Enter(const char* eventName) { tree->Tree().SendEvent(eventName); }

    // Members are constructed in declaration order and the rig takes the host, so the host has to
    // stay above it. It is also destroyed last of them.
    Tests::TestHost host;
    CompanionTests::DogRig rig{host, {0.0f, 0.0f, 0.0f}};
    CompanionConfig config;
    Tundralis::Gameplay::Character* player = nullptr;
    Engine::BehaviourTreeOwner* tree = nullptr;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
    CompanionViewHandler* view = nullptr;
    CompanionInteraction* interaction = nullptr;
    Tundralis::Gameplay::MeshDestroyer* snow = nullptr;
    CompanionFriendshipInspectTrigger* bedTrigger = nullptr;
    Engine::Transform* engagementPoint = nullptr;
    Companion* companion = nullptr;
};

TEST_F(CompanionTest, InitBuildsOneStateAndContainerPerEntryAndTheTreesEventsChangeTheState) {
    // Init enters no state by itself and leaves the tree stopped; the first event makes the first
    // state current.
    EXPECT_EQ(Machine().GetCurrentState(), nullptr);
    EXPECT_EQ(companion->BehaviourTree()->Tree().State(), Engine::BtTreeState::Stopped);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetAllIdLess<ISkinable>().size(), 1u);

    Enter("AttackingState");
    EXPECT_EQ(Machine().GetCurrentStateType(), std::type_index(typeid(AttackingState)));
    Enter("BedState");
    // Entering the bed state has to leave the attacking state exactly once, through OnExit.
    EXPECT_EQ(Machine().GetState<AttackingState>().exits, 1);
    EXPECT_EQ(Machine().GetState<BedState>().enters, 1);
    // A name the dog has no state for changes nothing.
    EXPECT_EQ(tree->Tree().SendEvent("Sleeping"), 0u);
    EXPECT_EQ(Machine().GetCurrentStateType(), std::type_index(typeid(BedState)));
}

TEST_F(CompanionTest, TheMachineTicksOnlyOnceTheDogIsReady) {
    // Entering works before the dog is ready; it is the ticking that waits. Three frames before
    // SetIsReady add nothing and three after it add three, so the count is 3 and not 6.
    Enter("FollowState");
    host.StepFrames(3);
    EXPECT_EQ(Machine().GetState<FollowState>().ticks, 0);
    companion->SetIsReady(true);
    host.StepFrames(3);
    EXPECT_EQ(Machine().GetState<FollowState>().ticks, 3);
}

// Stands outside the fixture because it needs its own state list, so it does the type registration
// itself. It also shows that Init accepts a null player and parts that are largely left unset.
TEST(CompanionStateList, AStateListedTwiceKeepsTheLaterStateTheFirstContainerAndTwoHandlers) {
    Tests::TestHost host;
    if (!Engine::TypeRegistry::Global().Contains("Tundralis.Gameplay.Companion.Companion"))
        RegisterCompanionActorTypes(Engine::TypeRegistry::Global());
    RegisterState<FollowState>("CompanionTests.FollowState");
    CompanionTests::DogRig rig{host};
    auto* tree = rig.object->AddComponent<Engine::BehaviourTreeOwner>();
    auto* companion = rig.object->AddComponent<Companion>();
    Companion::Parts parts;
    parts.stateDataTypes = {StateType("CompanionTests.FollowState"), StateType("CompanionTests.FollowState")};
    parts.behaviorTree = tree;
    parts.animation = rig.animation;
    companion->SetParts(std::move(parts));
    CompanionConfig config;
    companion->Init(nullptr, &config);
    // SendEvent returns how many handlers took the event. Two list entries give 2, yet the state
    // below is entered once, so the second handler must not enter it again.
    EXPECT_EQ(tree->Tree().SendEvent("FollowState"), 2u);
    EXPECT_EQ(companion->GetStateMachine()->GetState<FollowState>().enters, 1);
}

TEST_F(CompanionTest, RequestsWriteTheirContainers) {
    auto* restPoint = &Engine::GameObject::Create("Bed")->GetTransform();
    companion->SetRestPoint(restPoint);
    // Set so that the reset below has two things to undo: ResetRestPoint has to clear the rest
    // point and the in-bed flag together.
    companion->SetIsInBed(true);
    EXPECT_TRUE(Data<GoToRestPointStateDataContiner>().RestPointExists());
    companion->ResetRestPoint();
    EXPECT_FALSE(Data<GoToRestPointStateDataContiner>().RestPointExists());
    EXPECT_FALSE(Data<IsInBedStateDataContainer>().IsInBed);

    // The riding flag is set even when the vehicle is null. Getting on also switches off the snow
    // destroyer's object, and getting off has to switch it back on.
    companion->GetOnVehicle(nullptr);
    EXPECT_TRUE(Data<SittingInTheSnowMobileStateDataContainer>().IsInSnowMobile);
    EXPECT_FALSE(snow->GetGameObject()->IsActiveSelf());
    // Teleporting is a separate flag in the same container, requested after the dog is already on
    // the vehicle.
    companion->SetForceTeleportToVehicle(true);
    EXPECT_TRUE(Data<SittingInTheSnowMobileStateDataContainer>().ForceTeleportToVehicle);
    companion->GetOffVehicle();
    EXPECT_FALSE(Data<SittingInTheSnowMobileStateDataContainer>().IsInSnowMobile);
    EXPECT_TRUE(snow->GetGameObject()->IsActiveSelf());

    // The request needs no loot cache; null is accepted and the flag is still raised.
    companion->SetWaitingForPet(true, nullptr);
    EXPECT_TRUE(Data<IsWaitingForPetStateDataContainer>().RequestWaitForPetStateCondition);
    // The container values survive state changes.
    Enter("FollowState");
    Enter("PetState");
    EXPECT_TRUE(Data<IsWaitingForPetStateDataContainer>().RequestWaitForPetStateCondition);
}

TEST_F(CompanionTest, AnUnforcedIdleRequestOutsideFollowingOrIdleIsRefusedAndLoggedAForcedOneIsTaken) {
    // AttackingState is neither following nor idle, so it is a state in which the unforced request
    // has to be turned down.
    Enter("AttackingState");
    // The second argument is the force flag. Without it the container stays untouched and the log
    // names the current state by its bare type name.
    companion->SetIdleWaiting(true, false);
    EXPECT_FALSE(Data<WaitingIdleStateDataContainer>().IsWaitingIdle);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Info, "[Companion] Trying to set idle waiting when in AttackingState"));
    companion->SetIdleWaiting(true, true);
    EXPECT_TRUE(Data<WaitingIdleStateDataContainer>().IsWaitingIdle);
}

// Readiness decides whether the request counts. Before it, neither the container nor the current
// state may be touched.
TEST_F(CompanionTest, AnUnstuckRequestBeforeTheDogIsReadyIsIgnoredAfterwardsItForceQuitsFirst) {
    Enter("AttackingState");
    companion->ForceUnstuckStateRequest();
    EXPECT_FALSE(Data<ForceUnstuckStateDataContainer>().IsForceUnstuckRequested);
    EXPECT_EQ(Machine().GetState<AttackingState>().forceQuits, 0);

    companion->SetIsReady(true);
    // Starts as true so that the later check for false also proves the handler ran. Starting from
    // false, it would pass even if OnForceQuit were not raised.
    bool flagWhenQuit = true;
    // Samples the flag at the moment of quitting, which pins the order: the current state is
    // force-quit first and the request is written after that.
    Engine::Subscription quit(Machine().OnForceQuit, [&](IState*) {
        flagWhenQuit = Data<ForceUnstuckStateDataContainer>().IsForceUnstuckRequested;
    });
    companion->ForceUnstuckStateRequest();
    EXPECT_EQ(Machine().GetState<AttackingState>().forceQuits, 1);
    EXPECT_FALSE(flagWhenQuit);
    EXPECT_TRUE(Data<ForceUnstuckStateDataContainer>().IsForceUnstuckRequested);
    // The state stays current until the tree asks for another.
    EXPECT_EQ(Machine().GetCurrentStateType(), std::type_index(typeid(AttackingState)));
}

// A diggable cache of four states (buried, half dug, dug up, claimed) at `index`.
Tundralis::StateChangableObjectEntity* LootCache(int index) {
    // Builds the root with one child object per state, so index 0 is buried and index 2 is dug up.
    auto* root = Engine::GameObject::Create("LootCache");
    std::vector<Tundralis::UpgradableObjectLevel*> levels;
    for (int i = 0; i < 4; ++i)
        levels.push_back(Engine::GameObject::Create("State" + std::to_string(i), &root->GetTransform())
                             ->AddComponent<Tundralis::UpgradableObjectLevel>());
    // The states have to be handed over before one is selected by index.
    auto* cache = root->AddComponent<Tundralis::StateChangableObjectEntity>();
    cache->SetStates(levels);
    cache->SetState(index, false);
    return cache;
}

TEST_F(CompanionTest, DiggingADugUpCacheSendsTheDogToWaitForItsPetInstead) {
    // Index 2 is dug up but not yet claimed, so there is nothing left to dig but still something
    // to show the player.
    Tundralis::StateChangableObjectEntity* dugUp = LootCache(2);
    companion->StartDigging(dugUp);
    EXPECT_FALSE(Data<DiggingLootStateDataContainer>().IsDigging);
    EXPECT_FALSE(rig.animator->GetBool("Digging"));
    // The refused dig turns into a waiting request that carries the cache along, so the pet state
    // knows which one it is about.
    EXPECT_TRUE(Data<IsWaitingForPetStateDataContainer>().RequestWaitForPetStateCondition);
    EXPECT_EQ(Data<IsWaitingForPetStateDataContainer>().TargetLootCache.Get(), dugUp);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, Companion::FullyDugWarning));

    // The same call on a buried cache does start digging, and the flag and the animator's bool
    // have to change together.
    Tundralis::StateChangableObjectEntity* buried = LootCache(0);
    companion->StartDigging(buried);
    EXPECT_TRUE(Data<DiggingLootStateDataContainer>().IsDigging);
    EXPECT_TRUE(rig.animator->GetBool("Digging"));
    // Blocks the dog by hand so the last check means something: CancelDigging has to release the
    // pathfinding as well as clear the flag and the animation.
    rig.pathfinding->SetAiBlocked(true, false);
    companion->CancelDigging();
    EXPECT_FALSE(Data<DiggingLootStateDataContainer>().IsDigging);
    EXPECT_FALSE(rig.animator->GetBool("Digging"));
    EXPECT_FALSE(rig.blockable->IsBlocked());
}

TEST_F(CompanionTest, ASecondTeleportCancelsTheFirstWhichEndsSilentlyAndOnlyTheSecondShowsTheDog) {
    // Gives the body a setting other than None, so that it can be seen both to be dropped during
    // the teleport and to be restored after it.
    rig.body->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
    // The task is not awaited. Its first part runs within the call, which is why the hidden
    // renderer and the interpolation of None can be checked before a frame has passed.
    companion->Teleport({3.0f, 0.0f, 0.0f}).Forget();
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_EQ(rig.body->GetInterpolation(), Engine::RigidbodyInterpolation::None);
    // Begins while interpolation is already None. What has to come back at the end is the value
    // from before the first teleport, not the one found here.
    companion->Teleport({6.0f, 0.0f, 0.0f}).Forget();
    host.StepFrames(1);
    // The first's end touched nothing the second still needs.
    host.StepFrames(2);
    // Showing the dog and restoring interpolation belong to the surviving teleport, and the dog
    // stands at x = 6, not 3. The absence of errors in the log shows the cancelled one ended
    // quietly.
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_EQ(rig.body->GetInterpolation(), Engine::RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(rig.object->GetTransform().GetPosition(), glm::vec3(6.0f, 0.0f, 0.0f));
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(CompanionTest, ATeleportToThePlayerLandsOneToTwoMetresAwayOnTheGroundPlaneAtThePlayersHeight) {
    // A fixed seed makes the 25 draws the same on each run, so a failure can be repeated.
    Engine::Random::InitState(11);
    const glm::vec3 at = player->GetTransform()->GetPosition();
    for (int i = 0; i < 25; ++i) {
        companion->TeleportToPlayer().Forget();
        host.StepFrames(1);
        const glm::vec3 landed = rig.object->GetTransform().GetPosition();
        // Leaves the height out. With the player at (10, 1.5, -4), a landing at (11.5, 1.5, -4)
        // gives 1.5, which is within range.
        const float flat = glm::length(glm::vec2(landed.x - at.x, landed.z - at.z));
        // The small margin absorbs float rounding when a draw falls on the edge of the ring.
        EXPECT_GE(flat, 1.0f - 1e-4f);
        EXPECT_LE(flat, 2.0f + 1e-4f);
        EXPECT_FLOAT_EQ(landed.y, at.y);
    }
}

TEST_F(CompanionTest, TheEngagementTriggerFollowsTheStateAndPettingNeedsOne) {
    // No trigger is open yet, so petting has to stop at the error. Locking the player here would
    // leave nothing to unlock them again.
    companion->OnBaseInteractionEngaged(player);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, Companion::NoEngagementTriggerError));
    EXPECT_FALSE(player->IsActionsLocked());

    Enter("FollowState");
    // FollowState has no entry in engagementTriggers: the current trigger stays null and the log
    // names the state.
    companion->EnableEngagementTrigger();
    EXPECT_EQ(companion->CurrentInspectTrigger(), nullptr);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "[Companion] no state based inspect trigger for state FollowState"));

    Enter("BedState");
    companion->EnableEngagementTrigger();
    EXPECT_EQ(companion->CurrentInspectTrigger(), bedTrigger);
    EXPECT_TRUE(bedTrigger->IsInteractable());
    // Closing has to do both: forget the current trigger and make the trigger itself refuse
    // interaction.
    companion->DisableEngagementTrigger();
    EXPECT_EQ(companion->CurrentInspectTrigger(), nullptr);
    EXPECT_FALSE(bedTrigger->IsInteractable());
}

TEST_F(CompanionTest, LyingInABuiltBedOpensThePettingTriggerAndGettingUpClosesIt) {
    Enter("BedState");
    // Raises the animation's event directly instead of playing a clip. The companion listens to it
    // and looks at IsBedDoneForEngage before it opens the trigger.
    rig.animation->OnStartLyingInBed();
    EXPECT_EQ(companion->CurrentInspectTrigger(), nullptr);  // the bed is not built for petting
    Data<IsInBedStateDataContainer>().IsBedDoneForEngage = true;
    rig.animation->OnStartLyingInBed();
    EXPECT_EQ(companion->CurrentInspectTrigger(), bedTrigger);
    rig.animation->OnEndLyingInBed();
    EXPECT_EQ(companion->CurrentInspectTrigger(), nullptr);
}

TEST_F(CompanionTest, PettingLocksThePlayerWalksItToTheSpotAndEndsWithTheEngagementEvent) {
    Enter("BedState");
    // Petting needs an open trigger, and that needs the bed state, so these two steps have to come
    // first and in this order.
    companion->EnableEngagementTrigger();
    int ended = 0;
    Engine::Subscription done(companion->OnEngagementEnded, [&](FriendshipableObject&) { ++ended; });
    companion->OnBaseInteractionEngaged(player);
    EXPECT_TRUE(player->IsActionsLocked());
    // 60 frames of 0.01 s are 0.6 s, enough for the walk from (10, 1.5, -4) to the spot at (1, 0,
    // 1), height included.
    host.StepFrames(60, 0.01f);
    EXPECT_LT(glm::distance(player->GetTransform()->GetPosition(), engagementPoint->GetPosition()), 1e-3f);
    // Without a clip the petting ends when its clip would have: the player is still locked till then.
    EXPECT_TRUE(player->IsActionsLocked());
    // Called by hand in place of the end of the petting. It frees the player and raises
    // OnEngagementEnded, which has to arrive exactly once.
    companion->InteractionEngagedFinished(player);
    EXPECT_FALSE(player->IsActionsLocked());
    EXPECT_EQ(ended, 1);
}

TEST_F(CompanionTest, AccessoriesWithoutABakerLogAndPutTheBaseOnAloneSeveralBaseMeshesChangeNothing) {
    auto mesh = std::make_shared<Engine::Mesh>("Dog", Engine::Bounds());
    auto material = std::make_shared<Engine::Material>();
    Tundralis::Gameplay::VisualLayer base{material, {{mesh}}};
    // The base layer doubles as the accessory, since a list that is not empty is enough to ask for
    // baking. With no baker set the error is logged, but the base mesh and material still go on.
    const std::vector<const Tundralis::Gameplay::VisualLayer*> accessories{&base};
    companion->ChangeSkin(base, &accessories);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "No baker for Dog"));
    EXPECT_EQ(companion->SkinnableMesh(), mesh);
    ASSERT_EQ(companion->SkinnableMaterials().size(), 1u);
    EXPECT_EQ(companion->SkinnableMaterials().front(), material);

    // Uses a new material and new meshes, so a partly applied skin would show up in either check
    // below. The refused change has to leave the first skin complete.
    Tundralis::Gameplay::VisualLayer twoMeshes{std::make_shared<Engine::Material>(),
                                               {{std::make_shared<Engine::Mesh>("Dog", Engine::Bounds())}, {std::make_shared<Engine::Mesh>("Dog", Engine::Bounds())}}};
    companion->ChangeSkin(twoMeshes, nullptr);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, CompanionViewHandler::SeveralBaseMeshesError));
    EXPECT_EQ(companion->SkinnableMesh(), mesh);
    EXPECT_EQ(companion->SkinnableMaterials().front(), material);
}

// Frames of 0.05 s step across the scan interval of 0.1 s in known portions, so the test can say
// before and after which scan a report is due.
TEST_F(CompanionTest, TheReachScanReportsADoorOnceWithTheDogAndItsLeavingAtTheNextScan) {
    std::vector<std::string> reports;
    // The handler is given the dog as well as the door; comparing the object's name shows it is
    // the rig's dog.
    Engine::Subscription entered(interaction->TriggerEntered, [&](Tundralis::Gameplay::IInteractable&, Companion& dog) {
        reports.push_back(dog.GetGameObject()->GetName() == "Dog" ? "entered by the dog" : "entered by another");
    });
    Engine::Subscription exited(interaction->TriggerExited,
                                [&](Tundralis::Gameplay::IInteractable&) { reports.push_back("exited"); });
    auto* door = Engine::GameObject::Create("Door");
    door->GetTransform().SetPosition({1.5f, 0.0f, 0.0f});
    // The door needs both a collider to be found by and an interactable component to be reported.
    // At x = 1.5 with a width of 0.5, its near side is 1.25 from the dog.
    door->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
    door->AddComponent<TestDoor>();
    host.StepFrames(1, 0.05f);
    EXPECT_TRUE(reports.empty());  // not yet 0.1 s
    // Brings the time to 0.25 s, enough for two scans with the door in reach, and still a single
    // report is expected.
    host.StepFrames(4, 0.05f);
    EXPECT_EQ(reports, std::vector<std::string>{"entered by the dog"});
    door->GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
    // Two more frames make 0.1 s, so one scan falls after the door has moved to x = 8, and it
    // reports the exit.
    host.StepFrames(2, 0.05f);
    EXPECT_EQ(reports, (std::vector<std::string>{"entered by the dog", "exited"}));
}

}  // namespace CompanionTestsLocal
