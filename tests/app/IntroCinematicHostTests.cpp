// The story's opening under the host: a new game plays E1's intro cinematic
// in the cinematic state with the cinematic window over it, and its end moves
// the story on to E1.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace IntroCinematicHostTestsLocal {

class IntroCinematicHost : public HostTests::HostRunFixture {
protected:
    Tundralis::Host::HostOptions ShippedOptions(double seconds) const {
        auto options = Options();
        options.contentDir = Tests::ShippedContentDir().string();
        options.frames.reset();
        options.seconds = seconds;
        options.report = {"states", "ui shown", "status"};
        options.logLevel = Engine::LogLevel::Error;
        return options;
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
    const Outcome outcome = Run(ShippedOptions(14));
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

// A game closed during the intro has not seen it: the quit's teardown stops
// the intro's director, which must not count as its end, and the next run
// opens with the intro again.
TEST_F(IntroCinematicHost, AGameClosedDuringTheIntroOpensWithItAgain) {
    const Outcome closed = Run(ShippedOptions(5));
    ASSERT_EQ(closed.code, Tundralis::Host::kExitOk) << closed.errors;
    ASSERT_NE(closed.printed.find("states: GameLoading -> Cinematic\n"), std::string::npos) << closed.printed;
    EXPECT_EQ(closed.printed.find("states: Cinematic -> "), std::string::npos) << closed.printed;
    EXPECT_EQ(SavedSceneIndex(), 0);

    const Outcome again = Run(ShippedOptions(2));
    ASSERT_EQ(again.code, Tundralis::Host::kExitOk) << again.errors;
    EXPECT_NE(again.printed.find("states: GameLoading -> Cinematic\n"), std::string::npos) << again.printed;
    EXPECT_EQ(SavedSceneIndex(), 0) << "closed during the intro once more";
}

}  // namespace IntroCinematicHostTestsLocal
