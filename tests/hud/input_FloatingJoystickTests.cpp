/*
 * Feeds scripted touches to the floating joystick inside a loaded HUD window and checks the
 * direction, the stick, the arrow and the events that result. The fixture builds the window, keeps
 * pointers to the joystick's parts and records the events as a string of letters, so a test checks
 * both which events came and in what order. A test presses at one point, may drag or lift, then
 * reads the state at once. Touch and screen state is static and outlives a test, so the fixture
 * resets it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "crafting/RegisterCraftingTypes.h"
#include "passes/RegisterPassesTypes.h"
#include "hud/RegisterHudTypes.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/input/FloatingJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Touches.h"
#include "platform/ui/Image.h"
#include "platform/ui/InstallUiEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Screen.h"
#include "tests/hud/HudWorld.h"
#include "tests/support/TestHost.h"
#include "tests/support/TouchSteps.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"

namespace HudTests {
namespace FloatingJoystickTestsLocal {

using Tundralis::UI::FloatingJoystick;

// The shipped HUD window on its own overlay canvas: the joystick's area is the
// lower half of the 1080 x 1920 screen, its travel 50 pixels.
class JoystickTest : public ::testing::Test {
protected:
    // Half of 1080 across and half of the lower 960 pixels up. Drags are written as offsets from
    // this point, so an offset divided by the travel of 50 gives the expected direction until it
    // reaches full length.
    static constexpr glm::vec2 Down{540.0f, 480.0f};

    JoystickTest() {
        Engine::Screen::Reset();
        WriteHudWindowTemplates(host);
        Engine::Runtime& runtime = host.GetRuntime();
        Engine::InstallUiEvents(runtime);
        runtime.SetActiveScene(&runtime.CreateScene("Hud"));
        window = runtime.Instantiate(runtime.LoadTemplate("GameplayWindow"));
        joystick = window->GetComponentInChildren<FloatingJoystick>();
        handleRoot = runtime.FindByPath("GameplayWindow/JoystickArea/HandleRoot");
        handle = runtime.FindByPath("GameplayWindow/JoystickArea/HandleRoot/Handle")->GetComponent<Engine::RectTransform>();
        arrow = runtime.FindByPath("GameplayWindow/JoystickArea/HandleRoot/Arrow");
        // One letter for each event, so a press followed by a lift reads "DU" and a cancelled
        // press reads "DC".
        joystick->PointerDown.Subscribe([this] { events += "D"; });
        joystick->PointerUp.Subscribe([this] { events += "U"; });
        joystick->PressCancelled.Subscribe([this] { events += "C"; });
        host.StepFrames(1);
    }
    // Several tests end with the finger still down. Without this reset that touch would carry over
    // into the next test, because it is not held by the host.
    ~JoystickTest() override {
        Engine::Touches::Reset();
        Engine::Screen::Reset();
    }

    float ArrowDegrees() const { return arrow->GetTransform().GetLocalEulerAngles().z; }
    float ArrowAlpha() const { return arrow->GetComponent<Engine::Image>()->GetColor().a; }

    // Declared before the raw pointers, which point at objects living in this host's runtime and
    // own nothing.
    Tests::TestHost host;
    Engine::GameObject* window = nullptr;
    FloatingJoystick* joystick = nullptr;
    Engine::GameObject* handleRoot = nullptr;
    Engine::RectTransform* handle = nullptr;
    Engine::GameObject* arrow = nullptr;
    std::string events;
};

TEST_F(JoystickTest, TheStickIsIdleUntilAFingerLandsInItsArea) {
    EXPECT_EQ(joystick->MovementRange(), 50.0f);
    EXPECT_FALSE(handleRoot->IsActiveSelf());
    Tests::PressAt(host, Down);
    EXPECT_TRUE(handleRoot->IsActiveSelf());
    EXPECT_EQ(events, "D");
    EXPECT_EQ(joystick->Direction(), glm::vec2(0.0f));
    // The base comes up under the finger: the area's centre is (540, 480).
    EXPECT_EQ(handleRoot->GetComponent<Engine::RectTransform>()->GetAnchoredPosition(), glm::vec2(0.0f));
}

TEST_F(JoystickTest, ADragOfAHundredAtRangeFiftyIsFullRightTurnedNinetyDegreesClockwise) {
    Tests::PressAt(host, Down);
    Tests::MoveTouchTo(host, Down + glm::vec2(100.0f, 0.0f));
    // 100 / 50 would be 2, so the direction is held to a length of 1.
    EXPECT_EQ(joystick->Direction(), glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(handle->GetAnchoredPosition(), glm::vec2(50.0f, 0.0f)) << "the stick stops at its travel";
    // Angles above 180 are folded to negative ones, so 270 degrees compares as -90, which is
    // clockwise.
    EXPECT_NEAR(ArrowDegrees() > 180.0f ? ArrowDegrees() - 360.0f : ArrowDegrees(), -90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ArrowAlpha(), 1.0f);
}

TEST_F(JoystickTest, ADiagonalDragOfTwentyFiveFadesTheArrowToItsLength) {
    Tests::PressAt(host, Down);
    // Equal sides of about 17.68 make a drag 25 pixels long. Each component of the direction is
    // then 17.68 / 50 = 0.3536.
    const float side = 25.0f / std::sqrt(2.0f);
    Tests::MoveTouchTo(host, Down + glm::vec2(side, side));
    const glm::vec2 direction = joystick->Direction();
    EXPECT_NEAR(direction.x, 0.3536f, 1e-3f);
    EXPECT_NEAR(std::fabs(direction.x) + std::fabs(direction.y), 0.7071f, 1e-3f);
    // The alpha follows the sum of the absolute components, 0.3536 + 0.3536 = 0.7071, and not the
    // straight-line length of the direction, which is 0.5.
    EXPECT_NEAR(ArrowAlpha(), 0.7071f, 1e-3f);
    EXPECT_NEAR(ArrowDegrees() > 180.0f ? ArrowDegrees() - 360.0f : ArrowDegrees(), -45.0f, 1e-3f);
}

// A stick must answer any movement: a few pixels already steer.
TEST_F(JoystickTest, AMoveBelowTheToolkitsDragThresholdAlreadySteers) {
    Tests::PressAt(host, Down);
    Tests::MoveTouchTo(host, Down + glm::vec2(0.0f, 5.0f));
    // 5 / 50 = 0.1: the direction grows from the first pixels, with no dead zone taken off.
    EXPECT_NEAR(joystick->Direction().y, 0.1f, 1e-5f);
}

TEST_F(JoystickTest, TheLiftRaisesPointerUpAndReturnsTheStick) {
    Tests::PressAt(host, Down);
    Tests::MoveTouchTo(host, Down + glm::vec2(0.0f, 80.0f));
    Tests::ReleaseTouch(host);
    EXPECT_EQ(events, "DU");
    EXPECT_EQ(joystick->Direction(), glm::vec2(0.0f));
    EXPECT_EQ(handle->GetAnchoredPosition(), glm::vec2(0.0f));
    EXPECT_FALSE(handleRoot->IsActiveSelf());
}

TEST_F(JoystickTest, LosingFocusWhileDraggingZeroesTheDirectionAndCancelsThePress) {
    Tests::PressAt(host, Down);
    Tests::MoveTouchTo(host, Down + glm::vec2(-60.0f, 0.0f));
    // A precondition for the rest: the direction must be non-zero before the focus goes, or the
    // zero checked afterwards would prove nothing.
    ASSERT_EQ(joystick->Direction(), glm::vec2(-1.0f, 0.0f));
    host.GetRuntime().SendApplicationFocus(false);
    EXPECT_EQ(joystick->Direction(), glm::vec2(0.0f));
    EXPECT_EQ(events, "DC") << "a reset raises no pointer-up, but ends the press";
    host.GetRuntime().SendApplicationFocus(true);
    EXPECT_EQ(events, "DC") << "an idle stick has no press to cancel";
}

TEST_F(JoystickTest, ATouchOutsideTheAreaLeavesTheStickIdle) {
    // 1500 lies above the area's upper bound of 960. The drag that follows stays at that height,
    // so it never enters the area either.
    Tests::PressAt(host, {540.0f, 1500.0f});
    Tests::MoveTouchTo(host, {640.0f, 1500.0f});
    EXPECT_EQ(events, "");
    EXPECT_EQ(joystick->Direction(), glm::vec2(0.0f));
}

}  // namespace FloatingJoystickTestsLocal
}  // namespace HudTests
