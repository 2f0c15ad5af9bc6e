/*
 * Checks sequences, which place tweens, intervals, callbacks and other sequences on one timeline
 * and move them with a single playhead. A test builds its timeline first, because a sequence takes
 * no more items once it has started, and then advances it with Step or Tweens::Update. Results are
 * read from boxes or colours and from the events list filled by callbacks. Once nested, a tween is
 * driven, completed and killed through its sequence, and several tests check that its own handle
 * can no longer do so.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "tests/platform/tween_fixture.h"

namespace SequenceTestsLocal {

using Engine::Color;
using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;
using TweenTests::Box;
using TweenTests::FloatTo;

// Adds nothing to the fixture; it only names the suite.
class TweenSequence : public TweenTests::TweenFixture {};

// With a linear ease each expected value is a plain fraction of the time, so the tests show the
// timeline's timing and not the shape of the default curve.
Tween Linear(Box& box, float end, float duration) { return FloatTo(box, end, duration).SetEase(Ease::Linear); }

TEST_F(TweenSequence, AppendJoinAndInsertPlaceItemsOnTheTimeline) {
    Box a, b, c, d;
    // A start of -1 tells an item that was not reached, still -1, from one that has begun and is
    // moving towards 1.
    c.value = -1.0f;
    d.value = -1.0f;
    Sequence sequence = Tweens::NewSequence();
    // Append places an item at the end position, Join beside the item added last, and Insert at a
    // given time without moving the end position. The trailing interval stretches the length from
    // 2 to 2.5.
    sequence.Append(Linear(a, 1.0f, 1.0f))   // 0 .. 1
        .Join(Linear(b, 1.0f, 0.5f))         // 0 .. 0.5
        .Append(Linear(c, 1.0f, 1.0f))       // 1 .. 2
        .Insert(0.5f, Linear(d, 1.0f, 1.0f))  // 0.5 .. 1.5
        .AppendInterval(0.5f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    struct Expect {
        float a, b, c, d;
    };
    const Expect timeline[] = {
        {0.25f, 0.5f, -1.0f, -1.0f},  // 0.25: c and d not reached, untouched
        {0.5f, 1.0f, -1.0f, -1.0f},
        {0.75f, 1.0f, -1.0f, -0.5f},
        {1.0f, 1.0f, -1.0f, 0.0f},
        {1.0f, 1.0f, -0.5f, 0.5f},  // 1.25: c read its start (-1) when reached
        {1.0f, 1.0f, 0.0f, 1.0f},
        {1.0f, 1.0f, 0.5f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},    // 2.0: last tween done, the interval still runs
    };
    // Eight steps of 0.25 s end at 2.0. At 0.75 the inserted tween is 0.25 into its run: -1 + 2 *
    // 0.25 = -0.5.
    for (size_t i = 0; i < std::size(timeline); ++i) {
        SCOPED_TRACE("t = " + std::to_string(0.25 * double(i + 1)));
        Step(0.25f);
        EXPECT_NEAR(a.value, timeline[i].a, 1e-5f);
        EXPECT_NEAR(b.value, timeline[i].b, 1e-5f);
        EXPECT_NEAR(c.value, timeline[i].c, 1e-5f);
        EXPECT_NEAR(d.value, timeline[i].d, 1e-5f);
        EXPECT_FALSE(sequence.IsComplete());
    }
    bool completed = false;
    // Callbacks may still be set on a running sequence; only adding items is barred after the
    // start.
    sequence.OnComplete([&] { completed = true; });
    Step(0.25f);
    EXPECT_FALSE(completed);
    Step(0.25f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, CallbacksFireWhenThePlayheadReachesThem) {
    Box box;
    int frame = 0;
    // The name is captured by copy because the parameter is gone when the callback runs. The frame
    // is captured by reference, so the text holds the frame in which the callback fires.
    auto record = [&](const char* name) { return [&, name] { events.push_back(name + std::to_string(frame)); }; };
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback(record("A@"))
        .Append(Linear(box, 1.0f, 1.0f).OnComplete(record("tween@")))
        .InsertCallback(0.5f, record("B@"))
        .AppendCallback(record("C@"))
        .AppendInterval(0.5f)
        .AppendCallback(record("D@"))
        .OnComplete(record("complete@"));
    // B at 0.5 s fires in frame 2 and D at 1.5 s in frame 6. The tween's completion and C share
    // frame 4, with the tween first because it ends where C begins. Frame 7 shows that nothing
    // fires again.
    for (frame = 1; frame <= 7; ++frame) Step(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"A@1", "B@2", "tween@4", "C@4", "D@6", "complete@6"}));
}

TEST_F(TweenSequence, NegativeIntervalPullsTheNextAppendBackIntoTheLastItem) {
    Box a, b;
    Sequence sequence = Tweens::NewSequence();
    // The first interval moves the end position from 1 back to 0.5. The second would move it from
    // 1.5 to -3.5 and is stopped at 0, so the callback lands at the very start. The length stays
    // at the furthest end reached, 1.5.
    sequence.Append(Linear(a, 1.0f, 1.0f))  // 0 .. 1
        .AppendInterval(-0.5f)
        .Append(Linear(b, 1.0f, 1.0f))  // 0.5 .. 1.5
        .AppendInterval(-5.0f)           // never before the start
        .AppendCallback([&] { events.push_back("at0"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    // The callback was added last but sits at time 0, so the first step already runs it: items
    // fire by time, not by the order they were added.
    Step(0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"at0"});
    Step(0.5f);
    EXPECT_NEAR(a.value, 0.75f, 1e-5f);
    EXPECT_NEAR(b.value, 0.25f, 1e-5f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, NegativeIntervalAtTheEndKeepsTheTimelineLength) {
    Box a;
    bool completed = false;
    Sequence sequence = Tweens::NewSequence();
    // The interval moves the append position back to 0.75, but the length must still cover the
    // tween's full second. The step to 0.8 lies between the two and would complete the sequence if
    // it had been shortened.
    sequence.Append(Linear(a, 1.0f, 1.0f)).AppendInterval(-0.25f).OnComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Step(0.8f);
    EXPECT_FALSE(completed);
    EXPECT_NEAR(a.value, 0.8f, 1e-5f);
    Step(0.2f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenSequence, StartDelayHoldsEverything) {
    Box box{3.0f};
    bool started = false;
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback([&] { started = true; }).Append(Linear(box, 4.0f, 1.0f)).SetDelay(1.0f);
    Step(0.5f);
    // Changed during the delay. The tween reads its start when the timeline reaches it, so it runs
    // from 2 and not from the 3 it was made with.
    box.value = 2.0f;
    Step(0.25f);
    EXPECT_FALSE(started);
    EXPECT_EQ(box.value, 2.0f);
    // Takes the total to 1.25 s, which is 0.25 s past the delay: 2 + (4 - 2) * 0.25 = 2.5.
    Step(0.5f);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    EXPECT_FLOAT_EQ(sequence.Elapsed(), 0.25f);
}

// A fade built as the character fade does it: swap materials, fade out, a
// mid-point callback, fade in, restore on completion; kept and replayed.
struct Fade {
    // Refers to the test's own list, so entries written by the callbacks are seen there directly.
    std::vector<std::string>& events;
    Color first = Color::White();
    Color second = Color::White();
    Sequence sequence;

    // The lambdas refer to the colour they are given, which is a member of this struct. The 0.5 s
    // is nominal time; the outer time scale turns it into real time.
    Tween To(Color& color, const Color& end) {
        return Tweens::To([&color] { return color; }, [&color](const Color& c) { color = c; }, end, 0.5f);
    }

    // The two nested fades of 0.5 s make a timeline of 1 s nominal, and the time scale 1 /
    // duration plays it in the given duration. The callbacks capture this, so the object must stay
    // in place while the sequence can run.
    explicit Fade(std::vector<std::string>& log, float duration) : events(log) {
        sequence = Tweens::NewSequence();
        Sequence out = Tweens::NewSequence();
        Sequence in = Tweens::NewSequence();
        sequence.AppendCallback([this] { events.push_back("fade materials"); });
        // Joining to an empty sequence starts at 0, so both colours fade side by side. Only the
        // first has a completion callback.
        out.Join(To(first, {1, 1, 1, 0}).OnComplete([this] { events.push_back("first out"); }))
            .Join(To(second, {1, 1, 1, 0}));
        in.Join(To(first, Color::White())).Join(To(second, Color::White()));
        sequence.Append(out)
            .AppendCallback([this] { events.push_back("mid"); })
            .Append(in)
            .OnComplete([this] { events.push_back("restore"); })
            .OnKill([this] { events.push_back("killed"); })
            .SetAutoKill(false)
            .SetTimeScale(1.0f / duration);
    }
};

TEST_F(TweenSequence, AKeptSequenceReplaysFromTheStartOnRestart) {
    Fade fade(events, 0.5f);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Restart on the completed sequence must also rewind the nested ones and their callbacks,
        // so that the second run gives the same values and events as the first.
        if (run == 1) fade.sequence.Restart();
        Step(0.125f);  // nominal 0.25: half-way through the fade-out, OutQuad(0.5) = 0.75
        EXPECT_FLOAT_EQ(fade.first.a, 0.25f);
        EXPECT_FLOAT_EQ(fade.second.a, 0.25f);
        // The playhead is now at 0.5 nominal, the end of the fade-out: alpha is exactly 0, and the
        // mid callback runs after the inner completion.
        Step(0.125f);
        EXPECT_EQ(fade.first.a, 0.0f);
        EXPECT_EQ(events.back(), "mid");
        // Half-way through the fade-in, which starts from the 0 left by the fade-out, so OutQuad
        // gives 0.75.
        Step(0.125f);
        EXPECT_FLOAT_EQ(fade.first.a, 0.75f);
        Step(0.125f);
        EXPECT_EQ(fade.first, Color::White());
        EXPECT_EQ(fade.second, Color::White());
        EXPECT_TRUE(fade.sequence.IsActive());
        // The sequence is finished but still active, because auto-kill is off; this is what makes
        // the next restart possible.
        EXPECT_FALSE(fade.sequence.IsPlaying());
    }
    const std::vector<std::string> once{"fade materials", "first out", "mid", "restore"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(events, twice);
}

TEST_F(TweenSequence, CompleteSkipsInnerCallbacksUnlessAskedFor) {
    struct Case {
        bool withCallbacks;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, {"fade materials", "restore"}},
        {true, {"fade materials", "first out", "mid", "restore"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withCallbacks ? "with callbacks" : "without callbacks");
        events.clear();
        Fade fade(events, 0.5f);
        // Moves a little way in, so the callback at time 0 has already run. It therefore appears
        // in both expected lists.
        Step(0.0625f);
        EXPECT_TRUE(fade.sequence.IsPlaying());
        // Jumps to the end of the timeline. The flag decides whether inner completions and
        // timeline callbacks run on the way; the sequence's own OnComplete runs in either case,
        // and the colours always reach their end.
        fade.sequence.Complete(c.withCallbacks);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(fade.first, Color::White());
        EXPECT_EQ(fade.second, Color::White());
        EXPECT_FALSE(fade.sequence.IsPlaying());
        fade.sequence.Complete(c.withCallbacks);  // already complete: nothing more
        EXPECT_EQ(events, c.expected);
        // Auto-kill is off, so only this call ends the sequence and runs its kill callback.
        fade.sequence.Kill();
        EXPECT_EQ(events.back(), "killed");
    }
}

TEST_F(TweenSequence, KillingASequenceKillsItsItemsWithoutCompleting) {
    Box a, b;
    Tween inner = Linear(a, 1.0f, 1.0f).OnKill([&] { events.push_back("inner killed"); });
    Tween later = Linear(b, 1.0f, 1.0f).OnComplete([&] { events.push_back("later complete"); });
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(inner).Append(later).SetTarget(&a).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
        events.push_back("sequence killed");
    });
    Step(0.5f);
    // Refused with a warning. Removing one item would leave a hole in the timeline that owns it.
    inner.Kill();  // belongs to the sequence
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Tween: a tween inside a sequence is killed with its sequence."));
    EXPECT_TRUE(inner.IsActive());
    // Counts the sequence alone, although its two tweens die with it.
    EXPECT_EQ(Tweens::KillAll(), 1);  // nested tweens are not counted on their own
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(later.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    Step(1.0f, 3);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(b.value, 0.0f);
    // The item's kill callback runs before that of its sequence, and no completion callback runs.
    // The box stays at 0.5, where the kill found it.
    EXPECT_EQ(events, (std::vector<std::string>{"inner killed", "sequence killed"}));
    EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
    EXPECT_EQ(Tweens::ActiveSequenceCount(), 0);
}

TEST_F(TweenSequence, SequencesFindableByTargetAndId) {
    Box box;
    Tweens::NewSequence().Append(Linear(box, 1.0f, 1.0f)).SetTarget(&box);
    Tweens::NewSequence().Append(Linear(box, 1.0f, 1.0f)).SetId(3);
    EXPECT_TRUE(Tweens::IsTweening(&box));
    // Both sequences hold a tween on this box, yet only the one whose own target is the box is
    // killed. The other remains to be found by its id.
    EXPECT_EQ(Tweens::Kill(&box), 1);
    EXPECT_EQ(Tweens::KillById(3), 1);
    EXPECT_EQ(Tweens::ActiveSequenceCount(), 0);
}

TEST_F(TweenSequence, LoopsRestartAndYoyoTheWholeTimeline) {
    // The callback sits at the end of the timeline and runs once per loop: a
    // backward (yoyo) loop starts there, so it runs again at the turn.
    struct Case {
        LoopType type;
        float afterFirst;  // t = 1.25
        int callbacksAfterFirst;
        float atEnd;  // t = 2
    };
    const Case cases[] = {
        {LoopType::Restart, 0.25f, 1, 1.0f},
        {LoopType::Yoyo, 0.75f, 2, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        Box box;
        int callbacks = 0;
        Sequence sequence = Tweens::NewSequence();
        sequence.Append(Linear(box, 1.0f, 1.0f)).AppendCallback([&] { ++callbacks; }).SetLoops(2, c.type);
        Step(0.5f);
        EXPECT_FLOAT_EQ(box.value, 0.5f);
        // One step crosses the turn at 1 s, so the end callback must not be skipped. Forward
        // again, the second loop is at 0.25; in a yoyo it is at 1 - 0.25 = 0.75.
        Step(0.75f);
        EXPECT_FLOAT_EQ(box.value, c.afterFirst);
        EXPECT_EQ(callbacks, c.callbacksAfterFirst);
        Step(0.75f);
        EXPECT_FLOAT_EQ(box.value, c.atEnd);
        // Both types end with two calls but at different times: the yoyo has made them at the
        // turn, while the restart makes its second at 2 s.
        EXPECT_EQ(callbacks, 2);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(TweenSequence, EaseTimeScaleAndUnscaledApplyToTheWholeTimeline) {
    Box eased, fast, real;
    Tweens::NewSequence().Append(Linear(eased, 1.0f, 1.0f)).SetEase(Ease::OutQuad);
    Tweens::NewSequence().Append(Linear(fast, 1.0f, 1.0f)).SetTimeScale(2.0f);
    Sequence paused = Tweens::NewSequence();
    paused.Append(Linear(real, 1.0f, 1.0f)).SetUnscaled();
    // A sequence defaults to Linear, unlike a tween, so that an unadorned timeline keeps the times
    // its items were given.
    EXPECT_EQ(Tweens::NewSequence().GetEase(), Ease::Linear);
    // Only unscaled time passes, then only scaled time, so each update may move just the sequences
    // that follow that clock.
    Tweens::Update(0.0f, 0.5f);
    EXPECT_EQ(eased.value, 0.0f);
    EXPECT_EQ(fast.value, 0.0f);
    EXPECT_FLOAT_EQ(real.value, 0.5f);
    // Half a second of scaled time gives OutQuad(0.5) = 0.75 for the eased timeline, and 0.5 * 2 =
    // 1 for the fast one, which reaches its end.
    Tweens::Update(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(eased.value, 0.75f);
    EXPECT_FLOAT_EQ(fast.value, 1.0f);
    EXPECT_FLOAT_EQ(real.value, 0.5f);
}

TEST_F(TweenSequence, ItemsAreRefusedOnceTheyCannotBeScheduled) {
    Box box;
    Sequence sequence = Tweens::NewSequence();
    Tween used = Linear(box, 1.0f, 1.0f);
    sequence.Append(used);
    // The refused second append must not lengthen the timeline; the duration stays 1 and not 2.
    sequence.Append(used);  // already in a sequence
    Tween started = Linear(box, 1.0f, 1.0f);
    // Starts both the standalone tween and the first sequence, which is what makes the later
    // additions invalid.
    Step(0.25f);
    Sequence other = Tweens::NewSequence();
    other.Append(started);  // already running on its own
    // A sequence inside itself would be a cycle with no finite length, so it is turned down like
    // any other unfit item.
    other.Append(other);    // itself
    sequence.AppendInterval(5.0f);  // sequence has started
    sequence.Append(Linear(box, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    // One warning for each refused call, in call order: the repeated tween, the running tween, the
    // sequence itself, then the interval and the tween added after the start.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "Sequence: only a new tween that is in no sequence can be added.",
                  "Sequence: only a new tween that is in no sequence can be added.",
                  "Sequence: only a new tween that is in no sequence can be added.",
                  "Sequence: items can only be added before the sequence starts and before it is nested.",
                  "Sequence: items can only be added before the sequence starts and before it is nested.",
              }));
}

TEST_F(TweenSequence, NestedEndlessLoopsPlayOnceAndNestedItemsFollowTheirSequence) {
    Box box;
    Tween endless = Linear(box, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Sequence sequence = Tweens::NewSequence();
    // A loop without end would give the timeline an infinite length and nothing could follow it,
    // so the tween is cut to one run of 0.5 s.
    sequence.Append(endless);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Sequence: a nested tween cannot loop forever; it plays once."));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    // The playhead of the sequence decides where a nested tween stands, so both calls are refused,
    // each with a warning. With the one about looping that makes three, and playback goes on as if
    // they had not been made.
    endless.Complete();
    endless.Restart();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3u);
    Step(0.5f);
    EXPECT_EQ(box.value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, AnEmptyOrCallbackOnlySequenceCompletesOnItsFirstStep) {
    Tweens::NewSequence().OnComplete([&] { events.push_back("empty"); });
    Tweens::NewSequence().AppendCallback([&] { events.push_back("callback"); }).OnComplete([&] {
        events.push_back("complete");
    });
    // Even a step of no length completes a timeline of zero length. The callback at time 0 still
    // runs before the completion, and the sequences finish in the order they were made.
    Step(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"empty", "callback", "complete"}));
}

}  // namespace SequenceTestsLocal
