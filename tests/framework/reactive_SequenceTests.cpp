/*
 * Tests that a run of values is recognised when it arrives in order and without long pauses, and
 * that a timed value expires in game time. Each test makes a TestHost first, because time moves on
 * when the host steps its runtime. The table test feeds its inputs one by one and compares both
 * the result of TryMatch and the number of FullyMatched calls.
 */
#include <vector>

#include <gtest/gtest.h>

#include "framework/Sequence.h"
#include "framework/TimeLimited.h"
#include "platform/core/Time.h"
#include "tests/support/TestHost.h"

namespace SequenceTestsLocal {

struct Input {
    int value;
    float secondsBefore;  // unscaled time passing before this input
    bool completes;
};

struct SequenceCase {
    const char* name;
    std::vector<int> order;
    float maxTime;
    std::vector<Input> inputs;
    int fullyMatched;
};

TEST(ReactiveSequence, RecognisesTheOrderWithinTheTimeLimit) {
    const std::vector<SequenceCase> cases = {
        {"in time", {1, 2, 3}, 1.0f, {{1, 0.5f, false}, {2, 0.5f, false}, {3, 0.5f, true}}, 1},
        {"a broken run does not restart on its breaker", {1, 1, 2}, 1.0f,
         {{1, 0.1f, false}, {1, 0.1f, false}, {1, 0.1f, false}, {2, 0.1f, false}}, 0},
        {"a pause restarts the order", {1, 2}, 1.0f, {{1, 0.1f, false}, {2, 2.0f, false}, {1, 0.1f, false}, {2, 0.1f, true}}, 1},
        {"the default maximum allows no gap", {1, 2}, 0.0f, {{1, 0.1f, false}, {2, 0.1f, false}}, 0},
        {"one value completes at once, again and again", {7}, 0.0f, {{7, 0.1f, true}, {7, 0.1f, true}}, 2},
    };
    for (const auto& row : cases) {
        Tests::TestHost host;
        Brask::Sequence<int> sequence(row.order);
        sequence.SetMaxTimeBetweenChecks(row.maxTime);
        int matched = 0;
        sequence.FullyMatched.Subscribe([&] { ++matched; });
        for (const Input& input : row.inputs) {
            // Time passes before the match, so a value is judged by the gap since the one before
            // it. With a limit of 1, the pause of 2 drops the matched 1, and the 2 that follows
            // fails.
            host.GetRuntime().Step(input.secondsBefore);
            EXPECT_EQ(sequence.TryMatch(input.value), input.completes) << row.name;
        }
        EXPECT_EQ(matched, row.fullyMatched) << row.name;
    }
}

TEST(ReactiveSequence, CompletionResetsTheProgress) {
    Tests::TestHost host;
    Brask::Sequence<int> sequence({1, 2});
    sequence.SetMaxTimeBetweenChecks(1.0f);
    host.StepFrames(1);
    sequence.TryMatch(1);
    EXPECT_EQ(sequence.MatchedCount(), 1);
    EXPECT_TRUE(sequence.TryMatch(2));
    EXPECT_EQ(sequence.MatchedCount(), 0);
    EXPECT_THROW(Brask::Sequence<int>(std::vector<int>{}), Brask::ArgumentError);
}

TEST(ReactiveTimeLimited, LivesInGameTime) {
    Tests::TestHost host;
    host.StepFrames(1);
    const Brask::TimeLimited<int> none(1, 0.0f);
    EXPECT_FALSE(none.IsAlive());

    const Brask::TimeLimited<int> fiveSeconds(2, 5.0f);
    EXPECT_EQ(fiveSeconds.Value, 2);
    // At scale 0 the ten steps add no game time. After that, four steps make the age 4 of 5, still
    // alive, and two more make it 6, which is past the end.
    Engine::Time::SetTimeScale(0.0f);
    host.StepFrames(10, 1.0f);  // ten real seconds, paused
    EXPECT_TRUE(fiveSeconds.IsAlive());
    Engine::Time::SetTimeScale(1.0f);
    host.StepFrames(4, 1.0f);
    EXPECT_TRUE(fiveSeconds.IsAlive());
    host.StepFrames(2, 1.0f);
    EXPECT_FALSE(fiveSeconds.IsAlive());
}

}  // namespace SequenceTestsLocal
