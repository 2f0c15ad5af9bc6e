/*
 * Drives the session ping and the offline tracker with chosen times and compares the events they
 * send and the values they store. A ping step turns the frames counted in
 * PellumoManager::framesCountFPS into one sample, and the gathered samples go out with a "ping"
 * event. The offline tracker is fed server times, where -1 stands for no answer: it marks the
 * start of an outage, adds long ones to a stored sum and reports that sum when a real time
 * arrives. Both keep their totals in PlayerPrefs, so odd stored values are tested as well.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/io/PlayerPrefs.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoOfflineManager.h"
#include "sdk/core/PellumoSessionPing.h"
#include "tests/sdk/SdkTestSupport.h"

namespace PingOfflineTestsLocal {

using Pellumo::PellumoSpace::PellumoManager;
using Pellumo::PellumoSpace::PellumoOfflineManager;
using Pellumo::PellumoSpace::PellumoSessionPing;

class Ping : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        PellumoManager::initialized = true;
    }
    // Filters by name, because the recorded list can hold other events besides pings.
    std::vector<std::string> FpsTexts() const {
        std::vector<std::string> texts;
        for (const auto& event : Engine::PellumoJava::SentEvents())
            if (event.name == "ping") texts.push_back(event.fps);
        return texts;
    }
};

// The fraction is cut and not rounded: 100 frames in 3 seconds is 33.3 and gives 33. A span of
// zero seconds gives 0 instead of a division by zero.
TEST_F(Ping, SamplesAreFramesOverElapsedSecondsTruncated) {
    const struct {
        int frames;
        float seconds;
        int sample;
    } cases[] = {{120, 2.0f, 60}, {59, 1.0f, 59}, {90, 1.5f, 60}, {100, 3.0f, 33}, {5, 0.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(PellumoSessionPing::Sample(c.frames, c.seconds), c.sample);
    EXPECT_EQ(PellumoSessionPing::FpsText({}), "[]");
    EXPECT_EQ(PellumoSessionPing::FpsText({58, 60, 60}), "[58,60,60]");
}

TEST_F(Ping, OneHundredTwentyFramesInTwoSecondsShowAsSixty) {
    PellumoSessionPing ping;
    ping.Start(0.0f, 0.0);
    PellumoManager::framesCountFPS = 120;
    EXPECT_TRUE(ping.StepIfDue(2.0f, 2.0));
    EXPECT_EQ(ping.fpsList(), std::vector<int>{60});
    // The step takes the counted frames and sets the counter back to 0, so the next sample covers
    // its own span alone.
    EXPECT_EQ(PellumoManager::framesCountFPS, 0);

    // A level start sends what was gathered, attributed to no level.
    Engine::PlayerPrefs::SetInt("pellumo_level", 8);
    // The flag was down at the previous step, and the change makes this step send early. The
    // stored level 8 must not appear in that ping, which the level of 0 in its envelope shows.
    PellumoManager::_level_started = true;
    PellumoManager::framesCountFPS = 60;
    EXPECT_TRUE(ping.StepIfDue(3.0f, 3.0));
    ASSERT_EQ(FpsTexts(), std::vector<std::string>{"[60]"});
    const auto envelope = Engine::PellumoJava::SentEvents().back().envelope;
    EXPECT_NE(envelope.find(R"("level":0,"stage":0,"context":"")"), std::string::npos) << envelope;
    EXPECT_TRUE(ping.fpsList().empty());  // the sample of the changing step is dropped
    // Play time grows by one for each step that was due, not by the seconds passed: two steps give
    // 2 although the clock stands at 3.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("pellumo_play_time"), 2);
}

TEST_F(Ping, ASteadySessionPingsEveryTwentySteps) {
    PellumoSessionPing ping;
    ping.Start(0.0f, 0.0);
    EXPECT_FALSE(ping.StepIfDue(0.5f, 0.5));  // not a second yet
    for (int step = 1; step <= 40; ++step) {
        // The counter has to be filled again before each step, since the step before emptied it.
        PellumoManager::framesCountFPS = 60;
        ASSERT_TRUE(ping.StepIfDue(static_cast<float>(step), static_cast<double>(step)));
        const size_t expected = step < 20 ? 0u : (step < 40 ? 1u : 2u);
        ASSERT_EQ(FpsTexts().size(), expected) << step;
    }
    const std::vector<std::string> texts = FpsTexts();
    // The ping of step 20 carries 19 samples and the one of step 40 carries 20, which fits a step
    // that sends the list before it adds its own sample. Counting the commas and adding one gives
    // the number of samples.
    EXPECT_EQ(texts[0], "[60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60]");  // 19 samples
    EXPECT_EQ(std::count(texts[1].begin(), texts[1].end(), ',') + 1, 20);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("pellumo_play_time"), 40);
}

// Here the frame loop does the counting and stepping. 64 * 21 frames make 21 seconds, one more
// than the 20 steps a ping needs. 1/64 is exact in binary, so the summed time does not drift and
// each second holds 64 frames.
TEST_F(Ping, RunningOnTheFrameLoopCountsEveryFrame) {
    SdkTests::SdkTest::WriteBuiltInDefault("{}");
    // Takes back what SetUp did, so that the start begins from the state that is not ready.
    PellumoManager::initialized = false;
    UseServer("");
    ASSERT_TRUE(StartAndWaitReady());
    // 64 frames a second of exactly 1/64 s each: every sample is 64.
    for (int i = 0; i < 64 * 21; ++i) _host->StepFrames(1, 1.0f / 64.0f);
    ASSERT_GE(FpsTexts().size(), 1u);
    EXPECT_EQ(FpsTexts()[0].substr(0, 7), "[64,64,");
}

// A half goes to the even neighbour: 12.5 becomes 12 but 13.5 becomes 14. The halves used are
// exact as floats, so these are true ties.
TEST(OfflineTime, FormatRoundsHalfToEven) {
    const std::pair<float, const char*> cases[] = {{12.5f, "12"}, {13.5f, "14"}, {0.4f, "0"}, {2.6f, "3"},
                                                   {25.0f, "25"}, {0.5f, "0"},   {1.5f, "2"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PellumoOfflineManager::FormatTimeForAnalytics(seconds), text);
}

// Converting a float outside the integer's range is undefined in C++, so such values need their
// own results: NaN and infinity give 0, and finite values too large either way stop at the 64-bit
// limits. -2.5 shows that ties go to even below zero too.
TEST(OfflineTime, FormatSurvivesValuesNoWholeNumberHolds) {
    const std::pair<float, const char*> cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
        {3.0e38f, "9223372036854775807"},
        {-3.0e38f, "-9223372036854775808"},
        {-2.5f, "-2"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PellumoOfflineManager::FormatTimeForAnalytics(seconds), text);
}

// 90 / 1e-30 is about 9e31, far beyond an int, so the sample stops at the int maximum. A NaN or
// negative span gives 0, as a zero span does.
TEST(PingSample, ATinySpanGivesTheLargestSampleNotAnUndefinedOne) {
    EXPECT_EQ(PellumoSessionPing::Sample(90, 1e-30f), std::numeric_limits<int>::max());
    EXPECT_EQ(PellumoSessionPing::Sample(90, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(PellumoSessionPing::Sample(90, -1.0f), 0);
}

class OfflineTracker : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        PellumoManager::initialized = true;
    }
    // Steps frames of one second each, so the clock moves by whole seconds and the sums can be
    // compared without rounding trouble.
    void AdvanceSeconds(int seconds) { _host->StepFrames(seconds, 1.0f); }
};

TEST_F(OfflineTracker, ShortOutagesAreIgnoredLongOnesAddedAndReportedOnReturn) {
    AdvanceSeconds(1);
    PellumoOfflineManager::HandleServerTime(-1);  // mark at t=1
    AdvanceSeconds(8);
    PellumoOfflineManager::HandleServerTime(-1);  // 8 s: below the 10 s minimum
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("pellumo_offlineTime"), 0.0f);
    // The call after 8 seconds adds nothing and leaves the mark at t=1, so the outage is measured
    // from there: 8 + 17 gives 25. Had the mark moved, the sum would be 17.
    AdvanceSeconds(17);
    PellumoOfflineManager::HandleServerTime(-1);  // 25 s since the mark
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("pellumo_offlineTime"), 25.0f);
    EXPECT_TRUE(PellumoOfflineManager::IsServerOfflineNow());

    PellumoOfflineManager::HandleServerTime(1700000000);
    EXPECT_EQ(ContextsOf("offline_time"), std::vector<std::string>{"25"});
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("pellumo_offlineTime"), 0.0f);
    // The return also clears the mark, so the next outage starts its own count.
    EXPECT_FLOAT_EQ(PellumoOfflineManager::StartTime(), 0.0f);

    PellumoOfflineManager::HandleServerTime(1700000001);  // nothing stored: nothing sent
    EXPECT_EQ(CountOf("offline_time"), 1);
}

TEST_F(OfflineTracker, ABrokenStoredSumIsClearedNotReported) {
    const float broken[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -40.0f};
    for (const float stored : broken) {
        SCOPED_TRACE(stored);
        Engine::PlayerPrefs::SetFloat("pellumo_offlineTime", stored);
        PellumoOfflineManager::HandleServerTime(1700000000);
        EXPECT_EQ(CountOf("offline_time"), 0);
        // The default of 1 tells a stored 0 from a missing key: the sum is written as 0, not
        // removed.
        EXPECT_EQ(Engine::PlayerPrefs::GetFloat("pellumo_offlineTime", 1.0f), 0.0f);
    }
    // A broken sum does not poison the next outage either.
    Engine::PlayerPrefs::SetFloat("pellumo_offlineTime", std::numeric_limits<float>::quiet_NaN());
    // NaN plus 12 would stay NaN, so the stored sum has to be discarded before the new outage is
    // added. The result is 12, and it is reported normally.
    AdvanceSeconds(1);
    PellumoOfflineManager::HandleServerTime(-1);
    AdvanceSeconds(12);
    PellumoOfflineManager::HandleServerTime(-1);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("pellumo_offlineTime"), 12.0f);
    PellumoOfflineManager::HandleServerTime(1700000000);
    EXPECT_EQ(ContextsOf("offline_time"), std::vector<std::string>{"12"});
}

// Starting one below the maximum, the first step reaches it and the next two would overflow, which
// is undefined for a signed int. The ping's own total and the stored one must both stay at the
// limit.
TEST_F(Ping, APlayTimeAtTheIntLimitStaysThere) {
    Engine::PlayerPrefs::SetInt("pellumo_play_time", std::numeric_limits<int>::max() - 1);
    PellumoSessionPing ping;
    ping.Start(0.0f, 0.0);
    for (int second = 1; second <= 3; ++second) ping.StepIfDue(static_cast<float>(second), second);
    EXPECT_EQ(ping.sessionPlayTime(), std::numeric_limits<int>::max());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("pellumo_play_time"), std::numeric_limits<int>::max());
}

}  // namespace PingOfflineTestsLocal
