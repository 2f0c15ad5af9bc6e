/*
 * Tests trigger points at three levels: raised directly by CallTrigger, raised by the player's
 * contact with a collider, and used to ask the gameplay camera for a focus. Each level builds on
 * the one before, as a contact leads to the trigger's event and the mover listens to that event.
 * The camera is a fake that records requests, handed to the mover through a fake model holder.
 * Contact tests move the player with WalkTo, which also advances the simulation.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/IGameplayCameraFocus.h"
#include "platform/core/GameObject.h"
#include "spine/models/IModelsHolder.h"
#include "spine/models/ModelBase.h"
#include "tests/world/world_fixture.h"
#include "world/camera/CollisionTriggerPoint.h"
#include "world/camera/MoveCameraToTargetOnTriggerPoint.h"
#include "world/camera/TriggerPoint.h"

namespace TriggerPointTestsLocal {

using Tundralis::Gameplay::CollisionTriggerPoint;
using Tundralis::Gameplay::ICameraFocusable;
using Tundralis::Gameplay::MoveCameraToTargetOnTriggerPoint;
using Tundralis::Gameplay::TriggerPoint;
using EntryType = CollisionTriggerPoint::CollisionTriggerEntryType;

constexpr glm::vec3 PointPosition{5.0f, 1.0f, 0.0f};

class TriggerPointTest : public ::testing::Test {
protected:
    // Both listeners write to the same list, so its contents show the order between TriggerEvent
    // and OnTriggered as well as the number of raises. The host is a member and so exists before
    // this body creates objects.
    TriggerPointTest() {
        point = Engine::GameObject::Create("Point")->AddComponent<TriggerPoint>();
        triggerSubscription = Engine::Subscription(point->TriggerEvent, [this] { calls.push_back("TriggerEvent"); });
        sceneSubscription = Engine::Subscription(point->OnTriggered, [this] { calls.push_back("scene"); });
    }

    // Declaration order matters, as members are destroyed in reverse: the subscriptions go first,
    // while the list they write to and the host are still alive.
    Tests::TestHost host;
    TriggerPoint* point = nullptr;
    std::vector<std::string> calls;
    Engine::Subscription triggerSubscription, sceneSubscription;
};

TEST_F(TriggerPointTest, RaisesItsEventThenTheSceneListenersEveryCall) {
    point->CallTrigger();
    point->CallTrigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"TriggerEvent", "scene", "TriggerEvent", "scene"}));
    EXPECT_TRUE(point->WasTriggered());
}

// The one-time flag covers both kinds of listener: two calls leave one entry from each, not four
// entries.
TEST_F(TriggerPointTest, AOneTimePointRaisesOnce) {
    point->SetOneTimeEvent(true);
    point->CallTrigger();
    point->CallTrigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"TriggerEvent", "scene"}));
}

// The two listener lists are separate. Clearing empties TriggerEvent, while the OnTriggered
// subscriber still hears the call.
TEST_F(TriggerPointTest, ClearEventDropsTheEventsListenersOnly) {
    point->ClearEvent();
    point->CallTrigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
}

TEST_F(TriggerPointTest, FocusPointIsItsOwnTransform) { EXPECT_EQ(point->FocusPoint(), point->GetTransform()); }

// One row of the contact table. With walksIn at 2, a repeatable enter or exit point raises twice,
// and a one-time point raises once whatever its entry type.
struct CollisionCase {
    const char* name;
    EntryType entryType;
    bool oneTime;
    int walksIn;  // each walk: in, 5 frames inside, out
    // Expected raises; -1: one per stay step the physics reported.
    int expected;
};

class CollisionTriggerPointTest : public ::testing::TestWithParam<CollisionCase>, public WorldTests::WorldFixture {};

TEST_P(CollisionTriggerPointTest, RaisesOnTheAuthoredContact) {
    const CollisionCase& c = GetParam();
    Engine::GameObject* object = nullptr;
    auto* point = MakeTriggerWith<CollisionTriggerPoint>("Trigger", PointPosition, &object);
    // Sits on the same object as the point and counts the contacts physics reports there, giving
    // an independent figure to compare the raises with.
    auto* contacts = object->AddComponent<WorldTests::ContactCounter>();
    point->SetEntryType(c.entryType);
    point->SetOneTimeEvent(c.oneTime);
    int raised = 0;
    // Declared after the counter it captures by reference, so it is released before the counter
    // goes out of scope.
    Engine::Subscription subscription(point->TriggerEvent, [&] { ++raised; });

    for (int i = 0; i < c.walksIn; ++i) {
        WalkTo(PointPosition, 5);
        WalkTo(WorldTests::Outside);
    }
    // Confirms that physics saw every walk as one enter and one exit. If it did not, the test
    // stops here and does not blame the trigger point for a wrong count.
    ASSERT_EQ(contacts->enters, c.walksIn);
    ASSERT_EQ(contacts->exits, c.walksIn);
    // The number of stay steps is measured, not fixed in the table. It must exceed the walks, so
    // more than 2 for two walks; otherwise one raise per visit would pass for one per step.
    if (c.expected < 0) {
        EXPECT_GT(contacts->stays, c.walksIn);
        EXPECT_EQ(raised, contacts->stays);
    } else {
        EXPECT_EQ(raised, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollisionTriggerPointTest,
    ::testing::Values(CollisionCase{"OnEnterRepeatable", EntryType::OnEnter, false, 2, 2},
                      CollisionCase{"OnEnterOneTime", EntryType::OnEnter, true, 2, 1},
                      CollisionCase{"OnExitRepeatable", EntryType::OnExit, false, 2, 2},
                      CollisionCase{"OnExitOneTime", EntryType::OnExit, true, 2, 1},
                      CollisionCase{"OnStayEveryStep", EntryType::OnStay, false, 2, -1},
                      CollisionCase{"OnStayOneTime", EntryType::OnStay, true, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses OnStay because it would raise repeatedly if there were contact, making it the strictest
// choice for showing silence. The world is a local object here, so its helpers are called from
// outside the fixture.
TEST(CollisionTriggerPointNoContact, NothingWhileThePlayerStaysAway) {
    WorldTests::WorldFixture world;
    auto* point = world.MakeTriggerWith<CollisionTriggerPoint>("Trigger", PointPosition);
    point->SetEntryType(EntryType::OnStay);
    int raised = 0;
    Engine::Subscription subscription(point->TriggerEvent, [&] { ++raised; });
    world.host.StepFrames(5);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(point->WasTriggered());
}

// The gameplay camera as the trigger point sees it.
class FakeCamera : public Tundralis::ModelBase, public Tundralis::Gameplay::IGameplayCameraFocus {
public:
    // Keeps its own copy of the object list, since FocusObject receives it by reference and the
    // tests read it after the call has ended. The pointers inside are not owned.
    struct Request {
        std::vector<ICameraFocusable*> objects;
        bool shouldHideOverlay;
        bool ignoreModifyingZone;
    };
    void FocusObject(const std::vector<ICameraFocusable*>& objectsToFocus, bool shouldHideOverlay,
                     bool ignoreModifyingZone) override {
        requests.push_back({objectsToFocus, shouldHideOverlay, ignoreModifyingZone});
    }
    std::vector<Request> requests;
};

// Reveals models only through EnumerateModels, as both type queries answer that nothing is there.
// A mover that finds the camera must have searched the enumerated list. Tests may add to the list
// at any time, and the pointers are not owned.
class FakeHolder : public Tundralis::IModelsHolder {
public:
    Tundralis::IModel* GetModelByType(std::type_index, bool) override { return nullptr; }
    bool HasModelOfType(std::type_index) const override { return false; }
    std::vector<Tundralis::IModel*> EnumerateModels() const override { return models; }
    float GetProgress() const override { return 1.0f; }
    std::vector<Tundralis::IModel*> models;
};

class MoveCameraTest : public ::testing::Test, public WorldTests::WorldFixture {
protected:
    // The mover beside its trigger point, as the editor defaults it.
    MoveCameraToTargetOnTriggerPoint* MakeMover(bool withHolder) {
        target = Engine::GameObject::Create("Target");
        auto* object = Engine::GameObject::Create("Mover");
        // Held inactive until collider, trigger point and mover are all in place and Setup has
        // run, so that the mover finds its neighbour and its target when it starts.
        object->SetActive(false);
        object->GetTransform().SetPosition(PointPosition);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        point = object->AddComponent<CollisionTriggerPoint>();
        auto* mover = object->AddComponent<MoveCameraToTargetOnTriggerPoint>();
        // No trigger point is passed in the first argument, so these tests rely on the mover
        // listening to the one on its own object. The second argument is where the camera should
        // look.
        mover->Setup(nullptr, &target->GetTransform());
        object->SetActive(true);
        host.StepFrames(1);  // Start subscribes and joins the bridge
        // After the bridge's own retriever: the last answer wins.
        if (withHolder) mover->AddRetriveModels([this] { return &holder; });
        return mover;
    }

    FakeCamera camera;
    FakeHolder holder;
    Engine::GameObject* target = nullptr;
    CollisionTriggerPoint* point = nullptr;
};

// The request carries the mover itself, not the target; the camera gets the target's transform by
// asking the mover for its FocusPoint. Leaving and entering again gives a second request, so the
// default trigger point is repeatable.
TEST_F(MoveCameraTest, ThePlayerEnteringRequestsAFocusOnTheMover) {
    holder.models.push_back(&camera);
    MoveCameraToTargetOnTriggerPoint* mover = MakeMover(true);

    WalkTo(PointPosition);
    ASSERT_EQ(camera.requests.size(), 1u);
    EXPECT_EQ(camera.requests[0].objects, (std::vector<ICameraFocusable*>{mover}));
    EXPECT_FALSE(camera.requests[0].shouldHideOverlay);
    EXPECT_FALSE(camera.requests[0].ignoreModifyingZone);
    EXPECT_EQ(mover->FocusPoint(), &target->GetTransform());

    WalkTo(WorldTests::Outside);
    WalkTo(PointPosition);
    EXPECT_EQ(camera.requests.size(), 2u);
}

// A trigger that finds no camera is dropped and not saved up: after two entrances the count is 1,
// from the second alone. The holder must therefore be searched at each trigger and not once at
// start.
TEST_F(MoveCameraTest, WithoutTheGameplayCameraNothingHappens) {
    MakeMover(true);
    WalkTo(PointPosition);
    EXPECT_TRUE(camera.requests.empty());
    EXPECT_TRUE(point->WasTriggered());

    // A camera model that arrives later is found on the next trigger.
    holder.models.push_back(&camera);
    WalkTo(WorldTests::Outside);
    WalkTo(PointPosition);
    EXPECT_EQ(camera.requests.size(), 1u);
}

// The clear has to come after MakeMover, whose stepped frame lets the mover subscribe. Clearing
// earlier would remove nothing, and the mover would still be listening when the player enters.
TEST_F(MoveCameraTest, AClearedTriggerPointNoLongerMovesTheCamera) {
    holder.models.push_back(&camera);
    MakeMover(true);
    point->ClearEvent();
    WalkTo(PointPosition);
    EXPECT_TRUE(camera.requests.empty());
}

}  // namespace TriggerPointTestsLocal
