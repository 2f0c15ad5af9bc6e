/*
 * Loads NPCs whose interaction points carry named behaviours and checks the effects through
 * animator parameters, the player's health and raised events. The usual path is to load the NPC,
 * create whatever the behaviour looks up, call Init with the shared models, then start or end the
 * interaction on the point. Timed behaviours are driven by stepping host frames of fixed length,
 * so the elapsed time is the frame count times the step. Objects a test needs in the scene are
 * made after the load, because loading frees earlier ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "player/character/Character.h"
#include "player/character/Health.h"
#include "player/character/IHealth.h"
#include "scavenges/npc/AttackingNPC.h"
#include "scavenges/npc/NpcAttackBehaviour.h"
#include "scavenges/npc/NpcAttendBehaviour.h"
#include "scavenges/npc/NpcPeriodicInterruptBehaviour.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/scavenges/NpcFixture.h"
#include "world/IUpgradableObjectLevel.h"

namespace NpcTests {
namespace NpcBehavioursTestsLocal {

using Tundralis::Gameplay::AttackingNPC;
using Tundralis::Gameplay::InterruptingNPC;
using Tundralis::Gameplay::NpcPeriodicInterruptBehaviour;

// One behaviour and the bool it writes. The before value is the opposite of afterEnter in each
// case, so a behaviour that does nothing on entry fails.
struct AttendCase {
    const char* name;
    const char* behaviour;
    const char* parameter;
    bool before;
    bool afterEnter;
    bool afterLeave;
};

class NpcAttendTest : public NpcTest, public ::testing::WithParamInterface<AttendCase> {};

TEST_P(NpcAttendTest, WritesItsBoolAsThePlayerEntersAndLeaves) {
    const AttendCase& c = GetParam();
    BaseNPC* npc = Load("Tundralis.Gameplay.BaseNPC", {{PointA, {std::string("Tundralis.Gameplay.") + c.behaviour}}});
    npc->Init(models);
    // Set after Init, so the starting value is the case's own whatever Init wrote.
    Animator()->SetBool(c.parameter, c.before);
    Point(0)->StartInteracting();
    EXPECT_EQ(Bool(c.parameter), c.afterEnter);
    Point(0)->EndInteracting();
    EXPECT_EQ(Bool(c.parameter), c.afterLeave);
    // None of them ever holds its point back.
    EXPECT_TRUE(Point(0)->Behaviours()[0]->IsCompleted());
}

// The last argument turns the case name into the test's suffix, so names must be unique and made
// of letters and digits. Three cases share IsCrafting and differ in what remains after leaving.
INSTANTIATE_TEST_SUITE_P(
    Cases, NpcAttendTest,
    ::testing::Values(AttendCase{"Look", "NpcLookBehaviour", "IsLooking", false, true, false},
                      AttendCase{"Trade", "NpcTradeBehaviour", "IsTrading", false, true, false},
                      AttendCase{"Upgrade", "NpcUpgradeBehaviour", "IsUpgrading", false, true, false},
                      AttendCase{"Craft", "NpcCraftBehaviour", "IsCrafting", false, true, false},
                      AttendCase{"Attack", "NpcAttackBehaviour", "IsAttacking", false, true, false},
                      AttendCase{"SwitchToCraftKeepsItOn", "NpcSwitchToCraftBehaviour", "IsCrafting", false, true, true},
                      AttendCase{"SwitchFromCraftKeepsItOff", "NpcSwitchFromCraftBehaviour", "IsCrafting", true, false,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

class NpcAttackTest : public NpcTest {
public:
    // After the scene load, which frees the objects made before it.
    void MakePlayer() {
        Engine::GameObject* object = Engine::GameObject::Create("Player");
        object->AddComponent<Tundralis::Gameplay::Health>()->Init(10.0f);
        player = object->AddComponent<Tundralis::Gameplay::Character>();
        context = Engine::GameObject::Create("Context")->AddComponent<Tundralis::Gameplay::GameplaySceneContext>();
        context->SetCharacter(player);
        // Completes the chain from models to the player: models holds scenes, scenes holds the
        // active context, and the context holds the character.
        scenes.SetActiveSceneContext(context);
    }
    // Reads through player, which is null until MakePlayer has run.
    float Health() const { return player->GetHealth()->Current(); }

    // The body runs after the members are built, so scenes is complete when it is added.
    NpcAttackTest() { models.Add(scenes); }
    Tundralis::ScenesModel scenes{nullptr};
    Tundralis::Gameplay::Character* player = nullptr;
    Tundralis::Gameplay::GameplaySceneContext* context = nullptr;
};

TEST_F(NpcAttackTest, AHitHurtsThePlayerOnlyWhileThePlayerIsInTheInteraction) {
    auto* npc = Load<AttackingNPC>("Tundralis.Gameplay.AttackingNPC", {{PointA, {"Tundralis.Gameplay.NpcAttackBehaviour"}}});
    MakePlayer();
    npc->Init(models);
    // A hit before the interaction starts must cost nothing; the two inside it cost 1 each, taking
    // 10 to 8.
    npc->Attacked();
    EXPECT_EQ(Health(), 10.0f);
    Point(0)->StartInteracting();
    npc->Attacked();
    npc->Attacked();
    EXPECT_EQ(Health(), 8.0f);
    Point(0)->EndInteracting();
    npc->Attacked();
    EXPECT_EQ(Health(), 8.0f);
}

TEST_F(NpcAttackTest, ADeadPlayerTakesNoMoreHitsAndADisposedBehaviourListensNoMore) {
    auto* npc = Load<AttackingNPC>("Tundralis.Gameplay.AttackingNPC", {{PointA, {"Tundralis.Gameplay.NpcAttackBehaviour"}}});
    MakePlayer();
    npc->Init(models);
    Point(0)->StartInteracting();
    player->ApplyDamage(10.0f);
    ASSERT_EQ(Health(), 0.0f);
    // Health must stay at 0 and not drop to -1.
    npc->Attacked();
    EXPECT_EQ(Health(), 0.0f);

    // The player is revived because a dead one would hide whether the behaviour still listens. The
    // interaction is still open, so only Dispose can stop the hit.
    player->Init(10.0f);
    Point(0)->Behaviours()[0]->Dispose();
    npc->Attacked();
    EXPECT_EQ(Health(), 10.0f);
}

// The base furnace as the warming-up NPC sees it.
// The NPC's own clips report the hit frame and the end of an interrupt through
// their animation events.
TEST_F(NpcAttackTest, TheAttackAndInterruptClipsEventsReachTheNpc) {
    host.WriteContent("animation/NpcAttack.json", R"({"name": "NpcAttack", "length": 1, "loop": true,
        "events": [{"time": 0.1, "function": "Attacked"}, {"time": 0.2, "function": "InterruptFinished"}]})");
    host.WriteContent("animation/Attacking.controller.json", R"({"name": "Attacking", "parameters": [],
        "layers": [{"name": "Base Layer", "defaultState": "Attack", "states": [{"name": "Attack", "clip": "animation/NpcAttack.json"}]}]})");
    // The point has no behaviours and Init is not called, so the counts can only come from the
    // clip's events.
    auto* npc = Load<AttackingNPC>("Tundralis.Gameplay.AttackingNPC", {{PointA, {}}}, "", "animation/Attacking.controller.json");
    ASSERT_NE(npc, nullptr);
    int attacks = 0;
    int interruptsEnded = 0;
    Engine::Subscription attacked(npc->AttackTriggered, [&attacks] { ++attacks; });
    Engine::Subscription ended(npc->AnimationInterruptFinished, [&interruptsEnded] { ++interruptsEnded; });
    // 30 frames of 0.01 make 0.3 seconds: past the events at 0.1 and 0.2, but well before the clip
    // of length 1 loops and fires them again.
    host.StepFrames(30, 0.01f);
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(interruptsEnded, 1);
}

class FakeFurnace : public Engine::Component,
                    public Tundralis::IUpgradableObject,
                    public Tundralis::IUpgradableObjectLevel {
public:
    Tundralis::UpgradableObjectId Id() const override { return Tundralis::UpgradableObjectId::JunkyardFurnace; }
    int Level() const override { return level; }
    int MaxLevel() const override { return 3; }
    void SetLevel(int newLevel, bool) override {
        // The level is stored before the event is raised, so a listener that calls Level() sees
        // the new value.
        level = newLevel;
        Upgraded.Raise(newLevel);
    }
    Engine::Event<int>& UpgradedEvent() override { return Upgraded; }
    void Register() {
        // The cast picks the IUpgradableObject part of an object with several bases, matching the
        // type it is registered under.
        Tundralis::SceneObjectsRegistry::Include<Tundralis::IUpgradableObject>(
            static_cast<int>(Tundralis::UpgradableObjectId::JunkyardFurnace), static_cast<Tundralis::IUpgradableObject*>(this));
    }
    int level = 0;
    Engine::Event<int> Upgraded;
};

class NpcWarmUpTest : public NpcTest {
public:
    BaseNPC* Freezing() { return Load("Tundralis.Gameplay.BaseNPC", {{PointA, {"Tundralis.Gameplay.NpcWarmUpBehaviour"}}}); }
    FakeFurnace* Furnace(int level) {
        auto* furnace = Engine::GameObject::Create("Furnace")->AddComponent<FakeFurnace>();
        // Written straight to the field, so the starting level raises no event.
        furnace->level = level;
        furnace->Register();
        return furnace;
    }
};

TEST_F(NpcWarmUpTest, KeepsFreezingUntilTheFurnaceReachesItsLastLevel) {
    BaseNPC* npc = Freezing();
    // Registered before Init, because an NPC that finds no furnace stops freezing at once.
    FakeFurnace* furnace = Furnace(1);
    npc->Init(models);
    EXPECT_TRUE(Bool("IsFreezing"));
    furnace->SetLevel(2, false);
    EXPECT_TRUE(Bool("IsFreezing"));
    // MaxLevel is 3, so levels 1 and 2 leave the NPC freezing and only this step warms it.
    furnace->SetLevel(3, false);
    EXPECT_FALSE(Bool("IsFreezing"));
    // Once warm the behaviour has let the furnace go.
    Animator()->SetBool("IsFreezing", true);
    furnace->SetLevel(3, false);
    EXPECT_TRUE(Bool("IsFreezing"));
}

TEST_F(NpcWarmUpTest, StopsFreezingAtOnceWhenTheFurnaceIsDoneOrMissing) {
    BaseNPC* npc = Freezing();
    npc->Init(models);
    EXPECT_FALSE(Bool("IsFreezing"));

    npc = Freezing();
    // Created after the second load, which would have freed it.
    FakeFurnace* furnace = Furnace(3);
    npc->Init(models);
    EXPECT_FALSE(Bool("IsFreezing"));
    // A furnace already at its last level has nothing left to report, so no listener may remain on
    // it.
    EXPECT_EQ(furnace->Upgraded.ListenerCount(), 0u);
}

TEST_F(NpcTest, TheDeathTriggerFiresHalfASecondAfterTheStartUnlessDisposedFirst) {
    BaseNPC* npc = Load("Tundralis.Gameplay.StoryExpeditionNpc", {{PointA, {"Tundralis.Gameplay.NpcDeathEventBehavior"}}});
    npc->Init(models);
    Point(0)->StartInteracting();
    // 0.4 seconds here and 0.15 more below put the checks at 0.4 and 0.55, on both sides of the
    // half second and clear of rounding.
    host.StepFrames(40, 0.01f);
    EXPECT_FALSE(Bool("DeathEvent"));
    host.StepFrames(15, 0.01f);
    EXPECT_TRUE(Bool("DeathEvent"));

    Animator()->ResetTrigger("DeathEvent");
    // A new start arms the delay again. Dispose comes after 0.2 seconds, and the 0.6 that follow
    // would be enough for the trigger to fire if it were still pending.
    Point(0)->StartInteracting();
    host.StepFrames(20, 0.01f);
    Point(0)->Behaviours()[0]->Dispose();
    host.StepFrames(60, 0.01f);
    EXPECT_FALSE(Bool("DeathEvent"));
}

TEST_F(NpcTest, PeriodicInterruptsWaitForTheEndOfTheRunningOne) {
    // A fixed seed makes the random rolls the same on each run.
    Engine::Random::InitState(7);
    auto* npc = Load<InterruptingNPC>("Tundralis.Gameplay.InterruptingNPC",
                                      {{PointA, {"Tundralis.Gameplay.NpcPeriodicInterruptBehaviour"}}}, "",
                                      "animation/InterruptingNpc.controller.json");
    npc->Init(models);
    // The list holds a base type. The cast gives null for another behaviour, which the assertion
    // catches before it is used.
    auto* behaviour = dynamic_cast<NpcPeriodicInterruptBehaviour*>(Point(0)->Behaviours()[0].get());
    ASSERT_NE(behaviour, nullptr);
    // A 10% chance a second: within two minutes one starts.
    int seconds = 0;
    // Each pass is 10 frames of 0.1, one second. The limit of 120 keeps a behaviour that never
    // fires from hanging the test; at 10% a second the chance of that by luck is about 3 in a
    // million.
    while (!behaviour->IsInterruptActive() && seconds < 120) {
        host.StepFrames(10, 0.1f);
        ++seconds;
    }
    ASSERT_TRUE(behaviour->IsInterruptActive());
    EXPECT_TRUE(Bool("Interupt"));
    // Cleared by hand, so a set trigger later on can only mean a new interrupt.
    Animator()->ResetTrigger("Interupt");
    // 60 seconds pass with the first interrupt still active. If rolls went on, the chance of none
    // succeeding would be about 0.2%.
    host.StepFrames(600, 0.1f);
    EXPECT_FALSE(Bool("Interupt"));

    // Called directly in place of the clip's animation event. It ends the active interrupt and
    // lets the rolls resume.
    npc->InterruptFinished();
    EXPECT_FALSE(behaviour->IsInterruptActive());
    seconds = 0;
    while (!Bool("Interupt") && seconds < 120) {
        host.StepFrames(10, 0.1f);
        ++seconds;
    }
    EXPECT_TRUE(Bool("Interupt"));
}

}  // namespace NpcBehavioursTestsLocal
}  // namespace NpcTests
