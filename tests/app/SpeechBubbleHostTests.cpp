// The speech bubbles of the shipped E1 under the host: the avatar's remark on
// the cold after ten idle seconds, and the tracks' bubble on the walk east.
#include <string>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace SpeechBubbleHostTestsLocal {

class SpeechBubbleHost : public HostTests::HostRunFixture {
protected:
    // `seconds` of a new game after its intro.
    Tundralis::Host::HostOptions ShippedOptions(double seconds) const {
        auto options = Options();
        options.contentDir = Tests::ShippedContentDir().string();
        options.frames.reset();
        options.seconds = Tests::IntroSeconds + seconds;
        options.logLevel = Engine::LogLevel::Info;
        options.report = {"status", "input"};
        return options;
    }
    // The log lines, which the host writes to the error stream, join its error text.
    Outcome RunWithLog(const Tundralis::Host::HostOptions& options) const {
        testing::internal::CaptureStderr();
        Outcome outcome = Run(options);
        const std::string log = testing::internal::GetCapturedStderr();
        outcome.errors += log;
        return outcome;
    }
};

constexpr const char* kFreezing = "[info] speech bubble: Brr... it's freezing out here.\n";
constexpr const char* kTracks = "[info] speech bubble: Fresh tracks in the snow... someone passed by here.\n";

// Ambient -5 °C below a cold start of 0 °C: the freezing remark, once, after
// ten seconds of play (the log has no clock: a 9 s run has none, 12 s one).
TEST_F(SpeechBubbleHost, TheAvatarRemarksOnTheFreezingColdAboutTenSecondsIn) {
    const Outcome early = RunWithLog(ShippedOptions(9));
    ASSERT_EQ(early.code, Tundralis::Host::kExitOk) << early.errors;
    EXPECT_EQ(early.errors.find("speech bubble:"), std::string::npos) << early.errors;

    const Outcome outcome = RunWithLog(ShippedOptions(12));
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& log = outcome.errors;
    const size_t remark = log.find(kFreezing);
    ASSERT_NE(remark, std::string::npos) << log;
    EXPECT_EQ(log.find("speech bubble:", remark + std::string(kFreezing).size()), std::string::npos) << "one remark only:\n" << log;
    EXPECT_EQ(log.find("Disable speech bubble"), std::string::npos) << log;
}

TEST_F(SpeechBubbleHost, TheWalkEastPassesTheTracksAndShowsTheirBubble) {
    auto options = ShippedOptions(6);
    options.inputFile = (Tests::ShippedContentDir() / "input" / "E1_explore.json").string();
    const Outcome outcome = RunWithLog(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    ASSERT_NE(outcome.printed.find("input: 13.00 joystick (1.00, 0.00)\n"), std::string::npos) << outcome.printed;
    const std::string& log = outcome.errors;
    const size_t tracks = log.find(kTracks);
    ASSERT_NE(tracks, std::string::npos) << log;
    EXPECT_EQ(log.find(kTracks, tracks + std::string(kTracks).size()), std::string::npos) << "once per visit:\n" << log;
    EXPECT_EQ(log.find(kFreezing), std::string::npos) << "the avatar stays quiet for six seconds:\n" << log;
}

}  // namespace SpeechBubbleHostTestsLocal
