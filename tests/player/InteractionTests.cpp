/*
 * Drives an avatar's interaction model through trigger enters and exits and checks what it relays
 * to listeners. The shared fixture records the address of each interactable that starts or ends.
 * Spawning leaves the collision solver blocked, so enters wait in its queue until the game-loaded
 * call opens it and they run. After that, teleports, manual tests, per-frame requests or direct
 * solver calls produce further events. Other tests cover the combat flags, the flare zone signals,
 * a simple interactable's id, and the registration of process-wide hooks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "composition/gameplay/GameStateGameplay.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/SimpleInteractable.h"
#include "spine/root/InteractionTests.h"
#include "tests/player/player_fixture.h"

namespace InteractionTestsLocal {

using namespace PlayerTests;
using Tundralis::Gameplay::CharacterCombatFlags;
using Tundralis::Gameplay::CharacterInteractionModel;
using Tundralis::Gameplay::IInteractable;

using Interactables = std::vector<IInteractable*>;

// The avatar with its interaction model built before spawning, as the state builds them.
class InteractionTest : public ::testing::Test, public PlayerFixture {
protected:
    // The base classes are constructed before the members, so character already exists when model
    // takes it. The handlers store addresses, not copies, which lets tests compare the identity of
    // the relayed objects.
    InteractionTest() : model(*character) {
        started = Engine::Subscription(model.InteractionStarted, [this](IInteractable& i) { starts.push_back(&i); });
        ended = Engine::Subscription(model.InteractionEnded, [this](IInteractable& i) { ends.push_back(&i); });
    }
    // Placed and shown as the spawn model does; the solver stays closed until the game loads.
    void Spawn(glm::vec3 position) {
        // The position has to be set before the enter test at the end, because that test looks for
        // triggers where the avatar stands.
        character->GetTransform()->SetPosition(position);
        character->Init(100.0f);
        avatar->SetActive(true);
        character->TestTriggerEnterManual();
    }
    void SpawnAndLoad(glm::vec3 position) {
        // The enters queued by Spawn run inside OnGameLoaded, so starts is already filled when
        // this returns and no frame has to be stepped.
        Spawn(position);
        model.OnGameLoaded();
    }
    // Converts to the interface pointer type, so that the result can be compared directly with
    // starts, ends and the model's list, order included.
    Interactables Made(const std::vector<Interactable*>& made) { return Interactables(made.begin(), made.end()); }

    CharacterInteractionModel model;
    Interactables starts;
    Interactables ends;
    // Declared last and so destroyed first, while the model and the two vectors that the handlers
    // write to still exist.
    Engine::Subscription started, ended;
};

TEST_F(InteractionTest, RelaysEnterAndExitWithTheListOfObjectsUnderTheAvatar) {
    std::vector<Interactable*> made;
    MakeTrigger("Workshop", {0, 1, 0}, 1, &made);
    SpawnAndLoad({0, 0, 0});
    EXPECT_EQ(starts, Made(made));
    EXPECT_EQ(model.ObjectsUnderInteraction(), Made(made));
    EXPECT_EQ(&model.GetCharacter(), character);
    // Twenty units along x is out of reach of the trigger at the origin, so the teleport alone has
    // to raise the end and empty the list.
    character->Teleport({20, 0, 0});
    EXPECT_EQ(ends, Made(made));
    EXPECT_TRUE(model.ObjectsUnderInteraction().empty());
}

TEST_F(InteractionTest, EnteringATriggerTwiceStartsOnce) {
    auto* trigger = MakeTrigger("Door", {0, 1, 0}, 1);
    SpawnAndLoad({0, 0, 0});
    ASSERT_EQ(starts.size(), 1u);
    // Repeats the enter in three ways: a direct call, a manual test on the spot, and ordinary
    // frames. The trigger is already in the entered set, so none of them may raise a second start
    // or add a second entry.
    character->GetCollisionSolver().EnterTrigger(trigger);
    character->TestTriggerEnterManual();
    host.StepFrames(3, kDelta);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(model.ObjectsUnderInteraction().size(), 1u);
}

TEST_F(InteractionTest, TwoInteractablesOnOneTriggerStartAndEndInComponentOrder) {
    std::vector<Interactable*> made;
    MakeTrigger("Ladder", {0, 1, 0}, 2, &made);
    SpawnAndLoad({0, 0, 0});
    EXPECT_EQ(starts, Made(made));
    character->Teleport({20, 0, 0});
    EXPECT_EQ(ends, Made(made));
}

TEST_F(InteractionTest, ListenersRunInSubscriptionOrderBeforeTheNextInteractable) {
    std::vector<Interactable*> made;
    // Fills made before the spawn, because both handlers read made[0] to tell the two
    // interactables apart.
    MakeTrigger("Flare", {0, 1, 0}, 2, &made);
    std::vector<std::string> calls;
    Engine::Subscription first(model.InteractionStarted, [&](IInteractable& i) {
        calls.push_back(std::string("first:") + (&i == made[0] ? "0" : "1"));
    });
    Engine::Subscription second(model.InteractionStarted, [&](IInteractable& i) {
        calls.push_back(std::string("second:") + (&i == made[0] ? "0" : "1"));
    });
    SpawnAndLoad({0, 0, 0});
    // The event is raised once per interactable and runs through its whole listener list each
    // time. Both listeners therefore see number 0 before either sees number 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:0", "second:0", "first:1", "second:1"}));
}

TEST_F(InteractionTest, GameLoadedReplaysTheSpawnsEntersToListenersBuiltLater) {
    std::vector<Interactable*> made;
    MakeTrigger("Npc", {0, 1, 0}, 1, &made);
    Spawn({0, 0, 0});
    EXPECT_TRUE(starts.empty()) << "queued while the state loads";
    Interactables later;
    // Subscribed after the avatar touched the trigger but before loading. It still hears the
    // start, because the queued enter is only run when the solver opens.
    Engine::Subscription late(model.InteractionStarted, [&](IInteractable& i) { later.push_back(&i); });
    Engine::Event<> stateLoaded;
    model.CallOnGameLoadedOn(stateLoaded);
    // Hooking the model to the event must not open the solver by itself; only raising the event
    // does.
    EXPECT_TRUE(character->CollisionSolverBlocked());
    stateLoaded.Raise();
    EXPECT_FALSE(character->CollisionSolverBlocked());
    EXPECT_EQ(starts, Made(made));
    EXPECT_EQ(later, Made(made));
}

TEST_F(InteractionTest, DisposedModelRelaysNothingAndIgnoresTheLoadedEvent) {
    MakeTrigger("Radio", {0, 1, 0}, 1);
    Engine::Event<> stateLoaded;
    model.CallOnGameLoadedOn(stateLoaded);
    Spawn({0, 0, 0});
    model.Dispose();
    // A second Dispose has to be harmless, so it is called twice in a row.
    model.Dispose();
    stateLoaded.Raise();
    EXPECT_TRUE(character->CollisionSolverBlocked());
    // Works on the character directly, past the disposed model. The character then lists the one
    // interactable while starts stays empty, which shows that the enter happened and only the
    // relay is cut.
    character->ActivateInteraction();
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(character->InteractableObjects().size(), 1u);
}

// Events on one collider while the solver is blocked, then unblocking.
struct QueueCase {
    const char* name;
    // When true, the collider is entered with the solver open, before the events are queued.
    bool enteredBefore;
    std::vector<bool> events;  // true: enter, false: exit
    // Counted after the last event and before unblocking; the three fields below are counted after
    // it.
    size_t expectedQueued;
    size_t expectedStarts;
    size_t expectedEnds;
    size_t expectedUnder;
};

class InteractionQueueTest : public InteractionTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(InteractionQueueTest, OppositeEventsCancelAndSameEventsMerge) {
    const QueueCase& c = GetParam();
    // Placed 30 units from the avatar, so spawning does not enter it and only the explicit solver
    // calls below do.
    auto* trigger = MakeTrigger("Gate", {30, 1, 0}, 1);
    SpawnAndLoad({0, 0, 0});
    auto& solver = character->GetCollisionSolver();
    if (c.enteredBefore) solver.EnterTrigger(trigger);
    // Drops the start raised by the setup enter, so expectedStarts covers only what unblocking
    // runs.
    starts.clear();
    character->SetCollisionSolverBlocked(true);
    for (bool enter : c.events) {
        if (enter) solver.EnterTrigger(trigger);
        else solver.ExitTrigger(trigger);
    }
    EXPECT_EQ(solver.QueuedCount(), c.expectedQueued);
    EXPECT_TRUE(starts.empty() && ends.empty()) << "nothing runs while blocked";
    character->SetCollisionSolverBlocked(false);
    EXPECT_EQ(starts.size(), c.expectedStarts);
    EXPECT_EQ(ends.size(), c.expectedEnds);
    EXPECT_EQ(model.ObjectsUnderInteraction().size(), c.expectedUnder);
    EXPECT_EQ(solver.QueuedCount(), 0u);
}

// An event cancels a waiting opposite one and merges with a waiting equal one. For an entered
// collider, exit then enter leaves the queue at 0, so nothing is raised and it stays in the list.
// Exit twice leaves 1 queued, which raises one end on unblocking. An exit for a collider that was
// never entered also queues 1, but running it raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, InteractionQueueTest,
    ::testing::Values(QueueCase{"EnterThenExitLeavesNothing", false, {true, false}, 0, 0, 0, 0},
                      QueueCase{"ExitThenEnterOfAnEnteredColliderContinues", true, {false, true}, 0, 0, 0, 1},
                      QueueCase{"TwoEntersQueueOne", false, {true, true}, 1, 1, 0, 1},
                      QueueCase{"ExitOfAnEnteredColliderEndsOnUnblock", true, {false, false}, 1, 0, 1, 0},
                      QueueCase{"ExitOfAColliderNeverEnteredEndsNothing", false, {false}, 1, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractionTest, TeleportStartsAndEndsAtOnce) {
    std::vector<Interactable*> made;
    MakeTrigger("Vehicle", {10, 1, 0}, 1, &made);
    SpawnAndLoad({0, 0, 0});
    // Guards the setup: at the origin the trigger at x = 10 is out of reach, so the start checked
    // below can only come from the teleport.
    ASSERT_TRUE(starts.empty());
    character->Teleport({10, 0, 0});
    EXPECT_EQ(starts, Made(made));
    character->Teleport({0, 0, 0});
    EXPECT_EQ(ends, Made(made));
}

TEST_F(InteractionTest, TriggersOnTheAvatarAndItsDescendantsAreNeverEntered) {
    auto* child = Engine::GameObject::Create("Rig", &avatar->GetTransform());
    auto* grandchild = Engine::GameObject::Create("Hand", &child->GetTransform());
    // The Rig object between them gets no trigger. The one on Hand is two levels below the avatar,
    // so looking only at the direct parent would not be enough to exclude it.
    for (Engine::GameObject* object : {avatar, grandchild}) {
        auto* own = object->AddComponent<Engine::BoxCollider>();
        own->SetIsTrigger(true);
        object->AddComponent<Interactable>();
    }
    SpawnAndLoad({0, 0, 0});
    character->Teleport({0, 0, 0});
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(model.ObjectsUnderInteraction().empty());
}

TEST_F(InteractionTest, DestroyedTriggerEndsNothingAndLeavesTheListOfObjectsUnderTheAvatar) {
    std::vector<Interactable*> kept;
    std::vector<Interactable*> doomed;
    MakeTrigger("Keeps", {0, 1, 0}, 1, &kept);
    auto* trigger = MakeTrigger("Collectable", {0, 1, 0.5f}, 1, &doomed);
    SpawnAndLoad({0, 0, 0});
    ASSERT_EQ(model.ObjectsUnderInteraction().size(), 2u);
    // Listeners receive a reference to the interactable, and here that object is gone. The solver
    // therefore has to forget the collider without raising an end.
    Engine::Runtime::Current().Destroy(trigger->GetGameObject());
    host.StepFrames(2, kDelta);
    character->TestTriggerEnterManual();
    EXPECT_TRUE(ends.empty()) << "a destroyed trigger raises no end";
    EXPECT_EQ(model.ObjectsUnderInteraction(), Made(kept));
    EXPECT_EQ(character->InteractableObjects(), Made(kept));
    EXPECT_EQ(character->GetCollisionSolver().EnteredCount(), 1u);
    // The rest still works.
    character->Teleport({20, 0, 0});
    // Leaving the area ends only the surviving interactable; no late end turns up for the
    // destroyed one.
    EXPECT_EQ(ends, Made(kept));
    EXPECT_TRUE(model.ObjectsUnderInteraction().empty());
}

TEST_F(InteractionTest, RemovedColliderIsEnteredAfreshByTheNextTest) {
    std::vector<Interactable*> made;
    auto* trigger = MakeTrigger("LootCache", {0, 1, 0}, 1, &made);
    SpawnAndLoad({0, 0, 0});
    character->GetCollisionSolver().RemoveFromEnteredTriggers(trigger);
    EXPECT_TRUE(ends.empty()) << "forgetting ends nothing";
    character->TestTriggerEnterManual();
    // The same interactable starts twice with no end in between. Code that removes a collider from
    // the entered set must expect this if the avatar is still standing in it.
    EXPECT_EQ(starts, (Interactables{made[0], made[0]}));
}

TEST_F(InteractionTest, RequestsOfOneFrameCostOneTest) {
    MakeTrigger("Zone", {0, 1, 0}, 1);
    SpawnAndLoad({20, 0, 0});
    // Entering moves the avatar out again, so a second test would end the interaction.
    Engine::Subscription walkAway(model.InteractionStarted,
                                  [&](IInteractable&) { character->GetTransform()->SetPosition({20, 0, 0}); });
    // Moving the transform runs no test by itself, unlike Teleport, so starts is still empty until
    // the requests are performed.
    character->GetTransform()->SetPosition({0, 0, 0});
    for (int i = 0; i < 3; ++i) IInteractable::RequestInteractionTest();
    EXPECT_EQ(IInteractable::RequestedChecks(), 3);
    IInteractable::PerformRequestedTests();
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_TRUE(ends.empty()) << "three requests ran more than one test";
    EXPECT_EQ(IInteractable::RequestedChecks(), 0);
    IInteractable::PerformRequestedTests();
    EXPECT_TRUE(ends.empty()) << "no request, no test";
    // The listener left the avatar at x = 20, so this single new request finds it outside the
    // trigger and raises the end.
    IInteractable::RequestInteractionTest();
    IInteractable::PerformRequestedTests();
    EXPECT_EQ(ends.size(), 1u);
}

TEST(InteractionRequestsWithoutAvatar, OnlyResetTheCount) {
    Tests::TestHost host;
    IInteractable::RequestInteractionTest();
    // With no avatar there is nothing to test, but the count still has to return to 0 or old
    // requests would carry over.
    IInteractable::PerformRequestedTests();
    EXPECT_EQ(IInteractable::RequestedChecks(), 0);
}

TEST_F(InteractionTest, FlareZoneSignalsAreRelayed) {
    int entered = 0;
    int exited = 0;
    Engine::Subscription enter(model.OnFlareZoneEnter, [&] { ++entered; });
    Engine::Subscription exit(model.OnFlareZoneExit, [&] { ++exited; });
    model.OnFlareZoneModifierApplied();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 0);
    model.OnFlareZoneModifierReleased();
    EXPECT_EQ(exited, 1);
}

struct FlagCase {
    CharacterCombatFlags flag;
    bool canAttack;
    bool canBeAttacked;
    const char* message;
};

class CombatFlagTest : public InteractionTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CombatFlagTest, BitsAndLog) {
    const FlagCase& c = GetParam();
    // Clears earlier messages, because the last check compares the complete list of info messages
    // and expects exactly one.
    host.GetLog().Clear();
    model.SetCombatFlag(c.flag);
    EXPECT_EQ(model.CombatFlag(), c.flag);
    EXPECT_EQ(model.CanCharacterAttack(), c.canAttack);
    EXPECT_EQ(model.CanCharacterBeAttacked(), c.canBeAttacked);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Info), std::vector<std::string>{c.message});
}

// A new model already holds BothCanAttack. Setting it again leaves both answers true and logs the
// "ignoring" message instead of the "Set" one.
INSTANTIATE_TEST_SUITE_P(
    Flags, CombatFlagTest,
    ::testing::Values(
        FlagCase{CharacterCombatFlags::NoOneCanAttack, false, false,
                 "[CharacterInteractionModel] Set combat flag to: NoOneCanAttack"},
        FlagCase{CharacterCombatFlags::PlayerCanAttack, true, false,
                 "[CharacterInteractionModel] Set combat flag to: PlayerCanAttack"},
        FlagCase{CharacterCombatFlags::EnemyCanAttack, false, true,
                 "[CharacterInteractionModel] Set combat flag to: EnemyCanAttack"},
        FlagCase{CharacterCombatFlags::BothCanAttack, true, true,
                 "[CharacterInteractionModel] Trying to set the same combat flag: BothCanAttack, ignoring"}),
    [](const auto& info) {
        // GoogleTest needs unique names made of plain identifier characters, so each flag is
        // mapped to text by hand.
        switch (info.param.flag) {
            case CharacterCombatFlags::NoOneCanAttack: return std::string("NoOneCanAttack");
            case CharacterCombatFlags::PlayerCanAttack: return std::string("PlayerCanAttack");
            case CharacterCombatFlags::EnemyCanAttack: return std::string("EnemyCanAttack");
            case CharacterCombatFlags::BothCanAttack: return std::string("BothCanAttackAgain");
        }
        return std::string("Other");
    });

TEST_F(InteractionTest, QuietFlagSetterChangesWithoutLogging) {
    host.GetLog().Clear();
    model.SetCombatFlagWithoutLog(CharacterCombatFlags::EnemyCanAttack);
    EXPECT_FALSE(model.CanCharacterAttack());
    EXPECT_TRUE(model.CanCharacterBeAttacked());
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Info), 0u);
}

class TestInteractable : public Tundralis::Gameplay::SimpleInteractable {
public:
    bool TryStartInteract() override { return false; }
    void EndInteract() override {}
};

TEST_F(InteractionTest, SimpleInteractableIsInteractableFromCreationAndResetGivesANewId) {
    auto* object = Engine::GameObject::Create("StateObject");
    auto* interactable = object->AddComponent<TestInteractable>();
    EXPECT_TRUE(interactable->IsInteractable());
    interactable->SetInteractability(false);
    EXPECT_FALSE(interactable->IsInteractable());
    interactable->Reset();
    // Copied into a string, so the second Reset cannot change the value it is compared with.
    const std::string first = interactable->Id().ToString();
    interactable->Reset();
    EXPECT_FALSE(interactable->Id().IsEmpty());
    EXPECT_NE(interactable->Id().ToString(), first);
}

// The registrations are process-wide: the test takes its own back out.
TEST(InteractionRegistration, FillsItsGameplayRowAndInstallsThePerFrameTest) {
    // Saved before RegisterPlayerTypes replaces the hook, and put back at the end.
    const auto previous = Tundralis::InteractionTests::PerformRequestedTests;
    Engine::TypeRegistry registry;
    Tundralis::RegisterPlayerTypes(registry);
    bool found = false;
    for (const auto& row : Tundralis::GameStateGameplay::CommonRows()) {
        if (row.row != 8) continue;
        found = true;
        EXPECT_STREQ(row.name, "CharacterInteractionModel");
        EXPECT_TRUE(row.IsBuilt());
    }
    // Without this check the test would pass when no row 8 exists, since the loop would compare
    // nothing.
    EXPECT_TRUE(found);
    EXPECT_EQ(Tundralis::InteractionTests::PerformRequestedTests, &IInteractable::PerformRequestedTests);
    // The checks above are EXPECT and not ASSERT, so a failure does not return early and this
    // cleanup still runs. Otherwise the rows and the hook would stay in place for later tests in
    // the process.
    for (const char* name : {"InputModel", "CharacterInteractionModel", "CharacterSpawnModel", "CharacterMovementModel"})
        Tundralis::UnregisterGameplayModelRow(name);
    Tundralis::InteractionTests::PerformRequestedTests = previous;
}

}  // namespace InteractionTestsLocal
