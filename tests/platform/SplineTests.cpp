// The path library: arc length, evaluation by distance, knot index <-> distance,
// data channels and the safe answers of degenerate paths.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/splines/Spline.h"
#include "platform/splines/SplineContainer.h"

namespace SplineTestsLocal {

using Engine::Spline;

// One NaN or infinite component is enough to make the whole vector fail.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The tolerance bounds each axis by itself and not the distance: with 0.01 the two points may lie
// about 0.017 apart and still pass.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- straight lines: the length and every distance are exact ----

struct LineCase {
    // Becomes the last part of the test's name, so GoogleTest needs it unique within the suite and
    // made of letters and digits.
    std::string name;
    std::vector<glm::vec3> knots;  // on one line, in order
};

class SplineStraightLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SplineStraightLine, LengthDistancesAndHeadingAreThoseOfTheLine) {
    const LineCase& line = GetParam();
    const Spline spline(line.knots);
    const glm::vec3 start = line.knots.front();
    const glm::vec3 end = line.knots.back();
    const float length = glm::length(end - start);
    // Divides by the length, so the first and last knots of a case must differ. Paths without
    // length are handled by SplineDegenerate.
    const glm::vec3 direction = (end - start) / length;

    // The tolerance grows with the line, so a path of length 5 and one of length 30 are held to
    // the same relative error.
    EXPECT_NEAR(spline.GetLength(), length, 1e-4f * length);
    for (int step = 0; step <= 20; ++step) {
        const float t = float(step) / 20.0f;
        glm::vec3 position, tangent, up;
        // The three vectors hold no value of their own until Evaluate fills them, so a false
        // result must stop the test before they are read.
        ASSERT_TRUE(spline.Evaluate(t, position, tangent, up));
        // t is a share of the length and not of the knots. On the line with knots at 0, 1, 5 and
        // 6, t = 0.25 must give x = 1.5, already past knot 1, where a quarter of the knot range
        // (index 0.75) would still lie before it.
        ExpectNear(position, start + direction * (t * length), 2e-3f * length);
        ExpectNear(tangent, direction, 1e-4f);
    }
    // Each knot sits at its own distance from the start.
    for (int k = 0; k < spline.Count(); ++k) {
        // For the knots at 0, 1, 5 and 6 the expected distances are 0, 1/6, 5/6 and 1, although
        // the indices are evenly spaced.
        const float expected = glm::length(line.knots[std::size_t(k)] - start) / length;
        EXPECT_NEAR(spline.ConvertIndexToNormalizedDistance(float(k)), expected, 1e-5f) << "knot " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplineStraightLine,
    ::testing::Values(LineCase{"EvenlySpacedAlongX", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}},
                      LineCase{"UnevenlySpacedAlongX", {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}}},
                      LineCase{"TwoKnotsDiagonal", {{1, 2, 3}, {4, 6, 3}}},
                      LineCase{"ThreeKnotsClimbing", {{0, 0, 0}, {0, 5, 5}, {0, 10, 10}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// ---- curves: the table against dense sampling and a known length ----

std::vector<glm::vec3> QuarterCircle(float radius, int knots) {
    std::vector<glm::vec3> points;
    for (int k = 0; k < knots; ++k) {
        // Dividing by knots - 1 puts the last knot exactly on the quarter turn; nine knots stand
        // 11.25 degrees apart. At least two knots are needed, since one would give 0 / 0.
        const float angle = glm::half_pi<float>() * float(k) / float(knots - 1);
        points.push_back({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
    return points;
}

// Six knots, unevenly spaced and bent on all three axes, with no two in the same place. The index
// tests rely on the last index being 5 and on every segment having some length.
std::vector<glm::vec3> Wiggle() { return {{0, 0, 0}, {4, 1, 3}, {8, -2, 1}, {9, 0, 7}, {15, 3, 8}, {16, 0, 0}}; }

TEST(SplineCurve, KnotsOnACircleGiveTheArcLength) {
    const Spline spline(QuarterCircle(10.0f, 9));
    // The exact arc is about 15.71 long and the result may miss it by 0.5 percent, about 0.08,
    // because a curve through nine knots only approximates the circle between them.
    EXPECT_NEAR(spline.GetLength(), glm::half_pi<float>() * 10.0f, 0.005f * glm::half_pi<float>() * 10.0f);
    // Halfway by distance is the middle of the arc.
    ExpectNear(spline.EvaluatePosition(0.5f), glm::vec3(std::cos(glm::quarter_pi<float>()), 0.0f,
                                                         std::sin(glm::quarter_pi<float>())) * 10.0f,
               0.02f);
}

// Chains both lookups, index to distance and distance to position, so an error in either one moves
// the point off its knot.
TEST(SplineCurve, PathPassesThroughEveryKnotAtItsIndexDistance) {
    const Spline spline(Wiggle());
    for (int k = 0; k < spline.Count(); ++k)
        ExpectNear(spline.EvaluatePosition(spline.ConvertIndexToNormalizedDistance(float(k))),
                   spline.Knots()[std::size_t(k)].position, 1e-3f);
}

TEST(SplineCurve, EqualStepsOfDistanceCoverEqualArcsAndSumToTheLength) {
    const Spline spline(Wiggle());
    constexpr int steps = 4000;
    const float expectedStep = spline.GetLength() / float(steps);
    // Summed in double, so that adding 4000 small steps brings in next to no rounding error of its
    // own.
    double walked = 0.0;
    glm::vec3 previous = spline.EvaluatePosition(0.0f);
    for (int step = 1; step <= steps; ++step) {
        const glm::vec3 point = spline.EvaluatePosition(float(step) / float(steps));
        const float chord = glm::length(point - previous);
        // Each chord must be within a tenth of a 4000th of the length. A path that moved evenly in
        // knot index would fail here, because it would run faster through long segments than
        // through short ones. The assertion ends the test at the first bad step instead of
        // reporting thousands.
        ASSERT_NEAR(chord, expectedStep, 0.1f * expectedStep) << "step " << step;
        walked += chord;
        previous = point;
    }
    // A chord is never longer than its arc, so the sum tends to fall slightly short of the length;
    // the steps are small enough to keep that within 0.1 percent.
    EXPECT_NEAR(walked, spline.GetLength(), 1e-3 * spline.GetLength());
}

TEST(SplineCurve, TangentFollowsTheCurveAndUpBlendsBetweenKnots) {
    Spline spline(QuarterCircle(10.0f, 9));
    // Along a circle in the ground plane the heading is perpendicular to the radius.
    for (const float t : {0.3f, 0.37f, 0.5f, 0.7f}) {
        const glm::vec3 position = spline.EvaluatePosition(t);
        const glm::vec3 tangent = spline.EvaluateTangent(t);
        EXPECT_NEAR(glm::length(tangent), 1.0f, 1e-5f);
        // The circle is centred on the origin, so the normalised position is the direction of the
        // radius. A dot product of 0.01 allows a heading about half a degree off.
        EXPECT_NEAR(glm::dot(glm::normalize(position), tangent), 0.0f, 0.01f) << "t " << t;
    }
    // Anywhere on a bent path the tangent is the direction of a small step forward.
    const Spline wiggle(Wiggle());
    // t runs from 0.01 to about 0.99, so the samples 0.001 before and after it stay inside the
    // path and are not clamped at an end.
    for (float t = 0.01f; t < 1.0f; t += 0.02f) {
        const glm::vec3 step = wiggle.EvaluatePosition(t + 1e-3f) - wiggle.EvaluatePosition(t - 1e-3f);
        ExpectNear(wiggle.EvaluateTangent(t), glm::normalize(step), 0.01f);
    }
    Spline tilted({{0, 0, 0}, {10, 0, 0}});
    // The second member of a Knot is its up vector. Knot 0 was given only a position and is
    // expected to have (0, 1, 0).
    ASSERT_TRUE(tilted.SetKnot(1, Spline::Knot{{10, 0, 0}, {0, 0, 1}}));
    ExpectNear(tilted.EvaluateUpVector(0.0f), {0, 1, 0}, 1e-5f);
    // Halfway between (0, 1, 0) and (0, 0, 1) the blend must have unit length again: about (0,
    // 0.707, 0.707) and not (0, 0.5, 0.5).
    ExpectNear(tilted.EvaluateUpVector(0.5f), glm::normalize(glm::vec3(0, 1, 1)), 1e-4f);
    ExpectNear(tilted.EvaluateUpVector(1.0f), {0, 0, 1}, 1e-5f);
}

// ---- knot index <-> normalised distance ----

TEST(SplineIndex, IndexToDistanceAndBackIsTheSameIndex) {
    const Spline spline(Wiggle());
    float previousDistance = -1.0f;
    // Adding 0.05 repeatedly gathers float error, so the loop may stop just short of index 5. The
    // exact ends are therefore checked separately after it.
    for (float index = 0.0f; index <= 5.0f; index += 0.05f) {
        const float distance = spline.ConvertIndexToNormalizedDistance(index);
        // Strictly rising distances are what make the way back to an index unique. Starting from
        // -1 lets the first distance, 0, pass the same check.
        EXPECT_GT(distance, previousDistance) << "index " << index;
        EXPECT_NEAR(spline.ConvertNormalizedDistanceToIndex(distance), index, 1e-3f) << "index " << index;
        previousDistance = distance;
    }
    EXPECT_FLOAT_EQ(spline.ConvertIndexToNormalizedDistance(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(spline.ConvertIndexToNormalizedDistance(5.0f), 1.0f);
}

struct ClampCase {
    std::string name;
    // The same number is read once as a distance, once as an index and once as the t of
    // EvaluatePosition.
    float in;
    float indexOut;     // ConvertNormalizedDistanceToIndex(in)
    float distanceOut;  // ConvertIndexToNormalizedDistance(in)
};

class SplineClamping : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SplineClamping, OutOfRangeReadsAreClampedToThePath) {
    const ClampCase& c = GetParam();
    const Spline spline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // Three knots give indices 0 to 2, so an input of 7 ends at index 2 one way and at distance 1
    // the other way.
    EXPECT_NEAR(spline.ConvertNormalizedDistanceToIndex(c.in), c.indexOut, 1e-5f);
    EXPECT_NEAR(spline.ConvertIndexToNormalizedDistance(c.in), c.distanceOut, 1e-5f);
    EXPECT_TRUE(Finite(spline.EvaluatePosition(c.in)));
}

// Infinity answers with the start of the path, as NaN does, while the finite 7 answers with the
// end: input that is not finite is not treated as merely very large.
INSTANTIATE_TEST_SUITE_P(Reads, SplineClamping,
                         ::testing::Values(ClampCase{"Negative", -3.0f, 0.0f, 0.0f},
                                           ClampCase{"PastTheEnd", 7.0f, 2.0f, 1.0f},
                                           ClampCase{"NotANumber", std::nanf(""), 0.0f, 0.0f},
                                           ClampCase{"Infinite", INFINITY, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<ClampCase>& info) { return info.param.name; });

// ---- data channels ----

TEST(SplineData, FloatChannelInterpolatesByKnotIndexHoldsAtTheEndsAndDefaultsWhenEmpty) {
    Spline spline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
    // Asking for a channel by name creates it when there is none, and the reference leads to the
    // spline's own channel: the points added through it are later found under the same name.
    auto& offsets = spline.FloatData("offsets");
    EXPECT_FLOAT_EQ(offsets.Evaluate(1.0f, 3.0f), 3.0f);  // no point yet: the default
    ASSERT_TRUE(offsets.Add(3.0f, 1.0f));
    ASSERT_TRUE(offsets.Add(1.0f, 5.0f));  // out of order: kept sorted
    EXPECT_FLOAT_EQ(offsets.Evaluate(1.0f, 3.0f), 5.0f);
    EXPECT_FLOAT_EQ(offsets.Evaluate(2.0f, 3.0f), 3.0f);
    // Three quarters of the way from 5 at index 1 to 1 at index 3: 5 - 4 * 0.75 = 2. The read at
    // 2.0 gives 3, which equals the default, so this is the read that shows blending.
    EXPECT_FLOAT_EQ(offsets.Evaluate(2.5f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(offsets.Evaluate(0.0f, 3.0f), 5.0f);
    // Index 9 lies past the last knot as well as past the last point, and the last value is still
    // held.
    EXPECT_FLOAT_EQ(offsets.Evaluate(9.0f, 3.0f), 1.0f);
    EXPECT_FALSE(offsets.Add(std::nanf(""), 1.0f));
    EXPECT_FALSE(offsets.Add(2.0f, INFINITY));
    // Refused points must leave no trace, whether the index or the value was not finite.
    EXPECT_EQ(offsets.Count(), 2u);

    ASSERT_NE(spline.FindFloatData("offsets"), nullptr);
    // Looking a channel up with Find does not create it, unlike FloatData.
    EXPECT_EQ(spline.FindFloatData("stops"), nullptr);
    // Float and four-float channels have separate names, so a name used for one kind is unknown to
    // the other.
    EXPECT_EQ(spline.FindFloat4Data("offsets"), nullptr);
}

TEST(SplineData, FourFloatChannelKeepsOrderOfPointsAtOneIndex) {
    Spline spline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    auto& stops = spline.Float4Data("stops");
    ASSERT_TRUE(stops.Add(0.0f, {0, 0, 0, 0}));
    ASSERT_TRUE(stops.Add(2.0f, {4, 8, 0, 1}));
    ASSERT_TRUE(stops.Add(2.0f, {9, 9, 9, 9}));
    // A single NaN component refuses the whole point.
    ASSERT_FALSE(stops.Add(1.0f, {0, std::nanf(""), 0, 0}));
    ASSERT_EQ(stops.Count(), 3u);
    EXPECT_EQ(stops[1].value, glm::vec4(4, 8, 0, 1));
    EXPECT_EQ(stops[2].value, glm::vec4(9, 9, 9, 9));
    // Index 1 is halfway between the point at 0 and the first of the two at 2, so the result is
    // half of (4, 8, 0, 1). The later (9, 9, 9, 9) must not take part. Halves are exact in float,
    // which permits the equality.
    EXPECT_EQ(stops.Evaluate(1.0f, glm::vec4(-1)), glm::vec4(2, 4, 0, 0.5f));
    EXPECT_EQ(spline.Float4Data("switchPoints").Evaluate(1.0f, glm::vec4(-1)), glm::vec4(-1));
}

TEST(SplineData, ByDistanceBlendsOnArcLengthWhereByIndexBlendsOnKnots) {
    // Knot 1 is a fifth of the way from knot 0 to knot 2.
    Spline spline({{0, 0, 0}, {1, 0, 0}, {5, 0, 0}});
    auto& channel = spline.FloatData("value");
    channel.Add(0.0f, 0.0f);
    channel.Add(2.0f, 10.0f);
    const float atKnot1 = spline.ConvertIndexToNormalizedDistance(1.0f);
    EXPECT_NEAR(atKnot1, 0.2f, 1e-4f);
    // The channel's points at indices 0 and 2 lie at distances 0 and 1, so distance 0.2 gives 10 *
    // 0.2 = 2. By index, knot 1 is halfway between them and gives 5.
    EXPECT_NEAR(spline.EvaluateDataByDistance(channel, atKnot1, -1.0f), 2.0f, 1e-3f);
    EXPECT_NEAR(channel.Evaluate(spline.ConvertNormalizedDistanceToIndex(atKnot1), -1.0f), 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(spline.EvaluateDataByDistance(Engine::SplineData<float>{}, 0.5f, -1.0f), -1.0f);
}

// ---- the table is rebuilt only after the path changes ----

TEST(SplineTable, BuiltOnceAndAgainOnlyAfterAKnotChanges) {
    Spline spline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // The first read builds the table; the reads after it must share that one.
    EXPECT_FLOAT_EQ(spline.GetLength(), 20.0f);
    spline.EvaluatePosition(0.3f);
    spline.ConvertIndexToNormalizedDistance(1.5f);
    spline.FloatData("offsets").Add(1.0f, 2.0f);  // data does not touch the path
    EXPECT_EQ(spline.TableBuilds(), 1);

    const auto version = spline.Version();
    // Refused edits (a NaN position, an index one past the last, a negative index) must not raise
    // the version.
    EXPECT_FALSE(spline.SetKnot(1, Spline::Knot{{std::nanf(""), 0, 0}}));
    EXPECT_FALSE(spline.SetKnot(3, Spline::Knot{{0, 0, 0}}));
    EXPECT_FALSE(spline.RemoveAt(-1));
    EXPECT_EQ(spline.Version(), version);

    ASSERT_TRUE(spline.Add(Spline::Knot{{30, 0, 0}}));
    EXPECT_EQ(spline.Version(), version + 1);
    EXPECT_EQ(spline.TableBuilds(), 1);  // not until something reads it
    EXPECT_NEAR(spline.GetLength(), 30.0f, 1e-4f);
    // Knot 2 was the end of the path, at distance 1. With the new knot at 30 it lies at 20 / 30,
    // which shows that the old table is no longer used.
    EXPECT_NEAR(spline.ConvertIndexToNormalizedDistance(2.0f), 2.0f / 3.0f, 1e-5f);
    EXPECT_EQ(spline.TableBuilds(), 2);

    ASSERT_TRUE(spline.RemoveAt(0));
    EXPECT_NEAR(spline.GetLength(), 20.0f, 1e-4f);
    EXPECT_EQ(spline.TableBuilds(), 3);
}

// ---- degenerate paths ----

struct DegenerateCase {
    std::string name;
    std::vector<glm::vec3> knots;
    bool evaluates;       // Evaluate reports a position
    float length;
    // Also serves as the direction for the expected positions, so it must be of unit length or
    // zero.
    glm::vec3 tangentAt0;  // zero where the path has no heading
};

class SplineDegenerate : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(SplineDegenerate, AnswersSafelyWithoutNaN) {
    const DegenerateCase& c = GetParam();
    const Spline spline(c.knots);
    EXPECT_NEAR(spline.GetLength(), c.length, 1e-4f);
    for (const float t : {0.0f, 0.5f, 1.0f}) {
        // A value no case produces, so that an output left alone can be told from one written with
        // zeros.
        glm::vec3 position(-7.0f), tangent(-7.0f), up(-7.0f);
        EXPECT_EQ(spline.Evaluate(t, position, tangent, up), c.evaluates);
        if (!c.evaluates) {
            EXPECT_EQ(position, glm::vec3(-7.0f));  // outputs untouched
            continue;
        }
        EXPECT_TRUE(Finite(position) && Finite(tangent) && Finite(up)) << "t " << t;
        ExpectNear(up, {0, 1, 0}, 1e-6f);
        if (t == 0.0f) ExpectNear(tangent, c.tangentAt0, 1e-5f);
        // With the pair at the start and length 8, t = 0.5 must give x = 4. Where the length is
        // zero, every t must stay on the first knot.
        if (!c.knots.empty()) ExpectNear(position, c.knots.front() + c.tangentAt0 * (t * c.length), 1e-3f);
    }
    for (const float value : {0.0f, 0.5f, 1.0f, 3.0f}) {
        EXPECT_TRUE(std::isfinite(spline.ConvertIndexToNormalizedDistance(value)));
        EXPECT_TRUE(std::isfinite(spline.ConvertNormalizedDistanceToIndex(value)));
    }
    // Distances are shares of the length, so a path without length has nothing to divide by. It
    // must answer exactly 0 instead of NaN.
    if (c.length == 0.0f) {
        EXPECT_EQ(spline.ConvertIndexToNormalizedDistance(1.0f), 0.0f);
        EXPECT_EQ(spline.ConvertNormalizedDistanceToIndex(1.0f), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SplineDegenerate,
    ::testing::Values(DegenerateCase{"NoKnots", {}, false, 0.0f, {0, 0, 0}},
                      DegenerateCase{"OneKnot", {{3, 4, 5}}, true, 0.0f, {0, 0, 0}},
                      DegenerateCase{"TwoCoincidentKnots", {{3, 4, 5}, {3, 4, 5}}, true, 0.0f, {0, 0, 0}},
                      DegenerateCase{"ThreeCoincidentKnots", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, true, 0.0f, {0, 0, 0}},
                      DegenerateCase{"CoincidentPairAtTheStart", {{0, 0, 0}, {0, 0, 0}, {8, 0, 0}}, true, 8.0f,
                                     {1, 0, 0}},
                      DegenerateCase{"CoincidentPairAtTheEnd", {{0, 0, 0}, {8, 0, 0}, {8, 0, 0}}, true, 8.0f,
                                     {1, 0, 0}}),
    [](const ::testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

TEST(SplineDegenerate, CoincidentPairInsideAPathAddsNoLengthAndKeepsAHeading) {
    const Spline doubled({{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(doubled.GetLength(), 10.0f, 1e-4f);
    ExpectNear(doubled.EvaluatePosition(0.5f), {5, 0, 0}, 1e-3f);
    ExpectNear(doubled.EvaluateTangent(0.5f), {1, 0, 0}, 1e-5f);
    // Both knots of the pair share distance 0.5, so here, unlike on a path without coincident
    // knots, two indices map to one distance.
    EXPECT_NEAR(doubled.ConvertIndexToNormalizedDistance(1.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(doubled.ConvertIndexToNormalizedDistance(2.0f), 0.5f, 1e-5f);
}

TEST(SplineContainer, HandsOutPathsByIndexAndNoneOutOfRange) {
    Engine::SplineContainer container;
    EXPECT_EQ(container.Get(0), nullptr);
    container.Add(Spline({{0, 0, 0}, {1, 0, 0}}));
    // Add without an argument appends an empty path and returns it by reference, so the knot lands
    // in the container's own path.
    container.Add().Add(Spline::Knot{{2, 0, 0}});
    ASSERT_EQ(container.Count(), 2);
    EXPECT_EQ(container.Get(0)->Count(), 2);
    EXPECT_EQ(container.Get(1)->Count(), 1);
    EXPECT_EQ(container.Get(2), nullptr);
    EXPECT_EQ(container.Get(-1), nullptr);
}

}  // namespace SplineTestsLocal
