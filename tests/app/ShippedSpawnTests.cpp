// The spawn system's save as the shipped game writes it.
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

class ShippedSpawn : public HostTests::HostRunFixture {
protected:
    std::map<std::string, std::string> SavedPairs() {
        std::map<std::string, std::string> pairs;
        std::ifstream file(DataDir() + "/Save/CombinedSave.txt");
        const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
        if (save.is_object() && save.contains("_serializedData") && save["_serializedData"].is_array())
            for (const nlohmann::json& pair : save["_serializedData"])
                if (pair.is_object()) pairs[pair.value("_k", "")] = pair.value("_v", "");
        return pairs;
    }
};

// The three wolf dens of the first episode, each with its wolf alive.
const char* const ThreeLiveWolves =
    "3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a01:False|3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a02:False|"
    "3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a03:False|";

TEST_F(ShippedSpawn, TheFirstEpisodePlacesItsThreeWolvesAndPlacesThemAgainOnTheSamePointsAfterARestart) {
    auto options = Options();
    options.contentDir = Tests::ShippedContentDir().string();
    options.frames.reset();
    options.logLevel = Engine::LogLevel::Error;
    const std::string key = "SpawnedEntitiesData_10_Tundralis.Gameplay.Enemies.Enemy";
    for (int run = 1; run <= 2; ++run) {
        // The first run is a new game (the intro first); the second resumes in E1.
        options.seconds = run == 1 ? Tests::IntroSeconds + 5 : 5;
        const Outcome outcome = Run(options);
        ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
        EXPECT_EQ(outcome.errors.find("Error spawning enemy"), std::string::npos) << outcome.errors;
        const std::map<std::string, std::string> save = SavedPairs();
        ASSERT_EQ(save.count(key), 1u);
        EXPECT_EQ(save.at(key), ThreeLiveWolves) << "run " << run;
        ASSERT_EQ(save.count("DataGroupCompositeKey_11"), 1u);
        EXPECT_NE(save.at("DataGroupCompositeKey_11").find(key), std::string::npos);
    }
}

}  // namespace
