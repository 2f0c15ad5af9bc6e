/*
 * Checks curve evaluation on curves made by the factory functions and on curves read from JSON
 * through a FieldReader. Malformed key lists must surface as a ContentError, while well-formed
 * ones must give a curve that passes through its keys.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"

namespace AnimationCurveTestsLocal {

using Engine::AnimationCurve;

// The line from (0, 0) to (2, 4) has slope 2, so 0.5 gives 1 and 1.5 gives 3. Outside the keys the
// nearest end value is held rather than extended. A curve without keys evaluates to 0.
TEST(AnimationCurveTest, HoldsItsEndsAndFollowsItsKeysBetween) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 3);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow at the start
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

struct CurveText {
    const char* name;
    const char* json;
};

class BadCurve : public ::testing::TestWithParam<CurveText> {};

// The text is parsed outside the expectation, so each row has to be valid JSON and the error can
// come only from reading the curve.
TEST_P(BadCurve, IsAContentError) {
    const nlohmann::json fields = nlohmann::json::parse(GetParam().json);
    const Engine::FieldReader reader(&fields, nullptr, "Object");
    EXPECT_THROW(AnimationCurve::Read(reader, "curve"), Engine::ContentError);
}

// A key has two or four numbers, and times must not run backwards. 1e39 fits a double but exceeds
// the float maximum of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Texts, BadCurve,
                         ::testing::Values(CurveText{"NotAList", R"({"curve": 3})"},
                                           CurveText{"ThreeNumbers", R"({"curve": [[0, 1, 2]]})"},
                                           CurveText{"OutOfOrder", R"({"curve": [[1, 0], [0, 1]]})"},
                                           CurveText{"TooLarge", R"({"curve": [[0, 1e39]]})"}),
                         [](const ::testing::TestParamInfo<CurveText>& info) { return std::string(info.param.name); });

// Both key forms may be mixed in one list. Time 0.5 lies halfway between the values 1 and 3, hence
// 2.
TEST(AnimationCurveTest, ReadsTwoAndFourNumberKeys) {
    const nlohmann::json fields = nlohmann::json::parse(R"({"curve": [[0, 1], [1, 3, 0, 0]]})");
    const Engine::FieldReader reader(&fields, nullptr, "Object");
    const AnimationCurve curve = AnimationCurve::Read(reader, "curve");
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);
}

}  // namespace AnimationCurveTestsLocal
