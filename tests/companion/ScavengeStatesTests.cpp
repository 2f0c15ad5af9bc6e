/*
 * Drives the dog through the scavenging and digging states by hand: tests enter a state by name,
 * end the bark, raise the mover's arrival flag and step frames or seconds. A send goes from
 * GoToScavenge through bark and run to the ReachedLootCache event and the digging request; the dig
 * then ends in DiggedUp and a request to wait for petting. The fixture collects both events in
 * lists, so a test can check which cache was reported and how often. Order matters: an arrival
 * counts only once the bark has finished, and digging is entered after the arrival.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "companion/CompanionAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "tests/companion/ScavengeDogWorld.h"

namespace CompanionTests {
namespace ScavengeStatesTestsLocal {

using namespace Tundralis;
using namespace Tundralis::Gameplay::Companion;

class ScavengeStatesTest : public ::testing::Test, public ScavengeDogWorld {
protected:
    // The mover starts with values that differ from the searching ones (4 against 2 for speed, 2
    // against 0.5 for the end distance), so both the change on entry and the restore on exit can
    // be seen.
    ScavengeStatesTest() {
        rig.mover->maxSpeed = 4.0f;
        rig.mover->endReachedDistance = 2.0f;
        reached = Engine::Subscription(Data<ScavengeForLootCacheStateDataContainer>().ReachedLootCache,
                                       [this](StateChangableObjectEntity* cache) { reachedCaches.push_back(cache); });
        dug = Engine::Subscription(Data<DiggingLootStateDataContainer>().DiggedUp,
                                   [this](StateChangableObjectEntity* cache) { dugCaches.push_back(cache); });
    }
    // The time scale is global to the process. Without this reset, a test that ends while time is
    // stopped would leave the next one frozen.
    ~ScavengeStatesTest() override { Engine::Time::SetTimeScale(1.0f); }

    // Compares the whole message, so a text that is only part of a longer entry does not count.
    bool Logged(const std::string& line) {
        for (const auto& entry : host.GetLog().Entries())
            if (entry.message == line) return true;
        return false;
    }
    bool SearchingForLoot() { return rig.animator->GetBool("IsSearchingForLoot"); }

    // The send up to the digging spot: bark, run, arrive.
    void RunToTheCache(StateChangableObjectEntity* cache) {
        // Leaves the machine in the scavenging state; the caller enters the digging state itself.
        // The arrival flag is up for just one frame, so a later send does not find it already set.
        companion->GoToScavenge(cache);
        Enter("ScavengeForLootCacheState");
        rig.animation->OnFinishedBarking();
        rig.mover->reachedDestination = true;
        host.StepFrames(1);
        rig.mover->reachedDestination = false;
    }

    Engine::Subscription reached;
    Engine::Subscription dug;
    std::vector<StateChangableObjectEntity*> reachedCaches;
    std::vector<StateChangableObjectEntity*> dugCaches;
};

TEST_F(ScavengeStatesTest, WithoutATargetTheScavengeStateWarnsAndLeavesTheMoverAlone) {
    Enter("ScavengeForLootCacheState");
    EXPECT_TRUE(Logged(ScavengeForLootCacheState::NoTargetMessage));
    rig.mover->reachedDestination = true;
    host.StepFrames(2);
    EXPECT_TRUE(reachedCaches.empty());
    Enter("DiggingLootState");
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, 4.0f) << "nothing was changed, nothing is restored";
    EXPECT_FLOAT_EQ(rig.mover->endReachedDistance, 2.0f);
}

TEST_F(ScavengeStatesTest, TheDogBarksThenRunsToTheDiggingSpotAndStartsDiggingOnArrival) {
    StateChangableObjectEntity* cache = MakeCache("Cache", {6.0f, 0.0f, 0.0f});
    companion->GoToScavenge(cache);
    Enter("ScavengeForLootCacheState");
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, 2.0f) << "the config's searching speed";
    EXPECT_FLOAT_EQ(rig.mover->endReachedDistance, 0.5f);
    EXPECT_TRUE(SearchingForLoot());
    // The flag is raised too early on purpose: the state must ignore it until the bark ends, and
    // the same flag then counts in the first frame after it.
    rig.mover->reachedDestination = true;
    host.StepFrames(2);
    EXPECT_TRUE(reachedCaches.empty()) << "no arrival while barking";

    rig.animation->OnFinishedBarking();
    // The goal lies one unit short of the cache, at x = 5 for a cache at x = 6.
    EXPECT_EQ(rig.pathfinding->NextDestination(), glm::vec3(5.0f, 0.0f, 0.0f));
    host.StepFrames(1);
    EXPECT_TRUE(Logged(ScavengeForLootCacheState::ReachedMessage));
    ASSERT_EQ(reachedCaches.size(), 1u);
    EXPECT_EQ(reachedCaches[0], cache);
    EXPECT_FALSE(Data<ScavengeForLootCacheStateDataContainer>().IsScavenging);
    EXPECT_TRUE(Data<DiggingLootStateDataContainer>().IsDigging);
    host.StepFrames(2);
    EXPECT_EQ(reachedCaches.size(), 1u) << "arrived once";

    Enter("DiggingLootState");
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, 4.0f);
    EXPECT_FLOAT_EQ(rig.mover->endReachedDistance, 2.0f);
    EXPECT_FALSE(SearchingForLoot());
}

TEST_F(ScavengeStatesTest, AForceQuitWhileBarkingWithdrawsTheSendAndTheExitRestoresTheMover) {
    StateChangableObjectEntity* cache = MakeCache("Cache", {6.0f, 0.0f, 0.0f});
    companion->GoToScavenge(cache);
    Enter("ScavengeForLootCacheState");
    // The quit comes before the bark ends, so the bark's end and the arrival below reach a send
    // that is already withdrawn. The mover is checked only after the next state is entered.
    DogMachine().ForceQuitCurrentState();
    EXPECT_FALSE(Data<ScavengeForLootCacheStateDataContainer>().IsScavenging);
    rig.animation->OnFinishedBarking();
    rig.mover->reachedDestination = true;
    host.StepFrames(2);
    EXPECT_TRUE(reachedCaches.empty()) << "a withdrawn send digs nothing";
    EXPECT_FALSE(Data<DiggingLootStateDataContainer>().IsDigging);
    Enter("DiggingLootState");
    EXPECT_FLOAT_EQ(rig.mover->maxSpeed, 4.0f);
    EXPECT_FLOAT_EQ(rig.mover->endReachedDistance, 2.0f);
}

TEST_F(ScavengeStatesTest, DiggingOpensTheCacheInTwoStepsOfGameTimeAndHandsOverToThePetting) {
    StateChangableObjectEntity* cache = MakeCache("Cache", {6.0f, 0.0f, 0.0f});
    rig.object->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    RunToTheCache(cache);
    Enter("DiggingLootState");
    EXPECT_TRUE(rig.pathfinding->IsAiBlocked());
    // One step lasts 1.25 s. At 1.2 s nothing has opened; at 1.3 s the first step is done.
    Seconds(1.2f);
    EXPECT_EQ(cache->CurrentStateIndex(), 0) << "a step is 5 s / 4 states";
    Seconds(0.1f);
    EXPECT_EQ(cache->CurrentStateIndex(), 1);
    // The opened states face away from the dog's heading; the buried one keeps its rotation.
    Engine::Transform& root = *cache->GetTransform();
    EXPECT_NEAR(root.Find("State0")->GetEulerAngles().y, 0.0f, 1e-3f);
    // The dog's heading is 30 degrees, so facing away gives 30 + 180 = 210.
    for (const char* opened : {"State1", "State2", "State3"})
        EXPECT_NEAR(root.Find(opened)->GetEulerAngles().y, 210.0f, 1e-3f) << opened;
    Engine::Time::SetTimeScale(0.0f);
    Seconds(3.0f);
    EXPECT_EQ(cache->CurrentStateIndex(), 1) << "a pause stretches the dig";
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(dugCaches.empty());
    // Game time is now 1.3 + 1.3 = 2.6 s, past the second step at 2.5 s; the 3 s spent at scale
    // zero add nothing. The dig ends at index 2, although the cache also has a State3.
    Seconds(1.3f);
    EXPECT_EQ(cache->CurrentStateIndex(), 2);
    ASSERT_EQ(dugCaches.size(), 1u);
    EXPECT_EQ(dugCaches[0], cache);
    EXPECT_TRUE(cache->IsInteractable()) << "the claim can be made";
    EXPECT_FALSE(Data<DiggingLootStateDataContainer>().IsDigging);
    EXPECT_TRUE(Data<IsWaitingForPetStateDataContainer>().RequestWaitForPetStateCondition);
    EXPECT_EQ(Data<IsWaitingForPetStateDataContainer>().TargetLootCache.Get(), cache);
    EXPECT_FALSE(rig.pathfinding->IsAiBlocked());
    EXPECT_TRUE(Logged(DiggingLootState::EndedMessage));
}

TEST_F(ScavengeStatesTest, AnInterruptedDigKeepsTheStateReachedAndAResumedOneNeedsOneStep) {
    StateChangableObjectEntity* cache = MakeCache("Cache", {6.0f, 0.0f, 0.0f});
    RunToTheCache(cache);
    Enter("DiggingLootState");
    // 1.5 s covers the first step and 0.25 s of the second. The quit drops that started step but
    // keeps index 1.
    Seconds(1.5f);
    DogMachine().ForceQuitCurrentState();
    Seconds(2.0f);
    EXPECT_EQ(cache->CurrentStateIndex(), 1);
    EXPECT_FALSE(Data<DiggingLootStateDataContainer>().IsDigging);
    EXPECT_TRUE(Logged(std::string(DiggingLootState::CancelledMessage) + "The operation was canceled."));
    EXPECT_TRUE(dugCaches.empty());

    RunToTheCache(cache);
    Enter("ScavengeForLootCacheState");
    Enter("DiggingLootState");
    // 1.3 s is enough for a single step. A dig starting over from index 0 would only reach 1 here,
    // so index 2 shows that it went on from the kept state.
    Seconds(1.3f);
    EXPECT_EQ(cache->CurrentStateIndex(), 2);
    EXPECT_EQ(dugCaches.size(), 1u);
}

TEST_F(ScavengeStatesTest, ACacheWithoutItsLootBehaviourIsDugOpenButNotMadeClaimable) {
    StateChangableObjectEntity* cache = MakeCache("Cache", {6.0f, 0.0f, 0.0f}, false);
    RunToTheCache(cache);
    Enter("DiggingLootState");
    // 2.6 s covers both steps, so the cache opens fully. Without the loot behaviour the DiggedUp
    // event stays out, yet the petting request is still made.
    Seconds(2.6f);
    EXPECT_EQ(cache->CurrentStateIndex(), 2);
    EXPECT_TRUE(Logged(DiggingLootState::NoLootBehaviourMessage));
    EXPECT_TRUE(dugCaches.empty());
    EXPECT_TRUE(Data<IsWaitingForPetStateDataContainer>().RequestWaitForPetStateCondition) << "the dog still waits";
}

}  // namespace ScavengeStatesTestsLocal
}  // namespace CompanionTests
