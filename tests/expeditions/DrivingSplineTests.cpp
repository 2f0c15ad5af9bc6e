/*
 * Moves a DrivingSpline in hand-made steps, without a driving model on top, and checks its speed,
 * steering, switch points, stops and refusals. A ride test builds a path, places the vehicle with
 * InitializeDrivingSpline, starts the leg with Activate and moves it with Drive, which is given
 * its time step; ApplyInput takes the frame time set by Frame instead. Progress runs from 0 to 1
 * over the whole path, so on the 40-unit path the stop at 30 units lies at 0.75.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expeditions/driving/DrivingStarter.h"
#include "tests/expeditions/DrivingFixture.h"

namespace ExpeditionsTests {
namespace DrivingSplineTestsLocal {

using Tundralis::Gameplay::DrivingSpline;

struct SpeedCase {
    const char* name;
    float units;  // along the path from the leg's start; the stop is at 30
    // Expected multiplier on the base speed of 5 units a second.
    float factor;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SpeedCase. Without it, failures print the struct's raw bytes.
void PrintTo(const SpeedCase& value, std::ostream* out) { *out << value.name; }

// WithParamInterface adds only the parameter. DrivingFixture already brings the Test base, and
// TestWithParam would add a second one.
class DrivingSpeedProfile : public DrivingFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(DrivingSpeedProfile, RampsUpOverFourUnitsAndDownOverTheLastTwo) {
    BuildStraight();
    spline->InitializeDrivingSpline(0.0f);
    ASSERT_TRUE(spline->Activate());
    // The jump ends with a Drive of zero time, which brings the multiplier up to date for the new
    // place; the step before it ran at the start speed.
    JumpFromStart(GetParam().units);
    EXPECT_NEAR(spline->AccelerationMultiplier(), GetParam().factor, 1e-3f);
    EXPECT_NEAR(vehicle->CurrentSpeed(), GetParam().factor, 1e-3f);
}

// Both ramps run between 0.1 and 1. Two of the first four units give 0.1 + 0.9 * 0.5 = 0.55, and
// so does one of the last two. At 29.98 the rest is 0.02 of 2 units: 0.1 + 0.9 * 0.01 = 0.109.
INSTANTIATE_TEST_SUITE_P(
    Driving, DrivingSpeedProfile,
    ::testing::Values(SpeedCase{"AtTheStart", 0.0f, 0.1f}, SpeedCase{"HalfwayUpTheRamp", 2.0f, 0.55f},
                      SpeedCase{"FourUnitsIn", 4.0f, 1.0f}, SpeedCase{"Cruising", 15.0f, 1.0f},
                      SpeedCase{"TwoUnitsBeforeTheStop", 28.0f, 1.0f}, SpeedCase{"OneUnitBeforeTheStop", 29.0f, 0.55f},
                      SpeedCase{"JustBeforeTheStop", 29.98f, 0.109f}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

TEST_F(DrivingFixture, HoldingTheJoystickDrivesOnePointTwoTimesFasterAndTellsTheVehicleSo) {
    BuildStraight();
    spline->InitializeDrivingSpline(0.0f);
    ASSERT_TRUE(spline->Activate());
    // Ten units in, the start ramp is over. The two steps cover about 0.5 and 0.6 units, far from
    // the stop, so the ratio shows the joystick alone.
    JumpFromStart(10.0f);
    const float before = spline->Progress();
    spline->Drive(0.1f);
    const float free = spline->Progress() - before;
    spline->IsEngaged = true;
    spline->Drive(0.1f);
    const float engaged = spline->Progress() - before - free;
    EXPECT_NEAR(engaged / free, 1.2f, 1e-3f);
    EXPECT_NEAR(vehicle->CurrentSpeed(), 1.2f, 1e-4f);
}

// Along +z for 10 units, then a right angle onto +x.
std::vector<glm::vec3> Corner() {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 10; ++i) points.emplace_back(0.0f, 0.0f, static_cast<float>(i));
    // Starts at 1, so the corner point is not added twice. That makes 21 knots, with index 20 as
    // the path's end.
    for (int i = 1; i <= 10; ++i) points.emplace_back(static_cast<float>(i), 0.0f, 10.0f);
    return points;
}

TEST_F(DrivingFixture, ASharpCornerAheadCutsSpeedAndSteeringTo045) {
    ASSERT_TRUE(spline->BuildPath(Corner(), {0, 20}, {}, {}));
    ASSERT_TRUE(spline->Activate());
    const float length = spline->SplineContainer().Get(0)->GetLength();
    // Here the corner is still 7 units ahead and does not slow the vehicle yet; at 9 units it is
    // one unit ahead and does.
    spline->InitializeDrivingSpline(3.0f / length);
    EXPECT_FLOAT_EQ(spline->CorneringSpeedMultiplier(), 1.0f);

    spline->InitializeDrivingSpline(9.0f / length);
    EXPECT_FLOAT_EQ(spline->CorneringSpeedMultiplier(), 0.45f);
    Frame(0.1f);
    const float offset = spline->Offset();
    spline->ApplyInput(glm::vec2(1.0f, 0.0f));
    // 2.5 units a second for 0.1 s, cut to 0.45, is 0.1125 before the acceleration multiplier. The
    // sign is negative because a stick to the right lowers the offset.
    EXPECT_NEAR(spline->Offset() - offset, -0.1f * 2.5f * 0.45f * spline->AccelerationMultiplier(), 1e-5f);
}

TEST_F(DrivingFixture, ReleasingTheStickPullsBackAtOneUnitASecondWithinTheCorridor) {
    BuildStraight({}, {1.0f});
    spline->InitializeDrivingSpline(0.5f);
    Frame(0.1f);
    // Twenty steps of 0.1 s at 2.5 units a second make 5, far outside the corridor of 1. Steering
    // does not clamp to it here; placing the vehicle again does.
    for (int i = 0; i < 20; ++i) spline->ApplyInput(glm::vec2(-1.0f, 0.0f));
    EXPECT_FLOAT_EQ(spline->Offset(), 5.0f);
    EXPECT_FLOAT_EQ(vehicle->CurrentSteer(), 1.0f);
    spline->InitializeDrivingSpline(0.5f);
    EXPECT_FLOAT_EQ(spline->Offset(), 1.0f) << "the corridor of the offsets channel holds it";
    // On a path along +z, a positive offset lies towards -x.
    EXPECT_NEAR(vehicle->GetTransform()->GetPosition().x, -1.0f, 1e-4f);

    spline->ApplyInput(glm::vec2(0.0f, 0.0f));
    EXPECT_NEAR(spline->Offset(), 0.9f, 1e-6f);
    EXPECT_FLOAT_EQ(vehicle->CurrentSteer(), 0.0f);
    // The remaining 0.9 is used up after nine steps. The others must hold the offset at exactly 0
    // and not carry it to the far side.
    for (int i = 0; i < 20; ++i) spline->ApplyInput(glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(spline->Offset(), 0.0f);
}

TEST_F(DrivingFixture, TwoSwitchPointsCrossedInOneFrameBothFireInOrder) {
    BuildStraight({5.0f, 5.5f, 20.0f});
    std::vector<int> fired;
    // Reading the index inside the callback shows that it has already moved past the point when
    // the event is raised, once for each point.
    Engine::Subscription counting(spline->OnSwitchPointReached,
                                  [this, &fired] { fired.push_back(spline->NextSwitchPointIndex()); });
    spline->InitializeDrivingSpline(0.0f);
    ASSERT_TRUE(spline->Activate());
    JumpFromStart(6.0f);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    JumpFromStart(0.0f);
    EXPECT_EQ(fired.size(), 2u) << "each fires once per pass";
}

// Marker 1 is the last, at 30 of 40 units. With no stop ahead, the leg runs on to the end of the
// path, and ProgressDrive has no further index to move to.
TEST_F(DrivingFixture, ALegFromTheLastMarkerEndsAtOneWithoutMovingTheStopIndex) {
    BuildStraight();
    spline->SetCurrentStopIndex(1);
    spline->InitializeDrivingSpline(0.75f);
    ASSERT_TRUE(spline->Activate());
    EXPECT_FALSE(spline->HasNextStop());
    int stops = 0;
    Engine::Subscription stop(spline->OnStop, [&stops] { ++stops; });
    for (int i = 0; i < 2000 && stops == 0; ++i) spline->Drive(0.05f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(spline->Progress(), 1.0f);
    spline->ProgressDrive();
    EXPECT_EQ(spline->CurrentStopIndex(), 1);
}

TEST_F(DrivingFixture, ALegStopsAtItsStopAndTheMarkersDriveToTheNextStop) {
    BuildStraight();
    ASSERT_EQ(spline->Stops().size(), 2u);
    EXPECT_EQ(spline->Stops()[0]->GetGameObject()->GetName(), "STOP [0]");
    EXPECT_EQ(spline->Stops()[0]->NextStopIndex(), 1);
    // The last marker also answers its own index plus one, which lies past the list of two;
    // HasNextStop is what tells that there is none.
    EXPECT_EQ(spline->Stops()[1]->NextStopIndex(), 2);
    spline->InitializeDrivingSpline(0.0f);
    ASSERT_TRUE(spline->Activate());
    EXPECT_NEAR(spline->NextStopProgress(), 0.75f, 1e-4f);
    int stops = 0;
    Engine::Subscription stop(spline->OnStop, [&stops] { ++stops; });
    for (int i = 0; i < 5000 && stops == 0; ++i) spline->Drive(0.05f);
    EXPECT_EQ(stops, 1);
    EXPECT_GE(spline->Progress(), spline->NextStopProgress());
    // A step of 0.05 s covers at most 0.25 units, or 0.00625 of the path, so the leg may pass its
    // stop slightly but stays below 0.76.
    EXPECT_LT(spline->Progress(), 0.76f);
    // Makes the stop just reached the current one, from which the next leg counts.
    spline->ProgressDrive();
    EXPECT_EQ(spline->CurrentStopIndex(), 1);
    EXPECT_NEAR(spline->GetPreviousStopProgress(), 0.75f, 1e-4f);
}

struct ProgressCase {
    const char* name;
    float given;
    float kept;
};
void PrintTo(const ProgressCase& value, std::ostream* out) { *out << value.name; }
class DrivingRestoredProgress : public DrivingFixture, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(DrivingRestoredProgress, IsClampedToThePath) {
    BuildStraight();
    spline->InitializeDrivingSpline(GetParam().given);
    EXPECT_EQ(spline->Progress(), GetParam().kept);
    EXPECT_NEAR(vehicle->GetTransform()->GetPosition().z, 40.0f * GetParam().kept, 1e-3f);
}

// NaN compares false with both bounds, so a plain clamp would let it through; it has to come out
// as 0. 1.7 puts the vehicle at z = 40 and -2 at z = 0.
INSTANTIATE_TEST_SUITE_P(
    Driving, DrivingRestoredProgress,
    ::testing::Values(ProgressCase{"PastTheEnd", 1.7f, 1.0f}, ProgressCase{"BeforeTheStart", -2.0f, 0.0f},
                      ProgressCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0.0f},
                      ProgressCase{"Halfway", 0.5f, 0.5f}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

struct BadPath {
    const char* name;
    std::vector<glm::vec3> knots;
};
void PrintTo(const BadPath& value, std::ostream* out) { *out << value.name; }
class DrivingBadPath : public DrivingFixture, public ::testing::WithParamInterface<BadPath> {};

TEST_P(DrivingBadPath, RefusesTheRideAndNamesThePath) {
    // The knots go straight into the container because BuildPath would refuse them itself. The
    // empty case adds no spline at all.
    if (!GetParam().knots.empty()) {
        Engine::Spline& path = spline->SplineContainer().Add();
        for (const glm::vec3& knot : GetParam().knots) path.Add({knot, glm::vec3(0, 1, 0)});
    }
    EXPECT_FALSE(spline->Activate());
    EXPECT_FALSE(spline->IsDriving());
    EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Error, "[DrivingSpline] The path of 'Path' cannot be driven"));
    // A full second of driving after the refusal must leave the progress alone.
    spline->Drive(1.0f);
    EXPECT_EQ(spline->Progress(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Driving, DrivingBadPath,
    ::testing::Values(BadPath{"NoPath", {}}, BadPath{"OneKnot", {glm::vec3(1, 0, 0)}},
                      BadPath{"TwoKnotsInOnePlace", {glm::vec3(1, 0, 0), glm::vec3(1, 0, 0)}}),
    [](const ::testing::TestParamInfo<BadPath>& info) { return std::string(info.param.name); });

// A point 0.04 from the one before is dropped. The first call is left with one point and fails;
// the second keeps those at 0 and 2, and its stop index 1 still has a knot.
TEST_F(DrivingFixture, BuildingAPathSkipsCrowdedPointsAndRefusesFewerThanTwo) {
    EXPECT_FALSE(spline->BuildPath({glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 0.04f)}, {0}, {}, {}));
    EXPECT_TRUE(brask.Contains(Engine::LogLevel::Error, DrivingSpline::NotEnoughPointsMessage));
    ASSERT_TRUE(spline->BuildPath({glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 0.04f), glm::vec3(0.0f, 0.0f, 2.0f)}, {0, 1},
                                  {}, {1.5f}));
    const Engine::Spline& path = *spline->SplineContainer().Get(0);
    EXPECT_EQ(path.Count(), 2);
    EXPECT_EQ(path.FindFloat4Data(DrivingSpline::SwitchPointsChannel)->Count(), 1u);
}

}  // namespace DrivingSplineTestsLocal
}  // namespace ExpeditionsTests
