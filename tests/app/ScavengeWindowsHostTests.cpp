// The shipped scavenge windows under the host: the map, the entrance window
// and its start, as a player taps them.
#include <string>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace ScavengeWindowsHostTestsLocal {

// Plays a scripted input file and follows the windows through the printed report, each search
// starting at the match before it. A window or state that appears out of turn therefore does not
// count.
class ScavengeWindowsHost : public HostTests::HostRunFixture {};

TEST_F(ScavengeWindowsHost, TheMapsParkOpensTheEntranceWindowWhoseStartEntersTheScavenge) {
    auto options = Options();
    options.contentDir = Tests::ShippedContentDir().string();
    options.frames.reset();
    options.logLevel = Engine::LogLevel::Error;
    options.inputFile = (Tests::ShippedContentDir() / "input" / "E1_scavenge_map.json").string();
    options.report = {"states", "ui shown"};
    options.seconds = Tests::IntroSeconds + 16;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const size_t map = printed.find("ui shown: ScavengeMapWindow\n");
    ASSERT_NE(map, std::string::npos) << printed;
    const size_t entrance = printed.find("ui shown: ScavengeEntranceWindow\n", map);
    ASSERT_NE(entrance, std::string::npos) << printed;
    // Found only after the entrance window was shown, so the park cannot have been entered
    // straight from the map.
    const size_t entered = printed.find("states: ScenesSwitching -> Scavenge\n", entrance);
    ASSERT_NE(entered, std::string::npos) << "the window's start button entered the park: " << printed;
    // The boot prints this same line when E1 first starts; searching from the entry leaves that
    // one out, so a match means the run came back from the park.
    EXPECT_NE(printed.find("states: ScenesSwitching -> E1_TheBeginning\n", entered), std::string::npos) << printed;
}

}  // namespace ScavengeWindowsHostTestsLocal
