// The shipped content under the host as a user runs it: the fast pace, the
// shipped walk and the status line.
#include <chrono>
#include <regex>
#include <set>
#include <string>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

class ShippedHost : public HostTests::HostRunFixture {
protected:
    Tundralis::Host::HostOptions ShippedOptions() const {
        auto options = Options();
        options.contentDir = Tests::ShippedContentDir().string();
        options.frames.reset();
        options.logLevel = Engine::LogLevel::Error;
        return options;
    }
};

TEST_F(ShippedHost, FastPaceWithoutAServerIsFarFasterThanRealTime) {
    auto options = ShippedOptions();
    options.seconds = 60;
    const auto started = std::chrono::steady_clock::now();
    const Outcome outcome = Run(options);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    EXPECT_LT(took, 20.0);
    EXPECT_NE(outcome.printed.find("status: 60s frame 5400 "), std::string::npos) << outcome.printed;
}

TEST_F(ShippedHost, TheShippedWalkMovesTheAvatarAndPrintsEachEntry) {
    auto options = ShippedOptions();
    options.inputFile = (Tests::ShippedContentDir() / "input" / "walk.json").string();
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    EXPECT_NE(printed.find("input: 0.50 tap UI/Canvas/Windows/GameLoadingWindow/SupportButton\n"), std::string::npos)
        << "the example's tap path exists:\n" << printed;
    EXPECT_NE(printed.find("input: 9.00 quit\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("status: item Wood +5 = "), std::string::npos) << "the call entry reached the inventory";

    const std::regex status(R"(status: \d+s frame \d+ position (\([-0-9., ]+\)) health [0-9.]+/[0-9.]+ temperature)");
    std::set<std::string> positions;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), status); it != std::sregex_iterator(); ++it)
        positions.insert((*it)[1]);
    EXPECT_GE(positions.size(), 3u) << printed;

    // The walk runs the avatar's animator out of idle and back.
    const size_t moving = printed.find("avatar animation: Movement\n");
    ASSERT_NE(moving, std::string::npos) << printed;
    EXPECT_NE(printed.find("avatar animation: MainChar_Idle_vanila\n", moving), std::string::npos) << printed;
}

}  // namespace
