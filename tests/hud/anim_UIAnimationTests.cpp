/*
 * Steps the HUD's element animations frame by frame on a test host and compares their timing,
 * scale, angle and position with numbers worked out from their settings. The fixture holds the
 * host and the stepping helpers; a test creates a component, may author its fields from JSON, then
 * plays or enables it, steps and checks. Where parts or fields must be in place before enabling,
 * the object is switched off first and on again afterwards. The parameterised suite at the end
 * runs five animations, disables them and checks that nothing is left in motion or out of place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hud/anim/BounceAnimation.h"
#include "hud/anim/ClockAnimation.h"
#include "hud/anim/FloatAnimation.h"
#include "hud/anim/FloatWithFadeAnimation.h"
#include "hud/anim/PulsationAnimation.h"
#include "hud/anim/RotateAnimation.h"
#include "hud/anim/ScaleUpDownAnimation.h"
#include "hud/anim/ShakingAnimation.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestHost.h"

#include <nlohmann/json.hpp>

namespace HudTests {
namespace UIAnimationTestsLocal {

using namespace Tundralis::UI;

// Used as the unit of tolerance: an event can only be observed on a frame boundary, so measured
// times may be off by a frame or so. The stepping helpers count on the same 90 frames per second.
constexpr float Frame = 1.0f / 90.0f;

class AnimationTest : public ::testing::Test {
public:
    // The condition is tested before each step, so one that already holds returns the current time
    // without stepping. At the default limit it gives up after 20 * 90 = 1800 frames, records a
    // non-fatal failure and still returns the time. The condition is called once more by the final
    // check, so it must tolerate an extra call on the same frame.
    template <typename F>
    float StepUntil(F done, float maxSeconds = 20.0f) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 90.0f) && !done(); ++i) host.StepFrames(1);
        EXPECT_TRUE(done()) << "not reached within " << maxSeconds << " s";
        return Engine::Time::ScaledTime();
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame: 2.5 s gives 225 frames and 0.2
    // s gives 18. Without it a product just under a whole number would lose a frame.
    void StepSeconds(float seconds) { host.StepFrames(static_cast<int>(seconds * 90.0f + 0.5f)); }

    // Reads the authored fields of a component from a JSON object.
    template <typename T>
    static void Author(T& component, const std::string& json) {
        // The reader is given the address of this object, so it has to stay alive until ReadFields
        // returns. Malformed JSON throws here and fails the test.
        const nlohmann::json fields = nlohmann::json::parse(json);
        Engine::FieldReader reader(&fields, nullptr, "Test");
        component.ReadFields(reader);
    }

    Tests::TestHost host;
};

// The numbers add up as 2 * (0.4 + 0.4) = 1.6 s of motion plus a 1.2 s pause, which makes 2.8 s
// from one start to the next. The 2 s wait applies only before the first burst here, not between
// bursts.
TEST_F(AnimationTest, ADefaultPulsationBurstLastsOnePointSixSecondsAndTheNextIsDueTwoPointEightAfterItsStart) {
    auto* button = Engine::GameObject::Create("Button")->AddComponent<PulsationAnimation>();
    const float enabledAt = Engine::Time::ScaledTime();

    float peak = 1.0f;
    const float start = StepUntil([&] { return button->IsPulsing(); });
    EXPECT_NEAR(start - enabledAt, 2.0f, 1.5f * Frame) << "the first burst waits the cooldown after enabling";
    EXPECT_NEAR(button->NextPulsationTime() - start, 2.8f, 1e-4f);

    // The condition doubles as a per-frame probe: it records the largest x scale and checks that z
    // stays at 1 while the burst runs.
    const float end = StepUntil([&] {
        peak = std::max(peak, button->GetTransform()->GetLocalScale().x);
        EXPECT_FLOAT_EQ(button->GetTransform()->GetLocalScale().z, 1.0f);
        return !button->IsPulsing();
    });
    // Both ends of the interval are seen on frame boundaries, hence a tolerance of two frames.
    EXPECT_NEAR(end - start, 1.6f, 2.0f * Frame) << "two pulses of 0.4 s up and 0.4 s down";
    EXPECT_GT(peak, 1.06f);
    EXPECT_FLOAT_EQ(button->GetTransform()->GetLocalScale().x, 1.0f);

    const float next = StepUntil([&] { return button->IsPulsing(); });
    EXPECT_NEAR(next - start, 2.8f, 1.5f * Frame) << "1.2 s after the burst ended, not 3.6 s";
}

TEST_F(AnimationTest, AFingerOnAPulsingElementStopsItWhereItStandsAndTheCooldownRestartsOnRelease) {
    auto* button = Engine::GameObject::Create("Button")->AddComponent<PulsationAnimation>();
    StepUntil([&] { return button->IsPulsing(); });
    // 18 frames land halfway through the first 0.4 s rise, so the scale is above 1 and still
    // moving when the finger comes down.
    StepSeconds(0.2f);
    Engine::PointerEventData finger;
    button->OnPointerDown(finger);
    const float heldScale = button->GetTransform()->GetLocalScale().x;
    EXPECT_FALSE(button->IsPulsing());
    EXPECT_GT(heldScale, 1.0f) << "stopped where it stood, not put back";

    // Six seconds would hold two whole periods of 2.8 s, so a burst that was merely postponed
    // would show up here.
    StepSeconds(6.0f);
    EXPECT_FALSE(button->IsPulsing()) << "no burst while the finger is down";
    EXPECT_FLOAT_EQ(button->GetTransform()->GetLocalScale().x, heldScale);

    button->OnPointerUp(finger);
    const float released = Engine::Time::ScaledTime();
    const float resumed = StepUntil([&] { return button->IsPulsing(); });
    // The wait after release is the full 2 s counted from the release, the same as after enabling;
    // time spent holding does not count towards it.
    EXPECT_NEAR(resumed - released, 2.0f, 1.5f * Frame);
}

// An up share of 1.5 is treated as the whole 0.6 s, and the way down still gets MinDown, so the
// total is 0.6 + MinDown rather than 0.9 s.
TEST_F(AnimationTest, ScaleUpDownWithTheWholeTimeUpGrowsToThePunchThenDropsToZeroAtOnce) {
    auto* pop = Engine::GameObject::Create("Pop")->AddComponent<ScaleUpDownAnimation>();
    // The linear ease makes the midpoint easy to predict: after 0.3 of 0.6 s the scale is half of
    // the punch of 2, which is 1.
    Author(*pop, R"({"_upPhase01": 1.5, "_punch": [2, 2, 2], "_upEase": "Linear"})");
    Engine::Sequence sequence = pop->Play();
    EXPECT_NEAR(sequence.Duration(), 0.6f + ScaleUpDownAnimation::MinDown, 1e-5f);
    // Playing sets the scale to zero at once, before any frame has been stepped, so the element
    // does not flash at its old size.
    EXPECT_FLOAT_EQ(pop->GetTransform()->GetLocalScale().x, 0.0f);
    StepSeconds(0.3f);
    EXPECT_NEAR(pop->GetTransform()->GetLocalScale().x, 1.0f, 0.05f) << "half way up at half the time";
    // This brings the total to about 0.65 s, past the 0.6 s rise and the short drop after it.
    StepSeconds(0.35f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FLOAT_EQ(pop->GetTransform()->GetLocalScale().x, 0.0f) << "it ends invisible";
}

TEST_F(AnimationTest, ARotationOfNoDurationStillTakesAHundredthOfASecondPerTurn) {
    auto* spinner = Engine::GameObject::Create("Spinner")->AddComponent<RotateAnimation>();
    Author(*spinner, R"({"_duration": 0, "_loop": true, "_loops": 3})");
    Engine::Sequence sequence = spinner->Play();
    // The argument selects whether loops are counted: false gives one turn, true gives the three
    // authored loops, so an authored duration of 0 still yields a non-zero length.
    EXPECT_NEAR(sequence.Duration(false), RotateAnimation::MinDuration, 1e-6f);
    EXPECT_NEAR(sequence.Duration(true), 3 * RotateAnimation::MinDuration, 1e-6f);
}

TEST_F(AnimationTest, TheClockHandStepsAQuarterTurnEachSecondFromWhereTheLastStepEnded) {
    Engine::GameObject* clock = Engine::GameObject::Create("Clock");
    // The clock is off while it is assembled, so it is enabled only once the dial and the hand
    // have been set.
    clock->SetActive(false);
    Engine::GameObject* dial = Engine::GameObject::Create("Dial");
    Engine::GameObject* hand = Engine::GameObject::Create("Hand");
    auto* animation = clock->AddComponent<ClockAnimation>();
    animation->SetParts(&dial->GetTransform(), &hand->GetTransform());
    clock->SetActive(true);

    // Two steps of -90 degrees are complete after 2 s, and the third is half a second in. The
    // angle is read as a running total, not wrapped into one turn, which is why the bounds lie
    // between -180 and -270.
    StepSeconds(2.5f);
    EXPECT_EQ(animation->StepsDone(), 2);
    EXPECT_LT(animation->HandAngle(), -180.0f) << "the third step runs from -180 toward -270";
    EXPECT_GT(animation->HandAngle(), -270.0f);

    // Disabling puts the hand back to 0 and the dial to its rest scale, whose z is 0, but leaves
    // the step count at 2.
    clock->SetActive(false);
    EXPECT_FLOAT_EQ(animation->HandAngle(), 0.0f);
    EXPECT_EQ(dial->GetTransform().GetLocalScale(), glm::vec3(1.0f, 1.0f, 0.0f));
    StepSeconds(2.0f);
    EXPECT_EQ(animation->StepsDone(), 2) << "a disabled clock does not tick";
}

// Each member stops its motion when disabled and leaves its element at rest.
struct RestCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    std::string name;
    // Builds the element (active), runs it for a while, disables it and checks.
    std::function<void(AnimationTest&, Tests::TestHost&)> run;
    // GoogleTest finds this by argument lookup and prints the name in failures instead of the raw
    // bytes of the struct.
    friend void PrintTo(const RestCase& c, std::ostream* out) { *out << c.name; }
};

class DisabledAnimationRests : public AnimationTest, public ::testing::WithParamInterface<RestCase> {};

Engine::RectTransform* Element(const char* name, glm::vec2 position, glm::vec2 size) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

TEST_P(DisabledAnimationRests, AtItsRestState) { GetParam().run(*this, host); }

INSTANTIATE_TEST_SUITE_P(
    Members, DisabledAnimationRests,
    ::testing::Values(
        RestCase{"FloatGoesBackToItsPlace",
                 [](AnimationTest&, Tests::TestHost& host) {
                     Engine::RectTransform* rect = Element("Label", {10, 40}, {100, 200});
                     rect->GetGameObject()->AddComponent<FloatAnimation>();
                     // The object is active when the component is added, so the offset of 8
                     // applies immediately: 40 - 8 = 32 before any frame.
                     EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, 40.0f - 8.0f) << "starts an offset below";
                     host.StepFrames(40);
                     EXPECT_NE(rect->GetAnchoredPosition().y, 32.0f);
                     rect->GetGameObject()->SetActive(false);
                     EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, 40.0f);
                     EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, 10.0f);
                 }},
        RestCase{"BounceGoesBackToItsPlace",
                 [](AnimationTest&, Tests::TestHost& host) {
                     Engine::RectTransform* rect = Element("Arrow", {0, 12}, {60, 60});
                     // Switched off so that the target is set before the bounce is enabled and
                     // takes its starting place.
                     rect->GetGameObject()->SetActive(false);
                     auto* bounce = rect->GetGameObject()->AddComponent<BounceAnimation>();
                     bounce->SetTarget(AnimatedTransformType::RectTransform, rect);
                     rect->GetGameObject()->SetActive(true);
                     // 55 frames are about 0.61 s. The element is 60 high, a sixth of that is 10,
                     // and 12 + 10 = 22.
                     host.StepFrames(55);
                     EXPECT_NEAR(rect->GetAnchoredPosition().y, 22.0f, 0.1f) << "a sixth of its height up at 0.6 s";
                     rect->GetGameObject()->SetActive(false);
                     EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, 12.0f);
                 }},
        RestCase{"RotationIsReset",
                 [](AnimationTest&, Tests::TestHost& host) {
                     auto* spinner = Engine::GameObject::Create("Spinner")->AddComponent<RotateAnimation>();
                     spinner->Play();
                     host.StepFrames(20);
                     EXPECT_NE(spinner->GetTransform()->GetLocalRotation(), glm::quat(1, 0, 0, 0));
                     spinner->GetGameObject()->SetActive(false);
                     EXPECT_EQ(spinner->GetTransform()->GetLocalRotation(), glm::quat(1, 0, 0, 0));
                 }},
        RestCase{"FloatWithFadeIsHiddenAtItsStartWithFullAlpha",
                 [](AnimationTest&, Tests::TestHost& host) {
                     Engine::RectTransform* rect = Element("Friendship", {5, 0}, {80, 30});
                     auto* group = rect->GetGameObject()->AddComponent<Engine::CanvasGroup>();
                     rect->GetGameObject()->SetActive(false);
                     auto* fly = rect->GetGameObject()->AddComponent<FloatWithFadeAnimation>();
                     fly->SetParts(group, rect);
                     // Called while the object is inactive, and the case does not activate it
                     // itself; the motion checked below comes from this call.
                     fly->Fly();
                     host.StepFrames(20);
                     EXPECT_GT(rect->GetAnchoredPosition().y, 10.0f);
                     EXPECT_LT(group->GetAlpha(), 1.0f);
                     rect->GetGameObject()->SetActive(false);
                     EXPECT_FALSE(rect->GetGameObject()->IsActiveSelf());
                     // Disabling in mid-flight restores the starting position, alpha and scale
                     // together, so the next flight does not begin half faded or displaced.
                     EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(5, 0));
                     EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
                     EXPECT_EQ(rect->GetTransform()->GetLocalScale(), glm::vec3(1.0f));
                 }},
        RestCase{"ShakingStopsAndItsDelayedStartIsCancelled",
                 [](AnimationTest& test, Tests::TestHost& host) {
                     Engine::GameObject* bell = Engine::GameObject::Create("Bell");
                     bell->SetActive(false);
                     auto* shaking = bell->AddComponent<ShakingAnimation>();
                     AnimationTest::Author(*shaking, R"({"_delay": 0.5})");
                     bell->SetActive(true);
                     // 30 frames are a third of a second, less than the 0.5 s delay.
                     host.StepFrames(30);
                     EXPECT_FALSE(shaking->IsShaking()) << "waiting its delay";
                     bell->SetActive(false);
                     // Enabling again schedules a second start, which the next line must cancel as
                     // well as the first one.
                     bell->SetActive(true);
                     bell->SetActive(false);
                     // A full second, twice the delay, so a start left over from either enabling
                     // would have fired by now.
                     host.StepFrames(90);
                     EXPECT_FALSE(shaking->IsShaking()) << "a cancelled start never comes";
                     bell->SetActive(true);
                     // The 0.5 s delay is 45 frames; one extra frame lets the start happen.
                     host.StepFrames(46);
                     EXPECT_TRUE(shaking->IsShaking());
                     bell->SetActive(false);
                     EXPECT_FALSE(shaking->IsShaking());
                     (void)test;
                 }}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return info.param.name; });

}  // namespace UIAnimationTestsLocal
}  // namespace HudTests
