/*
 * Checks how the dog's animation and its movement wrapper share control of one mover. Animations
 * can take a hold on the mover, and ordinary block and allow requests go through the pathfinding
 * behaviour; most animation tests are about which of the two wins and what releases the hold.
 * Another group fires clip events by their authored names and listens for the resulting game
 * events. The remaining tests cover how destinations, speed, teleports and moves by hand reach the
 * mover. The tests built on the fixture start from a fresh rig at the same position, which several
 * expected values rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/CompanionAnimation.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Random.h"
#include "tests/companion/DogRig.h"

namespace CompanionAnimationTestsLocal {

using Tundralis::Gameplay::Companion::CompanionAnimation;
using Tundralis::Gameplay::Companion::CompanionAnimatorHashes;
using Tundralis::Gameplay::Companion::CompanionPathfindingBehaviour;

class CompanionAnimationTest : public ::testing::Test {
protected:
    // Clip events find their receiver by function name, so the names must be declared before one
    // is fired. This runs for each test in the process, so declaring them again has to be
    // harmless.
    CompanionAnimationTest() { CompanionAnimation::DeclareClipEventReceivers(); }

    float Float(const char* name) const { return rig.animator->GetFloat(name); }

    Tests::TestHost host;
    // Takes the host by reference and so must be declared after it. The position is the starting
    // point for the expected destinations and the move by hand further down.
    CompanionTests::DogRig rig{host, {2.0f, 0.0f, 3.0f}};
};

// The mover can be blocked from two sides: by the animation's hold and by SetAiBlocked with false
// as its second argument. While the hold lasts, an ordinary request cannot free the mover; only
// after the get-up event do such requests count again.
TEST_F(CompanionAnimationTest, LyingDownHoldsTheMoverUntilTheGetUpEventWhateverTheStatesAsk) {
    rig.animation->SetLayDown(false);
    EXPECT_TRUE(rig.animation->AiBlockedByAnimation());
    EXPECT_TRUE(rig.blockable->IsBlocked());
    EXPECT_FALSE(rig.mover->UpdateRotation());

    // An ordinary allow in between gives way to the hold.
    rig.pathfinding->SetAiBlocked(false, false);
    EXPECT_TRUE(rig.blockable->IsBlocked());

    rig.animation->OnGetUpAnimationEventCallback();
    EXPECT_FALSE(rig.animation->AiBlockedByAnimation());
    EXPECT_FALSE(rig.blockable->IsBlocked());
    EXPECT_TRUE(rig.mover->UpdateRotation());
    // Free again, ordinary requests are taken.
    rig.pathfinding->SetAiBlocked(true, false);
    EXPECT_TRUE(rig.blockable->IsBlocked());
}

// The combat bark holds the mover while "CombatBarkNoTarget" is on. A bark the
// state stops ends its hold at once, and a bark start on its way out (the
// looped clip wrapping during the exit transition) holds nothing: nothing else
// would ever free the dog.
TEST_F(CompanionAnimationTest, AStoppedCombatBarkNeverLeavesTheMoverHeld) {
    rig.animation->SetCombatBarkNoTarget(true);
    rig.animation->OnStartCombatBarking();
    EXPECT_TRUE(rig.animation->AiBlockedByAnimation());
    EXPECT_TRUE(rig.blockable->IsBlocked());

    rig.animation->SetCombatBarkNoTarget(false);
    EXPECT_FALSE(rig.animation->AiBlockedByAnimation());
    EXPECT_FALSE(rig.blockable->IsBlocked());
    rig.animation->OnStartCombatBarking();
    EXPECT_FALSE(rig.animation->AiBlockedByAnimation());
    EXPECT_FALSE(rig.blockable->IsBlocked());
    EXPECT_TRUE(rig.mover->UpdateRotation());
}

// Stopping the bark may end only the bark's own hold. If it released whatever hold was present, a
// sitting dog would start to move.
TEST_F(CompanionAnimationTest, StoppingTheCombatBarkKeepsAHoldOfAnotherAnimation) {
    rig.animation->SetSitting(true);
    rig.animation->SetCombatBarkNoTarget(false);
    EXPECT_TRUE(rig.animation->AiBlockedByAnimation());
    EXPECT_TRUE(rig.blockable->IsBlocked());
}

TEST_F(CompanionAnimationTest, ResettingTheAnimatorLetsOrdinaryRequestsThroughButKeepsTheHold) {
    // Set straight on the animator to leave a state behind that the reset has to clear.
    rig.animator->SetBool("Digging", true);
    rig.animation->SetSitting(true);
    rig.animation->ResetCompanionAnimator();
    EXPECT_FALSE(rig.animator->GetBool("Digging"));
    // The hold stays: the reset asked through the ordinary channel.
    EXPECT_TRUE(rig.animation->AiBlockedByAnimation());
    EXPECT_TRUE(rig.blockable->IsBlocked());
    // The forced reset is the way out when the closing clip event does not come: unlike the plain
    // reset, it frees a held mover.
    rig.animation->ResetOnUnstuckForced();
    EXPECT_FALSE(rig.blockable->IsBlocked());
}

TEST_F(CompanionAnimationTest, IdleAndPettingIndicesStayBelowTheLevelAndAreZeroWithoutOne) {
    // Zero and negative levels offer nothing to choose from, so both indices must fall back to 0
    // instead of drawing from an empty range.
    for (int level : {0, -2}) {
        rig.animation->PlayIdleInterruption(level);
        rig.animation->SetPetSittingTrigger(level);
        EXPECT_EQ(Float("IdleInterruptionIndex"), 0.0f) << "level " << level;
        EXPECT_EQ(rig.animator->GetInteger("SittingPetIndex"), 0) << "level " << level;
    }
    // A fixed seed makes the 40 rounds draw the same numbers on each run.
    Engine::Random::InitState(7);
    bool sawAboveZero = false;
    for (int i = 0; i < 40; ++i) {
        rig.animation->PlayIdleInterruption(3);
        rig.animation->SetPetSittingTrigger(3);
        const float idle = Float("IdleInterruptionIndex");
        const int pet = rig.animator->GetInteger("SittingPetIndex");
        // The idle index is a float parameter but may only take whole values: level 3 allows 0, 1
        // and 2. The petting index is a true integer with the same range.
        EXPECT_TRUE(idle == 0.0f || idle == 1.0f || idle == 2.0f) << idle;
        EXPECT_GE(pet, 0);
        EXPECT_LT(pet, 3);
        sawAboveZero = sawAboveZero || idle > 0.0f || pet > 0;
    }
    // Without this, code that returned 0 each time would pass the range checks above.
    EXPECT_TRUE(sawAboveZero);
}

TEST_F(CompanionAnimationTest, ASecondPetBlendStartsWhereTheFirstStopped) {
    rig.animation->SetCanPetWhileSleeping(true);
    host.StepFrames(35, 0.01f);  // half of the 0.7 s blend
    const float halfway = Float("CanPetWhileSleeping");
    // The bounds are wide so that the test depends on the blend being under way and not on the
    // shape of its curve.
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.95f);

    rig.animation->SetCanPetWhileSleeping(false);
    host.StepFrames(1, 0.01f);
    const float afterTurn = Float("CanPetWhileSleeping");
    // The turned blend has to go on from the value it had reached. From 0.5, one 0.01 s frame of a
    // straight 0.7 s blend gives about 0.49, which passes; starting over from 1 would give about
    // 0.99 and fail.
    EXPECT_LE(afterTurn, halfway);
    EXPECT_GT(afterTurn, halfway - 0.1f);
    // That is 0.8 s, longer than the whole blend, so the value must have reached exactly 0.
    host.StepFrames(80, 0.01f);
    EXPECT_EQ(Float("CanPetWhileSleeping"), 0.0f);
}

TEST_F(CompanionAnimationTest, GettingOnTheVehicleBlocksTheMoverAndStopsInterpolationUntilGettingOff) {
    // Set explicitly so that both changes can be seen: to None when getting on and back to
    // Interpolate when getting off.
    rig.body->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
    rig.animation->SetAnimateGetOnVehicleActive(true);
    EXPECT_TRUE(rig.animator->GetBool("GetOnVehicle"));
    EXPECT_TRUE(rig.blockable->IsBlocked());
    EXPECT_EQ(rig.body->GetInterpolation(), Engine::RigidbodyInterpolation::None);
    rig.animation->OnGetOffVehicleEventCallback();
    EXPECT_FALSE(rig.blockable->IsBlocked());
    EXPECT_EQ(rig.body->GetInterpolation(), Engine::RigidbodyInterpolation::Interpolate);
}

// Each clip event, called by its authored name, raises its game event.
struct ClipEventRow {
    const char* name;
    const char* function;
    const char* expected;
};

// The base fixture already derives from gtest's Test class, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class CompanionClipEventTest : public CompanionAnimationTest, public ::testing::WithParamInterface<ClipEventRow> {};

TEST_P(CompanionClipEventTest, TheAuthoredFunctionNameRaisesItsEvent) {
    // Declared before the subscriptions, whose callbacks write to it, so it is destroyed after
    // them.
    std::vector<std::string> raised;
    CompanionAnimation& a = *rig.animation;
    // Every row listens to all of these events, not just its own, so the size check below also
    // catches a callback that raises something extra. Events with a bool record a different word
    // for each value.
    Engine::Subscription subscriptions[] = {
        {a.MeleeHitAnimationEventHappened, [&] { raised.push_back("MeleeHit"); }},
        {a.MeleeAttackEndedAnimationEventHappened, [&] { raised.push_back("MeleeEnded"); }},
        {a.RangeHitAnimationEventHappened, [&] { raised.push_back("RangeHit"); }},
        {a.RangeAttackEndedAnimationEventHappened, [&] { raised.push_back("RangeEnded"); }},
        {a.LandedAnimationEventHappened, [&] { raised.push_back("Landed"); }},
        {a.OnGetOnVehicleEventHappened, [&] { raised.push_back("GetOn"); }},
        {a.OnSitDownForPettingHappened, [&] { raised.push_back("SitForPet"); }},
        {a.OnLyingState, [&](bool lying) { raised.push_back(lying ? "Lying" : "NotLying"); }},
        {a.OnInteruptionState, [&](bool on) { raised.push_back(on ? "Interruption" : "NoInterruption"); }},
        {a.BarkingFinished, [&] { raised.push_back("BarkDone"); }},
        {a.RendererUpdateOffscreenChanged, [&](bool on) { raised.push_back(on ? "Offscreen" : "NoOffscreen"); }},
    };
    Engine::AnimationEvent event;
    event.functionName = GetParam().function;
    Engine::AnimationClip clip{"Clip", 1.0f, false};
    rig.animator->FireEvent(event, clip);
    // Has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised.front(), GetParam().expected);
}

// The get-up row expects "NoOffscreen": besides freeing the mover, that callback raises the
// offscreen event with false. The lying and interruption pairs each share one event and differ
// only in the bool it carries.
INSTANTIATE_TEST_SUITE_P(
    Events, CompanionClipEventTest,
    ::testing::Values(ClipEventRow{"MeleeHit", "OnMeleeHitAnimationEventCallback", "MeleeHit"},
                      ClipEventRow{"MeleeEnded", "OnMeleeAttackEndedAnimationEventCallback", "MeleeEnded"},
                      ClipEventRow{"RangeHit", "OnRangeHitAnimationEventCallback", "RangeHit"},
                      ClipEventRow{"RangeEnded", "OnRangeAttackEndedAnimationEventCallback", "RangeEnded"},
                      ClipEventRow{"Landed", "OnLandedAnimationEventCallback", "Landed"},
                      ClipEventRow{"GetUp", "OnGetUpAnimationEventCallback", "NoOffscreen"},
                      ClipEventRow{"GetOnVehicle", "OnGetOnVehicleEventCallback", "GetOn"},
                      ClipEventRow{"StartLying", "OnStartLyingInBed", "Lying"},
                      ClipEventRow{"EndLying", "OnEndLyingInBed", "NotLying"},
                      ClipEventRow{"SitDownForPetting", "OnSitDownForPetting", "SitForPet"},
                      ClipEventRow{"StartInteruption", "OnStartInteruption", "Interruption"},
                      ClipEventRow{"EndInteruption", "OnEndInteruption", "NoInterruption"},
                      ClipEventRow{"FinishedBarking", "OnFinishedBarking", "BarkDone"}),
    [](const ::testing::TestParamInfo<ClipEventRow>& info) { return std::string(info.param.name); });

// ---- the movement wrapper ----

class CompanionPathfindingTest : public CompanionAnimationTest {};

TEST_F(CompanionPathfindingTest, StartsWithItsOwnPositionAndHandsTheNextDestinationOverEachFrame) {
    // The wrapper starts by aiming at the dog's own position, so a new dog stays put instead of
    // walking off to the origin.
    EXPECT_EQ(rig.mover->destination, glm::vec3(2.0f, 0.0f, 3.0f));
    // With false the destination waits for the next frame; with true, as below, it reaches the
    // mover at once.
    rig.pathfinding->SetNextDestination({5.0f, 0.0f, 5.0f}, false);
    EXPECT_EQ(rig.mover->destination, glm::vec3(2.0f, 0.0f, 3.0f));
    host.StepFrames(1);
    EXPECT_EQ(rig.mover->destination, glm::vec3(5.0f, 0.0f, 5.0f));
    rig.pathfinding->SetNextDestination({7.0f, 0.0f, 1.0f}, true);
    EXPECT_EQ(rig.mover->destination, glm::vec3(7.0f, 0.0f, 1.0f));
    // Switched off, the wrapper stops handing its destination over.
    rig.pathfinding->SetPathfindingEnabled(false);
    // A marker written past the wrapper. If the wrapper were still active, the next two frames
    // would replace it with (7, 0, 1).
    rig.mover->destination = glm::vec3(0.0f);
    host.StepFrames(2);
    EXPECT_EQ(rig.mover->destination, glm::vec3(0.0f));
}

TEST_F(CompanionPathfindingTest, TheAnimationSeesTheMoversSpeedAndZeroWhileBlocked) {
    rig.mover->velocity = {3.0f, 0.0f, 4.0f};
    host.StepFrames(1);
    // Speed is the length of the velocity: the root of 9 + 16 is 5.
    EXPECT_FLOAT_EQ(Float("Speed"), 5.0f);
    EXPECT_FLOAT_EQ(rig.pathfinding->Speed(), 5.0f);
    rig.pathfinding->SetAiBlocked(true, false);
    // Given again after the block, so the zero below comes from being blocked and not from a mover
    // that stands still.
    rig.mover->velocity = {3.0f, 0.0f, 4.0f};
    host.StepFrames(1);
    EXPECT_EQ(Float("Speed"), 0.0f);
}

TEST_F(CompanionPathfindingTest, ATeleportClearsThePathAndKeepsTheDestinationThere) {
    rig.pathfinding->Teleport({9.0f, 0.0f, -1.0f});
    EXPECT_EQ(rig.mover->teleports, 1);
    EXPECT_TRUE(rig.mover->lastTeleportCleared);
    EXPECT_EQ(rig.object->GetTransform().GetPosition(), glm::vec3(9.0f, 0.0f, -1.0f));
    EXPECT_EQ(rig.mover->destination, glm::vec3(9.0f, 0.0f, -1.0f));
    // The stored destination has to move along as well, or the next frame would hand over the old
    // one and send the dog back.
    EXPECT_EQ(rig.pathfinding->NextDestination(), glm::vec3(9.0f, 0.0f, -1.0f));
}

TEST_F(CompanionPathfindingTest, AMoveByHandIsFinalisedWhereTheMoverEndsUp) {
    rig.pathfinding->MoveInstantly({1.0f, 0.0f, 0.0f});
    ASSERT_FALSE(rig.mover->finalizedAt.empty());
    // The argument is an offset, not a target: (2, 0, 3) plus (1, 0, 0) gives (3, 0, 3).
    EXPECT_EQ(rig.mover->finalizedAt.back(), glm::vec3(3.0f, 0.0f, 3.0f));
}

// Uses no fixture because the rig comes with a mover. No frame is stepped either, so the error has
// to be logged while the component is being added.
TEST(CompanionPathfindingSetUp, WithoutAMoverItFailsWithTheError) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("Dog");
    object->AddComponent<CompanionPathfindingBehaviour>();
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, CompanionPathfindingBehaviour::MissingMoverError));
}

}  // namespace CompanionAnimationTestsLocal
