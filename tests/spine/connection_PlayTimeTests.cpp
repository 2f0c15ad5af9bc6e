/*
 * Checks that play time is counted in whole seconds from the frame deltas, survives a save and a
 * restart, stands still while the time scale is zero, and that a number of seconds is written as
 * short text. The counting tests drive PlayTimeModel by hand: LoadSync comes first, then each host
 * frame sets the delta that the following Update reads. The text tests are a table of durations
 * run through one parameterized test.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "spine/connection/PlayTimeExtensions.h"
#include "spine/connection/PlayTimeModel.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/CaseNames.h"

namespace SpineTests {
namespace PlayTimeTestsLocal {

using Tundralis::PlayTimeModel;

class PlayTimeTest : public SpineFixture {
protected:
    PlayTimeTest() { ReadySaving(); }

    // Frames of the host, each followed by the update the current state gives the model.
    static void Play(Tests::TestHost& frames, PlayTimeModel& model, int count, float delta = 1.0f / 90.0f) {
        // The frame comes before the update, because the model takes its delta from the engine's
        // time, which the frame has just set.
        for (int i = 0; i < count; ++i) {
            frames.StepFrames(1, delta);
            model.Update();
        }
    }
};

TEST_F(PlayTimeTest, SecondsPlayedAreSavedAndRestoredAndCountingGoesOn) {
    auto model = std::make_unique<PlayTimeModel>();
    model->LoadSync();
    EXPECT_EQ(model->SecondsPlayed(), 0);

    Play(host, *model, 316);  // 3.5 s at 90 fps
    EXPECT_EQ(model->SecondsPlayed(), 3);
    ASSERT_TRUE(model->SaveableData().Save());

    model.reset();
    Restart();
    PlayTimeModel restored;
    restored.LoadSync();
    EXPECT_EQ(restored.SecondsPlayed(), 3);

    // The delta of the last frame is not counted yet, so 181 of the 182 count: about 2.01 s, just
    // enough for two seconds on top of the restored 3.
    Play(host, restored, 182);  // a second has passed only after 91 frames
    EXPECT_EQ(restored.SecondsPlayed(), 5);
}

TEST_F(PlayTimeTest, AtMostOneSecondIsCountedPerFrame) {
    PlayTimeModel model;
    model.LoadSync();

    // A frame's delta counts from the next update on, so 5.0 s still reads as 0. The zero-length
    // frames then take one second each: 4, 3 and 2 are left after three of them, and 1.0 after the
    // fourth, where counting stops.
    Play(host, model, 1, 5.0f);
    EXPECT_EQ(model.SecondsPlayed(), 0);
    Play(host, model, 3, 0.0f);
    EXPECT_EQ(model.SecondsPlayed(), 3);
    Play(host, model, 3, 0.0f);
    EXPECT_EQ(model.SecondsPlayed(), 4);  // 1.0 left over is not above 1
}

TEST_F(PlayTimeTest, NothingAccumulatesWhileTheTimeScaleIsZero) {
    PlayTimeModel model;
    model.LoadSync();
    Engine::Time::SetTimeScale(0.0f);

    // At normal scale these 400 frames would be more than four seconds. Any of it kept back would
    // push the count below over 1.
    Play(host, model, 400);
    EXPECT_EQ(model.SecondsPlayed(), 0);

    Engine::Time::SetTimeScale(1.0f);
    // 92 frames and not 91: the last delta waits for the next update, and the 91 before it make
    // about 1.01 s, which is above 1.
    Play(host, model, 92);
    EXPECT_EQ(model.SecondsPlayed(), 1);
}

TEST_F(PlayTimeTest, AnUnreadableSavedValueLoadsAsZero) {
    Brask::ModelDataUpdates values(Brask::DataGroupKey::PlayTimeModel, Brask::Version(1, 0));
    // Text that is no number is saved under the model's own key, so the load finds a value but
    // cannot read it.
    values.Add(Brask::SimpleDataKey::PlayTimeStat, "lots");
    ASSERT_TRUE(Saving().Save(values));

    PlayTimeModel model;
    model.LoadSync();
    EXPECT_EQ(model.SecondsPlayed(), 0);
}

struct FormattedTimeCase {
    std::int64_t seconds;
    // Drops the seconds only from durations under an hour: 125 gives "2min", while 3725 keeps its
    // "5sec".
    bool excludeSecondsInMinutes;
    // Drops the seconds only once there are hours: 3725 gives "1h 2min", while 125 stays "2min
    // 5sec".
    bool excludeSecondsInHours;
    const char* text;
};

class FormattedTimeTest : public ::testing::TestWithParam<FormattedTimeCase> {};

TEST_P(FormattedTimeTest, WritesTheDurationShort) {
    const FormattedTimeCase& c = GetParam();
    EXPECT_EQ(Tundralis::PlayTimeExtensions::SecondsToFormattedTime(c.seconds, c.excludeSecondsInMinutes,
                                                                     c.excludeSecondsInHours),
              c.text);
}

// Parts that are zero are left out, as in 86460 = 86400 + 60, written "1d 1min" without hours, but
// a duration of 0 still gives "0sec". 90061 = 86400 + 3600 + 60 + 1 has every part.
INSTANTIATE_TEST_SUITE_P(Durations, FormattedTimeTest,
                         ::testing::Values(FormattedTimeCase{0, false, false, "0sec"},
                                           FormattedTimeCase{45, false, false, "45sec"},
                                           FormattedTimeCase{125, false, false, "2min 5sec"},
                                           FormattedTimeCase{125, true, false, "2min"},
                                           FormattedTimeCase{125, false, true, "2min 5sec"},
                                           FormattedTimeCase{3600, false, false, "1h"},
                                           FormattedTimeCase{3725, false, false, "1h 2min 5sec"},
                                           FormattedTimeCase{3725, false, true, "1h 2min"},
                                           FormattedTimeCase{3725, true, false, "1h 2min 5sec"},
                                           FormattedTimeCase{86460, false, false, "1d 1min"},
                                           FormattedTimeCase{86405, false, false, "86405sec"},
                                           FormattedTimeCase{90061, false, false, "1d 1h 1min 1sec"},
                                           FormattedTimeCase{3 * 86400 + 7200, false, false, "3d 2h"}),
                         [](const auto& info) {
                             const FormattedTimeCase& c = info.param;
                             // Some rows share their text, such as the two giving "2min 5sec". The
                             // flags are added because GoogleTest needs a distinct name for each
                             // case.
                             return Tests::CaseName(std::string(c.text) +
                                                    (c.excludeSecondsInMinutes ? " NoSecondsInMinutes" : "") +
                                                    (c.excludeSecondsInHours ? " NoSecondsInHours" : ""));
                         });

}  // namespace PlayTimeTestsLocal
}  // namespace SpineTests
