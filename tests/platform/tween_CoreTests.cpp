/*
 * Drives tweens through fixed time steps and checks the value each writes, the state its handle
 * reports and the order its callbacks run in. The usual path is the same: FloatTo or Tweens::To
 * makes a tween, chained setters configure it, Step or Tweens::Update advances time, and the
 * target variable is compared with a value worked out by hand. Tweens is reached through static
 * calls and keeps its tweens between them, so loops over several cases call Tweens::Reset first.
 * Callbacks append to events and engine messages land in log, which both come from the fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/tween/Tweens.h"
#include "tests/platform/tween_fixture.h"

namespace CoreTestsLocal {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::Tweens;
using TweenTests::Box;
using TweenTests::FloatTo;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class TweenCore : public TweenTests::TweenFixture {};

TEST_F(TweenCore, ValuesAtFixedTimesFollowTheEase) {
    struct Case {
        Ease ease;  // Unset: leave the default
        float elapsed;
        float expected;  // 0 -> 10 over 2 s
    };
    // Expected values are ten times the curve at elapsed / 2. OutBack at 1 s has t = 0.5, so with
    // u = t - 1 = -0.5 the curve gives 1 + 2.70158 * (-0.125) + 1.70158 * 0.25 = 1.0876975, hence
    // 10.876975. InElastic is the mirror of OutElastic: 1 - 1.015625 = -0.015625.
    const Case cases[] = {
        {Ease::Unset, 1.0f, 7.5f},  // OutQuad(0.5) = 0.75
        {Ease::Linear, 0.5f, 2.5f},
        {Ease::InOutCubic, 0.5f, 0.625f},      // 4 * 0.25^3
        {Ease::OutBounce, 1.0f, 7.65625f},     // 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75
        {Ease::OutBack, 1.0f, 10.876975f},     // overshoots
        {Ease::OutElastic, 1.0f, 10.15625f},   // 1 + 2^-5 * sin(5 pi / 6)
        {Ease::InElastic, 1.0f, -0.15625f},
        {Ease::InSine, 2.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::EaseName(c.ease)));
        Tweens::Reset();  // each case's box lives only for its iteration
        Box box;
        Tween tween = FloatTo(box, 10.0f, 2.0f);
        // Setting Unset would test the setter instead; skipping the call shows which ease a fresh
        // tween starts with.
        if (c.ease != Ease::Unset) tween.SetEase(c.ease);
        // Four equal steps show that the value depends on the summed time. In the InSine case the
        // fourth step reaches the full 2 s, so it also completes the tween.
        Step(c.elapsed / 4.0f, 4);
        EXPECT_NEAR(box.value, c.expected, 1e-4f);
    }
}

TEST_F(TweenCore, AnOvershootReachesTweensAndSequencesUntilThePlainEaseResetsIt) {
    Box tweened, sequenced;
    Tween tween = FloatTo(tweened, 10.0f, 1.0f).SetEase(Ease::OutBack, 3.0f);
    Engine::Sequence sequence = Tweens::NewSequence();
    // The inner tween is linear, so any bend seen in the box comes from the ease on the sequence.
    sequence.Append(FloatTo(sequenced, 10.0f, 2.0f).SetEase(Ease::Linear)).SetEase(Ease::OutBack, 3.0f);
    EXPECT_FLOAT_EQ(tween.EaseOvershoot(), 3.0f);
    // At 0.2 s of 2 s the timeline's progress is 0.1 and its ease gives 0.514. The playhead
    // therefore sits at 1.028 s, where the linear inner tween has covered 0.514 of the way to 10.
    Step(0.2f);
    EXPECT_NEAR(sequenced.value, 5.14f, 1e-4f);  // the timeline at 1 + 4 (-0.9)^3 + 3 (-0.9)^2 = 0.514
    Step(0.3f);
    EXPECT_NEAR(tweened.value, 12.5f, 1e-4f);  // 1 + 4 (-0.5)^3 + 3 (-0.5)^2 = 1.25

    Box plain;
    // SetEase without an overshoot must not keep the 3 from the call before it, or a reused tween
    // would carry a stale shape.
    Tween reset = FloatTo(plain, 10.0f, 1.0f).SetEase(Ease::OutBack, 3.0f).SetEase(Ease::OutBack);
    EXPECT_FLOAT_EQ(reset.EaseOvershoot(), Engine::DefaultBackOvershoot);
    // A NaN overshoot would turn the eased values into NaN, so the default takes its place.
    Tween notFinite = FloatTo(plain, 10.0f, 1.0f).SetEase(Ease::OutBack, std::nanf(""));
    EXPECT_FLOAT_EQ(notFinite.EaseOvershoot(), Engine::DefaultBackOvershoot);
}

TEST_F(TweenCore, StartValueIsReadAtTheFirstStepAndTheEndIsExact) {
    Box box{1.0f};
    int updates = 0;
    Tween tween = FloatTo(box, 0.3f, 0.75f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    // The tween was made while the box held 1. Reading the start at creation would give about
    // 0.767 after the first step instead of about 1.433.
    box.value = 2.0f;  // changed before the tween's first step
    Step(0.25f);
    EXPECT_NEAR(box.value, 2.0f + (0.3f - 2.0f) / 3.0f, 1e-5f);
    // Only two of these five steps are needed to fill 0.75 s; the other three must find no tween
    // to update.
    Step(0.25f, 5);
    // An exact comparison on purpose: start + (end - start) * 1 can be off by a rounding error, so
    // the last step has to land on the end value itself.
    EXPECT_EQ(box.value, 0.3f);
    EXPECT_EQ(updates, 3);  // no steps after completion
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenCore, CallbackOrderOnCompletionAndAutoKill) {
    Box box;
    FloatTo(box, 1.0f, 0.5f)
        .OnUpdate([&] { events.push_back("update"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    // The tween ends on the second step, which still runs its update before completing. The kill
    // follows in the same step because auto-kill is on by default, and the third step adds
    // nothing.
    Step(0.25f, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"update", "update", "complete", "kill"}));
}

TEST_F(TweenCore, DelayHoldsTheTweenBeforeItsFirstLoop) {
    Box box{5.0f};
    Tween tween = FloatTo(box, 9.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    // A tween waiting out its delay counts as playing, so IsPlaying does not tell whether values
    // are moving yet.
    EXPECT_TRUE(tween.IsPlaying());
    Step(0.25f);
    box.value = 1.0f;  // still waiting: the start is read when the delay is over
    // The delay ends exactly here. The tween reads its start, 1, and takes a step at progress 0,
    // which writes the same 1 back.
    Step(0.25f);
    EXPECT_EQ(box.value, 1.0f);
    // Half of the 1 s run from the late start: 1 + (9 - 1) * 0.5 = 5. Elapsed and Duration leave
    // the delay out.
    Step(0.5f);
    EXPECT_NEAR(box.value, 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
}

TEST_F(TweenCore, StartFiresOnceWhenTheDelayIsOverBeforeTheFirstUpdateOfATweenOrASequence) {
    Box box;
    Tween tween = FloatTo(box, 1.0f, 0.5f)
                      .SetDelay(0.5f)
                      .SetLoops(2)
                      .OnStart([&] { events.push_back("start"); })
                      .OnUpdate([&] { events.push_back("update"); });
    // Covers only half of the delay, so neither start nor update may have run.
    Step(0.25f);
    EXPECT_TRUE(events.empty()) << "still in its delay";
    // 0.5 s: the delay is over (start, then the first step at progress 0); two loops end at 1.5 s.
    Step(0.25f, 6);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "update", "update", "update"}))
        << "once, not again for the second loop";
    EXPECT_FALSE(tween.IsActive());

    // The sequence has the same rule: its delay ends on the first of four steps, it finishes at
    // 0.75 s, and the start callback still runs once.
    events.clear();
    Box other;
    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Append(FloatTo(other, 1.0f, 0.5f)).SetDelay(0.25f).OnStart([&] { events.push_back("sequence start"); });
    Step(0.25f, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"sequence start"}));
}

TEST_F(TweenCore, LoopsRestartAndYoyo) {
    struct Case {
        int loops;
        LoopType type;
        Ease ease;
        float elapsed;
        float expected;  // 0 -> 10 over 1 s per loop
        bool complete;
    };
    // In a yoyo, odd loop indexes run backward. At 1.25 s the second loop is 0.25 s in, so OutQuad
    // is taken at 0.75: 1 - 0.25^2 = 0.9375, giving 9.375. At 5.5 s loop index 5 is half-way back.
    const Case cases[] = {
        {2, LoopType::Restart, Ease::Linear, 1.25f, 2.5f, false},
        {2, LoopType::Restart, Ease::Linear, 2.0f, 10.0f, true},
        {2, LoopType::Yoyo, Ease::Linear, 1.25f, 7.5f, false},
        {2, LoopType::Yoyo, Ease::Linear, 2.0f, 0.0f, true},  // an even yoyo ends where it began
        {3, LoopType::Yoyo, Ease::Linear, 2.25f, 2.5f, false},
        {3, LoopType::Yoyo, Ease::Linear, 3.0f, 10.0f, true},
        {2, LoopType::Yoyo, Ease::OutQuad, 1.25f, 9.375f, false},  // the way back mirrors the curve
        {-1, LoopType::Yoyo, Ease::Linear, 5.5f, 5.0f, false},
        {-1, LoopType::Restart, Ease::Linear, 100.25f, 2.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops) + " at " + std::to_string(c.elapsed));
        Tweens::Reset();
        Box box;
        // Auto-kill is off so that a completed tween stays alive and its handle can still answer
        // IsComplete.
        Tween tween = FloatTo(box, 10.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type).SetAutoKill(false);
        // The eight steps may be longer than a loop: 100.25 s gives steps of 12.53125 s. A single
        // step therefore has to carry over a dozen loops and keep the remainder.
        Step(c.elapsed / 8.0f, 8);
        EXPECT_NEAR(box.value, c.expected, 1e-3f);
        EXPECT_EQ(tween.IsComplete(), c.complete);
        EXPECT_EQ(tween.IsPlaying(), !c.complete);
    }
}

TEST_F(TweenCore, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    Box scaled;
    Box unscaled;
    FloatTo(scaled, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tween real = FloatTo(unscaled, 1.0f, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    EXPECT_TRUE(real.IsUnscaled());
    // The first argument is the scaled delta and the second the unscaled one; each tween takes
    // exactly one of them, chosen by SetUnscaled.
    Tweens::Update(0.0f, 0.25f);  // paused game: scaled delta 0
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
    Tweens::Update(0.0f, 0.25f);
    EXPECT_EQ(unscaled.value, 1.0f);
    // The unscaled tween completed and was killed. The one still counted is the scaled tween,
    // which has received no time.
    EXPECT_FALSE(real.IsActive());
    EXPECT_EQ(Tweens::ActiveTweenCount(), 1);
}

TEST_F(TweenCore, PerTweenTimeScaleMultipliesTheDelta) {
    // The negative scale is clamped to zero: -3 leaves the value at 0 and TimeScale reports
    // nothing below 0, so a tween cannot be run backward this way.
    const std::array<float, 4> scales{2.0f, 0.5f, 0.0f, -3.0f};
    const std::array<float, 4> expected{0.5f, 0.125f, 0.0f, 0.0f};  // after 0.25 s of a 1 s linear tween
    for (size_t i = 0; i < scales.size(); ++i) {
        Tweens::Reset();
        Box box;
        Tween tween = FloatTo(box, 1.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(scales[i]);
        Step(0.25f);
        EXPECT_FLOAT_EQ(box.value, expected[i]) << scales[i];
        EXPECT_GE(tween.TimeScale(), 0.0f);
    }
}

TEST_F(TweenCore, AKilledTweenNeverCompletes) {
    Box box;
    Tween tween = FloatTo(box, 1.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { events.push_back("complete"); })
                      .OnKill([&] { events.push_back("kill"); });
    Step(0.25f);
    // Killing stops the tween where it is. The box keeps 0.25, the kill callback runs, and the
    // completion callback does not.
    tween.Kill();
    tween.Kill();  // second kill: stale, nothing
    Step(1.0f, 3);
    // The handle is stale by now, so this must neither move the box to 1 nor run the completion
    // callback.
    tween.Complete();
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenCore, KillWithCompleteRunsCompletionFirst) {
    Box box;
    Tween tween = FloatTo(box, 4.0f, 1.0f)
                      .OnComplete([&] { events.push_back("complete"); })
                      .OnKill([&] { events.push_back("kill"); });
    Step(0.25f);
    // With the flag set, the tween first jumps to its end value and runs its completion callback,
    // and only then is killed. This differs from the plain Kill, which leaves the value part-way.
    tween.Kill(true);
    EXPECT_EQ(box.value, 4.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenCore, ATweenMayKillItselfOrOthersFromItsCallbacks) {
    Box a, b;
    // Declared empty so that the update callback can capture it by reference. The callback first
    // runs inside Step, when the handle has been assigned.
    Tween first;
    Tween second = FloatTo(b, 1.0f, 1.0f).OnKill([&] { events.push_back("second killed"); });
    // Kills the tween whose callback is running and another live one, so the engine must cope with
    // its tweens dying while it is stepping through them.
    first = FloatTo(a, 1.0f, 1.0f).OnUpdate([&] {
        first.Kill();
        second.Kill();
    });
    Step(0.1f);
    // The second step shows that neither tween is stepped again and that the kill callback does
    // not run twice.
    Step(0.1f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"second killed"}));
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(TweenCore, KillByTargetAndById) {
    Box a, b, c;
    // Killing by target works here because FloatTo makes the box the target of its tween. The
    // second tween on the same box also carries id 7, to check that a tween found one way is gone
    // for the other.
    FloatTo(a, 1.0f, 1.0f);
    FloatTo(a, 2.0f, 1.0f).SetId(7);
    Tween onB = FloatTo(b, 1.0f, 1.0f).SetId(7);
    Tween onC = FloatTo(c, 1.0f, 1.0f).SetId(8);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(onB.IsActive());
    // Only onB is left with id 7, since the tween on the first box died with its target. The true
    // flag completes it first, so its box jumps to 1.
    EXPECT_EQ(Tweens::KillById(7, true), 1);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_FALSE(onB.IsActive());
    EXPECT_TRUE(onC.IsActive());
    // A null target matches nothing and is not a wildcard; the tween with id 8 lives on until
    // KillAll counts it.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(TweenCore, AStaleHandleToARecycledSlotIsHarmless) {
    Box old, fresh;
    Tween stale = FloatTo(old, 1.0f, 1.0f);
    stale.Kill();
    // A zero-length step advances no time, yet it gives the engine the update in which it takes
    // back the killed tween's slot.
    Step(0.0f);  // storage recycled
    Tween current = FloatTo(fresh, 1.0f, 1.0f).SetEase(Ease::Linear);
    // An ASSERT, because the checks below prove nothing unless both handles point at the same
    // slot. Only the generation then tells them apart.
    ASSERT_EQ(stale.GetHandle().index, current.GetHandle().index);  // same slot, new generation

    stale.Kill();
    stale.Complete();
    // Setters on a stale handle do nothing but still return something to chain on. If one got
    // through, the new tween would change its ease, speed, loops or callback, which the checks
    // below look for.
    stale.SetEase(Ease::InBack).SetTimeScale(5.0f).SetLoops(3).OnComplete([&] { events.push_back("stale"); });
    EXPECT_FALSE(stale.IsActive());
    EXPECT_FALSE(stale == current);
    // A stale handle answers queries with neutral values, here a duration of 0, not with those of
    // the slot's new owner.
    EXPECT_EQ(stale.Duration(), 0.0f);

    Step(0.5f);
    EXPECT_TRUE(current.IsActive());
    EXPECT_FLOAT_EQ(fresh.value, 0.5f);
    EXPECT_EQ(current.GetEase(), Ease::Linear);
    EXPECT_EQ(current.Loops(), 1);
    // Finishes the current tween. An empty events list shows that the stale OnComplete was not
    // attached to it.
    Step(0.5f);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenCore, AutoKillOffKeepsTheCompletedTweenForRestart) {
    Box box{1.0f};
    int completions = 0;
    Tween tween = FloatTo(box, 3.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
        ++completions;
    });
    Step(0.5f, 2);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(box.value, 3.0f);

    // Restart writes the start value at once, without waiting for a step. That start is the 1
    // captured in the first run, not the 3 the box holds now.
    tween.Restart();
    EXPECT_EQ(box.value, 1.0f);  // back to the start captured the first time
    EXPECT_TRUE(tween.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(box.value, 1.5f);
    // Completes the second run, so the completion callback has to fire again after a restart.
    Step(0.75f);
    EXPECT_EQ(completions, 2);
    // With auto-kill off, completion does not free the tween; the explicit kill does.
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenCore, PauseHoldsAndPlayResumes) {
    Box box;
    Tween tween = FloatTo(box, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // A whole second passes while paused. None of it may be made up later, so after Play the next
    // 0.25 s moves the value from 0.25 to 0.5 only.
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    tween.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
}

TEST_F(TweenCore, CompleteJumpsToTheEndButNotForInfiniteLoops) {
    Box finite, endless;
    Tween once = FloatTo(finite, 2.0f, 1.0f).SetLoops(3, LoopType::Restart).OnComplete([&] {
        events.push_back("once");
    });
    Tween forever = FloatTo(endless, 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
        events.push_back("forever");
    });
    Step(0.5f);
    // Complete skips the rest of the first loop and both remaining ones, then auto-kill ends the
    // tween.
    once.Complete();
    // An endless tween has no end to jump to, so the call changes nothing: it keeps playing at 2 *
    // 0.5 = 1 and reports an infinite duration.
    forever.Complete();
    EXPECT_EQ(finite.value, 2.0f);
    EXPECT_FALSE(once.IsActive());
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_FLOAT_EQ(endless.value, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"once"}));
    EXPECT_EQ(forever.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenCore, VectorQuaternionAndColourValues) {
    glm::vec2 v2{0.0f};
    glm::vec4 v4{0.0f};
    glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Color color{0.0f, 0.0f, 0.0f, 1.0f};
    // Each tween reads and writes a local through a getter and a setter, so the same engine path
    // serves types with quite different ways of interpolating.
    Tweens::To([&] { return v2; }, [&](const glm::vec2& v) { v2 = v; }, glm::vec2(2.0f, -4.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return v4; }, [&](const glm::vec4& v) { v4 = v; }, glm::vec4(1, 2, 3, 4), 1.0f)
        .SetEase(Ease::Linear);
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Tweens::To([&] { return q; }, [&](const glm::quat& v) { q = v; }, quarterTurn, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](const Engine::Color& c) { color = c; }, Engine::Color(1, 0.5f, 0, 0), 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v2.x, 1.0f);
    EXPECT_FLOAT_EQ(v2.y, -2.0f);
    EXPECT_FLOAT_EQ(v4.w, 2.0f);
    const glm::quat eighthTurn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // The absolute value is needed because q and -q are the same rotation, with a dot product of 1
    // or -1. The length check makes sure that interpolation keeps the quaternion normalised.
    EXPECT_NEAR(std::abs(glm::dot(q, eighthTurn)), 1.0f, 1e-6f);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
    // Each channel moves on its own, alpha included, which fades from 1 to 0 and is at 0.5
    // half-way.
    EXPECT_EQ(color, Engine::Color(0.5f, 0.25f, 0.0f, 0.5f));
    Step(0.5f);
    EXPECT_EQ(q, quarterTurn);
}

TEST_F(TweenCore, QuaternionTweensTakeTheShortestArc) {
    // Start and end as opposite signs of nearly the same rotation: the short way is a tiny turn.
    glm::quat q = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
    // The minus sign keeps the rotation but makes the dot product with the start negative.
    // Interpolating without flipping one of them would take the long way round and pass 200
    // degrees at half time instead of 20.
    const glm::quat end = -glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    Tweens::To([&] { return q; }, [&](const glm::quat& v) { q = v; }, end, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    const glm::quat twenty = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(std::abs(glm::dot(q, twenty)), 1.0f, 1e-6f);
}

TEST_F(TweenCore, PunchSwingsAroundTheStartAndReturnsToIt) {
    glm::vec3 scale{1.0f};
    const glm::vec3 punch{0.2f, 0.4f, 0.0f};
    // The last two arguments are one full swing and an elasticity of 0.5, which scales the swing
    // to the far side of the start.
    Tween tween = Tweens::Punch([&] { return scale; }, [&](const glm::vec3& v) { scale = v; }, punch, 1.0f, 1, 0.5f);
    // The punch formula shapes the motion itself. The default OutQuad on top would turn progress
    // 0.25 into 0.4375 and shift the peaks.
    EXPECT_EQ(tween.GetEase(), Ease::Linear);
    Step(0.25f);  // (1 - 0.25) * sin(pi / 2)
    EXPECT_NEAR(scale.x, 1.0f + 0.2f * 0.75f, 1e-5f);
    EXPECT_NEAR(scale.y, 1.0f + 0.4f * 0.75f, 1e-5f);
    Step(0.5f);  // (1 - 0.75) * sin(3 pi / 2), the backswing halved by elasticity
    EXPECT_NEAR(scale.y, 1.0f - 0.4f * 0.25f * 0.5f, 1e-5f);
    // The punch has no z part, so that component must stay exactly at its start.
    EXPECT_EQ(scale.z, 1.0f);
    Step(0.25f);
    EXPECT_EQ(scale, glm::vec3(1.0f));
}

TEST_F(TweenCore, ZeroDurationCompletesOnTheFirstStep) {
    Box box;
    // Zero duration must not lead to a division by zero; the tween goes straight to its end and
    // completes, even on a step of zero length.
    FloatTo(box, 3.0f, 0.0f).OnComplete([&] { events.push_back("complete"); });
    // A negative duration behaves like zero. Such a tween completes even when set to loop forever,
    // since loops that take no time would never let a step finish.
    FloatTo(box, 3.0f, -1.0f).SetLoops(-1).OnComplete([&] { events.push_back("endless"); });
    Step(0.0f);
    EXPECT_EQ(box.value, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "endless"}));
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(TweenCore, TweensMadeInACallbackTakeTheirFirstStepNextFrame) {
    Box first, second;
    FloatTo(first, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        // Runs in the middle of an update. The new tween is not stepped in that update, otherwise
        // it would take 0.25 s that passed before it existed.
        FloatTo(second, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    Step(0.25f);
    EXPECT_EQ(second.value, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(second.value, 0.25f);
}

TEST_F(TweenCore, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    Box box;
    FloatTo(box, 1.0f, 0.5f)
        .OnUpdate([] { throw std::runtime_error("boom"); })
        .OnComplete([&] { events.push_back("complete"); });
    // Both steps throw and each logs one error. The exception stays inside the engine: the value
    // still reaches 1 and OnComplete still runs.
    Step(0.25f, 2);
    EXPECT_EQ(box.value, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tween callback failed: boom"));
}

TEST_F(TweenCore, UpdateAndResetAreRefusedInsideCallbacks) {
    Box box;
    // If allowed, the nested Update would finish the tween at once and Reset would remove it while
    // it is being stepped. Both calls log an error and return, so the value is 0.25 and the tween
    // lives on.
    FloatTo(box, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([] {
        Tweens::Update(10.0f, 10.0f);
        Tweens::Reset();
    });
    Step(0.25f);
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    EXPECT_EQ(Tweens::ActiveTweenCount(), 1);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Tweens::Update called from a tween callback; ignored.",
                                        "Tweens::Reset called from a tween callback; ignored."}));
}

TEST_F(TweenCore, ACallbackMayReplaceItself) {
    Box box;
    Tween tween = FloatTo(box, 1.0f, 0.25f).SetAutoKill(false);
    // The callback overwrites its own slot while it is still running, so the engine must keep the
    // running one alive until it returns. The replacement takes effect at the next completion,
    // reached through Restart.
    tween.OnComplete([&] {
        events.push_back("first");
        tween.OnComplete([&] { events.push_back("second"); });
    });
    Step(0.25f);
    tween.Restart();
    Step(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenCore, BeyondCapacityThePoolGrowsWithAWarning) {
    const int capacity = Tweens::TweenCapacity();
    // Sized once and not grown afterwards, because the tweens refer to the boxes and a
    // reallocation would move them.
    std::vector<Box> boxes(size_t(capacity) + 1);
    std::vector<Tween> tweens;
    for (int i = 0; i < capacity; ++i) tweens.push_back(FloatTo(boxes[size_t(i)], 1.0f, 1.0f));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    // Filling the pool exactly gives no warning; one tween more doubles it.
    tweens.push_back(FloatTo(boxes.back(), 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Tweens: tween capacity of " + std::to_string(capacity) +
                                                            " reached; raised to " + std::to_string(capacity * 2) +
                                                            "."));
    EXPECT_EQ(Tweens::TweenCapacity(), capacity * 2);
    EXPECT_EQ(Tweens::ActiveTweenCount(), capacity + 1);
    // Tweens made before the growth must still reach their own boxes, so growing may not lose or
    // mix up live ones.
    Step(1.0f);
    for (const Box& box : boxes) ASSERT_EQ(box.value, 1.0f);
}

TEST_F(TweenCore, ASteadyStreamStaysWithinCapacity) {
    // The request is rounded up to a multiple of 128, so 300 gives at least 384 slots.
    Tweens::SetCapacity(300, 10);
    const int capacity = Tweens::TweenCapacity();
    EXPECT_GE(capacity, 300);
    EXPECT_EQ(capacity % 128, 0);
    std::vector<Box> boxes(200);
    for (int frame = 0; frame < 50; ++frame) {
        // 10,000 tweens in all, never more than 200 alive at once.
        for (Box& box : boxes) FloatTo(box, 1.0f, 0.05f);
        // Each step outlasts the 0.05 s tweens, so a frame's 200 are finished and their slots must
        // be free for the next frame. If they were not reused, the pool would grow and log a
        // warning within a few frames.
        Step(0.1f);
    }
    EXPECT_EQ(Tweens::TweenCapacity(), capacity);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST(TweenSmallFunction, SmallCapturesStayInlineLargeOnesGoToTheHeap) {
    int calls = 0;
    Engine::TweenCallback small([&calls] { ++calls; });
    EXPECT_TRUE(small.IsInline());
    // Two hundred bytes of capture are more than the callback's inline buffer holds, which forces
    // a heap allocation. The lambda copies the array, so the call adds the stored 1.
    std::array<char, 200> bulk{};
    bulk[0] = 1;
    Engine::TweenCallback large([&calls, bulk] { calls += bulk[0]; });
    EXPECT_FALSE(large.IsInline());
    // Moving hands over the stored callable and leaves the source empty. Calling both survivors
    // then counts to 2.
    Engine::TweenCallback moved = std::move(large);
    EXPECT_FALSE(static_cast<bool>(large));
    small();
    moved();
    EXPECT_EQ(calls, 2);

    // An empty std::function and a null function pointer become an empty callback, not one that
    // wraps them. The engine can thus test for emptiness, while calling a wrapped empty
    // std::function would throw.
    Engine::TweenCallback fromEmpty{std::function<void()>()};
    EXPECT_FALSE(static_cast<bool>(fromEmpty));
    void (*nothing)() = nullptr;
    EXPECT_FALSE(static_cast<bool>(Engine::TweenCallback(nothing)));
    // A std::function with something in it is an ordinary callable here, and the object itself is
    // small enough to be stored inline.
    EXPECT_TRUE(Engine::TweenCallback(std::function<void()>([] {})).IsInline());
}

}  // namespace CoreTestsLocal
