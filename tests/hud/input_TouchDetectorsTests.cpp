/*
 * Checks the touch detector and the two screen-edge detectors on a small canvas built in code.
 * Touches pass through the UI events to the edges' triggers; each edge drives its glow, and the
 * main detector turns the edges' state into -1, 1 or 0 and reports touches on the free screen as
 * down or up. The fixture stores both event streams in vectors, so the tests compare whole
 * sequences and notice an extra event as well as a missing one. Steps in frames matter, because a
 * touch is noticed when a frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/input/ScreenEdgeTouchDetectorUI.h"
#include "hud/input/TouchDetectorUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Touches.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/InstallUiEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace TouchDetectorsTestsLocal {

using Tundralis::UI::ScreenEdgeTouchDetectorUI;
using Tundralis::UI::TouchDetectorUI;

// An overlay canvas with a button in the middle, the two edge areas (a tenth
// of the width each, with their glow) and the detector.
class TouchDetectorsTest : public ::testing::Test {
protected:
    // Clear of all three areas: the button spans 432 to 648 across and 864 to 1056 up, and the
    // edges take the outer 108 pixels on each side.
    static constexpr glm::vec2 Free{540.0f, 300.0f};
    static constexpr glm::vec2 OnButton{540.0f, 960.0f};
    static constexpr glm::vec2 LeftEdge{50.0f, 960.0f};
    static constexpr glm::vec2 RightEdge{1030.0f, 960.0f};

    TouchDetectorsTest() {
        Engine::Screen::Reset();
        Engine::InstallUiEvents(host.GetRuntime());
        host.GetRuntime().SetActiveScene(&host.GetRuntime().CreateScene("Hud"));
        root = Engine::GameObject::Create("Canvas");
        // The canvas stays inactive while it is put together, so the edges have their views and
        // the detector has its edges before any of them runs in an active hierarchy.
        root->SetActive(false);
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        Engine::GameObject* button = Area("Button", {0.4f, 0.45f}, {0.6f, 0.55f});
        (void)button;
        left = Edge("LeftEdge", {0.0f, 0.0f}, {0.1f, 1.0f}, leftGlow, leftTrigger);
        right = Edge("RightEdge", {0.9f, 0.0f}, {1.0f, 1.0f}, rightGlow, rightTrigger);
        detector = root->AddComponent<TouchDetectorUI>();
        detector->SetEdges(left, right);
        // Both subscriptions come before the canvas is activated, so an event raised during
        // activation would be recorded too.
        detector->TouchStateChanged.Subscribe([this](bool down) { touches.push_back(down); });
        detector->AdditionalHorizontalInputChanged.Subscribe([this](int value) { horizontal.push_back(value); });
        root->SetActive(true);
        host.StepFrames(1);
    }
    ~TouchDetectorsTest() override {
        Engine::Touches::Reset();
        Engine::Screen::Reset();
    }

    // Makes a child that covers a share of the canvas. With a size delta of zero the rectangle is
    // exactly what the anchors span: 0.4 to 0.6 of 1080 is 432 to 648. The image gives a touch
    // something to hit.
    Engine::GameObject* Area(const std::string& name, glm::vec2 min, glm::vec2 max) {
        Engine::GameObject* area = Engine::GameObject::Create(name, &root->GetTransform());
        auto* rect = area->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin(min);
        rect->SetAnchorMax(max);
        rect->SetSizeDelta({0.0f, 0.0f});
        area->AddComponent<Engine::Image>();
        return area;
    }
    // Builds one edge area with its glow as a child, and hands the glow and the trigger back
    // through the reference parameters so that the fixture can inspect them later. The trigger
    // entries exist before the edge is given its views.
    ScreenEdgeTouchDetectorUI* Edge(const std::string& name, glm::vec2 min, glm::vec2 max, Engine::CanvasGroup*& glow,
                                    Engine::EventTrigger*& trigger) {
        Engine::GameObject* area = Area(name, min, max);
        trigger = area->AddComponent<Engine::EventTrigger>();
        // The edge attaches no handler to this kind. It is here so that a test can show that
        // foreign entries stay untouched.
        trigger->AddTrigger(Engine::EventTriggerType::PointerDown);
        trigger->AddTrigger(Engine::EventTriggerType::PointerEnter);
        trigger->AddTrigger(Engine::EventTriggerType::PointerExit);
        Engine::GameObject* glowObject = Engine::GameObject::Create(name + "Glow", &area->GetTransform());
        glow = glowObject->AddComponent<Engine::CanvasGroup>();
        // Deliberately not zero: the glow test expects 0 at its start, which then shows that the
        // edge itself put the glow out.
        glow->SetAlpha(0.7f);
        auto* edge = area->AddComponent<ScreenEdgeTouchDetectorUI>();
        edge->SetViews(glow, trigger);
        return edge;
    }

    Tests::TestHost host;
    Engine::GameObject* root = nullptr;
    ScreenEdgeTouchDetectorUI* left = nullptr;
    ScreenEdgeTouchDetectorUI* right = nullptr;
    Engine::CanvasGroup* leftGlow = nullptr;
    Engine::CanvasGroup* rightGlow = nullptr;
    Engine::EventTrigger* leftTrigger = nullptr;
    Engine::EventTrigger* rightTrigger = nullptr;
    TouchDetectorUI* detector = nullptr;
    std::vector<bool> touches;
    std::vector<int> horizontal;
};

TEST_F(TouchDetectorsTest, AFingerOnTheFreeScreenIsDownThenUp) {
    Engine::Touches::Begin(0, Free);
    // Three frames with the finger held must still give a single true.
    host.StepFrames(3);
    Engine::Touches::End(0);
    host.StepFrames(2);
    EXPECT_EQ(touches, (std::vector<bool>{true, false})) << "held frames raise nothing";
}

TEST_F(TouchDetectorsTest, ATouchBegunOnAButtonRaisesNoDownButItsEndStillRaisesUp) {
    Engine::Touches::Begin(0, OnButton);
    host.StepFrames(2);
    Engine::Touches::End(0);
    host.StepFrames(2);
    // The press on the button is swallowed but the lift is not, so a listener can receive an up
    // with no down before it.
    EXPECT_EQ(touches, std::vector<bool>{false});
}

TEST_F(TouchDetectorsTest, OnlyTheMostRecentFingerIsLookedAt) {
    // Multi-touch is a global switch, so it is turned off again at the end. The checks between are
    // EXPECTs, which let the test run on to that line even when they fail.
    Engine::Time::SetMultiTouchEnabled(true);
    Engine::Touches::Begin(0, Free);
    host.StepFrames(1);
    Engine::Touches::Begin(1, Free + glm::vec2(100.0f, 0.0f));
    host.StepFrames(1);
    Engine::Touches::End(0);
    host.StepFrames(2);
    // Each new finger gives its own down. Lifting finger 0 while finger 1 is the latest adds
    // nothing, so no false appears.
    EXPECT_EQ(touches, (std::vector<bool>{true, true})) << "the first finger's lift is not the last touch";
    Engine::Time::SetMultiTouchEnabled(false);
}

TEST_F(TouchDetectorsTest, EdgesGiveMinusOnePlusOneAndZeroWithoutMerging) {
    Engine::Time::SetMultiTouchEnabled(true);
    Engine::Touches::Begin(0, LeftEdge);
    host.StepFrames(1);
    Engine::Touches::Begin(1, RightEdge);
    host.StepFrames(1);
    Engine::Touches::End(0);
    host.StepFrames(1);
    // Each change is passed on as it comes. Leaving the left edge reports 0 even though the right
    // one is still touched, so the value is that of the last change and not a sum of both edges.
    EXPECT_EQ(horizontal, (std::vector<int>{-1, 1, 0})) << "the right edge is still held";
    Engine::Time::SetMultiTouchEnabled(false);
}

TEST_F(TouchDetectorsTest, TheGlowPulsesWhileTouchedAndGoesOutOnExit) {
    EXPECT_EQ(leftGlow->GetAlpha(), 0.0f) << "the glow starts out";
    Engine::Touches::Begin(0, LeftEdge);
    // Nine frames for 0.1 s means 90 frames a second. At an even rate one frame moves the alpha by
    // about 0.056, so the tolerance of 0.07 allows for being one frame off.
    host.StepFrames(9);  // 0.1 s: half-way up the first 0.2 s rise
    EXPECT_NEAR(leftGlow->GetAlpha(), 0.5f, 0.07f);
    // 27 frames in all make 0.3 s: 0.2 s up to full and 0.1 s down again, which is half once more.
    host.StepFrames(18);  // on the way back down: it loops back and forth
    EXPECT_NEAR(leftGlow->GetAlpha(), 0.5f, 0.07f);
    Engine::Touches::End(0);
    host.StepFrames(2);
    EXPECT_EQ(leftGlow->GetAlpha(), 0.0f);
}

TEST_F(TouchDetectorsTest, DisablingAndEnablingLeavesOneHandlerOnEachEntry) {
    // Two rounds on top of the first enabling. If disabling left its handlers behind, each entry
    // would end up with three and one touch would be reported several times.
    left->SetEnabled(false);
    left->SetEnabled(true);
    left->SetEnabled(false);
    left->SetEnabled(true);
    Engine::Touches::Begin(0, LeftEdge);
    host.StepFrames(1);
    Engine::Touches::End(0);
    host.StepFrames(1);
    EXPECT_EQ(horizontal, (std::vector<int>{-1, 0}));
    for (const auto& entry : leftTrigger->Triggers()) {
        // Entries of other kinds are left alone.
        const size_t expected = entry->eventID == Engine::EventTriggerType::PointerDown ? 0u : 1u;
        EXPECT_EQ(entry->callback.ListenerCount(), expected) << static_cast<int>(entry->eventID);
    }
}

TEST_F(TouchDetectorsTest, ADisabledDetectorNoLongerHearsItsEdges) {
    // Only the detector is switched off. The edge still runs and is touched, so an empty list
    // shows that the detector let go of its subscription.
    detector->SetEnabled(false);
    Engine::Touches::Begin(0, LeftEdge);
    host.StepFrames(1);
    EXPECT_TRUE(horizontal.empty());
}

}  // namespace TouchDetectorsTestsLocal
}  // namespace HudTests
