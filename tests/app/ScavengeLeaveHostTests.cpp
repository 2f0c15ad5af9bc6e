// The scavenge's leave summary under the host: the HUD's leave button opens
// it, its close goes back to the park, and its leave returns to E1.
#include <string>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace ScavengeLeaveHostTestsLocal {

// Plays a scripted input file over the shipped content and reads the order of events from the
// printed state and window lines. Each search for a summary line starts at the match before it, so
// entering, the first summary, its closing and the second summary must come in that order.
class ScavengeLeaveHost : public HostTests::HostRunFixture {};

TEST_F(ScavengeLeaveHost, TheHudLeaveButtonOpensTheSummaryWhoseCloseStaysAndWhoseLeaveGoesHome) {
    auto options = Options();
    options.contentDir = Tests::ShippedContentDir().string();
    options.frames.reset();
    options.logLevel = Engine::LogLevel::Error;
    options.inputFile = (Tests::ShippedContentDir() / "input" / "E1_scavenge_leave.json").string();
    options.report = {"states", "ui shown", "ui hidden"};
    options.seconds = Tests::IntroSeconds + 16;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const size_t entered = printed.find("states: ScenesSwitching -> Scavenge\n");
    ASSERT_NE(entered, std::string::npos) << printed;
    const size_t first = printed.find("ui shown: LeaveWithResourcesInfoWindow\n", entered);
    ASSERT_NE(first, std::string::npos) << "the HUD's leave button opened the summary: " << printed;
    const size_t closed = printed.find("ui hidden: LeaveWithResourcesInfoWindow\n", first);
    ASSERT_NE(closed, std::string::npos) << printed;
    // Starting at the closing line leaves the first opening behind, so only a new opening counts.
    const size_t second = printed.find("ui shown: LeaveWithResourcesInfoWindow\n", closed);
    ASSERT_NE(second, std::string::npos) << "closing stayed in the park, where the button opens it again: " << printed;
    // Searched from the entry and not from the second summary: a return caused by the close button
    // would be found before second and fail the comparison below. Starting at the entry also skips
    // the E1 line printed at boot.
    const size_t home = printed.find("states: ScenesSwitching -> E1_TheBeginning\n", entered);
    ASSERT_NE(home, std::string::npos) << "the summary's leave went home: " << printed;
    EXPECT_GT(home, second) << "only the second summary's leave left the park: " << printed;
}

}  // namespace ScavengeLeaveHostTestsLocal
