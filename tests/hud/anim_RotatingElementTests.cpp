/*
 * Turns a preview object through a RotatingElement and compares where it faces with the angles
 * expected. Make builds the pair and puts the target at rest, Drag feeds pointer deltas straight
 * to the element's handlers, and stepped frames move whatever depends on time. The cases cover the
 * sign of a vertical drag, the horizontal limit, the automatic spin and the return to rest after a
 * release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "hud/anim/RotatingElement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEventData.h"
#include "tests/support/TestHost.h"

namespace RotatingElementTestsLocal {

using Tundralis::UI::RotatingElement;

// A preview object turned by an element beside it, on frames of 0.1 s.
class RotatingElementTest : public ::testing::Test {
protected:
    static constexpr float Frame = 0.1f;

    RotatingElement& Make(const RotatingElement::Settings& settings, const glm::vec3& rest = glm::vec3(0.0f)) {
        // Each call makes a fresh target and element, so a test can run several settings without
        // one run's turn reaching the next.
        target = &Engine::GameObject::Create("Preview")->GetTransform();
        element = Engine::GameObject::Create("Rotator")->AddComponent<RotatingElement>();
        element->Configure(settings);
        // The target is set before Init, which moves it to the rest rotation and position.
        element->SetTarget(target);
        element->Init(rest, {0.0f, -1.0f, 2.0f});
        return *element;
    }

    void Drag(std::initializer_list<glm::vec2> steps, bool end = true) {
        Engine::PointerEventData data;
        element->OnBeginDrag(data);
        for (const glm::vec2& step : steps) {
            data.delta = step;
            element->OnDrag(data);
        }
        // With end set to false the drag stays open, as if the pointer were still held down.
        if (end) element->OnEndDrag(data);
    }

    // The target faces the rotation of these Euler angles (either sign of the same turn).
    void ExpectFacing(const glm::vec3& degrees, const std::string& what) const {
        // The dot product of two unit quaternions is the cosine of half the angle between them,
        // and abs covers q and -q, which are the same turn. The tolerance of 1e-4 lets through a
        // difference of about 1.6 degrees.
        const float dot = std::abs(glm::dot(target->GetLocalRotation(), Engine::Math::Euler(degrees)));
        EXPECT_NEAR(dot, 1.0f, 1e-4f) << what << ": angles " << target->GetLocalEulerAngles().x << ", "
                                      << target->GetLocalEulerAngles().y << ", " << target->GetLocalEulerAngles().z;
    }

    Tests::TestHost host;
    Engine::Transform* target = nullptr;
    RotatingElement* element = nullptr;
};

TEST_F(RotatingElementTest, InitPutsTheTargetAtRestAndAVerticalDragTurnsAFacingAwayTargetTheOtherWay) {
    RotatingElement::Settings settings;
    settings.allowVertical = true;
    settings.rotationSpeed = 2.0f;
    struct Row {
        const char* name;
        float restY;
        float turnX;
    };
    // The same drag is used for both rows; only the rest angle differs, and with it the sign of
    // the turn.
    for (const Row& row : {Row{"Facing", 0.0f, 20.0f}, Row{"FacingAway", 180.0f, -20.0f}}) {
        Make(settings, {0.0f, row.restY, 0.0f});
        EXPECT_EQ(target->GetLocalPosition(), glm::vec3(0.0f, -1.0f, 2.0f)) << row.name;
        ExpectFacing({0.0f, row.restY, 0.0f}, std::string(row.name) + " at rest");
        // The vertical deltas add up to 4 + 6 = 10, and at speed 2 that makes 20 degrees.
        Drag({{40.0f, 4.0f}, {0.0f, 6.0f}});  // horizontal turning is off
        ExpectFacing({row.turnX, row.restY, 0.0f}, row.name);
    }
}

TEST_F(RotatingElementTest, TheHorizontalLimitHoldsTheTurnWithinItOnBothSides) {
    RotatingElement::Settings settings;
    settings.allowHorizontal = true;
    settings.limitHorizontal = 30.0f;
    Make(settings);
    Engine::PointerEventData data;
    element->OnBeginDrag(data);
    const float steps[] = {-20.0f, -20.0f, -20.0f, 25.0f, 40.0f, 40.0f};
    // A drag to the left turns the target to positive angles. The limited angle is what carries
    // over: 20, then 40 held to 30, then 30 again, then 30 - 25 = 5, not 60 - 25 = 35. After that
    // 5 - 40 = -35 is held to -30.
    const float expected[] = {20.0f, 30.0f, 30.0f, 5.0f, -30.0f, -30.0f};
    for (int i = 0; i < 6; ++i) {
        data.delta = {steps[i], 0.0f};
        element->OnDrag(data);
        ExpectFacing({0.0f, expected[i], 0.0f}, "step " + std::to_string(i));
    }
    element->OnEndDrag(data);

    // The next drag reads the turn back as 330 degrees: still 30 to the right, not past the limit.
    element->OnBeginDrag(data);
    // From -30 the drag adds 5 and gives -25. Taken as a plain 330, the sum would be 335 and the
    // limit would throw the target over to +30.
    data.delta = {-5.0f, 0.0f};
    element->OnDrag(data);
    ExpectFacing({0.0f, -25.0f, 0.0f}, "second drag");
}

TEST_F(RotatingElementTest, SpinningRunsOnUnscaledTimeAndStopsWhilePausedOrDragged) {
    RotatingElement::Settings settings;
    settings.autoRotateHorizontal = true;
    settings.autoRotateHorizontalSpeed = 30.0f;
    Make(settings);
    // Three frames of 0.1 s at 30 degrees a second make 9 degrees.
    host.StepFrames(3, Frame);
    ExpectFacing({0.0f, 9.0f, 0.0f}, "spinning");
    element->SetPaused(true);
    host.StepFrames(3, Frame);
    ExpectFacing({0.0f, 9.0f, 0.0f}, "paused");
    element->SetPaused(false);
    // An empty, open drag: the pointer holds the element without moving it, and that alone must
    // stop the spin.
    Drag({}, false);
    host.StepFrames(3, Frame);
    ExpectFacing({0.0f, 9.0f, 0.0f}, "dragged");
    Engine::PointerEventData data;
    element->OnEndDrag(data);
    // One frame adds 3 degrees to the 9. The time spent paused and held isn't made up for.
    host.StepFrames(1, Frame);
    ExpectFacing({0.0f, 12.0f, 0.0f}, "released");
}

TEST_F(RotatingElementTest, AReleaseTurnsBackToRestAfterTheDelayOnlyWhenAsked) {
    RotatingElement::Settings settings;
    settings.allowHorizontal = true;
    settings.resetAfterRelease = true;
    Make(settings, {0.0f, 10.0f, 0.0f});
    Drag({{-30.0f, 0.0f}});
    ExpectFacing({0.0f, 40.0f, 0.0f}, "dragged");
    host.StepFrames(2, Frame);  // within the 0.3 s delay
    ExpectFacing({0.0f, 40.0f, 0.0f}, "waiting");
    // 1.4 s have passed since the release by now, enough for the delay and the turn back.
    host.StepFrames(12, Frame);
    ExpectFacing({0.0f, 10.0f, 0.0f}, "back at rest");

    settings.resetAfterRelease = false;
    // Built anew, since the changed settings only reach an element through Configure.
    Make(settings, {0.0f, 10.0f, 0.0f});
    Drag({{-30.0f, 0.0f}});
    // As many frames as the first run had in all, so a return would have shown by now.
    host.StepFrames(14, Frame);
    ExpectFacing({0.0f, 40.0f, 0.0f}, "stays");
}

}  // namespace RotatingElementTestsLocal
