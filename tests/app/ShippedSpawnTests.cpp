// The spawn system's save as the shipped game writes it.
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace ShippedSpawnTestsLocal {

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

// The first episode's dens: three far off, each with its wolf alive, and
// three by the avatar's spawn, whose wolves the avatar shoots.
const char* const FarDens[] = {"3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a01", "3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a02",
                               "3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a03"};
const char* const NearDens[] = {"3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a04", "3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a05",
                                "3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a06"};
const std::string SpawnKey = "SpawnedEntitiesData_10_Tundralis.Gameplay.Enemies.Enemy";

// "point:Released|..." as a map.
std::map<std::string, std::string> PointStates(const std::string& saved) {
    std::map<std::string, std::string> states;
    std::size_t at = 0;
    while (at < saved.size()) {
        const std::size_t end = saved.find('|', at);
        const std::string entry = saved.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const std::size_t colon = entry.find(':');
        if (colon != std::string::npos) states[entry.substr(0, colon)] = entry.substr(colon + 1);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return states;
}

TEST_F(ShippedSpawn, TheFirstEpisodePlacesItsWolvesAndAfterARestartOnlyOnThePointsWhoseWolfLives) {
    auto options = Options();
    options.contentDir = Tests::ShippedContentDir().string();
    options.frames.reset();
    options.logLevel = Engine::LogLevel::Error;
    std::map<std::string, std::string> first;
    for (int run = 1; run <= 2; ++run) {
        // The first run is a new game (the intro first); the second resumes in E1.
        options.seconds = run == 1 ? Tests::IntroSeconds + 5 : 5;
        const Outcome outcome = Run(options);
        ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
        EXPECT_EQ(outcome.errors.find("Error spawning enemy"), std::string::npos) << outcome.errors;
        const std::map<std::string, std::string> save = SavedPairs();
        ASSERT_EQ(save.count(SpawnKey), 1u);
        const std::map<std::string, std::string> states = PointStates(save.at(SpawnKey));
        ASSERT_EQ(states.size(), 6u) << save.at(SpawnKey);
        for (const char* den : FarDens) EXPECT_EQ(states.at(den), "False") << den << " run " << run;
        // A wolf shot in the first run stays dead: its point is not used again.
        if (run == 1) {
            first = states;
        } else {
            for (const char* den : NearDens) {
                if (first.at(den) == "True") {
                    EXPECT_EQ(states.at(den), "True") << den;
                }
            }
        }
        ASSERT_EQ(save.count("DataGroupCompositeKey_11"), 1u);
        EXPECT_NE(save.at("DataGroupCompositeKey_11").find(SpawnKey), std::string::npos);
    }
}

// The avatar starts with its rifle; the three wolves by its spawn aggro, are
// shot in bursts and die; each death saves its point and counts as a kill.
TEST_F(ShippedSpawn, TheAvatarShootsTheWolvesByItsSpawnAndEachKillIsSavedAndCounted) {
    auto options = Options();
    options.contentDir = Tests::ShippedContentDir().string();
    options.frames.reset();
    options.seconds = 30;
    options.report = {"combat", "spawns", "music"};
    options.logLevel = Engine::LogLevel::Warning;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    std::size_t kills = 0;
    for (std::size_t at = printed.find("combat: enemy killed\n"); at != std::string::npos;
         at = printed.find("combat: enemy killed\n", at + 1))
        ++kills;
    EXPECT_EQ(kills, 3u) << printed;
    const std::size_t shooting = printed.find("combat: Shooting\n");
    ASSERT_NE(shooting, std::string::npos) << printed;
    EXPECT_NE(printed.find("combat: NotInCombat\n", shooting), std::string::npos) << "the area is cleared";
    // The theme has the fight's sub-states: the combat music, then the main one after the fight, and no warning.
    const std::size_t fightMusic = printed.find("music: E1_Theme Combat\n");
    ASSERT_NE(fightMusic, std::string::npos) << printed;
    EXPECT_NE(printed.find("music: E1_Theme Main\n", fightMusic), std::string::npos) << printed;
    EXPECT_EQ((printed + outcome.errors).find("[MusicPlayer]"), std::string::npos) << outcome.errors;
    const std::map<std::string, std::string> save = SavedPairs();
    const std::map<std::string, std::string> states = PointStates(save.at(SpawnKey));
    for (const char* den : NearDens) EXPECT_EQ(states.at(den), "True") << den;
    std::string statistics;
    for (const auto& [key, value] : save)
        if (value.find("_killsCount") != std::string::npos) statistics = value;
    EXPECT_NE(statistics.find("\"_killsCount\":3"), std::string::npos) << statistics;

    options.seconds = 5;
    const Outcome again = Run(options);
    ASSERT_EQ(again.code, Tundralis::Host::kExitOk) << again.errors;
    EXPECT_EQ(again.printed.find("spawns: Wolf on WolfDen4"), std::string::npos) << again.printed;
    EXPECT_EQ(again.printed.find("combat: enemy killed"), std::string::npos) << again.printed;
}

// The avatar's chest and head are what a wolf's sight aims at: the wolves by
// the spawn see the avatar standing there, aggro, leave their dens and run
// at it until the rifle brings each down.
TEST_F(ShippedSpawn, TheWolvesByTheSpawnSeeTheAvatarAndLeaveTheirDensToChaseIt) {
    auto options = Options();
    options.contentDir = Tests::ShippedContentDir().string();
    options.frames.reset();
    options.seconds = Tests::IntroSeconds + 10;
    options.report = {"enemies"};
    options.logLevel = Engine::LogLevel::Error;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    double farthest = 0.0;
    for (const char* den : {"WolfDen4", "WolfDen5", "WolfDen6"}) {
        const std::size_t aggro = printed.find(std::string("enemies: Wolf aggro 0.00 m from ") + den + "\n");
        EXPECT_NE(aggro, std::string::npos) << den << "\n" << printed;
        std::smatch died;
        const std::regex line(std::string(R"(enemies: Wolf died ([0-9]+\.[0-9]+) m from )") + den + "\n");
        ASSERT_TRUE(std::regex_search(printed, died, line)) << den << "\n" << printed;
        EXPECT_GT(static_cast<std::size_t>(died.position(0)), aggro) << den;
        farthest = std::max(farthest, std::stod(died[1]));
    }
    EXPECT_GT(farthest, 1.0) << "a wolf ran at the avatar before it fell:\n" << printed;
    // The far dens' wolves are out of sight and range.
    EXPECT_EQ(printed.find("from WolfDen1"), std::string::npos) << printed;
}

}  // namespace ShippedSpawnTestsLocal
