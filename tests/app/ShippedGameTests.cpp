// The shipped content under the real host: the boot through the loading
// screen into the story, the save written at quit and read by the next run.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "tests/support/TestHost.h"
#include "tests/support/ShippedContent.h"

namespace ShippedGameTestsLocal {

using Tundralis::Host::HostOptions;

// One value of the combined save, empty when absent.
std::string SavedValue(const std::filesystem::path& dataDir, const std::string& key) {
    std::ifstream file(dataDir / "Save" / "CombinedSave.txt");
    if (!file) return {};
    const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
    if (!save.is_object() || !save.contains("_serializedData")) return {};
    for (const nlohmann::json& pair : save["_serializedData"])
        if (pair.value("_k", "") == key) return pair.value("_v", "");
    return {};
}

class ShippedGame : public ::testing::Test {
protected:
    // Runs the host for `seconds` of game time; answers what it printed.
    std::string Run(double seconds) {
        HostOptions options;
        options.contentDir = Tests::ShippedContentDir().string();
        options.dataDir = (folder.Path() / "data").string();
        options.seconds = seconds;
        options.logLevel = Engine::LogLevel::Error;
        options.report = {"loading", "states", "tasks"};
        std::ostringstream errors;
        testing::internal::CaptureStdout();
        const int code = Tundralis::Host::RunHost(options, errors);
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, Tundralis::Host::kExitOk) << errors.str();
        return printed;
    }

    Tests::TempFolder folder;
};

// The framework's messages reach the console at the host's log level: the
// expeditions controller's framework log line at start-up is an info.
TEST_F(ShippedGame, TheFrameworkLogReachesTheConsoleAtTheLogLevel) {
    const std::string frameworkLine = "[info] [Expedition] on data loaded preloading segment and settings data";
    for (const auto& [level, shown] : {std::pair{Engine::LogLevel::Info, true}, std::pair{Engine::LogLevel::Warning, false},
                                       std::pair{Engine::LogLevel::None, false}}) {
        HostOptions options;
        options.contentDir = Tests::ShippedContentDir().string();
        options.dataDir = (folder.Path() / "data").string();
        options.seconds = 2;
        options.logLevel = level;
        std::ostringstream errors;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Tundralis::Host::RunHost(options, errors), Tundralis::Host::kExitOk) << errors.str();
        testing::internal::GetCapturedStdout();
        const std::string console = testing::internal::GetCapturedStderr();
        EXPECT_EQ(console.find(frameworkLine) != std::string::npos, shown) << Engine::LogLevelName(level) << "\n" << console;
    }
}

// A new game: the loading screen, the intro cinematic, then E1.
TEST_F(ShippedGame, BootsThroughTheLoadingScreenAndTheIntroIntoTheFirstEpisode) {
    const std::string printed = Run(Tests::IntroSeconds + 5);
    const auto at = [&printed](const std::string& line) { return printed.find(line); };
    ASSERT_NE(at("states: None -> GameLoading"), std::string::npos) << printed;
    ASSERT_NE(at("loading: progress"), std::string::npos) << printed;
    ASSERT_NE(at("states: GameLoading -> Cinematic"), std::string::npos) << printed;
    ASSERT_NE(at("loading: completed"), std::string::npos) << printed;
    ASSERT_NE(at("states: ScenesSwitching -> E1_TheBeginning"), std::string::npos) << printed;
    EXPECT_LT(at("states: None -> GameLoading"), at("loading: progress"));
    EXPECT_LT(at("states: GameLoading -> Cinematic"), at("loading: completed"));
    EXPECT_LT(at("loading: completed"), at("states: ScenesSwitching -> E1_TheBeginning"));
    EXPECT_NE(at("loading: progress 1.00"), std::string::npos) << printed;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "Save" / "CombinedSave.txt"));
}

TEST_F(ShippedGame, TheNextRunCarriesOnFromTheSave) {
    Run(3);
    const std::string firstPlayTime = SavedValue(folder.Path() / "data", "PlayTimeStat");
    ASSERT_FALSE(firstPlayTime.empty());
    Run(3);
    const std::string secondPlayTime = SavedValue(folder.Path() / "data", "PlayTimeStat");
    ASSERT_FALSE(secondPlayTime.empty());
    // Play time only adds up when the second run read the first one's save.
    EXPECT_GT(std::stoi(secondPlayTime), std::stoi(firstPlayTime));
    EXPECT_GE(std::stoi(secondPlayTime), 2 * std::stoi(firstPlayTime) - 1);
}

// The first task is met by the starting money; the next run resumes at the
// second task instead of starting the chain again.
TEST_F(ShippedGame, TheStoryAdvancesAndTheNextRunResumesAtTheSavedTask) {
    const std::string first = Run(Tests::IntroSeconds + 4);
    EXPECT_NE(first.find("tasks: current #0 "), std::string::npos) << first;
    const size_t change = first.find("tasks: #0 ");
    ASSERT_NE(change, std::string::npos) << first;
    EXPECT_NE(first.find(" -> #1 ", change), std::string::npos) << first;

    const std::string second = Run(4);
    EXPECT_NE(second.find("tasks: current #1 "), std::string::npos) << second;
    EXPECT_EQ(second.find("tasks: #0 "), std::string::npos) << second;
}

// The task panel's view model follows the story as the HUD holds it: the
// first task's view, its completed state once the next task is current, then
// 2.5 s later the next task's view with its row.
TEST_F(ShippedGame, TheTaskPanelShowsEachTaskItsRowsAndTheCompletedState) {
    const std::string printed = Run(Tests::IntroSeconds + 6);
    const size_t first = printed.find("tasks: task view: CollectTaskViewModel \"");
    ASSERT_NE(first, std::string::npos) << printed;
    const size_t completed = printed.find("tasks: task view completed: CollectTaskViewModel", first);
    ASSERT_NE(completed, std::string::npos) << printed;
    const size_t next = printed.find("tasks: task view: CollectTaskViewModel \"", completed);
    ASSERT_NE(next, std::string::npos) << printed;
    EXPECT_NE(printed.find(" open\n", next), std::string::npos) << printed;
    // One view per task: the first view is not built twice.
    EXPECT_EQ(printed.find("tasks: task view: ", first + 1), next) << printed;
}

// The shipped remote configuration names E1's wood task as the dog's: the
// dog spawns once, when the gathering walk completes it, and in the next run,
// whose story is past it, while the episode makes its models.
TEST_F(ShippedGame, TheDogSpawnsInTheFirstEpisodeOnceItsTaskIsDone) {
    const std::string spawned = "[info] [Companion] DogCompanion spawned";
    const auto countIn = [&spawned](const std::string& console) {
        int count = 0;
        for (size_t at = console.find(spawned); at != std::string::npos; at = console.find(spawned, at + 1)) ++count;
        return count;
    };
    for (const bool gathering : {true, false}) {
        HostOptions options;
        options.contentDir = Tests::ShippedContentDir().string();
        options.dataDir = (folder.Path() / "data").string();
        options.seconds = gathering ? 36.0 : 2.0;
        if (gathering) options.inputFile = (Tests::ShippedContentDir() / "input" / "E1_gather.json").string();
        options.logLevel = Engine::LogLevel::Info;
        options.report = {"tasks"};
        std::ostringstream errors;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Tundralis::Host::RunHost(options, errors), Tundralis::Host::kExitOk) << errors.str();
        const std::string printed = testing::internal::GetCapturedStdout();
        const std::string console = printed + testing::internal::GetCapturedStderr();
        if (gathering) {
            EXPECT_NE(printed.find("(Collect resources: Wood, (50)) -> #2 "), std::string::npos) << printed;
        }
        EXPECT_EQ(countIn(console), 1) << (gathering ? "the gathering run\n" : "the next run\n") << console;
    }
}

}  // namespace ShippedGameTestsLocal
