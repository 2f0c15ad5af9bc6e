/*
 * Checks how command-line words become host options, and which words are refused, without starting
 * the host. A table pairs each argument list with either the frame count it must give or a text
 * its refusal must contain, and one parameterised test runs every row through the parser. Plain
 * tests below it cover what a frame count cannot show: the parts of a backend address, the chosen
 * report topics, the pace and the clock. Each parse starts from freshly built options, so what is
 * not given on the command line keeps its default.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HostOptions.h"
#include "app/Reporter.h"

namespace HostOptionsTestsLocal {

using Tundralis::Host::HostOptions;
using Tundralis::Host::Pace;

// One row of the table. An empty refusal also decides which check is made, so a row meant to be
// refused must name some text.
struct OptionCase {
    std::string name;
    std::vector<std::string> arguments;
    // Empty: accepted. Else the text the refusal must contain (the option's name).
    std::string refusal;
    // Compared only for accepted rows; refused ones leave it at zero.
    std::int64_t frames = 0;
};

void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

class HostOptionsTable : public ::testing::TestWithParam<OptionCase> {};

TEST_P(HostOptionsTable, AcceptsOrRefusesNamingTheOption) {
    const OptionCase& c = GetParam();
    HostOptions options;
    std::string error;
    // The parser reports a refusal through its return value and puts the reason in the error text.
    const bool ok = Tundralis::Host::ParseHostOptions(c.arguments, options, error);
    if (c.refusal.empty()) {
        ASSERT_TRUE(ok) << error;
        // The count is worked out after all words are read, so 30 frames a second for 2 seconds
        // gives 60 in either order. For options that do not affect the length, such as the clock,
        // the row shows only that the words are accepted.
        EXPECT_EQ(options.FrameCount(), c.frames);
    } else {
        ASSERT_FALSE(ok);
        // A part of the message is enough, so most wording can change without touching the table,
        // while rows with a longer text pin that phrase.
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    }
}

// The default rate follows from the rows: 10800 frames in 120 s is 90 a second, so ten seconds
// give 900. At that rate 0.005 s is 0.45 of a frame and is refused; 0.5 s is half a frame at 1 a
// second, refused too, but exactly one at 2. Several rows sit in pairs on both sides of a limit,
// such as the seeds 4294967295 and 4294967296, so moving a limit means changing both.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostOptionsTable,
    ::testing::Values(
        OptionCase{"TenSecondsByDefault", {}, "", 900},
        OptionCase{"SecondsTimesFps", {"--seconds", "2", "--fps", "30"}, "", 60},
        OptionCase{"FpsAfterSecondsCounts", {"--fps", "30", "--seconds", "2"}, "", 60},
        OptionCase{"LongRunWithinTheLimit", {"--seconds", "120"}, "", 10800},
        OptionCase{"FramesAndSecondsTogether", {"--frames", "5", "--seconds", "2"}, "--frames and --seconds"},
        OptionCase{"SecondsOverflowingTheFrameCount", {"--seconds", "1e30"}, "--seconds"},
        OptionCase{"SecondsNotANumber", {"--seconds", "nan"}, "--seconds"},
        OptionCase{"FpsSoLowTheDeltaIsInfinite", {"--fps", "1e-300"}, "--fps"},
        OptionCase{"FpsZero", {"--fps", "0"}, "--fps"},
        OptionCase{"FpsAboveTheLimit", {"--fps", "1001"}, "--fps"},
        OptionCase{"FramesNegative", {"--frames", "-1"}, "--frames"},
        OptionCase{"FramesAboveTheLimit", {"--frames", "1000000001"}, "--frames"},
        OptionCase{"PaceReal", {"--pace", "real", "--frames", "3"}, "", 3},
        OptionCase{"PaceUnknown", {"--pace", "slow"}, "--pace"},
        OptionCase{"PaceWithoutValue", {"--pace"}, "--pace"},
        OptionCase{"ClockUnixSeconds", {"--clock", "1700000000", "--frames", "1"}, "", 1},
        OptionCase{"ClockNotANumber", {"--clock", "noon"}, "--clock"},
        OptionCase{"ClockNegative", {"--clock", "-5"}, "--clock"},
        OptionCase{"ClockFractional", {"--clock", "1.5"}, "--clock"},
        OptionCase{"ClockWithoutValue", {"--clock"}, "--clock"},
        OptionCase{"ReportUnknownTopic", {"--report", "states,weather"}, "weather"},
        OptionCase{"LogLevelUnknown", {"--log-level", "loud"}, "--log-level"},
        OptionCase{"UnknownOption", {"--bogus", "1"}, "--bogus"},
        OptionCase{"CredentialsKeyFile", {"--credentials-key", "/keys/credentials.key", "--frames", "1"}, "", 1},
        OptionCase{"CredentialsKeyEmpty", {"--credentials-key", ""}, "--credentials-key"},
        OptionCase{"CredentialsKeyWithoutValue", {"--credentials-key"}, "--credentials-key"},
        OptionCase{"InputWithAnEmptyName", {"--input", ""}, "--input takes a file"},
        OptionCase{"SecondsShorterThanOneFrame", {"--seconds", "0.005"}, "--seconds is shorter than one frame"},
        OptionCase{"SecondsZero", {"--seconds", "0"}, "--seconds is shorter than one frame"},
        OptionCase{"SecondsShorterThanOneFrameAtALowFps", {"--seconds", "0.5", "--fps", "1"},
                   "--seconds is shorter than one frame"},
        OptionCase{"SecondsOfExactlyOneFrame", {"--seconds", "0.5", "--fps", "2"}, "", 1},
        OptionCase{"SeedNegative", {"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295"},
        OptionCase{"SeedBeyondItsRange", {"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295"},
        OptionCase{"SeedAtTheTopOfItsRange", {"--seed", "4294967295", "--frames", "2"}, "", 2},
        OptionCase{"BackendServerWithPort", {"--backend-server", "http://127.0.0.1:7350/", "--frames", "1"}, "", 1},
        OptionCase{"BackendServerHttpsWithoutPort", {"--backend-server", "https://backend.example", "--frames", "1"}, "", 1},
        OptionCase{"BackendServerOtherScheme", {"--backend-server", "ftp://127.0.0.1:21"}, "--backend-server"},
        OptionCase{"BackendServerWithAPath", {"--backend-server", "http://127.0.0.1:7350/v2"}, "--backend-server"},
        OptionCase{"BackendServerPortOutOfRange", {"--backend-server", "http://127.0.0.1:70000"}, "--backend-server"},
        OptionCase{"BackendServerNoHost", {"--backend-server", "http://:7350"}, "--backend-server"},
        OptionCase{"DeviceIdPlain", {"--device-id", "device-A", "--frames", "1"}, "", 1},
        OptionCase{"DeviceIdWithASlash", {"--device-id", "../device"}, "--device-id"},
        OptionCase{"DeviceIdTooLong", {"--device-id", std::string(129, 'd')}, "--device-id"},
        OptionCase{"GameServicesPlayerEmpty", {"--game-services-player", ""}, "--game-services-player"}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

std::vector<std::string> ReportOf(std::vector<std::string> arguments) {
    HostOptions options;
    std::string error;
    // A non-fatal check, because GoogleTest's fatal ones cannot be used in a function that returns
    // a value. After a refusal the test is marked failed and goes on with whatever list the
    // options hold.
    EXPECT_TRUE(Tundralis::Host::ParseHostOptions(arguments, options, error)) << error;
    return options.report;
}

TEST(HostBackendOption, SplitsTheAddressIntoSchemeHostAndPort) {
    Tundralis::Host::BackendAddress address;
    // The single slash at the end is accepted and does not become part of the host or the port.
    ASSERT_TRUE(Tundralis::Host::ParseBackendAddress("http://127.0.0.1:7350/", address));
    EXPECT_EQ(address.scheme, "http");
    EXPECT_EQ(address.host, "127.0.0.1");
    EXPECT_EQ(address.port, 7350);
    ASSERT_TRUE(Tundralis::Host::ParseBackendAddress("https://backend.example", address));
    // The address still held port 7350 from the first parse, so 443 shows that a missing port is
    // filled in from the scheme and not left as it was.
    EXPECT_EQ(address.port, 443);
}

TEST(HostReportOption, PicksListedTopicsAllOrNone) {
    // The default topics are spelled out in order, so adding, removing or moving one must be
    // matched here.
    EXPECT_EQ(ReportOf({}), (std::vector<std::string>{"states", "tasks", "status", "avatar animation", "avatar at",
                                                     "camera", "zones", "navmesh path", "snow", "craft", "upgrades",
                                                     "input", "music", "sound volume", "music volume"}));
    // A repeated topic is kept once, and the result follows the order of the default list rather
    // than the order typed.
    EXPECT_EQ(ReportOf({"--report", "status,states,status"}), (std::vector<std::string>{"states", "status"}));
    EXPECT_EQ(ReportOf({"--report", "none"}), std::vector<std::string>{});
    std::vector<std::string> all;
    // Built from the registered topics themselves, so a new topic needs no change to this check.
    for (const auto& topic : Tundralis::Host::ReportTopics::Registered().All()) all.push_back(topic.name);
    EXPECT_EQ(ReportOf({"--report", "all"}), all);
}

TEST(HostPaceOption, FastByDefaultRealWhenAsked) {
    HostOptions options;
    std::string error;
    // Read before any parsing, so this is the default of the options type itself.
    EXPECT_EQ(options.pace, Pace::Fast);
    ASSERT_TRUE(Tundralis::Host::ParseHostOptions({"--pace", "real", "--clock", "1000"}, options, error)) << error;
    EXPECT_EQ(options.pace, Pace::Real);
    EXPECT_EQ(options.clock, 1000);
}

}  // namespace HostOptionsTestsLocal
