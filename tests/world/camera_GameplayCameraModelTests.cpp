/*
 * Drives GameplayCameraModel through focus requests, authored area routes and framing changes, and
 * checks event order, timing and which virtual camera is live. CameraFixture supplies the model,
 * cameras, avatar and fade panel and records raised events by name; tests issue a request, step
 * frames until a named event, then compare times with a tolerance of a few frames. A focus pans or
 * fades to its target, holds, and returns to the follow camera, with a refused request leaving no
 * trace. The last tests check how a plain focusable reads its floor from JSON.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "tests/world/camera_fixture.h"
#include "world/camera/FocusCameraRoutePoint.h"
#include "world/camera/GameplayCameraSettings.h"
#include "world/camera/SimpleSceneFocusable.h"

namespace GameplayCameraModelTestsLocal {

using namespace CameraTests;
using Tundralis::Gameplay::FocusCameraRouteDefinition;
using Tundralis::Gameplay::FocusCameraRoutePoint;
using Tundralis::Gameplay::FocusRoutePointDefinition;
using Tundralis::Gameplay::FocusRouteStepType;
using Tundralis::Gameplay::FocusRouteTargetDefinition;
using Tundralis::Gameplay::GameplayCameraSettings;
using Tundralis::Gameplay::SimpleSceneFocusable;
using Tundralis::Gameplay::TriggerPoint;
using Strings = std::vector<std::string>;

// ---- pan duration ----

struct PanCase {
    const char* name;
    float distance;
    float seconds;
};

class PanDurationTest : public ::testing::TestWithParam<PanCase> {};

TEST_P(PanDurationTest, IsDistanceOverSpeedClampedToItsLimits) {
    const PanCase& c = GetParam();
    EXPECT_FLOAT_EQ(GameplayCameraModel::GetRoutePanDuration({0, 0, 0}, {c.distance, 0, 0}, 20.0f), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Distances, PanDurationTest,
                         ::testing::Values(PanCase{"ShortPanTakesTheFloor", 10.0f, 0.75f},
                                           PanCase{"MiddlePanIsProportional", 30.0f, 1.5f},
                                           PanCase{"LongPanTakesTheCeiling", 100.0f, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- refused requests ----

struct RefusalCase {
    const char* name;
    bool withCameras;
    // Runs after the target exists and just before the request, to put the model into the state
    // that should refuse it.
    std::function<void(CameraFixture&)> arrange;
};

class RefusedFocusTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedFocusTest, StartsNothing) {
    const RefusalCase& c = GetParam();
    CameraFixture f(c.withCameras);
    TriggerPoint* target = f.MakeTarget("Target", {5, 0, 0});
    c.arrange(f);
    // Arranging a case may raise events of its own, as the running focus does, so the comparison
    // covers what comes after this point.
    const size_t before = f.events.size();
    f.model->FocusObject(CameraFixture::List({target}), false, false);
    EXPECT_EQ(Strings(f.events.begin() + static_cast<long>(before), f.events.end()), Strings{});
    // In the running-focus case the model does have a focus target, namely the first one; the
    // check is that the refused request did not replace it.
    EXPECT_NE(f.model->FocusTarget(), target->GetTransform());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedFocusTest,
    ::testing::Values(RefusalCase{"Disabled", true, [](CameraFixture& f) { f.model->SetEnabled(false); }},
                      RefusalCase{"NoCameras", false, [](CameraFixture&) {}},
                      RefusalCase{"LadderBlock", true, [](CameraFixture& f) { f.model->BlockFocusObject(); }},
                      RefusalCase{"TransitionActive", true,
                                  [](CameraFixture& f) { f.model->MakeTransition(nullptr); }},
                      RefusalCase{"FocusRunning", true,
                                  [](CameraFixture& f) {
                                      f.model->FocusObject(CameraFixture::List({f.MakeTarget("First", {3, 0, 0})}),
                                                           false, false);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Two unusable requests in a row: an empty list, then a list of nulls. The 2 seconds passed with
// the first are kept although it starts nothing, and the second does not wipe them.
TEST(GameplayCameraRequestTest, EmptyOrNullListChangesNothingAndKeepsTheExtraHold) {
    CameraFixture f;
    f.model->FocusObject(CameraFixture::List({}), 2.0f, false);
    f.model->FocusObject(CameraFixture::List({nullptr, nullptr}), false, false);
    EXPECT_EQ(f.events, Strings{});
    EXPECT_FLOAT_EQ(f.model->PendingAdditionalFocusDuration(), 2.0f);

    // The stored extra time lengthens the next focus that reaches its target.
    f.model->FocusObject(CameraFixture::List({nullptr, f.MakeTarget("Target", {5, 0, 0})}), false, false);
    const float reached = f.RunUntil("Reached Target");
    const float unfocused = f.RunUntil("UnFocus");
    // The usual hold of 1.5 s grows by the stored 2 s, so 3.5 s pass between arrival and unfocus.
    EXPECT_NEAR(unfocused - reached, 1.5f + 2.0f, 2 * Frame);
}

TEST(GameplayCameraRequestTest, TaskTargetEventIsRaisedWhenRefusedButNotWhenDisabled) {
    CameraFixture f;
    f.model->BlockFocusObject();
    // The block stops the camera but not the announcement, so listeners of the task event still
    // hear about the target.
    f.model->FocusObjectOnTaskTarget(false, true, CameraFixture::List({f.MakeTarget("Target", {5, 0, 0})}), false);
    EXPECT_EQ(f.events, Strings{"TaskObject"});

    f.model->UnblockFocusObject();
    f.model->SetEnabled(false);
    // Clears the first event so the empty list below speaks for the disabled model alone.
    f.events.clear();
    f.model->FocusObjectOnTaskTarget(false, true, CameraFixture::List({f.MakeTarget("Other", {5, 0, 0})}), false);
    EXPECT_EQ(f.events, Strings{});
}

// ---- a direct focus ----

TEST(GameplayCameraFocusTest, DirectFocusRaisesItsEventsInOrderAndReturnsToTheFollowCamera) {
    CameraFixture f;
    TriggerPoint* target = f.MakeTarget("Target", {30, 0, 0});
    TriggerPoint* other = f.MakeTarget("Other", {0, 0, 30});
    const float start = Engine::Time::ScaledTime();
    // The leading null is skipped and the first usable entry is taken; the event list below shows
    // that the second target plays no part.
    f.model->FocusObject(CameraFixture::List({nullptr, target, other}), false, false);
    // The camera switch and the move of the listener happen inside FocusObject, before a frame has
    // been stepped.
    EXPECT_TRUE(f.focus->IsLive());
    EXPECT_FALSE(f.follow->IsLive());
    EXPECT_EQ(f.listener.at, target->GetTransform());

    f.RunUntil("UnFocus");
    EXPECT_EQ(f.events, (Strings{"Focus Target", "RouteTarget Target", "Reached Target", "AfterStart Target",
                                 "BeforeEnd Target", "UnFocus"}));
    // 30 units at 20 per second: a 1.5 s pan, then the 1.5 s hold.
    EXPECT_NEAR(f.TimeOf("Reached Target") - start, 1.5f, 3 * Frame);
    // The hold is framed by two events, one 0.2 s after arrival and one 0.2 s before its end. Both
    // lie inside the 1.5 s, so they do not lengthen it.
    EXPECT_NEAR(f.TimeOf("AfterStart Target") - f.TimeOf("Reached Target"), 0.2f, 2 * Frame);
    EXPECT_NEAR(f.TimeOf("UnFocus") - f.TimeOf("BeforeEnd Target"), 0.2f, 2 * Frame);
    EXPECT_NEAR(f.TimeOf("UnFocus") - f.TimeOf("Reached Target"), 1.5f, 2 * Frame);
    EXPECT_TRUE(f.follow->IsLive());
    EXPECT_FALSE(f.focus->IsLive());
    // Without a focus the listener is given no target, which the fixture records as null.
    EXPECT_EQ(f.listener.at, nullptr);
    // The windows come back before the input is unblocked; the order is part of the check.
    EXPECT_EQ(f.calls, (Strings{"EnableAllWindows", "UnblockInput"}));
    EXPECT_FALSE(f.model->IsFocusing());
}

TEST(GameplayCameraFocusTest, OneLongFrameStillRaisesTheHoldEventsInOrder) {
    CameraFixture f;
    f.model->FocusObject(CameraFixture::List({f.MakeTarget("Target", {5, 0, 0})}), false, false);
    f.RunUntil("Reached Target");
    // A single 3 s step passes the marks at 0.2, 1.3 and 1.5 s at once. The three events must
    // still come out one after another and not be skipped.
    f.Step(3.0f);
    EXPECT_EQ(Strings(f.events.end() - 3, f.events.end()), (Strings{"AfterStart Target", "BeforeEnd Target", "UnFocus"}));
}

struct LostTargetCase {
    const char* name;
    // Gets the target's object during the hold and makes it unusable in one particular way.
    std::function<void(Engine::GameObject&)> lose;
};

class LostTargetTest : public ::testing::TestWithParam<LostTargetCase> {};

// The hold must not keep framing something that is gone: one step after the loss the focus has
// ended, well before the 1.5 s are over.
TEST_P(LostTargetTest, EndsTheHoldInThatFrame) {
    CameraFixture f;
    TriggerPoint* target = f.MakeTarget("Target", {5, 0, 0});
    f.model->FocusObject(CameraFixture::List({target}), false, false);
    f.RunUntil("Reached Target");
    // The object is reached through the target before the loss; the target pointer is not used
    // again after this line, since it may be dead.
    GetParam().lose(*target->GetGameObject());
    f.Step();
    EXPECT_EQ(f.events.back(), "UnFocus");
    EXPECT_TRUE(f.follow->IsLive());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, LostTargetTest,
    ::testing::Values(LostTargetCase{"Destroyed", [](Engine::GameObject& o) { Engine::Destroy(&o); }},
                      LostTargetCase{"Deactivated", [](Engine::GameObject& o) { o.SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameplayCameraFocusTest, DisablingDuringTheHoldUnfocusesBeforeTheSetterReturns) {
    CameraFixture f;
    f.model->FocusObject(CameraFixture::List({f.MakeTarget("Target", {5, 0, 0})}), false, false);
    f.RunUntil("Reached Target");
    // No frame is stepped after this call, so the unfocus checked below has to happen inside the
    // setter.
    f.model->SetEnabled(false);
    EXPECT_EQ(f.events.back(), "UnFocus");
    EXPECT_FALSE(f.model->IsFocusing());
}

// A handler of the unfocus event starts another focus at once. The model must have finished its
// own cleanup before raising the event; cleanup done afterwards would clear the new target and
// listener and bring back the follow camera.
TEST(GameplayCameraFocusTest, FocusStartedFromTheUnfocusHandlerIsNotUndone) {
    CameraFixture f;
    TriggerPoint* next = f.MakeTarget("Next", {0, 0, 8});
    bool chained = false;
    f.model->OnCameraUnFocus.Subscribe([&] {
        // Lets the handler chain once. Without it the end of the second focus would start the same
        // focus again.
        if (chained) return;
        chained = true;
        f.model->FocusObject(CameraFixture::List({next}), false, false);
    });
    f.model->FocusObject(CameraFixture::List({f.MakeTarget("Target", {5, 0, 0})}), false, false);
    // When this returns, the handler has already run, so the checks see the second focus under
    // way.
    f.RunUntil("UnFocus");
    EXPECT_TRUE(f.model->IsFocusing());
    EXPECT_EQ(f.model->FocusTarget(), next->GetTransform());
    EXPECT_EQ(f.listener.at, next->GetTransform());
    EXPECT_TRUE(f.focus->IsLive());
    EXPECT_GT(f.RunUntil("Reached Next"), 0.0f);
}

// ---- authored routes ----

class RouteTest : public ::testing::Test {
protected:
    // Sets up one route from the main floor to the basement: pan to A, then fade to the target.
    // The way back is a single fade to B. The tests change these settings before they build the
    // camera fixture from them.
    RouteTest() {
        settings.FadeDuration = 0.5f;
        FocusCameraRouteDefinition route;
        route.SourceArea = LocationArea::MainFloor;
        route.TargetArea = LocationArea::Basement;
        route.StartSteps = {Point("A", FocusRouteStepType::PanToTarget), Target(FocusRouteStepType::FadeTeleportToTarget)};
        route.EndSteps = {Point("B", FocusRouteStepType::FadeTeleportToTarget)};
        settings.CameraRouteConfig.Routes.push_back(route);
    }

    // Makes a step that goes to a named scene point, in contrast to Target, whose step goes to the
    // focused object itself and needs no id.
    static std::shared_ptr<FocusRoutePointDefinition> Point(const std::string& id, FocusRouteStepType type) {
        auto step = std::make_shared<FocusRoutePointDefinition>();
        step->RoutePointId = id;
        step->StepType = type;
        return step;
    }
    static std::shared_ptr<FocusRouteTargetDefinition> Target(FocusRouteStepType type) {
        auto step = std::make_shared<FocusRouteTargetDefinition>();
        step->StepType = type;
        return step;
    }
    static FocusCameraRoutePoint* MakePoint(const std::string& id, glm::vec3 position) {
        auto* object = Engine::GameObject::Create("Point" + id);
        object->GetTransform().SetPosition(position);
        // Inactive until the id is set, so the point is not enabled while it still has no id to be
        // found by.
        object->SetActive(false);
        auto* point = object->AddComponent<FocusCameraRoutePoint>();
        point->Setup(id);
        object->SetActive(true);
        return point;
    }

    // Handed to the fixture by address. The fixture is a local of the test body, so it is gone
    // before this member is destroyed.
    GameplayCameraSettings settings;
};

TEST_F(RouteTest, BasementTargetPansToThePointFadesToTheTargetAndFadesBackToTheOtherPoint) {
    CameraFixture f(true, &settings);
    MakePoint("A", {10, 0, 0});
    MakePoint("B", {0, 0, -10});
    TriggerPoint* target = f.MakeTarget("Target", {40, -5, 0}, LocationArea::Basement);
    // An unusual damping value, so the check after arrival can tell that it was restored after the
    // cut and not just reset to a default.
    f.focus->Framing().xDamping = 0.7f;
    const float start = Engine::Time::ScaledTime();
    f.model->FocusObject(CameraFixture::List({target}), false, false);
    // The first leg heads for point A, although the focus is announced for the target.
    EXPECT_EQ(f.events, (Strings{"Focus Target", "RouteTarget PointA"}));

    const float reached = f.RunUntil("Reached Target");
    // Pan to A (10 units: 0.75 s), fade out 0.5 s, the cut, at most 0.5 s of waiting, fade in 0.5 s.
    EXPECT_GE(reached - start, 0.75f + 0.5f + 0.5f - 2 * Frame);
    // The wait after the cut varies, so the arrival is bounded and not exact: from 1.75 s without
    // waiting up to 2.25 s with the full wait, plus a few frames.
    EXPECT_LE(reached - start, 0.75f + 0.5f + 0.5f + 0.5f + 4 * Frame);
    // The route driver is what the camera follows on a route; after the teleport it stands exactly
    // on the target.
    EXPECT_EQ(f.model->RouteDriver()->GetPosition(), target->GetTransform()->GetPosition());
    EXPECT_FLOAT_EQ(f.focus->Framing().xDamping, 0.7f);
    // The fade panel must be hidden again by the time the target counts as reached.
    EXPECT_FALSE(f.panel.shown);

    f.RunUntil("BeforeEnd Target");
    // The way back runs under the focus camera; the follow camera takes over when the route is
    // done.
    EXPECT_TRUE(f.focus->IsLive());
    const float end = f.RunUntil("UnFocus");
    // The way back is one fade to B: out, wait, in.
    EXPECT_GE(end - f.TimeOf("BeforeEnd Target"), 0.2f + 0.5f + 0.5f - 2 * Frame);
    // The driver remains at B, the last stop of the way back, rather than returning to the target.
    EXPECT_NEAR(glm::distance(f.model->RouteDriver()->GetPosition(), glm::vec3(0, 0, -10)), 0.0f, 1e-4f);
    EXPECT_TRUE(f.follow->IsLive());
}

// A plain focusable authored in the basement takes the basement route, and
// the camera frames the component's own object.
TEST_F(RouteTest, AnAuthoredBasementFocusableIsReachedThroughTheBasementRoute) {
    CameraFixture f(true, &settings);
    MakePoint("A", {10, 0, 0});
    MakePoint("B", {0, 0, -10});
    auto* object = Engine::GameObject::Create("Crate");
    object->GetTransform().SetPosition({40, -5, 0});
    auto* crate = object->AddComponent<SimpleSceneFocusable>();
    // The floor is authored by name here and read through the component's own ReadFields, so the
    // route choice depends on the value really read and not on a setter.
    const nlohmann::json fields = {{"LocationArea", "Basement"}};
    Engine::FieldReader reader(&fields, nullptr, "Crate");
    crate->ReadFields(reader);

    f.model->FocusObject(CameraFixture::List({crate}), false, false);
    EXPECT_EQ(f.events, (Strings{"Focus Crate", "RouteTarget PointA"}));
    f.RunUntil("Reached Crate");
    // The focusable has no separate focus point, so the driver ends on the position of its own
    // object.
    EXPECT_EQ(f.model->RouteDriver()->GetPosition(), glm::vec3(40, -5, 0));
}

TEST_F(RouteTest, FadesTakeTheirTimeWithoutThePanel) {
    // Leaves a single fade to the target as the whole route and no way back, so the time measured
    // is that of one fade out and in. This has to precede the fixture.
    settings.CameraRouteConfig.Routes[0].StartSteps = {Target(FocusRouteStepType::FadeTeleportToTarget)};
    settings.CameraRouteConfig.Routes[0].EndSteps.clear();
    CameraFixture f(true, &settings);
    TriggerPoint* target = f.MakeTarget("Target", {40, -5, 0}, LocationArea::Basement);
    // A value outside 0 to 1 marks the panel as untouched; after 0.25 s, about half of the 0.5 s
    // fade out, the opacity must lie strictly between the limits.
    f.panel.opacity = -1.0f;
    const float start = Engine::Time::ScaledTime();
    f.model->FocusObject(CameraFixture::List({target}), false, false);
    f.Run(0.25f);
    EXPECT_GT(f.panel.opacity, 0.0f);
    EXPECT_LT(f.panel.opacity, 1.0f);
    // Fading out and in takes 0.5 s each, so arrival cannot come before 1 s, less the tolerance.
    EXPECT_GE(f.RunUntil("Reached Target") - start, 1.0f - 2 * Frame);
}

TEST_F(RouteTest, MissingRoutePointFallsBackToTheDirectPanAtTheStart) {
    CameraFixture f(true, &settings);
    Engine::LogCapture log;
    // Neither point A nor B has been made, so the basement route cannot be built for this target.
    TriggerPoint* target = f.MakeTarget("Target", {10, -5, 0}, LocationArea::Basement);
    f.model->FocusObject(CameraFixture::List({target}), false, false);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "GameplayCameraModel.CreateFocusRoute(): failed to create route for MainFloor -> "
                             "Basement. Falling back to direct route."));
    // The request is still honoured: the first leg goes straight to the target, and no fade is
    // running.
    EXPECT_EQ(f.events, (Strings{"Focus Target", "RouteTarget Target"}));
    EXPECT_FALSE(f.model->IsFading());
}

TEST_F(RouteTest, MissingRoutePointAtTheEndLeavesNoWayBack) {
    CameraFixture f(true, &settings);
    FocusCameraRoutePoint* b = MakePoint("B", {0, 0, -10});
    MakePoint("A", {10, 0, 0});
    TriggerPoint* target = f.MakeTarget("Target", {20, -5, 0}, LocationArea::Basement);
    f.model->FocusObject(CameraFixture::List({target}), false, false);
    f.RunUntil("Reached Target");
    // Removed during the hold, when the way in is already done, so the loss affects the way back
    // alone.
    Engine::Destroy(b->GetGameObject());
    f.Step();
    // Capturing starts after arrival, so an error found below comes from building the way back and
    // not from the start of the route.
    Engine::LogCapture log;
    const float beforeEnd = f.RunUntil("BeforeEnd Target");
    // No fade on the way back: the follow camera returns when the hold ends.
    EXPECT_NEAR(f.RunUntil("UnFocus") - beforeEnd, 0.2f, 2 * Frame);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "GameplayCameraModel.CreateEndRouteStepsForCurrentCharacterArea(): failed to build end "
                             "route for MainFloor -> Basement."));
}

// Disabling the model in the middle of a teleport abandons it. The old sequence must return the
// damping it had zeroed and must not go on when the model is enabled again.
TEST_F(RouteTest, StaleTeleportGivesTheDampingBackAndNeverResumes) {
    settings.CameraRouteConfig.Routes[0].StartSteps = {Target(FocusRouteStepType::FadeTeleportToTarget)};
    CameraFixture f(true, &settings);
    f.focus->Framing().zDamping = 0.4f;
    f.model->FocusObject(CameraFixture::List({f.MakeTarget("Target", {40, -5, 0}, LocationArea::Basement)}), false,
                         false);
    f.Run(0.55f);  // faded out, the cut is done, damping is zeroed
    f.model->SetEnabled(false);
    // Enabled again at once, so a leftover sequence that merely checks the enabled flag would
    // carry on and be caught.
    f.model->SetEnabled(true);
    // Longer than the rest of the abandoned route, which needs at most 0.5 s of waiting and 0.5 s
    // of fading in, so a resumed one would have arrived by now.
    f.Run(1.5f);
    EXPECT_FLOAT_EQ(f.focus->Framing().zDamping, 0.4f);
    // TimeOf gives -1 for an event that was not raised.
    EXPECT_EQ(f.TimeOf("Reached Target"), -1.0f);
    EXPECT_FALSE(f.panel.shown);
}

// ---- framing ----

TEST(GameplayCameraFramingTest, DistanceZoomAndIgnoredZoom) {
    CameraFixture f;
    f.model->UpdateCameraDistance(true);
    EXPECT_FLOAT_EQ(f.follow->Framing().cameraDistance, 28.5f);
    // Spoils the distance first, so the 12 below must have been written by the call and not left
    // over.
    f.follow->Framing().cameraDistance = 3.0f;
    f.model->UpdateCameraDistance(false);
    EXPECT_FLOAT_EQ(f.follow->Framing().cameraDistance, 12.0f);
    f.model->ZoomFocusCamera(2.0f);
    // Zoom divides the base distance: 12 / 2 = 6. A zoom of 0 has no such quotient, so it is
    // logged and the last distance stays.
    EXPECT_FLOAT_EQ(f.focus->Framing().cameraDistance, 6.0f);
    Engine::LogCapture log;
    f.model->ZoomFocusCamera(0.0f);
    EXPECT_FLOAT_EQ(f.focus->Framing().cameraDistance, 6.0f);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
}

TEST(GameplayCameraFramingTest, FollowPlacesTheCameraAtTheOffsetAndTheBrainCutsToIt) {
    Tundralis::Gameplay::GameplayCameraSettings settings;
    // The offset places the virtual camera; the framing then puts the main camera 12 units behind
    // the target along its view direction, which is what the check below compares with.
    settings.Character.PositionOffset = {0, 10, -8};
    settings.Character.Rotation = {50, 0, 0};
    CameraFixture f(true, &settings);
    f.avatar->GetTransform()->SetPosition({4, 0, 4});
    f.model->FollowTarget(*f.avatar->GetTransform());
    // One step is enough because the brain cuts to the follow camera; with a blend the main camera
    // would still be on its way.
    f.Step();
    const glm::vec3 forward = f.main->GetTransform()->Forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
    EXPECT_GT(forward.z, 0.0f);  // yaw 0: screen up is world +z
    // With a pitch of 50 degrees forward is about (0, -0.77, 0.64), so the camera stands near (4,
    // 9.2, -3.7), above and behind the avatar.
    const glm::vec3 framed = glm::vec3(4, 0, 4) - forward * 12.0f;
    EXPECT_NEAR(glm::distance(f.main->GetTransform()->GetPosition(), framed), 0.0f, 1e-3f);
}

TEST(GameplayCameraFramingTest, DrivingCameraFollowsTheVehicleWhileActive) {
    CameraFixture f;
    auto* vehicle = Engine::GameObject::Create("Vehicle");
    f.model->ActivateDrivingCamera(*vehicle);
    // The brain picks its active camera during a frame, so a step is needed after activating and
    // again after deactivating.
    f.Step();
    EXPECT_EQ(f.brain->ActiveVirtualCamera(), f.driving);
    EXPECT_EQ(f.driving->Follow(), &vehicle->GetTransform());
    f.model->DeactivateDrivingCamera();
    f.Step();
    EXPECT_EQ(f.brain->ActiveVirtualCamera(), f.follow);
}

// ---- the plain focusable's authored floor ----

struct FloorCase {
    const char* name;
    const char* fields;
    // The expected floor after reading, also for refused input, where it is the floor the
    // component had before.
    LocationArea area;
    bool refused;
};

// Found by GoogleTest through argument lookup; a failing case is then shown by its name instead of
// as raw bytes.
void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.name; }

class SimpleSceneFocusableFloorTest : public ::testing::TestWithParam<FloorCase> {
protected:
    Tests::TestHost host;
};

TEST_P(SimpleSceneFocusableFloorTest, ReadsTheFloorByNumberOrNameAndRefusesAnyOther) {
    const FloorCase& c = GetParam();
    auto* object = Engine::GameObject::Create("Focusable");
    auto* focusable = object->AddComponent<SimpleSceneFocusable>();
    const nlohmann::json fields = nlohmann::json::parse(c.fields);
    Engine::FieldReader reader(&fields, nullptr, "Focusable");
    if (c.refused) {
        // Bad input throws instead of falling back silently, in contrast to the camera settings,
        // which log and use a default.
        EXPECT_THROW(focusable->ReadFields(reader), Engine::ContentError);
    } else {
        focusable->ReadFields(reader);
    }
    // Checked on both paths: after a refusal the component must still hold the main floor, so a
    // failed read leaves no half-set value.
    EXPECT_EQ(focusable->GetLocationArea(), c.area);
    EXPECT_EQ(focusable->FocusPoint(), &object->GetTransform());
    EXPECT_EQ(focusable->FocusableObject(), object);
    // The camera-panning zones move it to the floor they name.
    focusable->SetArea(LocationArea::Basement);
    // Works after a refused read as well, since this runs for those cases too.
    EXPECT_EQ(focusable->GetLocationArea(), LocationArea::Basement);
}

// Covers the absent field, which means the main floor, then a number and names that are accepted,
// then a number and a name outside the known floors.
INSTANTIATE_TEST_SUITE_P(
    Floors, SimpleSceneFocusableFloorTest,
    ::testing::Values(FloorCase{"Missing", "{}", LocationArea::MainFloor, false},
                      FloorCase{"BasementByNumber", R"({"LocationArea": 1})", LocationArea::Basement, false},
                      FloorCase{"BasementByName", R"({"LocationArea": "Basement"})", LocationArea::Basement, false},
                      FloorCase{"MainFloorByName", R"({"LocationArea": "MainFloor"})", LocationArea::MainFloor, false},
                      FloorCase{"NumberOutOfRange", R"({"LocationArea": 7})", LocationArea::MainFloor, true},
                      FloorCase{"UnknownName", R"({"LocationArea": "Attic"})", LocationArea::MainFloor, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace GameplayCameraModelTestsLocal
