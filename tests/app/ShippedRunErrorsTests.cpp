// The shipped game's runs log no error that its content could mend: the only
// errors left are the model count checks, and those count exactly the models
// whose classes are not built yet.
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "composition/gameplay/GameStateGameplay_E1_TheBeginning.h"
#include "composition/gameplay/GameState_Scavenge.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace ShippedRunErrorsTestsLocal {

using Tundralis::GameplayModelRow;

// One parameter of the suite: a label, an optional input script and how long the host runs.
struct ShippedRun {
    const char* name;
    const char* input;  // under content/input, or none
    double seconds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in ShippedRun's namespace;
// without it a failure would show the parameter as raw bytes.
void PrintTo(const ShippedRun& run, std::ostream* out) { *out << run.name; }

// GoogleTest builds a new fixture for each parameter, so no run resumes the save of another.
class ShippedRunErrors : public ::testing::TestWithParam<ShippedRun> {
protected:
    // The error lines of one run of a fresh data folder.
    std::vector<std::string> ErrorsOfRun(const ShippedRun& run) {
        Tundralis::Host::HostOptions options;
        options.contentDir = Tests::ShippedContentDir().string();
        options.dataDir = (folder.Path() / "data").string();
        options.seconds = run.seconds;
        options.logLevel = Engine::LogLevel::Error;
        options.report = {"states"};
        if (run.input != nullptr) options.inputFile = (Tests::ShippedContentDir() / "input" / run.input).string();
        std::ostringstream errors;
        // Both captures start right before the run and end right after it, so the lines read below
        // are the host's own. GoogleTest allows one capture per stream at a time, so each has to
        // be closed before the next begins.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = Tundralis::Host::RunHost(options, errors);
        printed = testing::internal::GetCapturedStdout();
        const std::string console = testing::internal::GetCapturedStderr();
        // EXPECT, since ASSERT cannot be used in a function that returns a value; after a bad exit
        // code the error lines are still collected and checked.
        EXPECT_EQ(code, Tundralis::Host::kExitOk) << errors.str();
        std::vector<std::string> lines;
        std::istringstream in(console);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("[error]", 0) == 0) lines.push_back(line);
        return lines;
    }

    // How many rows of a state's list have a class to make.
    template <typename State>
    static int BuiltRows(std::vector<std::vector<GameplayModelRow>> lists) {
        // Two lists of 10 and 5 rows with 3 and 1 names missing, say, give 15 - 4 = 11.
        int total = 0;
        int missing = 0;
        for (const std::vector<GameplayModelRow>& rows : lists) {
            total += static_cast<int>(rows.size());
            missing += static_cast<int>(Tundralis::MissingModelNames(rows).size());
        }
        // The lists passed in have to make up the state's whole list, or the built count would be
        // compared with the wrong number.
        EXPECT_EQ(total, State::TotalModelsCount);
        return total - missing;
    }

    // Filled by ErrorsOfRun, so it is empty until that has been called.
    std::string printed;
    Tests::TempFolder folder;
};

TEST_P(ShippedRunErrors, LeavesOnlyTheCountChecksOfModelsNotBuiltYet) {
    const std::vector<std::string> errors = ErrorsOfRun(GetParam());
    // A run that never got to the episode could log no errors and pass for nothing, so the test
    // stops here first.
    ASSERT_NE(printed.find("-> E1_TheBeginning"), std::string::npos) << printed;

    // The host has registered every library's rows and steps by now.
    using namespace Tundralis;
    const int persistentBuilt =
        PersistentModelsHolder::TotalModelsCount - static_cast<int>(MissingPersistentModels().size());
    const int e1Built = BuiltRows<GameStateGameplay_E1_TheBeginning>(
        {GameStateGameplay::CommonRows(), GameStateGameplayLocation::LocationRows(),
         GameStateGameplay_E1_TheBeginning::EpisodeRows()});
    const int scavengeBuilt = BuiltRows<GameState_Scavenge>(
        {GameStateGameplay::CommonRows(), GameStateGameplayLocation::LocationRows(), GameState_Scavenge::ScavengeRows()});

    const std::regex persistentCheck(
        R"(\[error\] PersistentModelsHolder\.GetTotalModelsCount\(\) method returns wrong number of models:must be (\d+))");
    // The name group ends at the dot, as \w does not match one:
    // "Tundralis::GameState_Scavenge.Must be 11" gives "GameState_Scavenge" and "11".
    const std::regex stateCheck(
        R"(\[error\] Wrong models count value returned by method GetTotalModelsCount\(\) in Tundralis::(\w+)\.Must be (\d+))");
    // An empty list passes: a count check does not have to appear, but one that does must carry
    // the right number.
    for (const std::string& line : errors) {
        std::smatch match;
        if (std::regex_search(line, match, persistentCheck)) {
            EXPECT_EQ(std::stoi(match[1]), persistentBuilt) << line;
        } else if (std::regex_search(line, match, stateCheck)) {
            const std::string state = match[1];
            if (state == "GameStateGameplay_E1_TheBeginning") EXPECT_EQ(std::stoi(match[2]), e1Built) << line;
            else if (state == "GameState_Scavenge") EXPECT_EQ(std::stoi(match[2]), scavengeBuilt) << line;
            else ADD_FAILURE() << "a state the run does not enter: " << line;
        } else {
            // An error of any other kind fails the test, with the line as its message.
            ADD_FAILURE() << line;
        }
    }
}

// The lambda's result becomes the end of the test's name, so each name must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedRunErrors,
                         ::testing::Values(ShippedRun{"NoInput", nullptr, Tests::IntroSeconds + 30},
                                           // the dog comes once the wood task is done
                                           ShippedRun{"Gather", "E1_gather.json", 60},
                                           ShippedRun{"ParkScavenge", "E1_scavenge.json", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace ShippedRunErrorsTestsLocal
