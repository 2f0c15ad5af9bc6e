/*
 * Checks how a scroll view is centred on a point or an item, either at once or by a timed glide.
 * The fixture places a small view over larger content with one item in it. Tests compare
 * normalized positions, where (0, 0) is the lower left end of the scroll range and (1, 1) the
 * upper right, with values worked out by hand. Two parameterized suites cover clamping, scale and
 * blocked axes, and the length of a glide. Tweens are static state, so they are reset before and
 * after each test.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/ui_framework/widgets_Fixture.h"
#include "ui_framework/widgets/ScrollRectExtensions.h"

namespace ScrollRectExtensionsTestsLocal {

using Brask::UICore::ScrollRectExtensions;

// A 300 x 200 view over a 900 x 800 content (centred pivot).
class ScrollFocus : public WidgetTests::WidgetWorld {
protected:
    ScrollFocus() {
        Engine::Tweens::Reset();
        Engine::GameObject* viewObject = MakeInactive("View", canvas, glm::vec2(300.0f, 200.0f));
        view = viewObject->AddComponent<Engine::ScrollRect>();
        view->SetInertia(false);
        view->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        Engine::GameObject* contentObject = MakeInactive("Content", viewObject, glm::vec2(900.0f, 800.0f));
        content = contentObject->GetComponent<Engine::RectTransform>();
        view->SetContent(content);
        Engine::GameObject* itemObject = MakeInactive("Item", contentObject, glm::vec2(100.0f), glm::vec2(150.0f, -200.0f));
        item = itemObject->GetComponent<Engine::RectTransform>();
        // Activated from the inside out, so the view wakes last, with its content and item already
        // in place.
        itemObject->SetActive(true);
        contentObject->SetActive(true);
        viewObject->SetActive(true);
        host.StepFrames(1);
    }
    // Runs before the base class tears down the world, so tweens are dropped while the objects
    // they move still exist.
    ~ScrollFocus() override { Engine::Tweens::Reset(); }

    Engine::ScrollRect* view = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* item = nullptr;
};

struct FocusCase {
    const char* name;
    // GoogleTest finds this by argument lookup and prints the case's name in place of its raw
    // bytes.
    friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }
    // Measured from the content's lower left corner in unscaled units: (450, 400) is the middle of
    // 900 x 800 content at any scale.
    glm::vec2 point;
    bool horizontal;
    float contentScale;
    glm::vec2 contentSize;
    glm::vec2 expected;  // -1: the axis keeps its position
};

class ScrollFocusPoint : public ScrollFocus, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(ScrollFocusPoint, CentresThePointOnEachAxisThatCanScroll) {
    const FocusCase& c = GetParam();
    view->SetHorizontal(c.horizontal);
    content->SetSizeDelta(c.contentSize);
    content->GetTransform()->SetLocalScale(glm::vec3(c.contentScale, c.contentScale, 1.0f));
    // No case expects 0.25, so an axis that kept its position can be told from one that was moved.
    view->SetNormalizedPosition(glm::vec2(0.25f, 0.25f));
    host.StepFrames(1);
    // Read back instead of assumed to be 0.25, since an axis without room to scroll may report
    // something else.
    const glm::vec2 before = view->GetNormalizedPosition();
    const glm::vec2 focused = ScrollRectExtensions::CalculateFocusedScrollPosition(*view, c.point);
    for (int axis = 0; axis < 2; ++axis) {
        const float expected = c.expected[axis] < 0.0f ? before[axis] : c.expected[axis];
        EXPECT_NEAR(focused[axis], expected, 1e-4f) << "axis " << axis;
    }
    ScrollRectExtensions::FocusAtPoint(*view, c.point);
    EXPECT_NEAR(view->GetNormalizedPosition().x, focused.x, 1e-3f);
    EXPECT_NEAR(view->GetNormalizedPosition().y, focused.y, 1e-3f);
}

// The position is (point * scale - half the view) / (content * scale - view), held to 0..1.
// ScaledContent gives (600 - 100) / (1600 - 200) = 500 / 1400 in y. PastTheStartClamps gives -150
// / 600 in x, cut to 0. NarrowContent is 200 wide under a 300 wide view, so x has no room to
// scroll and is kept, while y is (700 - 100) / 600 = 1.
INSTANTIATE_TEST_SUITE_P(
    Widgets, ScrollFocusPoint,
    ::testing::Values(FocusCase{"Middle", {450, 400}, true, 1.0f, {900, 800}, {0.5f, 0.5f}},
                      FocusCase{"PastTheStartClamps", {0, 0}, true, 1.0f, {900, 800}, {0.0f, 0.0f}},
                      FocusCase{"PastTheEndClamps", {900, 800}, true, 1.0f, {900, 800}, {1.0f, 1.0f}},
                      FocusCase{"ScaledContent", {450, 300}, true, 2.0f, {900, 800}, {0.5f, 500.0f / 1400.0f}},
                      FocusCase{"HorizontalOff", {700, 400}, false, 1.0f, {900, 800}, {-1.0f, 0.5f}},
                      FocusCase{"NarrowContent", {100, 700}, true, 1.0f, {200, 800}, {-1.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollFocus, AnItemIsFocusedByItsCentre) {
    // The item's centre is (150, -200) from the content's centre: (600, 200) from its corner.
    const glm::vec2 focused = ScrollRectExtensions::CalculateFocusedScrollPosition(*view, *item);
    // Half the view is taken off before dividing by the range: 600 - 150 = 450 of 600 across, 200
    // - 100 = 100 of 600 up.
    EXPECT_NEAR(focused.x, 450.0f / 600.0f, 1e-4f);
    EXPECT_NEAR(focused.y, 100.0f / 600.0f, 1e-4f);
    ScrollRectExtensions::FocusOnItem(*view, *item);
    host.StepFrames(1);
    EXPECT_NEAR(view->GetNormalizedPosition().x, focused.x, 1e-3f);
    EXPECT_NEAR(view->GetNormalizedPosition().y, focused.y, 1e-3f);
}

struct GlideCase {
    const char* name;
    friend void PrintTo(const GlideCase& c, std::ostream* os) { *os << c.name; }
    // In normalized units per second, so a full sweep along one axis has length 1 whatever the
    // content's size.
    float speed;
    float maxDuration;
    float expectedDuration;
};

class ScrollGlide : public ScrollFocus, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(ScrollGlide, TakesDistanceOverSpeedCappedAndEndsExactlyOnTheTarget) {
    const GlideCase& c = GetParam();
    view->SetNormalizedPosition(glm::vec2(0.0f));
    host.StepFrames(1);
    int completions = 0;
    // Distance from (0, 0) to (0.6, 0.8) is 1.
    ScrollRectExtensions::InterpolateScrollPosition(*view, glm::vec2(0.6f, 0.8f), c.speed, c.maxDuration,
                                                    [&completions] { ++completions; }, Engine::Ease::Linear);
    // Stops short of the end even with Wait's extra frames: for the 0.4 s case it steps 27 frames,
    // 0.3 s, which puts y near 0.6, well under 0.79.
    Wait(c.expectedDuration * 0.7f);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(view->GetNormalizedPosition().y, 0.79f);
    EXPECT_GT(view->GetNormalizedPosition().y, 0.0f);
    Wait(c.expectedDuration * 0.3f + 0.05f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(view->GetNormalizedPosition().x, 0.6f, 1e-3f);
    EXPECT_NEAR(view->GetNormalizedPosition().y, 0.8f, 1e-3f);
}

// The distance is 1, so a speed of 2 takes 0.5 s. A speed of 0.1 would take 10 s and is capped at
// 0.6 s, and a speed of 0 takes the maximum instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(Widgets, ScrollGlide,
                         ::testing::Values(GlideCase{"BySpeed", 2.0f, 5.0f, 0.5f},
                                           GlideCase{"CappedByMaxDuration", 0.1f, 0.6f, 0.6f},
                                           GlideCase{"NoSpeedTakesMaxDuration", 0.0f, 0.4f, 0.4f}),
                         [](const ::testing::TestParamInfo<GlideCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollFocus, FocusingOnAnItemCanResetAndPunchItsScale) {
    for (const bool scaleItem : {false, true}) {
        // A scale of 3 is far from 1, so a reset is easy to tell from a scale left alone.
        item->GetTransform()->SetLocalScale(glm::vec3(3.0f));
        view->SetNormalizedPosition(glm::vec2(0.0f));
        host.StepFrames(1);
        ScrollRectExtensions::FocusOnItemAsync(*view, *item, 10.0f, 0.2f, scaleItem, Engine::Ease::Linear);
        // The way to (0.75, 0.167) is about 0.77 long, so at speed 10 the glide ends after some
        // 0.08 s, and the scale read below falls within the punch.
        Wait(0.3f);
        EXPECT_NEAR(view->GetNormalizedPosition().x, 0.75f, 1e-3f) << scaleItem;
        const float punched = item->GetTransform()->GetLocalScale().x;
        Wait(ScrollRectExtensions::ItemPunchDuration + 0.1f);
        if (scaleItem) {
            // Being off 1 shows that the punch is running; being within ItemPunch of 1 shows that
            // the scale was first reset from 3.
            EXPECT_NE(punched, 1.0f);
            EXPECT_NEAR(punched, 1.0f, ScrollRectExtensions::ItemPunch + 1e-4f);
            EXPECT_NEAR(item->GetTransform()->GetLocalScale().x, 1.0f, 1e-4f);
        } else {
            EXPECT_EQ(item->GetTransform()->GetLocalScale(), glm::vec3(3.0f));
        }
    }
}

TEST_F(ScrollFocus, AGlideDiesWithItsView) {
    int completions = 0;
    ScrollRectExtensions::InterpolateScrollPosition(*view, glm::vec2(1.0f), 1.0f, 1.0f, [&completions] { ++completions; });
    Engine::Destroy(view->GetGameObject());
    // Longer than the 1 s cap, so a glide that survived its view would have completed by now and
    // raised the count.
    Wait(1.2f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Engine::Tweens::ActiveTweenCount(), 0);
}

}  // namespace ScrollRectExtensionsTestsLocal
