/*
 * Checks how a point of interest behaves once live in a small simulated world, and how a direction
 * pointer vanishes when the player arrives. MakePoint builds a configured trigger object and then
 * activates it, at which moment the point registers itself and switches its own object off. Tests
 * about visiting therefore have to activate the object again before they walk the player in with
 * WalkTo. The remaining tests ask the point directly about inspection, area and focus, without
 * moving anyone.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/character/IInspectable.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/world/world_fixture.h"
#include "world/camera/DirectionPointer.h"
#include "world/camera/PointOfInterest.h"

namespace PointOfInterestTestsLocal {

using Tundralis::SceneObjectsRegistry;
using Tundralis::TaskObjectId;
using Tundralis::Gameplay::IInspectable;
using Tundralis::Gameplay::IPointOfInterest;
using Tundralis::Gameplay::LocationArea;
using Tundralis::Gameplay::PointOfInterest;

// An arbitrary id, kept distinct from the 13 and 14 that later tests use for further points.
constexpr auto PointTaskId = static_cast<TaskObjectId>(12);
// Centre for the triggers. A box of side 2 centred here spans x from 4 to 6 and y from 0 to 2.
constexpr glm::vec3 PointPosition{5.0f, 1.0f, 0.0f};

// Stands in for something inspectable in the scene. It has to be a component as well, because a
// point is given a game object and not an IInspectable. The public flag lets a test change the
// answer after the link has been made.
class Inspectable : public Engine::Component, public IInspectable {
public:
    bool CanBeInspected() const override { return canBeInspected; }
    bool canBeInspected = true;
};

class PointOfInterestTest : public ::testing::Test, public WorldTests::WorldFixture {
protected:
    // Authored as a scene would: set up before the object first goes live.
    PointOfInterest* MakePoint(TaskObjectId taskId, bool ignoreLocationArea = false,
                               Engine::GameObject* inspectable = nullptr) {
        // The object stays inactive while components are added and Setup runs, so the point
        // already has its task id when it goes live. Activating it first would let it start up
        // without that id.
        pointObject = Engine::GameObject::Create("Point");
        pointObject->SetActive(false);
        pointObject->GetTransform().SetPosition(PointPosition);
        auto* box = pointObject->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        auto* point = pointObject->AddComponent<PointOfInterest>();
        point->Setup(taskId, inspectable, ignoreLocationArea);
        // On return the object is inactive again, because the point hides itself as it goes live.
        // Callers that need contacts must call SetActive(true) once more.
        pointObject->SetActive(true);
        return point;
    }

    // Refers to the object from the latest MakePoint call and is null before the first. A second
    // call replaces the pointer but leaves the earlier object in the scene.
    Engine::GameObject* pointObject = nullptr;
};

TEST_F(PointOfInterestTest, HidesItselfAndRegistersUnderItsTaskId) {
    PointOfInterest* point = MakePoint(PointTaskId);
    // Hiding must not undo the registration: the lookup below still finds the point although its
    // object is inactive.
    EXPECT_FALSE(pointObject->IsActiveSelf());
    EXPECT_EQ(SceneObjectsRegistry::GetTaskObject<IPointOfInterest>(PointTaskId, true), point);

    // A frame is stepped after the destroy so that the removal has taken effect before the
    // registry is asked again.
    host.GetRuntime().Destroy(pointObject);
    host.StepFrames(1);
    EXPECT_EQ(SceneObjectsRegistry::GetTaskObject<IPointOfInterest>(PointTaskId, true), nullptr);
}

TEST_F(PointOfInterestTest, WithoutTaskIdItIsNotRegistered) {
    MakePoint(TaskObjectId::None);
    EXPECT_FALSE(pointObject->IsActiveSelf());
    EXPECT_EQ(SceneObjectsRegistry::GetTaskObject<IPointOfInterest>(TaskObjectId::None, true), nullptr);
}

TEST_F(PointOfInterestTest, VisitedOnlyWhileThePlayerStandsInside) {
    PointOfInterest* point = MakePoint(PointTaskId);
    pointObject->SetActive(true);  // as its task does when it starts
    host.StepFrames(1);
    EXPECT_FALSE(point->WasVisited());

    WalkTo(PointPosition);
    EXPECT_TRUE(point->WasVisited());
    // The shift of 0.3 is well below the box's half-width of 1, so this is movement within the
    // trigger and not a new visit.
    WalkTo(PointPosition + glm::vec3(0.3f, 0, 0));  // still inside
    EXPECT_TRUE(point->WasVisited());

    // In and out again before the task looks: no longer reached.
    WalkTo(WorldTests::Outside);
    EXPECT_FALSE(point->WasVisited());
    const auto* found = SceneObjectsRegistry::GetTaskObject<IPointOfInterest>(PointTaskId, true);
    // An assertion that stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(found->WasVisited());
}

TEST_F(PointOfInterestTest, AControllerWithoutTheCharacterDoesNotVisit) {
    PointOfInterest* point = MakePoint(PointTaskId);
    // While hidden, the point might stay unvisited simply because it is inactive. Activating it
    // makes the result depend on who is standing inside.
    pointObject->SetActive(true);
    auto* other = Engine::GameObject::Create("Other");
    other->GetTransform().SetPosition(PointPosition);
    other->AddComponent<Engine::CharacterController>()->SetCenter({0, 1, 0});
    host.StepFrames(2);
    EXPECT_FALSE(point->WasVisited());
}

TEST_F(PointOfInterestTest, CanBeInspectedFollowsTheLinkedInspectable) {
    // The link is set once by MakePoint, yet flipping the flag afterwards changes the point's
    // answer. The point must therefore ask the linked component on each call and not remember the
    // first result.
    auto* inspectableObject = Engine::GameObject::Create("Chest");
    auto* inspectable = inspectableObject->AddComponent<Inspectable>();
    PointOfInterest* point = MakePoint(PointTaskId, false, inspectableObject);
    EXPECT_TRUE(point->CanBeInspected());
    inspectable->canBeInspected = false;
    EXPECT_FALSE(point->CanBeInspected());
}

// Inspection is only refused by a linked inspectable that says no. Both points exist at the same
// time, so the second takes id 13 and does not compete for 12.
TEST_F(PointOfInterestTest, AnObjectThatIsNoInspectableOrNoneCountsAsInspectable) {
    auto* plain = Engine::GameObject::Create("Plain");
    EXPECT_TRUE(MakePoint(PointTaskId, false, plain)->CanBeInspected());
    EXPECT_TRUE(MakePoint(static_cast<TaskObjectId>(13))->CanBeInspected());
}

// One row of the SetArea table: with ignoreLocationArea set, giving Basement still leaves
// MainFloor, and without it the given area is taken over.
struct AreaCase {
    const char* name;
    bool ignoreLocationArea;
    LocationArea given;
    LocationArea expected;
};

// The base fixture already derives from ::testing::Test, so the parameter support comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class PointOfInterestAreaTest : public PointOfInterestTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(PointOfInterestAreaTest, SetArea) {
    const AreaCase& c = GetParam();
    PointOfInterest* point = MakePoint(PointTaskId, c.ignoreLocationArea);
    point->SetArea(c.given);
    EXPECT_EQ(point->GetLocationArea(), c.expected);
}

// The name generator labels each case by its name field, so names must be unique and made of
// letters, digits or underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointOfInterestAreaTest,
    ::testing::Values(AreaCase{"IgnoringKeepsMainFloor", true, LocationArea::Basement, LocationArea::MainFloor},
                      AreaCase{"IgnoringMainFloor", true, LocationArea::MainFloor, LocationArea::MainFloor},
                      AreaCase{"FollowsBasement", false, LocationArea::Basement, LocationArea::Basement},
                      AreaCase{"FollowsMainFloor", false, LocationArea::MainFloor, LocationArea::MainFloor}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointOfInterestTest, FocusPointIsTheAuthoredOneElseItsOwnTransform) {
    PointOfInterest* plain = MakePoint(PointTaskId);
    EXPECT_EQ(plain->FocusPoint(), plain->GetTransform());

    auto* focus = Engine::GameObject::Create("Focus");
    auto* object = Engine::GameObject::Create("Focused");
    // This object is never activated, so FocusPoint has to answer from what Setup stored. Its last
    // argument, left out in MakePoint, is the authored focus transform.
    object->SetActive(false);
    auto* focused = object->AddComponent<PointOfInterest>();
    focused->Setup(static_cast<TaskObjectId>(14), nullptr, false, &focus->GetTransform());
    EXPECT_EQ(focused->FocusPoint(), &focus->GetTransform());
}

class DirectionPointerTest : public ::testing::Test, public WorldTests::WorldFixture {};

TEST_F(DirectionPointerTest, HidesWhenThePlayerReachesItAndStaysHidden) {
    Engine::GameObject* pointerObject = nullptr;
    MakeTriggerWith<Tundralis::Gameplay::DirectionPointer>("Pointer", PointPosition, &pointerObject);
    // Checked after a full frame, so the pointer is known to be visible before the walk; unlike a
    // point of interest, it does not hide on going live.
    host.StepFrames(1);
    EXPECT_TRUE(pointerObject->IsActiveSelf());

    WalkTo(PointPosition);
    EXPECT_FALSE(pointerObject->IsActiveSelf());
    // Leaving must not bring the pointer back: hiding is one-way here, whereas a point's visited
    // state ends on exit.
    WalkTo(WorldTests::Outside);
    EXPECT_FALSE(pointerObject->IsActiveSelf());
}

}  // namespace PointOfInterestTestsLocal
