/*
 * Tests three UI helpers inside a test host: fitting a panel to the screen's safe area, spinning a
 * transform, and stretching a rectangle over its parent. The first two are table-driven: a case
 * struct holds settings and expected results, and a parameterized suite runs its body once per
 * row. Screen size and time scale are set through static calls, so they are shared state and not
 * owned by a fixture. Results are read back from the transforms.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"
#include "ui_framework/screen/RectTransformExtensions.h"
#include "ui_framework/screen/RectTransformRotator.h"
#include "ui_framework/screen/SafeArea.h"
#include "ui_framework/screen/UIPlacement.h"

namespace UiTests {
namespace HelperTestsLocal {

using namespace Brask::UICore;

// The safe rectangle is in screen pixels, the expected values in canvas units. Pixels are divided
// by the scale factor, so a 50 px inset at scale 0.5 becomes 100 units.
struct SafeAreaCase {
    const char* name;
    // GoogleTest finds this through argument-dependent lookup and prints the name in failure
    // messages instead of the struct's bytes.
    friend void PrintTo(const SafeAreaCase& c, std::ostream* os) { *os << c.name; }
    Engine::Rect safeArea;  // on a 1000 x 2000 screen, canvas scale 0.5 (2000 units wide)
    // Sum of the left and right insets in canvas units, so 200 when both sides lose 50 px.
    int offset;
    float left;
    float right;
};

class SafeAreaFit : public ::testing::TestWithParam<SafeAreaCase> {
protected:
    // The screen settings outlive a single test, so they are put back here; a destructor also runs
    // after a failed assertion.
    ~SafeAreaFit() override { Engine::Screen::Reset(); }
};

TEST_P(SafeAreaFit, TrimsEachSideByItsOwnInset) {
    Tests::TestHost host;
    Engine::Screen::SetResolution(1000, 2000);
    Engine::Screen::SetSafeArea(GetParam().safeArea);
    Engine::GameObject* canvasObject = Engine::GameObject::Create("Canvas");
    auto* canvasRect = canvasObject->AddComponent<Engine::RectTransform>();
    canvasObject->AddComponent<Engine::Canvas>()->SetScaleFactor(0.5f);

    Engine::GameObject* panel = Engine::GameObject::Create("Safe", &canvasObject->GetTransform());
    // Inactive until the canvas rectangle is assigned, so the component is switched on with its
    // reference already in place.
    panel->SetActive(false);
    auto* rect = panel->AddComponent<Engine::RectTransform>();
    // Non-zero offsets show what gets overwritten: the horizontal 7 and -3 must give way to the
    // insets, the vertical 11 and -13 must survive.
    rect->SetOffsetMin(glm::vec2(7.0f, 11.0f));
    rect->SetOffsetMax(glm::vec2(-3.0f, -13.0f));
    panel->AddComponent<SafeArea>()->SetCanvasRectTransform(canvasRect);
    panel->SetActive(true);

    // No frame is stepped after activation, so the fit has to be finished when SetActive(true)
    // returns.
    const auto* safe = panel->GetComponent<SafeArea>();
    EXPECT_EQ(safe->Offset(), GetParam().offset);
    EXPECT_EQ(rect->GetAnchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->GetAnchorMax(), glm::vec2(1.0f));
    EXPECT_EQ(rect->GetOffsetMin(), glm::vec2(GetParam().left, 11.0f));
    EXPECT_EQ(rect->GetOffsetMax(), glm::vec2(-GetParam().right, -13.0f));
    EXPECT_FLOAT_EQ(rect->GetSize().x, 2000.0f - GetParam().left - GetParam().right);
}

// The right inset is screen width less x less width: 1000 - 50 - 900 = 50 px in the last row.
const SafeAreaCase kSafeAreas[] = {
    {"WholeScreen", {0, 0, 1000, 2000}, 0, 0.0f, 0.0f},
    {"NotchOnTheLeft", {50, 0, 950, 2000}, 100, 100.0f, 0.0f},
    {"NotchOnTheRight", {0, 0, 950, 2000}, 100, 0.0f, 100.0f},
    {"BothSides", {50, 0, 900, 2000}, 200, 100.0f, 100.0f},
};

// The row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Screen, SafeAreaFit, ::testing::ValuesIn(kSafeAreas),
                         [](const ::testing::TestParamInfo<SafeAreaCase>& info) { return std::string(info.param.name); });

struct SpinCase {
    const char* name;
    friend void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }
    bool unscaled;
    float timeScale;
    float expectedDegrees;  // after 90 frames of 1/90 s
};

class Rotator : public ::testing::TestWithParam<SpinCase> {};

TEST_P(Rotator, SpinsAboutItsForwardAxisOnItsClock) {
    Tests::TestHost host;
    auto* spinner = Engine::GameObject::Create("Spinner")->AddComponent<RectTransformRotator>();
    spinner->SetUseUnscaledTime(GetParam().unscaled);
    spinner->SetRotationSpeed(45.0f);
    Engine::Time::SetTimeScale(GetParam().timeScale);
    // One second in total, so 45 degrees per second turns the spinner by 45 degrees on a running
    // clock.
    host.StepFrames(90);
    const glm::vec3 euler = spinner->GetTransform()->GetLocalEulerAngles();
    EXPECT_NEAR(euler.z, GetParam().expectedDegrees, 0.05f);
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
}

// The last two rows share time scale 0 and differ only in the clock, which isolates the effect of
// the unscaled flag.
const SpinCase kSpins[] = {
    {"ScaledRunning", false, 1.0f, 45.0f},
    {"ScaledPaused", false, 0.0f, 0.0f},
    {"UnscaledPaused", true, 0.0f, 45.0f},
};

INSTANTIATE_TEST_SUITE_P(Screen, Rotator, ::testing::ValuesIn(kSpins),
                         [](const ::testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.name); });

// A stretched rectangle knocked out of place covers its parent again; a plain
// transform is left alone.
TEST(FullScreen, ClearsOffsetsPivotAndPositionOfAStretchedRectangle) {
    Tests::TestHost host;
    Engine::GameObject* canvasObject = Engine::GameObject::Create("Canvas");
    auto* canvasRect = canvasObject->AddComponent<Engine::RectTransform>();
    canvasObject->AddComponent<Engine::Canvas>();
    canvasRect->SetSizeDelta(glm::vec2(400.0f, 300.0f));
    Engine::GameObject* panel = Engine::GameObject::Create("Panel", &canvasObject->GetTransform());
    auto* rect = panel->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(glm::vec2(0.0f));
    rect->SetAnchorMax(glm::vec2(1.0f));
    rect->SetPivot(glm::vec2(0.0f, 1.0f));
    // These offsets shrink the panel to 400 - 10 - 30 = 360 by 300 - 20 - 5 = 275 before it is
    // also moved.
    rect->SetOffsetMin(glm::vec2(10.0f, 20.0f));
    rect->SetOffsetMax(glm::vec2(-30.0f, -5.0f));
    rect->SetAnchoredPosition(glm::vec2(7.0f, 9.0f));
    UIPlacement::TryMakeFullScreen(&panel->GetTransform());
    EXPECT_EQ(rect->GetOffsetMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->GetOffsetMax(), glm::vec2(0.0f));
    EXPECT_EQ(rect->GetPivot(), glm::vec2(0.5f));
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(rect->GetSize(), canvasRect->GetSize());
    EXPECT_EQ(rect->GetWorldCorners(), canvasRect->GetWorldCorners());

    // No RectTransform is added here, so the call has nothing to stretch and must keep the
    // position. The null call after it only has to return.
    Engine::GameObject* plain = Engine::GameObject::Create("Plain", &canvasObject->GetTransform());
    plain->GetTransform().SetLocalPosition(glm::vec3(3.0f, 4.0f, 0.0f));
    UIPlacement::TryMakeFullScreen(&plain->GetTransform());
    UIPlacement::TryMakeFullScreen(nullptr);
    EXPECT_EQ(plain->GetTransform().GetLocalPosition(), glm::vec3(3.0f, 4.0f, 0.0f));
}

}  // namespace HelperTestsLocal
}  // namespace UiTests
