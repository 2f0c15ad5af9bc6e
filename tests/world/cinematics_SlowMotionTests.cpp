/*
 * Drives a SlowMotionController through whole frames of simulated real time and checks what it
 * leaves in the engine's global time scale and physics step. Each fixture test triggers the
 * effect, runs frames and then reads Scale and InProgress or the count of SlowMotionDone events.
 * Pauses reach the controller through the `paused` event it was built with. Because the scale and
 * the step are process-wide, the fixture sets them before a test and puts them back after it.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Time.h"
#include "spine/time/TimeModel.h"
#include "tests/support/TestHost.h"
#include "world/cinematics/SlowMotionController.h"
#include "world/cinematics/SlowMotionSettings.h"

namespace SlowMotionTestsLocal {

using Tundralis::Gameplay::SlowMotionController;
using Tundralis::Gameplay::SlowMotionSettings;

constexpr float kFrame = 0.05f;  // real seconds per frame

// A running game whose physics step is 0.02 s, with its pause event.
class SlowMotionTest : public ::testing::Test {
protected:
    // The physics step is set before Make because the controller must later restore the step it
    // found.
    SlowMotionTest() {
        Engine::Time::SetFixedDeltaTime(0.02f);
        host.StepFrames(1, kFrame);
        Make();
    }
    // The controller goes first, so that whatever it restores on destruction cannot overwrite the
    // defaults set after it for the next test.
    ~SlowMotionTest() override {
        controller.reset();
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetFixedDeltaTime(0.02f);
    }
    // A test that changes `settings` calls this again. The subscription is renewed too, since the
    // event belongs to the controller just replaced.
    void Make() {
        controller = std::make_unique<SlowMotionController>(settings, time, &paused);
        done = Engine::Subscription(controller->SlowMotionDone, [this] { ++doneCount; });
    }
    // Frames until `seconds` of real time have passed.
    void Run(float seconds) { host.StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    float Scale() const { return Engine::Time::TimeScale(); }

    Tests::TestHost host;
    Tundralis::TimeModel time;
    SlowMotionSettings settings;
    Engine::Event<bool> paused;
    std::unique_ptr<SlowMotionController> controller;
    Engine::Subscription done;
    int doneCount = 0;
};

TEST_F(SlowMotionTest, TheDefaultCurveDipsToAFifthHalfWayInRealTimeAndComesBack) {
    controller->Trigger();
    EXPECT_TRUE(controller->InProgress());
    // 0.6 / 0.05 gives 12 frames; the half added in Run keeps a quotient just under 12 from
    // truncating to 11.
    Run(0.6f);
    EXPECT_NEAR(Scale(), 0.2f, 0.03f);
    EXPECT_NEAR(Engine::Time::FixedDeltaTime(), 0.02f * Scale(), 1e-6f) << "physics steps shrink with the scale";
    Run(0.65f);
    // The time model writes a scale only when it moves by more than 0.0001.
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_NEAR(Engine::Time::FixedDeltaTime(), 0.02f, 1e-6f);
    EXPECT_FALSE(controller->InProgress());
    EXPECT_EQ(doneCount, 1);
}

TEST_F(SlowMotionTest, TheScaleNeverDropsBelowTheMinimumClamp) {
    settings.TimeScaleCurve = SlowMotionSettings::DefaultCurve(0.0f);
    Make();
    controller->Trigger();
    Run(0.6f);
    // The curve dips to 0, so around its middle the result is the clamp itself and an exact
    // comparison holds.
    EXPECT_FLOAT_EQ(Scale(), 0.05f);
}

TEST_F(SlowMotionTest, APauseFreezesTheEffectAndTheCurveGoesOnAfterIt) {
    controller->Trigger();
    Run(0.3f);
    const float before = Scale();
    paused.Raise(true);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // 100 frames, several times the effect's length, so a clock that ran on during the pause would
    // have finished it.
    Run(5.0f);
    EXPECT_TRUE(controller->InProgress()) << "the effect's clock stood still";
    paused.Raise(false);
    EXPECT_NEAR(Scale(), before, 0.05f);
    Run(1.0f);
    EXPECT_EQ(doneCount, 1);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(SlowMotionTest, ATriggerDuringTheEffectRestartsItAndItEndsOnce) {
    controller->Trigger();
    Run(0.3f);
    controller->Trigger();
    Run(1.0f);
    EXPECT_TRUE(controller->InProgress()) << "1.3 s after the first trigger, 1.0 s into the second";
    EXPECT_EQ(doneCount, 0);
    // Now 1.3 s into the second run. The count of 1 shows that the abandoned first run raised no
    // event of its own.
    Run(0.3f);
    EXPECT_EQ(doneCount, 1);
    EXPECT_FALSE(controller->InProgress());
}

struct DestroyCase {
    const char* name;
    bool pausedFirst;
    float scale;
};

class SlowMotionDestroyed : public SlowMotionTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(SlowMotionDestroyed, DropsItsSlowFactorKeepsAPauseAndRestoresThePhysicsStep) {
    controller->Trigger();
    Run(0.5f);
    if (GetParam().pausedFirst) paused.Raise(true);
    controller.reset();
    EXPECT_FLOAT_EQ(Scale(), GetParam().scale);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f) << "the step it found, never 0";
    // Longer than the rest of the effect, so an update left behind by the controller would show up
    // here.
    Run(2.0f);
    EXPECT_EQ(doneCount, 0) << "the cancelled run changes nothing more";
    EXPECT_FLOAT_EQ(Scale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(States, SlowMotionDestroyed,
                         ::testing::Values(DestroyCase{"Running", false, 1.0f}, DestroyCase{"Paused", true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlowMotionCurve, AKeyRangeInsideZeroToOneIsStretchedToIt) {
    // The range 0.1 to 0.9 is mapped by (t - 0.1) / 0.8, so the middle key stays at 0.5 and the
    // key values are untouched.
    Engine::AnimationCurve curve({{0.1f, 1.0f, 0, 0}, {0.5f, 0.3f, 0, 0}, {0.9f, 1.0f, 0, 0}});
    SlowMotionController::SnapCurveDomain01(curve);
    EXPECT_FLOAT_EQ(curve.Keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(curve.Keys().back().time, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 1.0f) << "ends held";
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.3f);
}

}  // namespace SlowMotionTestsLocal
