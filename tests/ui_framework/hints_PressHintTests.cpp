/*
 * Runs the press hint frame by frame and checks its animation, then checks how hints follow
 * targets and belong to owners. An animation makes five cycles of about one second, each with the
 * released pose first and the press in its second half, and then calls the callback given to Init.
 * The first fixture counts frames and presses to place these events in time. The second makes
 * targets on the canvas and hints owned by a window or by none, where a null owner has a layer of
 * its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui_framework/facade_Fixture.h"

namespace FacadeTests {
namespace PressHintTestsLocal {

using UiTests::WindowA;
using UiTests::WindowB;

class PressHintTest : public FacadeFixture {
protected:
    void SetUp() override {
        // The closure given to Init stores the frame number at which the end is reported. A list
        // is used so that a repeated report shows up as a second entry.
        hint = ui->ShowHint<PressHint>(HintParams(nullptr, canvasRect, false),
                                       [this](PressHint* shown) { shown->Init([this] { finishedAt.push_back(frame); }); });
        ASSERT_NE(hint, nullptr);
    }

    Engine::Image* Image(const char* name) const {
        return hint->GetRectTransform()->GetTransform()->Find(name)->GetGameObject()->GetComponent<Engine::Image>();
    }
    bool Pressing() const { return Image("Pressing")->GetGameObject()->IsActiveSelf(); }
    bool Released() const { return Image("Released")->GetGameObject()->IsActiveSelf(); }
    float IconScale(const char* name) const { return Image(name)->GetGameObject()->GetTransform().GetLocalScale().x; }

    // Steps frame by frame, counting the presses begun (pose changes to pressed).
    void Run(float seconds) {
        // Converts seconds to steps at 90 frames a second, rounding to the nearest: 0.56 gives
        // 50.4 and so 50 steps, 2.75 gives 247.5 and so 248.
        const int frames = static_cast<int>(seconds * 90.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // A press is counted only on the change from not pressed to pressed, so a pose held
            // over many frames counts once.
            const bool before = Pressing();
            Frames();
            ++frame;
            if (!before && Pressing()) ++presses;
            // Exactly one pose is active after every step. This still holds after the hint is
            // hidden, and reading it then relies on the pool keeping the instance.
            EXPECT_NE(Pressing(), Released());
        }
    }

    PressHint* hint = nullptr;
    int frame = 0;
    int presses = 0;
    std::vector<int> finishedAt;
};

TEST_F(PressHintTest, PressesFiveTimesThenReportsItsEnd) {
    EXPECT_TRUE(hint->IsAnimating());
    EXPECT_TRUE(Released());
    EXPECT_FLOAT_EQ(Image("Area")->GetAlpha(), 0.0f);
    // The fifth press starts near 4.5 s and its cycle ends near 5 s, so at this point five presses
    // have begun but the end is not yet reported.
    Run(4.75f);
    EXPECT_EQ(presses, 5);
    EXPECT_TRUE(finishedAt.empty());
    // Runs on to 6.5 s, enough for a sixth press or a second report to appear if the animation
    // failed to stop.
    Run(1.75f);
    EXPECT_EQ(presses, 5);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0] / 90.0f, 5.0f, 0.1f);  // five cycles of one second
    EXPECT_FALSE(hint->IsAnimating());
    EXPECT_EQ(hint->CurrentPressCount(), 5);
    EXPECT_FLOAT_EQ(Image("Area")->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(IconScale("Pressing"), 1.0f);
    EXPECT_FLOAT_EQ(IconScale("Released"), 1.0f);
}

TEST_F(PressHintTest, EachPressFlashesTheAreaAndSqueezesTheIcons) {
    Run(0.56f);  // a little into the first press
    EXPECT_TRUE(Pressing());
    EXPECT_GT(Image("Area")->GetAlpha(), 0.5f);
    EXPECT_LT(IconScale("Pressing"), 1.0f);
    EXPECT_LT(IconScale("Released"), 1.0f);
    Run(0.4f);  // the fade has nearly ended; the icons stay squeezed until it has
    EXPECT_LT(Image("Area")->GetAlpha(), 0.1f);
    EXPECT_LT(IconScale("Pressing"), 1.0f);
    // About 1.2 s in all: after the first cycle's end and before the second press near 1.5 s.
    Run(0.25f);  // released, and the icons are back
    EXPECT_TRUE(Released());
    EXPECT_FLOAT_EQ(IconScale("Pressing"), 1.0f);
    EXPECT_FLOAT_EQ(IconScale("Released"), 1.0f);
}

// Reset during the third press: that press becomes the first of five more.
TEST_F(PressHintTest, ResetStartsTheCountAgainFromThePressUnderWay) {
    Run(2.75f);
    ASSERT_TRUE(Pressing());
    // The hint counts completed presses, whereas the fixture counts those begun: in the third
    // press that is 2 against 3.
    EXPECT_EQ(hint->CurrentPressCount(), 2);
    hint->Reset();
    Run(4.0f);  // 6.75 s: the fourth press after it under way
    EXPECT_TRUE(finishedAt.empty());
    Run(1.0f);
    // Three presses had begun before the reset and the third counts as the first of the new five,
    // so four more follow: 3 + 4 = 7. The end comes near 7 s for the same reason.
    EXPECT_EQ(presses, 7);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0] / 90.0f, 7.0f, 0.1f);
}

TEST_F(PressHintTest, HidingDuringTheAnimationStopsItWithoutReportingTheEnd) {
    Run(1.7f);  // in the second press, icons squeezed
    ASSERT_TRUE(Pressing());
    ASSERT_LT(IconScale("Pressing"), 1.0f);
    ui->HideHint(hint, nullptr);
    // Stopping takes effect within the hide call, which also puts back the icon scale and area
    // alpha. A pooled instance would otherwise carry a half-played pose into its next show.
    EXPECT_FALSE(hint->IsAnimating());
    EXPECT_FLOAT_EQ(Image("Area")->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(IconScale("Pressing"), 1.0f);
    EXPECT_FLOAT_EQ(IconScale("Released"), 1.0f);
    // Goes well past the 5 s mark at which an animation left running would have reported its end.
    Run(5.0f);
    EXPECT_TRUE(finishedAt.empty());
    EXPECT_EQ(Active(typeid(PressHint)), 0u);
    EXPECT_FALSE(ui->GetHintsController().HasLayer(nullptr));
}

TEST_F(PressHintTest, ShowingItAgainAfterItsEndAnimatesAgain) {
    Run(5.5f);
    ASSERT_EQ(finishedAt.size(), 1u);
    ui->HideHint<PressHint>(nullptr);
    auto* again = ui->ShowHint<PressHint>(HintParams(nullptr, canvasRect, false));
    EXPECT_EQ(again, hint);  // the same instance back from the pool
    EXPECT_TRUE(again->IsAnimating());
    // The count stood at 5 when the hint finished, so showing it again must reset it.
    EXPECT_EQ(again->CurrentPressCount(), 0);
}

class HintsTest : public FacadeFixture {
protected:
    // The canvas centre is at (540, 960), so an anchored offset of (100, -200) puts the target at
    // (640, 760), and (-100, 0) puts it at (440, 960).
    Engine::RectTransform* Target(const glm::vec2& anchored) {
        Engine::GameObject* object = Engine::GameObject::Create("Target", canvasRect->GetTransform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(glm::vec2(80, 80));
        rect->SetAnchoredPosition(anchored);
        return rect;
    }
    static glm::vec2 Centre(const Hint* hint) { return glm::vec2(hint->GetRectTransform()->GetTransform()->GetPosition()); }
};

TEST_F(HintsTest, HintsSitOnTheirTargetAndOnlyDynamicOnesFollowIt) {
    Engine::RectTransform* target = Target(glm::vec2(100, -200));
    auto* still = ui->ShowHint<PressHint>(HintParams(nullptr, target, false));
    auto* follower = ui->ShowHint<PressHint>(HintParams(nullptr, target, true));
    EXPECT_EQ(Centre(still), glm::vec2(640, 760));
    EXPECT_EQ(Centre(follower), glm::vec2(640, 760));
    target->SetAnchoredPosition(glm::vec2(-100, 0));
    // The follower is moved by the frame update, not by the change to its target, so a step is
    // needed before comparing.
    Frames();
    EXPECT_EQ(Centre(still), glm::vec2(640, 760));
    EXPECT_EQ(Centre(follower), glm::vec2(440, 960));
}

TEST_F(HintsTest, AWindowThatStartsHidingClosesItsHintsFirst) {
    ui->ShowWindow<WindowA>();
    ui->ShowWindow<WindowB>(ShowInHierarchyStrategy::OnTop);
    Frames();
    WindowB* window = ui->GetWindow<WindowB>();
    ui->ShowHint<PressHint>(HintParams(window, Target(glm::vec2(0)), false));
    ui->ShowHint<PressHint>(HintParams(window, Target(glm::vec2(0)), false));
    EXPECT_TRUE(ui->GetHintsController().HasHint<PressHint>(window));
    // Drops the entries of the shows, so that the list compared below starts with the hide.
    Journal().clear();
    ui->HideWindow<WindowB>();
    Frames();
    // Both hints are released before the window's hide transition even begins, so no hint is left
    // pointing into a window that is going away.
    const std::vector<std::string> expected = {"Released PH", "Released PH", "B.hide", "Released B"};
    EXPECT_EQ(Journal(), expected);
    EXPECT_FALSE(ui->GetHintsController().HasLayer(window));
}

TEST_F(HintsTest, ReleaseAllHidesEveryHintAndForgetsEveryOwner) {
    ui->ShowWindow<WindowA>();
    Frames();
    // One hint is owned by a window and the other by none, so the release has to go through more
    // than one layer.
    ui->ShowHint<PressHint>(HintParams(ui->GetWindow<WindowA>(), Target(glm::vec2(0)), false));
    ui->ShowHint<PressHint>(HintParams(nullptr, Target(glm::vec2(0)), true));
    ui->ReleaseAllHints();
    EXPECT_EQ(Active(typeid(PressHint)), 0u);
    EXPECT_FALSE(ui->GetHintsController().HasLayer(ui->GetWindow<WindowA>()));
    EXPECT_FALSE(ui->GetHintsController().HasLayer(nullptr));
    Frames();
}

}  // namespace PressHintTestsLocal
}  // namespace FacadeTests
