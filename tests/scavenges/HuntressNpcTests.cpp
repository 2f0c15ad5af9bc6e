/*
 * Follows the huntress through her states and checks how her own animator, the truck's animator
 * and her body keep in step. A normal request only sets an animator parameter; the state itself
 * changes when an animation event reports that the pose was reached, and the tests fire those
 * events by hand. Forced changes skip that wait and set everything within the call. Her
 * registration in the scene registry and the opening of her window are covered too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/idleloot/ILootDeliverable.h"
#include "framework/channels/VoidEventChannelSO.h"
#include "hud/facade/IHuntressScavengeWindows.h"
#include "hud/itemsource/IHuntressNpc.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEvent.h"
#include "scavenges/huntress/HuntressAnimationHandler.h"
#include "scavenges/huntress/HuntressTruckAnimationHandler.h"
#include "tests/scavenges/HuntressFixture.h"

namespace HuntressTests {
namespace HuntressNpcTestsLocal {

using Tundralis::Gameplay::HuntressAnimationHandler;
using Tundralis::Gameplay::HuntressTruckAnimationHandler;

class HuntressNpcTest : public HuntressFixture {
protected:
    void SetUp() override {
        LoadHuntress();
        // Subscribed after the load, so the list holds only changes made by the test itself.
        states = Engine::Subscription(huntress->StateChanged, [this](HuntressState state) {
            changes.push_back(std::string(Brask::EnumName(state)));
        });
    }
    // Fires an animation event by name on the object's components, as a clip does.
    void Fire(const char* object, const char* function, int intParameter = 0) {
        Engine::AnimationEvent event;
        event.functionName = function;
        event.intParameter = intParameter;
        Engine::AnimationClip clip;
        // The event goes through the object's Animator, which finds the receiver by function name.
        // The clip is an empty one that only fills the argument.
        scene->FindByPath(object)->GetComponent<Engine::Animator>()->FireEvent(event, clip);
    }
    std::string HuntressPose() const {
        // Turns the hash of the current state on layer 0 back into its full path, so a failed
        // check shows a readable pose name.
        return std::string(Engine::Animator::HashName(HuntressAnimator()->GetCurrentAnimatorStateInfo(0).fullPathHash));
    }
    std::string TruckPose() const {
        return std::string(Engine::Animator::HashName(TruckAnimator()->GetCurrentAnimatorStateInfo(0).fullPathHash));
    }

    std::vector<std::string> changes;
    // Declared after the list it writes to, so the subscription ends before the list is destroyed.
    Engine::Subscription states;
};

TEST_F(HuntressNpcTest, RegistersAsHuntressAndAsTheDeliverableOfHerGuid) {
    EXPECT_EQ(huntress->CurrentState(), HuntressState::None);
    auto* deliverable = Tundralis::SceneObjectsRegistry::GetInterfaceGuidOwner<Tundralis::ILootDeliverable>(HuntressId, true);
    ASSERT_NE(deliverable, nullptr);
    EXPECT_EQ(deliverable->Id(), SerializableGuid(HuntressId));
    EXPECT_EQ(deliverable->Placement(), huntress->GetTransform());
    std::vector<Tundralis::IHuntressNpc*> found;
    // The second registration has no id: she is found by walking all entries of this interface,
    // and exactly one is expected.
    Tundralis::SceneObjectsRegistry::ForEachIdLess<Tundralis::IHuntressNpc>(
        [&found](Tundralis::IHuntressNpc* npc) { found.push_back(npc); });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0]->IsActiveInScene());
    // Switching her off does not take her out of the registry; the entry found earlier just
    // reports itself inactive. Only destroying the object removes both registrations.
    scene->FindByPath("Huntress")->SetActive(false);
    EXPECT_FALSE(found[0]->IsActiveInScene());
    Engine::Destroy(scene->FindByPath("Huntress"));
    host.StepFrames(1);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetInterfaceGuidOwner<Tundralis::ILootDeliverable>(HuntressId, true), nullptr);
    found.clear();
    Tundralis::SceneObjectsRegistry::ForEachIdLess<Tundralis::IHuntressNpc>(
        [&found](Tundralis::IHuntressNpc* npc) { found.push_back(npc); });
    EXPECT_TRUE(found.empty());
}

TEST_F(HuntressNpcTest, AskingForAStateWaitsForTheAnimationToReachIt) {
    huntress->SetStateValue(HuntressState::Working);
    // Drops the "Working" entry from the setup line, so that only the attention change is counted.
    changes.clear();
    huntress->OnAttentionStart();
    // The request has written the parameter, 1 for Attention, but the state stays Working until
    // the event with the same number arrives.
    EXPECT_EQ(HuntressAnimator()->GetInteger("State"), 1);
    EXPECT_EQ(huntress->CurrentState(), HuntressState::Working);
    Fire("Huntress", "StateReachedEvent", 1);
    EXPECT_EQ(huntress->CurrentState(), HuntressState::Attention);
    EXPECT_EQ(changes, std::vector<std::string>{"Attention"});
    // Asking for the state she is in changes nothing, even a parameter moved meanwhile.
    HuntressAnimator()->SetInteger("State", 0);
    // She is already in Attention, so the call must return without writing. If it wrote, the
    // parameter would go from 0 back to 1.
    huntress->OnAttentionStart();
    EXPECT_EQ(HuntressAnimator()->GetInteger("State"), 0);
}

TEST_F(HuntressNpcTest, AHuntPlaysOutThroughTheAnimationEvents) {
    huntress->SetStateValue(HuntressState::Working);
    // The numbers used below are 0 for Working, 1 for Attention and 2 for OnScavenge, both in the
    // "State" parameter and in StateReachedEvent.
    huntress->OnScavengeStart();
    EXPECT_EQ(HuntressAnimator()->GetInteger("State"), 2);
    // The integer acts as a flag here: 1 marks her as in transition, and 0 further down clears it.
    Fire("Huntress", "SetTransitionState", 1);
    EXPECT_TRUE(huntress->IsInTransition());
    Fire("Huntress", "TransitionToCarStart");
    EXPECT_TRUE(TruckAnimator()->GetBool("TruckOn"));
    Fire("Huntress", "SetTransitionState", 0);
    Fire("Huntress", "StateReachedEvent", 2);
    EXPECT_EQ(huntress->CurrentState(), HuntressState::OnScavenge);
    // She reached OnScavenge earlier, yet her body is hidden only once the truck's doors are
    // closed.
    Fire("Truck", "OnDoorsClosed");
    EXPECT_EQ(Body(), "off");
    // Ending the hunt only switches the truck's flag off. Her body stays hidden until the truck
    // reports its return, which shows her and asks for state 0.
    huntress->OnScavengeEnd();
    EXPECT_FALSE(TruckAnimator()->GetBool("TruckOn"));
    EXPECT_EQ(Body(), "off");
    Fire("Truck", "OnTruckReturnedFromScavenge");
    EXPECT_EQ(Body(), "on");
    EXPECT_EQ(HuntressAnimator()->GetInteger("State"), 0);
    Fire("Huntress", "StateReachedEvent", 0);
    // The requests leave no entries of their own: one comes from SetStateValue and two from the
    // reached events.
    EXPECT_EQ(changes, (std::vector<std::string>{"Working", "OnScavenge", "Working"}));
}

TEST_F(HuntressNpcTest, ForcedStatesSetThePosesAtOnce) {
    // No event is fired in this test. State, both poses and the body must be right as soon as the
    // call returns.
    huntress->ForceStartScavenge();
    EXPECT_EQ(changes, std::vector<std::string>{"OnScavenge"});
    EXPECT_EQ(HuntressPose(), "Base Layer.Sitting_In_Truck");
    EXPECT_EQ(TruckPose(), "Base Layer.STruck_out");
    EXPECT_EQ(Body(), "off");
    huntress->ForceEndScavenge();
    EXPECT_EQ(changes, (std::vector<std::string>{"OnScavenge", "Working"}));
    EXPECT_EQ(huntress->CurrentState(), HuntressState::Working);
    EXPECT_EQ(HuntressAnimator()->GetInteger("State"), 0);
    EXPECT_EQ(HuntressPose(), "Base Layer.Work_On_Car");
    EXPECT_EQ(TruckPose(), "Base Layer.STruck_in");
    EXPECT_FALSE(TruckAnimator()->GetBool("TruckOn"));
    EXPECT_EQ(Body(), "on");
    huntress->ForceState(HuntressState::Attention);
    EXPECT_EQ(HuntressPose(), "Base Layer.Attention");
}

// Keeps one entry for each request, repeats included, so the number of openings can be counted as
// well as the huntress checked.
struct Windows : Tundralis::ModelBase, Tundralis::IHuntressScavengeWindows {
    void ShowHuntressScavengeWindow(Tundralis::IModelsHolder&, HuntressNpc& huntress) override { shown.push_back(&huntress); }
    std::vector<HuntressNpc*> shown;
};

TEST_F(HuntressNpcTest, OpeningHerWindowRaisesTheInspectableChannelOncePerOpening) {
    Tundralis::VoidEventChannelSO channel;
    int raised = 0;
    channel.AddListener([&raised] { ++raised; });
    huntress->SetInspectableChannel(&channel);
    Windows windows;
    Tests::ModelsByType holder;
    holder.Add(windows);
    // Opened through the delivery interface, the same one under which the registry hands her out.
    Tundralis::ILootDeliverable& deliverable = *huntress;
    deliverable.InvokeDeliverableUI(holder);
    deliverable.InvokeDeliverableUI(holder);
    // A second opening is not swallowed because of the first: two calls give two raises and two
    // window requests.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(windows.shown, (std::vector<HuntressNpc*>{huntress, huntress}));
}

}  // namespace HuntressNpcTestsLocal
}  // namespace HuntressTests
