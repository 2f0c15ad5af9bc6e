/*
 * Tests where tooltips are placed, how wide they become and when they close. Each test opens
 * tooltips through the facade, then reads the body's position, the active arrow, or the
 * controller's record of tooltips by owner. The screen is 1080 x 1920 with its origin at the
 * bottom left, and an ad banner shortens the usable area from below. The preferred side order is
 * state kept by the controller, so one tooltip can influence the next. A null owner stands for
 * tooltips that belong to no window.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/ui_framework/facade_Fixture.h"

namespace FacadeTests {
namespace PlacementTestsLocal {

using UiTests::WindowA;
using UiTests::WindowB;

// The tooltip's 200 x 100 body with 20 x 20 arrows sits 70 px from a point
// target above or below it, 120 px beside it.
class TooltipsTest : public FacadeFixture {
protected:
    // The distances are half the body plus the arrow: 100 / 2 + 20 = 70 and 200 / 2 + 20 = 120.
    static Engine::RectTransform* Body(const Tooltip* tooltip) { return tooltip->GetRectTransform(); }
    static glm::vec2 BodyCentre(const Tooltip* tooltip) {
        return glm::vec2(Body(tooltip)->GetTransform()->GetPosition());
    }
    // The one active arrow's name.
    static std::string ActiveArrow(const Tooltip* tooltip) {
        // Names are joined, so two active arrows would give a text such as UpLeft and fail the
        // comparison. An arrow points at the target: with Up, the body lies below it.
        std::string active;
        for (const char* name : {"Up", "Down", "Right", "Left"})
            if (Body(tooltip)->GetTransform()->Find(name)->GetGameObject()->IsActiveSelf()) active += name;
        return active;
    }
    // A 100 x 40 rectangle on the canvas with its centre at the screen point.
    Engine::RectTransform* Target(const glm::vec2& centre) {
        Engine::GameObject* object = Engine::GameObject::Create("Target", canvasRect->GetTransform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(glm::vec2(100, 40));
        // The anchored position counts from the canvas centre, which is (540, 960) on this screen.
        rect->SetAnchoredPosition(centre - glm::vec2(540, 960));
        return rect;
    }
};

TEST_F(TooltipsTest, TheFirstSideThatFitsTheScreenIsChosen) {
    struct Case {
        const char* where;
        glm::vec2 point;
        bool banner;
        std::optional<Direction> preferred;
        const char* arrow;
        glm::vec2 body;
    };
    // Sides are tried in the order Up, Down, Right, Left. At the left edge, Up and Down would
    // reach from x = -70 to 130 and Right lies further out, so Left is used with the body at 30 +
    // 120 = 150. With the banner, a body at y = 260 would span 210 to 310 and cut into the lowest
    // 300 px, so Down wins.
    const std::vector<Case> cases = {
        {"centre", {540, 960}, false, {}, "Up", {540, 890}},
        {"bottom edge", {540, 50}, false, {}, "Down", {540, 120}},
        {"top edge", {540, 1900}, false, {}, "Up", {540, 1830}},
        {"left edge", {30, 960}, false, {}, "Left", {150, 960}},
        {"right edge", {1050, 960}, false, {}, "Right", {930, 960}},
        {"corner: nothing fits, the last side", {30, 20}, false, {}, "Left", {150, 20}},
        {"above the banner", {540, 330}, false, {}, "Up", {540, 260}},
        // The banner keeps the bottom 300 px.
        {"banner: just above it", {540, 330}, true, {}, "Down", {540, 400}},
        // And the area is as much shorter: it still ends at the top edge.
        {"banner: near the top", {540, 1850}, true, Direction::Down, "Up", {540, 1780}},
        {"preferred side", {540, 960}, false, Direction::Left, "Left", {660, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // A fresh world per case, because a preferred side would otherwise change the order for
        // the cases after it.
        FacadeWorld world;
        world.ui->UpdateAdBannerStatus(c.banner);
        TooltipParams params(glm::vec3(c.point, 0));
        if (c.preferred) params.PreferDirection(*c.preferred);
        auto* tooltip = world.ui->ShowTooltip<TestTooltip>(params);
        ASSERT_NE(tooltip, nullptr);
        EXPECT_EQ(ActiveArrow(tooltip), c.arrow);
        EXPECT_NEAR(BodyCentre(tooltip).x, c.body.x, 1e-3f);
        EXPECT_NEAR(BodyCentre(tooltip).y, c.body.y, 1e-3f);
    }
}

TEST_F(TooltipsTest, TheAllowedAreaLeavesOutTheBanner) {
    const TooltipParams params(glm::vec3(0.0f));
    EXPECT_EQ(ui->GetTooltipsController().GetScreenBounds(params), Engine::Rect(0, 0, 1080, 1920));
    ui->UpdateAdBannerStatus(true);
    // The lower edge rises by 300 and the height falls by the same amount, 1920 - 300 = 1620, so
    // the top edge stays put.
    EXPECT_EQ(ui->GetTooltipsController().GetScreenBounds(params), Engine::Rect(0, 300, 1080, 1620));
    TooltipParams custom(glm::vec3(0.0f));
    // The left and bottom edges lie at 490.25 and 940.5; the bounds come back in whole pixels as
    // 490 and 940.
    custom.UseCustomBounds(Target(glm::vec2(540.25f, 960.5f)));
    EXPECT_EQ(ui->GetTooltipsController().GetScreenBounds(custom), Engine::Rect(490, 940, 100, 40));
}

TEST_F(TooltipsTest, APreferenceReordersTheSidesForLaterTooltips) {
    ui->ShowTooltip<TestTooltip>(TooltipParams(glm::vec3(540, 960, 0)).PreferDirection(Direction::Left));
    // The preferred side swaps places with the first one: Left and Up trade ends, while Down and
    // Right keep their positions.
    EXPECT_EQ(ui->GetTooltipsController().Directions(),
              (std::array<Direction, 4>{Direction::Left, Direction::Down, Direction::Right, Direction::Up}));
    auto* next = ui->ShowTooltip<TestTooltip>(TooltipParams(glm::vec3(540, 960, 0)));
    EXPECT_EQ(ActiveArrow(next), "Left");
}

TEST_F(TooltipsTest, AForcedSideIsUsedEvenOffScreen) {
    // Forcing skips the fit test: the body lands at 10 - 70 = -60, below the screen, where a mere
    // preference would have moved on to another side.
    auto* tooltip = ui->ShowTooltip<TestTooltip>(TooltipParams(glm::vec3(540, 10, 0)).ForceDirection(Direction::Up));
    EXPECT_EQ(ActiveArrow(tooltip), "Up");
    EXPECT_NEAR(BodyCentre(tooltip).y, -60.0f, 1e-3f);
}

TEST_F(TooltipsTest, TheOffsetMovesAlongThePointerAxis) {
    struct Case {
        Direction side;
        glm::vec2 body;
    };
    // Further from the target above and below, closer beside it.
    const std::vector<Case> cases = {{Direction::Up, {540, 880}},
                                     {Direction::Down, {540, 1040}},
                                     {Direction::Right, {430, 960}},
                                     {Direction::Left, {650, 960}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        auto* tooltip = ui->ShowTooltip<TestTooltip>(
            TooltipParams(glm::vec3(540, 960, 0)).ForceDirection(c.side).SetOffset(10));
        EXPECT_NEAR(BodyCentre(tooltip).x, c.body.x, 1e-3f);
        EXPECT_NEAR(BodyCentre(tooltip).y, c.body.y, 1e-3f);
    }
}

TEST_F(TooltipsTest, TheWidthIsTheCustomOneOrTheCurrentOneAtLeastTheMinimum) {
    struct Case {
        float custom;
        float current;
        float width;
    };
    // A custom width of 0 means that the current width counts. The minimum of 100 applies to both:
    // a custom 60 becomes 100 even though the current width is 300.
    const std::vector<Case> cases = {{0, 80, 100}, {0, 240, 240}, {150, 80, 150}, {60, 300, 100}};
    for (const Case& c : cases) {
        auto* tooltip = ui->ShowTooltip<TestTooltip>(TooltipParams(glm::vec3(540, 960, 0)), [&](TestTooltip* t) {
            // Both values are set for each case before the tooltip is laid out, so a reused
            // instance carries nothing over from the previous case.
            t->customWidth = c.custom;
            Body(t)->SetSizeDelta(glm::vec2(c.current, 100));
        });
        EXPECT_FLOAT_EQ(Body(tooltip)->GetRect().width, c.width);
        ui->ReleaseAllTooltips();
    }
}

TEST_F(TooltipsTest, ATargetRectangleCountsItsSizeAndDynamicTooltipsFollowIt) {
    Engine::RectTransform* target = Target(glm::vec2(540, 960));
    auto* still = ui->ShowTooltip<TestTooltip>(TooltipParams(target, nullptr));
    auto* follower = ui->ShowTooltip<TestTooltip>(TooltipParams(target, nullptr).MakeDynamic());
    // The target is 40 high, so the distance is 70 + 20 = 90.
    EXPECT_NEAR(BodyCentre(still).y, 960.0f - 90.0f, 1e-3f);  // half the target's height further
    Frames();
    // Moves the target 100 px to the right of the canvas centre, to x = 640; only the dynamic
    // tooltip goes along.
    target->SetAnchoredPosition(glm::vec2(100, 0));
    Frames();
    EXPECT_NEAR(BodyCentre(still).x, 540.0f, 1e-3f);
    EXPECT_NEAR(BodyCentre(follower).x, 640.0f, 1e-3f);
    EXPECT_NEAR(BodyCentre(follower).y, 870.0f, 1e-3f);
}

TEST_F(TooltipsTest, ATouchClosesMarkedTooltipsOnlyOnceFullyShown) {
    auto* slow = ui->ShowTooltip<SlowTooltip>(TooltipParams(glm::vec3(540, 960, 0)).CloseOnAnyInput());
    auto* unmarked = ui->ShowTooltip<TestTooltip>(TooltipParams(glm::vec3(540, 500, 0)));
    // The show transition is still held open here, so this touch must not close the tooltip.
    Engine::Touches::Begin(0, glm::vec2(10, 10));
    Frames(2);
    EXPECT_TRUE(ui->GetTooltipsController().HasTooltip<SlowTooltip>(nullptr));
    Engine::Touches::End(0);
    Frames(2);

    auto* show = slow->GetGameObject()->GetTransform().Find("Show");
    show->GetGameObject()->GetComponent<UiTests::RecordingTransition>()->Finish();
    EXPECT_TRUE(slow->IsFullyVisible());
    Frames();
    // The earlier touch is not remembered: becoming fully visible closes nothing until a new touch
    // begins.
    EXPECT_TRUE(ui->GetTooltipsController().HasTooltip<SlowTooltip>(nullptr));
    Engine::Touches::Begin(0, glm::vec2(10, 10));
    Frames();
    EXPECT_FALSE(ui->GetTooltipsController().HasTooltip<SlowTooltip>(nullptr));
    EXPECT_TRUE(ui->GetTooltipsController().HasTooltip<TestTooltip>(nullptr));
    EXPECT_TRUE(unmarked->IsFullyVisible());
}

TEST_F(TooltipsTest, AWindowThatStartsHidingClosesItsTooltipsFirst) {
    ui->ShowWindow<WindowA>();
    ui->ShowWindow<WindowB>(ShowInHierarchyStrategy::OnTop);
    Frames();
    WindowB* window = ui->GetWindow<WindowB>();
    // Owned by the window through the second argument, so it goes when the window starts to hide.
    ui->ShowTooltip<TestTooltip>(TooltipParams(Target(glm::vec2(540, 960)), window));
    ui->ShowTooltip<TestTooltip>(TooltipParams(glm::vec3(100, 960, 0)));  // the independent owner's
    Journal().clear();
    ui->HideWindow<WindowB>();
    Frames();
    // The tooltip is gone before the window's hide transition plays, so it does not hang over a
    // window that is moving out.
    const std::vector<std::string> expected = {"Released T", "B.hide", "Released B"};
    EXPECT_EQ(Journal(), expected);
    EXPECT_FALSE(ui->GetTooltipsController().HasLayer(window));
    EXPECT_TRUE(ui->GetTooltipsController().HasTooltip<TestTooltip>(nullptr));
    ui->ReleaseAllTooltips();
    EXPECT_EQ(Active(typeid(TestTooltip)), 0u);
    // An owner's layer disappears together with its last tooltip.
    EXPECT_FALSE(ui->GetTooltipsController().HasLayer(nullptr));
}

TEST_F(TooltipsTest, HidingByTypeHidesExactlyThatTypeOfTheOwner) {
    ui->ShowTooltip<TestTooltip>(TooltipParams(glm::vec3(540, 960, 0)));
    ui->ShowTooltip<TestTooltip>(TooltipParams(glm::vec3(540, 500, 0)));
    auto* slow = ui->ShowTooltip<SlowTooltip>(TooltipParams(glm::vec3(540, 700, 0)));
    // Hides both tooltips of this type at once and without a frame; the other type of the same
    // owner stays.
    ui->HideTooltip<TestTooltip>(nullptr);
    EXPECT_EQ(Active(typeid(TestTooltip)), 0u);
    EXPECT_TRUE(ui->GetTooltipsController().HasTooltip<SlowTooltip>(nullptr));
    // Hides a single instance, the last one of this owner, so the layer goes too.
    ui->HideTooltip(slow, nullptr);
    EXPECT_EQ(Active(typeid(SlowTooltip)), 0u);
    EXPECT_FALSE(ui->GetTooltipsController().HasLayer(nullptr));
}

}  // namespace PlacementTestsLocal
}  // namespace FacadeTests
