/*
 * Checks how a list of points, with stop indexes, offsets and switch positions, becomes one spline
 * with index-keyed data channels and a marker object for each stop. One group of tests calls
 * BuildPath on the fixture's spline, which thins out crowded points, moves the indexes along and
 * reports problems in the log. The other calls the DrivingSplineExtensions writers directly on a
 * bare Engine::Spline, with the point-to-knot table given by hand. Both read the result back by
 * channel name, and Keys reduces a channel to its knot positions so that it compares as a plain
 * list.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "expeditions/driving/DrivingSpline.h"
#include "expeditions/driving/DrivingSplineExtensions.h"
#include "expeditions/driving/DrivingStarter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/splines/Spline.h"
#include "tests/expeditions/DrivingFixture.h"

namespace ExpeditionsTests {
namespace SegmentDrivingPathTestsLocal {

using Tundralis::Gameplay::DrivingSpline;
using Tundralis::Gameplay::DrivingStarter;

// A null channel gives an empty list, so an absent channel and an empty one look alike here. A
// test that cares about the difference has to check the pointer itself.
std::vector<float> Keys(const Engine::SplineData<glm::vec4>* data) {
    std::vector<float> keys;
    if (data != nullptr)
        for (const auto& point : data->Points()) keys.push_back(point.index);
    return keys;
}

struct CrowdedPoints {
    const char* name;
    std::vector<glm::vec3> points;
    int knots;  // 0: the build is refused
};

class SegmentPathCrowding : public DrivingFixture, public ::testing::WithParamInterface<CrowdedPoints> {};

TEST_P(SegmentPathCrowding, DropsPointsWithinFiveCentimetresOfTheLastKept) {
    // Point 0 exists in each row, so the single stop is in range and the outcome hangs on the
    // spacing alone.
    const bool built = spline->BuildPath(GetParam().points, {0}, {}, {});
    EXPECT_EQ(built, GetParam().knots > 0);
    if (built) {
        EXPECT_EQ(spline->SplineContainer().Get(0)->Count(), GetParam().knots);
    } else {
        EXPECT_TRUE(brask.Contains(Engine::LogLevel::Error, DrivingSpline::NotEnoughPointsMessage));
    }
}

// With x at 0, 0.03 and 4 the middle point goes and two knots remain. A gap of exactly 0.05 still
// counts as crowded, which leaves one knot and so a refused build, while 0.06 keeps both points.
INSTANTIATE_TEST_SUITE_P(
    Expeditions, SegmentPathCrowding,
    ::testing::Values(CrowdedPoints{"ThreeCentimetresApartThenFar", {glm::vec3(0), glm::vec3(0.03f, 0, 0), glm::vec3(4, 0, 0)}, 2},
                      CrowdedPoints{"ExactlyFiveCentimetresApartOnly", {glm::vec3(0), glm::vec3(0.05f, 0, 0)}, 0},
                      CrowdedPoints{"SixCentimetresApart", {glm::vec3(0), glm::vec3(0.06f, 0, 0)}, 2}),
    [](const ::testing::TestParamInfo<CrowdedPoints>& info) { return std::string(info.param.name); });

TEST_F(DrivingFixture, SwitchPointsCarryTheirPositionInTheListAsTheirValue) {
    ASSERT_TRUE(spline->BuildPath(Straight(10), {0, 10}, {}, {3.5f, 7.0f}));
    const auto* switches = spline->SplineContainer().Get(0)->FindFloat4Data(DrivingSpline::SwitchPointsChannel);
    ASSERT_NE(switches, nullptr);
    ASSERT_EQ(switches->Count(), 2u);
    // Keys may lie between two knots: 3.5 comes back as given and is not rounded to a knot.
    EXPECT_FLOAT_EQ((*switches)[0].index, 3.5f);
    // x holds the entry's place in the switch list, 0 and then 1, not its position along the path;
    // the other components stay 0.
    EXPECT_EQ((*switches)[0].value, glm::vec4(0, 0, 0, 0));
    EXPECT_FLOAT_EQ((*switches)[1].index, 7.0f);
    EXPECT_EQ((*switches)[1].value, glm::vec4(1, 0, 0, 0));
}

// Dropping a point shifts the knots after it: the content's indexes must
// follow, or a stop lands a knot late and a switch fires in the wrong chunk.
TEST_F(DrivingFixture, IndexesAfterADroppedPointMoveOntoTheKeptKnots) {
    // Point 1 lies only 0.02 from point 0 and is dropped, so points 2, 3 and 4 become knots 1, 2
    // and 3.
    const std::vector<glm::vec3> points = {glm::vec3(0, 0, 0), glm::vec3(0, 0, 0.02f), glm::vec3(0, 0, 1),
                                           glm::vec3(0, 0, 2), glm::vec3(0, 0, 3)};
    ASSERT_TRUE(spline->BuildPath(points, {0, 4}, {1.0f, 9.0f, 2.0f, 3.0f, 4.0f}, {2.5f}));
    const Engine::Spline& path = *spline->SplineContainer().Get(0);
    ASSERT_EQ(path.Count(), 4);
    EXPECT_EQ(Keys(path.FindFloat4Data(DrivingSpline::StopsChannel)), (std::vector<float>{0.0f, 3.0f}));
    // 2.5 is halfway between points 2 and 3, which are now knots 1 and 2, so the switch lands at
    // 1.5.
    EXPECT_EQ(Keys(path.FindFloat4Data(DrivingSpline::SwitchPointsChannel)), (std::vector<float>{1.5f}));
    const auto* offsets = path.FindFloatData(DrivingSpline::OffsetsChannel);
    ASSERT_NE(offsets, nullptr);
    ASSERT_EQ(offsets->Count(), 4u);
    // The dropped point's offset (9) gives way to the kept point's.
    EXPECT_FLOAT_EQ((*offsets)[0].value, 1.0f);
    EXPECT_FLOAT_EQ((*offsets)[1].index, 1.0f);
    EXPECT_FLOAT_EQ((*offsets)[1].value, 2.0f);
}

TEST_F(DrivingFixture, ThreeStopsMakeThreeMarkersEachDrivingToTheNextStop) {
    ASSERT_TRUE(spline->BuildPath(Straight(20), {0, 10, 20}, {}, {}));
    ASSERT_EQ(spline->Stops().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        DrivingStarter* marker = spline->Stops()[static_cast<size_t>(k)].Get();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetGameObject()->GetName(), "STOP [" + std::to_string(k) + "]");
        // The last marker counts on as well: marker 2 answers 3, one past the last stop, so the
        // value needs a range check before it is used as an index into Stops().
        EXPECT_EQ(marker->NextStopIndex(), k + 1);
    }
}

TEST_F(DrivingFixture, BuildingThePathTwiceLeavesOneSplineAndOneSetOfMarkers) {
    ASSERT_TRUE(spline->BuildPath(Straight(20), {0, 10, 20}, {}, {}));
    ASSERT_TRUE(spline->BuildPath(Straight(20), {0, 20}, {}, {}));
    // The children are counted after a frame has run, which leaves room for markers of the first
    // build that are destroyed late.
    host.StepFrames(1);
    EXPECT_EQ(spline->SplineContainer().Count(), 1);
    EXPECT_EQ(spline->Stops().size(), 2u);
    int markers = 0;
    // Stops() could have the right size while stray marker objects remain below the spline, so the
    // objects are counted on their own.
    for (int i = 0; i < spline->GetTransform()->GetChildCount(); ++i)
        if (spline->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<DrivingStarter>() != nullptr) ++markers;
    EXPECT_EQ(markers, 2);
}

// A rebuilt path without stops reports it and keeps none of the markers of
// the path before, which would drive to stops the new path does not have.
TEST_F(DrivingFixture, APathWithoutStopDataSaysSoAndKeepsNoOldMarkers) {
    ASSERT_TRUE(spline->BuildPath(Straight(20), {0, 10, 20}, {}, {}));
    // Checked before the second build, so that the message found later can only come from the path
    // without stops.
    EXPECT_FALSE(brask.Contains(Engine::LogLevel::Error, "No stop data found in the spline."));
    // Missing stops do not refuse the build: it logs the error and still returns true, unlike a
    // path with too few knots.
    EXPECT_TRUE(spline->BuildPath(Straight(20), {}, {}, {}));
    EXPECT_TRUE(brask.Contains(Engine::LogLevel::Error, "No stop data found in the spline."));
    host.StepFrames(1);
    EXPECT_TRUE(spline->Stops().empty());
    EXPECT_EQ(spline->GetTransform()->GetChildCount(), 0);
}

using Tundralis::Gameplay::DrivingSplineExtensions;

// The first four lists are what the writers are given, the last four what must be read back. Stops
// are whole point indexes, while switches may lie between points.
struct ChannelCase {
    const char* name;
    std::vector<float> knotOfPoint;  // empty: point i is knot i
    std::vector<float> offsets;
    std::vector<std::int32_t> stops;
    std::vector<float> switches;
    std::vector<float> offsetKeys;
    std::vector<float> offsetValues;
    std::vector<float> stopKeys;
    std::vector<float> switchKeys;
};

class DrivingSplineChannels : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(DrivingSplineChannels, WriteEachEntryAtItsKnot) {
    const ChannelCase& c = GetParam();
    Engine::Spline path;
    DrivingSplineExtensions::AddOffsetData(path, c.offsets, c.knotOfPoint);
    DrivingSplineExtensions::AddStopData(path, c.stops, c.knotOfPoint);
    DrivingSplineExtensions::AddSwitchPointData(path, c.switches, c.knotOfPoint);
    const auto* offsets = path.FindFloatData(DrivingSpline::OffsetsChannel);
    ASSERT_NE(offsets, nullptr);
    std::vector<float> keys, values;
    for (const auto& point : offsets->Points()) {
        keys.push_back(point.index);
        values.push_back(point.value);
    }
    EXPECT_EQ(keys, c.offsetKeys);
    EXPECT_EQ(values, c.offsetValues);
    EXPECT_EQ(Keys(path.FindFloat4Data(DrivingSpline::StopsChannel)), c.stopKeys);
    const auto* switches = path.FindFloat4Data(DrivingSpline::SwitchPointsChannel);
    // An empty switch list must create no channel at all, which the Keys comparison below cannot
    // tell from an empty channel.
    EXPECT_EQ(switches != nullptr, !c.switches.empty());
    EXPECT_EQ(Keys(switches), c.switchKeys);
    if (switches != nullptr) {
        for (size_t i = 0; i < switches->Count(); ++i)
            EXPECT_EQ((*switches)[i].value, glm::vec4(static_cast<float>(i), 0, 0, 0));
    }
}

// In the second row the table {0, 0, 1, 2} sends stop 3 to knot 2. Switch 1.5 is halfway between
// points 1 and 2, now knots 0 and 1, and so becomes 0.5.
INSTANTIATE_TEST_SUITE_P(
    Expeditions, DrivingSplineChannels,
    ::testing::Values(
        ChannelCase{"EveryPointKept", {}, {1, 2, 4}, {0, 2}, {0.5f, 2}, {0, 1, 2}, {1, 2, 4}, {0, 2}, {0.5f, 2}},
        // Point 1 was dropped onto knot 0: its offset gives way, later entries move back a knot.
        ChannelCase{"SecondPointDropped", {0, 0, 1, 2}, {1, 9, 2, 3}, {0, 3}, {1.5f, 3}, {0, 1, 2}, {1, 2, 3}, {0, 2}, {0.5f, 2}},
        ChannelCase{"NoSwitchPointsMakeNoChannel", {}, {5}, {1}, {}, {0}, {5}, {1}, {}}),
    [](const ::testing::TestParamInfo<ChannelCase>& info) { return std::string(info.param.name); });

TEST(DrivingSplineSwitchPoints, ReplaceAnEarlierChannelAndAnEmptyListKeepsIt) {
    Engine::Spline path;
    const std::vector<float> first = {1, 2, 3};
    const std::vector<float> second = {4};
    DrivingSplineExtensions::AddSwitchPointData(path, first);
    // The second list replaces the first instead of adding to it, and its numbering starts again:
    // key 4 carries the value 0.
    DrivingSplineExtensions::AddSwitchPointData(path, second);
    EXPECT_EQ(Keys(path.FindFloat4Data(DrivingSpline::SwitchPointsChannel)), (std::vector<float>{4}));
    EXPECT_EQ((*path.FindFloat4Data(DrivingSpline::SwitchPointsChannel))[0].value, glm::vec4(0, 0, 0, 0));
    // An empty list changes nothing, so it cannot be used to clear the channel.
    DrivingSplineExtensions::AddSwitchPointData(path, {});
    EXPECT_EQ(Keys(path.FindFloat4Data(DrivingSpline::SwitchPointsChannel)), (std::vector<float>{4}));
}

}  // namespace SegmentDrivingPathTestsLocal
}  // namespace ExpeditionsTests
