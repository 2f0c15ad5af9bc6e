// The ride under the host: tests/content/driving starts its story at the
// developer scene (a vehicle on a path of three stops, a switch point
// before stop 1); its input walks into the vehicle, taps the continue button
// and rides to stop 1.
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/app/ContentMirror.h"
#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace DrivingHostTestsLocal {

namespace fs = std::filesystem;

// The folder as the test runs it: every entry of tests/content/driving linked
// into a temporary folder, and a settings file the shipped content gained
// since the folder's links were made linked in too, so a new settings asset
// elsewhere never breaks this run.
class DrivingHost : public HostTests::HostRunFixture {
protected:
    static fs::path DrivingContent() { return Tests::ShippedContentDir().parent_path() / "tests" / "content" / "driving"; }

    fs::path Mirror() const {
        const fs::path mirror = folder.Path() / "driving";
        HostTests::MirrorContent(DrivingContent(), Tests::ShippedContentDir(), mirror);
        return mirror;
    }
};

TEST_F(DrivingHost, TheRideToStopOnePrintsItsEventsInOrder) {
    auto options = Options();
    options.contentDir = Mirror().string();
    options.inputFile = (DrivingContent() / "input.json").string();
    options.frames.reset();
    options.seconds = 20;
    options.report = {"driving"};
    options.logLevel = Engine::LogLevel::Error;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;

    const size_t activated = printed.find("driving: OnDrivingActivated\n");
    const size_t switched = printed.find("driving: OnSwitchPointReached\n");
    const size_t stopped = printed.find("driving: OnStopDriving stop=1 progress=");
    const size_t off = printed.find("driving: OnDriverOffBike\n");
    ASSERT_NE(activated, std::string::npos) << printed;
    ASSERT_NE(switched, std::string::npos) << printed;
    ASSERT_NE(stopped, std::string::npos) << printed;
    ASSERT_NE(off, std::string::npos) << printed;
    EXPECT_LT(activated, switched);
    EXPECT_LT(switched, stopped);
    EXPECT_LT(stopped, off);

    std::smatch progress;
    const std::regex pattern(R"(OnStopDriving stop=1 progress=(\d\.\d{3})\n)");
    ASSERT_TRUE(std::regex_search(printed, progress, pattern)) << printed;
    const double value = std::stod(progress[1]);
    EXPECT_GT(value, 0.0);
    EXPECT_LT(value, 1.0);
    EXPECT_EQ(printed.find("OnStopDriving", off), std::string::npos) << "one leg, one stop:\n" << printed;
}

}  // namespace DrivingHostTestsLocal
