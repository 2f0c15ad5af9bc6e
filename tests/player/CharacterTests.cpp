/*
 * Spawns an avatar, hurts it, heals it and moves it through triggers, then compares the events it
 * raised with what each test expects. Subscriptions made before each test body write into shared
 * lists and counters, so a test acts first and reads those afterwards. Triggers are mostly placed
 * before the avatar is spawned, because spawning ends by opening the collision solver, which
 * reports whatever already overlaps. The health tests that need no avatar on show call the health
 * component directly.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "tests/player/player_fixture.h"

namespace CharacterTestsLocal {

using namespace PlayerTests;
using Tundralis::Gameplay::IInteractable;

class CharacterTest : public ::testing::Test, public PlayerFixture {
protected:
    void SetUp() override {
        // The change arrives signed: 25 damage is recorded as -25 and 30 healing as +30.
        healthSubscription = Engine::Subscription(health->HealthChanged(), [this](float change) { changes.push_back(change); });
        diedSubscription = Engine::Subscription(character->Died, [this] { ++died; });
        damagedSubscription = Engine::Subscription(character->GotDamaged, [this] { ++damaged; });
        // Addresses are stored, so the tests can compare which interactable was reported and in
        // what order.
        enteredSubscription = Engine::Subscription(character->TriggerEntered, [this](IInteractable& i) { entered.push_back(&i); });
        exitedSubscription = Engine::Subscription(character->TriggerExited, [this](IInteractable& i) { exited.push_back(&i); });
    }
    // Placed and shown as the spawn model does, with the solver open.
    void Spawn(glm::vec3 position, float maxHealth = 100.0f) {
        // The position must be set before interaction is activated, since the manual trigger test
        // looks for overlaps where the avatar stands at that moment.
        character->GetTransform()->SetPosition(position);
        character->Init(maxHealth);
        avatar->SetActive(true);
        // Until this call the solver is blocked and enters are queued; here they are replayed and
        // current overlaps reported.
        character->ActivateInteraction();
    }

    std::vector<float> changes;
    std::vector<IInteractable*> entered;
    std::vector<IInteractable*> exited;
    int died = 0;
    int damaged = 0;
    Engine::Subscription healthSubscription, diedSubscription, damagedSubscription, enteredSubscription,
        exitedSubscription;
};

TEST_F(CharacterTest, HiddenOnCreationUntilSpawned) {
    EXPECT_FALSE(avatar->IsActiveSelf());
    int spawned = 0;
    Engine::Subscription subscription(character->Spawned, [&] { ++spawned; });
    Spawn({0, 0, 0}, 80.0f);
    EXPECT_TRUE(avatar->IsActiveInHierarchy());
    EXPECT_EQ(spawned, 1);
    EXPECT_FLOAT_EQ(health->Current(), 80.0f);
    EXPECT_FLOAT_EQ(health->Max(), 80.0f);
}

// One run of hits on a fresh avatar. A negative damage heals, and expectedChanges holds one entry
// per hit, even for a hit of zero.
struct DamageCase {
    const char* name;
    float start;
    std::vector<float> damages;
    float expectedCurrent;
    std::vector<float> expectedChanges;
    int expectedDamaged;
    int expectedDied;
};

class CharacterDamageTest : public CharacterTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(CharacterDamageTest, HealthAndEvents) {
    const DamageCase& c = GetParam();
    Spawn({0, 0, 0}, c.start);
    for (float damage : c.damages) character->ApplyDamage(damage);
    EXPECT_FLOAT_EQ(health->Current(), c.expectedCurrent);
    // Vector equality compares floats exactly, but -0.0f equals 0.0f, so the zero damage case does
    // not depend on the sign of zero.
    EXPECT_EQ(changes, c.expectedChanges);
    // Only positive damage counts here: hits of 0 and -30 leave the counter at 0, while hits on an
    // already dead avatar still raise it.
    EXPECT_EQ(damaged, c.expectedDamaged);
    EXPECT_EQ(died, c.expectedDied);
    EXPECT_EQ(character->IsAlive(), c.expectedCurrent > 0.0f);
}

// Current health stops at zero but the reported change does not: 50 damage on 10 health leaves 0
// and reports -50. Healing is not capped by the maximum, so 100 becomes 130.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterDamageTest,
    ::testing::Values(DamageCase{"ZeroDamage", 100, {0}, 100, {-0.0f}, 0, 0},
                      DamageCase{"HealingRaisesWithoutLimit", 100, {-30}, 130, {30}, 0, 0},
                      DamageCase{"OverkillReportsTheRequestedChange", 10, {50}, 0, {-50}, 1, 1},
                      DamageCase{"DamageOnADeadAvatarDiesOnlyOnce", 10, {10, 5, 20}, 0, {-10, -5, -20}, 3, 1},
                      DamageCase{"PartialDamage", 100, {25}, 75, {-25}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Death is reported on the step from alive to dead, not on each hit at zero. Both Init and healing
// above zero make the avatar able to die again: -5 damage lifts 0 to 5, and the next 5 damage is
// the third death.
TEST_F(CharacterTest, EachLifeDiesOnce) {
    Spawn({0, 0, 0}, 10.0f);
    character->ApplyDamage(15.0f);
    character->ApplyDamage(15.0f);
    EXPECT_EQ(died, 1);
    character->Init(10.0f);  // respawned
    character->ApplyDamage(10.0f);
    character->ApplyDamage(1.0f);
    EXPECT_EQ(died, 2);
    character->ApplyDamage(-5.0f);  // healed back to life
    EXPECT_TRUE(character->IsAlive());
    character->ApplyDamage(5.0f);
    EXPECT_EQ(died, 3);
}

TEST_F(CharacterTest, HealthPercentIsZeroForAZeroMaximum) {
    health->Init(80.0f);
    health->ApplyDamage(20.0f, false);
    // 80 less 20 is 60, and 60 / 80 gives 0.75.
    EXPECT_FLOAT_EQ(health->CurrentPercent(), 0.75f);
    health->Init(0.0f);
    // An exact comparison also rejects NaN, which 0 / 0 would produce.
    EXPECT_EQ(health->CurrentPercent(), 0.0f);
    health->ApplyDamage(-10.0f, false);
    EXPECT_EQ(health->CurrentPercent(), 0.0f) << "no division by the zero maximum";
}

// A negative Init value becomes the current health but leaves the maximum at 60 from the call
// before.
TEST_F(CharacterTest, HealthInitKeepsMaximumForNegativeValueAndKillReportsWhatWasLeft) {
    health->Init(60.0f);
    health->Init(-5.0f);
    EXPECT_FLOAT_EQ(health->Max(), 60.0f);
    EXPECT_FLOAT_EQ(health->Current(), -5.0f);
    health->Init(40.0f);
    health->Kill();
    EXPECT_FLOAT_EQ(health->Current(), 0.0f);
    EXPECT_TRUE(health->IsDirty());
    // The single entry also shows that none of the three Init calls raises a health change; only
    // Kill does, with the 40 that remained.
    EXPECT_EQ(changes, std::vector<float>{-40.0f});
}

// One collider carries two interactables, so a single contact must report both, in the order the
// components were added, on the way in and on the way out.
TEST_F(CharacterTest, TwoInteractablesOnOneTriggerEnterAndExitInComponentOrder) {
    std::vector<Interactable*> made;
    MakeTrigger("Door", {0, 1, 0}, 2, &made);
    Spawn({0, 0, 0});
    ASSERT_EQ(entered, (std::vector<IInteractable*>{made[0], made[1]}));
    EXPECT_EQ(character->InteractableObjects().size(), 2u);
    host.StepFrames(3, kDelta);
    EXPECT_EQ(entered.size(), 2u) << "physics does not enter a trigger the manual test entered";
    character->Teleport({20, 0, 0});
    EXPECT_EQ(exited, (std::vector<IInteractable*>{made[0], made[1]}));
    EXPECT_TRUE(character->InteractableObjects().empty());
}

// Contacts are kept per collider, not per interactable: one component reached through two
// colliders is entered twice and fills two places in the list.
TEST_F(CharacterTest, InteractableWithTwoCollidersIsListedTwice) {
    auto* first = MakeTrigger("Workshop", {0, 1, 0}, 1)->GetGameObject();
    auto* second = first->AddComponent<Engine::BoxCollider>();
    second->SetSize({3, 3, 3});
    second->SetIsTrigger(true);
    Spawn({0, 0, 0});
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0], entered[1]);
    EXPECT_EQ(character->InteractableObjects().size(), 2u);
}

TEST_F(CharacterTest, PhysicsEnterAndExitReachTheAvatarOnceEach) {
    std::vector<Interactable*> made;
    MakeTrigger("Zone", {0, 1, 4}, 1, &made);
    Spawn({0, 0, 0});
    // Nothing may overlap at spawn, otherwise the enter checked below could come from the manual
    // test instead of physics.
    ASSERT_TRUE(entered.empty());
    for (int i = 0; i < 270; ++i) {
        host.StepFrames(1, kDelta);
        controller->SimpleMove({0, 0, 3});
    }
    // Each pass steps first and moves afterwards, so one more frame is needed for physics to see
    // the last move.
    host.StepFrames(1, kDelta);
    EXPECT_EQ(entered, std::vector<IInteractable*>{made[0]});
    EXPECT_EQ(exited, std::vector<IInteractable*>{made[0]});
}

// The avatar is set up by hand because Spawn would open the solver, and the test needs it blocked.
TEST_F(CharacterTest, BlockedSolverQueuesAndCancelsOppositeEvents) {
    std::vector<Interactable*> made;
    MakeTrigger("A", {0, 1, 0}, 1, &made);
    character->GetTransform()->SetPosition({0, 0, 0});
    character->Init(100.0f);
    avatar->SetActive(true);
    character->TestTriggerEnterManual();
    EXPECT_TRUE(character->CollisionSolverBlocked());
    EXPECT_TRUE(entered.empty()) << "queued while blocked";
    // The manual test only leaves what was entered, so the queued enter stays.
    character->Teleport({20, 0, 0});
    EXPECT_EQ(character->GetCollisionSolver().QueuedCount(), 1u);
    // Opening replays the enter, then the manual test leaves it.
    character->ActivateInteraction();
    EXPECT_EQ(entered, std::vector<IInteractable*>{made[0]});
    EXPECT_EQ(exited, std::vector<IInteractable*>{made[0]});
    // Back in: entered at once now the solver is open.
    character->Teleport({0, 0, 0});
    // The second entry is the return to the same trigger, after the enter replayed from the queue.
    EXPECT_EQ(entered.size(), 2u);
}

// Talks to the solver directly with the avatar never spawned, so only the queue is at work. The
// exit removes the waiting enter instead of being queued after it, and opening the solver then has
// nothing to replay.
TEST_F(CharacterTest, BlockedEnterThenExitOfOneColliderCancel) {
    auto* trigger = MakeTrigger("A", {0, 1, 0}, 1);
    auto& solver = character->GetCollisionSolver();
    solver.EnterTrigger(trigger);
    solver.EnterTrigger(trigger);
    EXPECT_EQ(solver.QueuedCount(), 1u) << "two enters queue one";
    solver.ExitTrigger(trigger);
    EXPECT_EQ(solver.QueuedCount(), 0u);
    solver.SetEventsBlocked(false);
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(exited.empty());
}

// Deactivation alone must report the exit; no frame is stepped and the avatar does not move.
TEST_F(CharacterTest, DisablingTheAvatarLeavesEveryTrigger) {
    std::vector<Interactable*> made;
    MakeTrigger("A", {0, 1, 0}, 1, &made);
    Spawn({0, 0, 0});
    ASSERT_EQ(entered.size(), 1u);
    avatar->SetActive(false);
    EXPECT_EQ(exited, std::vector<IInteractable*>{made[0]});
}

// The trigger sits on a child of the avatar and carries an interactable, so without the check for
// its own hierarchy the avatar would enter itself.
TEST_F(CharacterTest, ManualTestIgnoresTheAvatarsOwnTriggers) {
    auto* child = Engine::GameObject::Create("Reach", &avatar->GetTransform());
    auto* own = child->AddComponent<Engine::BoxCollider>();
    own->SetIsTrigger(true);
    child->AddComponent<Interactable>();
    Spawn({0, 0, 0});
    EXPECT_TRUE(entered.empty());
}

}  // namespace CharacterTestsLocal
