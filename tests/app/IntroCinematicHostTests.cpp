// The story's opening under the host: a story that starts at E1's intro
// cinematic plays it in the cinematic state with the cinematic window over
// it, and its end moves the story on to E1.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

namespace fs = std::filesystem;

// The shipped content with the story sequence of a new game: the intro, then E1.
class IntroCinematicHost : public HostTests::HostRunFixture {
protected:
    static constexpr const char* StoryWithIntro = R"({"$type": "Tundralis.GlobalProgressSettings",
        "fields": {"_scenesSequence": ["E1_cinematic_Intro", "E1_TheBeginning"]}})";

    // Every shipped entry linked into a folder of the test's, the settings
    // file by file, with the story sequence written in place of the shipped one.
    fs::path ContentWithIntro() {
        const fs::path shipped = Tests::ShippedContentDir();
        const fs::path mirror = folder.Path() / "content";
        fs::create_directories(mirror / "settings");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "settings")
                fs::create_symlink(fs::canonical(entry.path()), mirror / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "settings"))
            if (entry.path().filename() != "GlobalProgressSettings.json")
                fs::create_symlink(fs::canonical(entry.path()), mirror / "settings" / entry.path().filename());
        std::ofstream(mirror / "settings" / "GlobalProgressSettings.json") << StoryWithIntro;
        return mirror;
    }

    // The saved story scene index; -1 without one.
    int SavedSceneIndex() const {
        std::ifstream file(DataDir() + "/Save/CombinedSave.txt");
        const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
        if (!save.is_object() || !save.contains("_serializedData") || !save["_serializedData"].is_array()) return -1;
        for (const nlohmann::json& pair : save["_serializedData"])
            if (pair.is_object() && pair.value("_k", "") == "CurrentSceneIndex")
                return std::stoi(pair.value("_v", "-1"));
        return -1;
    }
};

TEST_F(IntroCinematicHost, TheTwelveSecondIntroPlaysUnderTheCinematicWindowAndThenTheStoryEntersE1) {
    auto options = Options();
    options.contentDir = ContentWithIntro().string();
    options.frames.reset();
    options.seconds = 25;
    options.report = {"states", "ui shown", "status"};
    options.logLevel = Engine::LogLevel::Error;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;

    const size_t cinematic = printed.find("states: GameLoading -> Cinematic\n");
    ASSERT_NE(cinematic, std::string::npos) << printed;
    const size_t window = printed.find("ui shown: CinematicWindow\n", cinematic);
    ASSERT_NE(window, std::string::npos) << "the window goes over the cinematic\n" << printed;
    const size_t switching = printed.find("states: Cinematic -> ScenesSwitching\n", window);
    ASSERT_NE(switching, std::string::npos) << "the intro's end loads the next story scene\n" << printed;
    const size_t e1 = printed.find("states: ScenesSwitching -> E1_TheBeginning\n", switching);
    ASSERT_NE(e1, std::string::npos) << printed;
    // The timeline lasts 12 s of game time: the switch comes between the status lines of 12 s and 13 s.
    const size_t twelve = printed.find("status: 12s ");
    const size_t thirteen = printed.find("status: 13s ");
    ASSERT_NE(twelve, std::string::npos) << printed;
    ASSERT_NE(thirteen, std::string::npos) << printed;
    EXPECT_LT(twelve, switching) << printed;
    EXPECT_LT(switching, thirteen) << printed;
    EXPECT_NE(printed.find("ui shown: GameplayWindow\n", e1), std::string::npos) << "E1 plays on\n" << printed;
    EXPECT_EQ(SavedSceneIndex(), 1) << "the intro counted as the story's first scene";
}

}  // namespace
