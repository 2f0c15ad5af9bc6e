// The shipped content under the host as a user runs it: the fast pace, the
// shipped walk and the status line.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace ShippedHostTestsLocal {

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
    // At real pace the run could not end before its 60 s; the bound is loose
    // because sanitizer builds on a busy machine run the frames slowly.
    EXPECT_LT(took, 60.0);
    EXPECT_NE(outcome.printed.find("status: 60s frame 5400 "), std::string::npos) << outcome.printed;
}

TEST_F(ShippedHost, TheShippedWalkMovesTheAvatarAndPrintsEachEntry) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 10;
    options.inputFile = (Tests::ShippedContentDir() / "input" / "walk.json").string();
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    EXPECT_NE(printed.find("input: 0.50 tap UI/Canvas/Windows/GameLoadingWindow/SupportButton\n"), std::string::npos)
        << "the example's tap path exists:\n" << printed;
    EXPECT_NE(printed.find("input: 21.00 quit\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("status: item Wood +5 = "), std::string::npos) << "the call entry reached the inventory";

    const std::regex status(R"(status: \d+s frame \d+ position (\([-0-9., ]+\)) health [0-9.]+/[0-9.]+ temperature)");
    std::set<std::string> positions;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), status); it != std::sregex_iterator(); ++it)
        positions.insert((*it)[1]);
    EXPECT_GE(positions.size(), 3u) << printed;

    // The walk runs the avatar's animator out of idle and back; it walks
    // towards the wolves by the spawn, so it may move and stand in combat.
    size_t moving = printed.find("avatar animation: Movement\n");
    if (moving == std::string::npos) moving = printed.find("avatar animation: CombatMovement\n");
    ASSERT_NE(moving, std::string::npos) << printed;
    const size_t idle = std::min(printed.find("avatar animation: MainChar_Idle_vanila\n", moving),
                                 printed.find("avatar animation: MainChar_combat_idle\n", moving));
    EXPECT_NE(idle, std::string::npos) << printed;
}

// The ground ends 100 m from the spawn; the play area's edge keeps the
// avatar on it (it walked off and fell without end).
TEST_F(ShippedHost, WalkingEastTheAvatarStopsAtThePlayAreasEdgeAndStaysOnTheGround) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 40;
    Write("east.json", R"([{"time": 13.0, "type": "joystick", "x": 1, "y": 0}])");
    options.inputFile = (folder.Path() / "east.json").string();
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const std::regex status(R"(status: \d+s frame \d+ position \(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\))");
    float eastMost = 0.0f, lowest = 0.0f;
    int lines = 0;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), status); it != std::sregex_iterator(); ++it) {
        eastMost = std::max(eastMost, std::stof((*it)[1]));
        lowest = std::min(lowest, std::stof((*it)[2]));
        ++lines;
    }
    ASSERT_GE(lines, 30) << printed;
    EXPECT_GT(eastMost, 95.0f) << "the walk reaches the edge:\n" << printed;
    EXPECT_LT(eastMost, 100.0f) << printed;
    EXPECT_GT(lowest, -0.5f) << "the avatar stays on the ground:\n" << printed;
}

// A finger on the HUD's joystick steers the avatar while it is down.
TEST_F(ShippedHost, ATouchDragOnTheJoystickMovesTheAvatarWhileHeldAndNotAfterTheLift) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 7;
    options.report = {"ui shown", "avatar at", "input"};
    Write("drag.json", R"([{"time": 14.0, "type": "touch", "phase": "begin", "x": 540, "y": 480},
                           {"time": 14.1, "type": "touch", "phase": "move", "x": 540, "y": 530},
                           {"time": 16.0, "type": "touch", "phase": "end"}])");
    options.inputFile = (folder.Path() / "drag.json").string();
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const size_t shown = printed.find("ui shown: GameplayWindow\n");
    ASSERT_NE(shown, std::string::npos) << printed;
    EXPECT_LT(shown, printed.find("input: 14.00 touch begin (540.00, 480.00)\n")) << "the HUD is up before the drag";

    const std::regex at(R"(avatar at: ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\n)");
    std::vector<glm::vec3> seconds;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), at); it != std::sregex_iterator(); ++it)
        seconds.emplace_back(std::stof((*it)[1]), std::stof((*it)[2]), std::stof((*it)[3]));
    ASSERT_GE(seconds.size(), 6u) << printed;  // from second 13 on, once E1 has its avatar
    EXPECT_EQ(seconds[0], seconds[1]) << "before the touch";
    EXPECT_GT(seconds[2].z, seconds[1].z + 1.0f) << "up on the stick walks along +z";
    EXPECT_GT(seconds[3].z, seconds[2].z + 1.0f) << "still held";
    EXPECT_EQ(seconds[4], seconds[5]) << "after the lift the avatar stands";
}

TEST_F(ShippedHost, TheWoodTaskFocusesTheCameraOnTheWoodPileOnce) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 15;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const size_t started = printed.find("camera: focus started: WoodPile\n");
    ASSERT_NE(started, std::string::npos) << printed;
    const size_t reached = printed.find("camera: target reached: WoodPile\n", started);
    ASSERT_NE(reached, std::string::npos) << printed;
    EXPECT_NE(printed.find("camera: unfocused\n", reached), std::string::npos) << printed;
    EXPECT_EQ(printed.find("camera: focus started:", started + 1), std::string::npos) << "one focus only:\n" << printed;
}

std::map<std::string, std::string> SavedPairs(const std::string& dataDir);

// The zones walk: once the wolves by the spawn are shot, into the warm zone
// by the spawn, on into the cold area and back out, with the body
// temperature printed each second; the warm zone's once-only trigger is
// saved as entered.
TEST_F(ShippedHost, TheZonesWalkWarmsAndChillsTheBodyByTenDegreesEachWay) {
    auto options = ShippedOptions();
    options.seconds = 46;
    options.inputFile = (Tests::ShippedContentDir() / "input" / "E1_ZonesWalk.json").string();
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const std::regex line(R"(zones: body temperature (-?[0-9]+\.[0-9])\n)");
    std::vector<float> temperatures;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), line); it != std::sregex_iterator(); ++it)
        temperatures.push_back(std::stof((*it)[1]));
    ASSERT_GE(temperatures.size(), 25u) << "one a second while E1 plays, after the intro:\n" << printed;
    const float first = temperatures.front();
    EXPECT_GE(*std::max_element(temperatures.begin(), temperatures.end()), first + 10.0f) << printed;
    EXPECT_LE(*std::min_element(temperatures.begin(), temperatures.end()), first - 10.0f) << printed;
    const size_t warm = printed.find("zones: zone entered: WarmZone\n");
    ASSERT_NE(warm, std::string::npos) << printed;
    const size_t cold = printed.find("zones: zone entered: ColdArea\n", printed.find("zones: zone left: WarmZone\n", warm));
    ASSERT_NE(cold, std::string::npos) << printed;
    EXPECT_NE(printed.find("zones: zone left: ColdArea\n", cold), std::string::npos) << printed;
    const auto saved = SavedPairs(DataDir());
    const auto trigger = saved.find("SingleEnterTrigger_E1_TheBeginning_7c1f5e2a-3b4d-4e6f-8a9b-0c1d2e3f4a5b");
    ASSERT_NE(trigger, saved.end());
    EXPECT_EQ(trigger->second, "True");
}

// E1's gate behind the spawn closes the gap in a wall: the path between the
// probes goes round the wall until the input opens the gate, whose tiles are
// then rebuilt and the path goes straight through.
TEST_F(ShippedHost, OpeningTheNavGateShortensTheNavmeshPath) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 8;
    options.inputFile = (Tests::ShippedContentDir() / "input" / "E1_NavGate.json").string();
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const std::regex path(R"(navmesh path: (\d+) corners, length ([0-9.]+)\n)");
    const size_t opened = printed.find("input: 18.00 active World/NavGate false\n");
    ASSERT_NE(opened, std::string::npos) << printed;
    std::vector<std::pair<size_t, double>> lengths;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), path); it != std::sregex_iterator(); ++it)
        lengths.emplace_back(static_cast<size_t>(it->position()), std::stod((*it)[2]));
    ASSERT_GE(lengths.size(), 2u) << printed;
    EXPECT_LT(lengths.front().first, opened) << "the scan's path comes first";
    EXPECT_GT(lengths.front().second, 30.0) << "round the wall";
    EXPECT_GT(lengths.back().first, opened);
    EXPECT_NEAR(lengths.back().second, 8.0, 0.5) << "through the gate";
    // The avatar walks through the snow at first: its destroyer flattens tiles.
    const std::regex snow(R"(snow: (\d+) tiles, (\d+) flattened, (\d+) batches drawn\n)");
    int mostFlattened = 0;
    int lines = 0;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), snow); it != std::sregex_iterator(); ++it) {
        ++lines;
        EXPECT_GE(std::stoi((*it)[1]), 2000);
        EXPECT_GE(std::stoi((*it)[3]), 1) << "the camera sees the snow around the avatar";
        mostFlattened = std::max(mostFlattened, std::stoi((*it)[2]));
    }
    EXPECT_GE(lines, 6) << printed;
    EXPECT_GT(mostFlattened, 20) << printed;
}

// Every key and value of the combined save in `dataDir`.
std::map<std::string, std::string> SavedPairs(const std::string& dataDir) {
    std::map<std::string, std::string> pairs;
    std::ifstream file(dataDir + "/Save/CombinedSave.txt");
    const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
    if (save.is_object() && save.contains("_serializedData") && save["_serializedData"].is_array())
        for (const nlohmann::json& pair : save["_serializedData"])
            if (pair.is_object()) pairs[pair.value("_k", "")] = pair.value("_v", "");
    return pairs;
}

// The daily statistics run on the device clock: a run 600 s later is the same
// day, one two days later finds the day's reset passed, as a phone closed
// meanwhile would.
TEST_F(ShippedHost, LaterClockValuesContinueTheSavedDeviceClockTimers) {
    const std::int64_t start = 1'798'300'000;
    auto options = ShippedOptions();
    options.seconds = 2;
    std::vector<std::map<std::string, std::string>> saves;
    for (const std::int64_t later : {0, 600, 2 * 86'400}) {
        options.clock = start + later;
        ASSERT_EQ(Run(options).code, Tundralis::Host::kExitOk);
        saves.push_back(SavedPairs(DataDir()));
    }
    const auto logins = [](const std::map<std::string, std::string>& save) {
        const auto it = save.find("DailyStatistics");
        return it == save.end() ? -1 : nlohmann::json::parse(it->second, nullptr, false).value("_loginsCount", -1);
    };
    const auto resetAt = [](const std::map<std::string, std::string>& save) {
        const auto it = save.find("NextDailyStatisticsResetTime");
        return it == save.end() ? std::int64_t{-1} : std::stoll(it->second);
    };
    ASSERT_GT(resetAt(saves[0]), start);
    EXPECT_LE(resetAt(saves[0]), start + 86'400);
    EXPECT_EQ(logins(saves[0]), 1);
    EXPECT_EQ(resetAt(saves[1]), resetAt(saves[0])) << "600 s later is the same day";
    EXPECT_EQ(logins(saves[1]), 2);
    EXPECT_EQ(resetAt(saves[2]), resetAt(saves[0]) + 2 * 86'400) << "the reset moved on by the days that passed";
    EXPECT_EQ(logins(saves[2]), 1);
}

// The shipped gathering walk: the avatar fells E1's trees with the starting
// axe, the wood task completes, and a second run finds the trees down.
TEST_F(ShippedHost, TheGatherWalkFellsTheTreesAndCompletesTheWoodTask) {
    const std::string woodTask = "5d0c9a3e-7b41-4f2a-9e86-1c2b7a4d3e02";
    const std::vector<std::string> trees = {"9a4e1f7c-3b2d-4c85-a1e6-0f5d7b2c9e41",
                                            "2c7b9d15-6e4a-4f03-b8d2-7a1c5e9f3b62",
                                            "e5d3a8b2-1f6c-4e97-9c04-3b8f2d6a7e13"};
    auto options = ShippedOptions();
    options.seconds = 60;
    options.inputFile = (Tests::ShippedContentDir() / "input" / "E1_gather.json").string();
    const Outcome first = Run(options);
    ASSERT_EQ(first.code, Tundralis::Host::kExitOk) << first.errors;
    EXPECT_NE(first.printed.find("tasks: #1 " + woodTask + " (Collect resources: Wood, (50)) -> #2 "),
              std::string::npos)
        << first.printed;
    EXPECT_NE(first.printed.find("from 'GatheringDrop'"), std::string::npos) << first.printed;

    std::map<std::string, std::string> save = SavedPairs(DataDir());
    EXPECT_NE(save["CompletedTasksGuids"].find(woodTask), std::string::npos) << save["CompletedTasksGuids"];
    ASSERT_FALSE(save["ResourceTotalAmount_10"].empty());
    EXPECT_GE(std::stoi(save["ResourceTotalAmount_10"]), 50);
    for (const std::string& tree : trees) EXPECT_EQ(save["Destructible__" + tree], "0") << tree;
    EXPECT_EQ(save["CurrentGatheringToolId"], "101");

    options.seconds = 30;
    const Outcome second = Run(options);
    ASSERT_EQ(second.code, Tundralis::Host::kExitOk) << second.errors;
    EXPECT_EQ(second.printed.find("from 'GatheringDrop'"), std::string::npos) << "the felled trees stay down:\n"
                                                                              << second.printed;
    EXPECT_EQ(SavedPairs(DataDir())["Resource_10"], save["Resource_10"]);
}

TEST_F(ShippedHost, TheExploreWalkGoesThroughTheShedDoorIntoTheSatchelWhichStaysCollected) {
    const std::string satchel = "Collectable_10_7f3c2a91-5d4e-4b8a-9c61-2e0d8f4b7a35";
    auto options = ShippedOptions();
    options.seconds = 30;
    options.inputFile = (Tests::ShippedContentDir() / "input" / "E1_explore.json").string();
    const Outcome first = Run(options);
    ASSERT_EQ(first.code, Tundralis::Host::kExitOk) << first.errors;
    EXPECT_NE(first.printed.find("item Satchel +1 = 1 from 'PickUpFromGround'"), std::string::npos) << first.printed;
    std::map<std::string, std::string> save = SavedPairs(DataDir());
    EXPECT_EQ(save[satchel], "True");
    EXPECT_EQ(save["Resource_301"], "1");
    const nlohmann::json wrapper = nlohmann::json::parse(save["SceneStateChangableObjects"], nullptr, false);
    EXPECT_TRUE(wrapper.is_object() && wrapper.contains("entries")) << save["SceneStateChangableObjects"];

    const Outcome second = Run(options);
    ASSERT_EQ(second.code, Tundralis::Host::kExitOk) << second.errors;
    EXPECT_EQ(second.printed.find("item Satchel"), std::string::npos) << "the satchel stays collected:\n"
                                                                     << second.printed;
    save = SavedPairs(DataDir());
    EXPECT_EQ(save[satchel], "True");
    EXPECT_EQ(save["Resource_301"], "1");
}

}  // namespace ShippedHostTestsLocal

namespace ShippedHostTestsLocal {

// The help button of the loading screen fails without a help address and
// says so in a toast that hides itself 2.5 s later; a fresh save holds the
// scavenges' two tables.
TEST_F(ShippedHost, TheSupportTapShowsAToastThatHidesItselfAndTheSaveHoldsTheScavengeTables) {
    auto options = ShippedOptions();
    options.inputFile = (Tests::ShippedContentDir() / "input" / "walk.json").string();
    options.report = {"ui shown", "ui hidden", "input", "status"};
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const size_t tap = printed.find("input: 0.50 tap UI/Canvas/Windows/GameLoadingWindow/SupportButton\n");
    ASSERT_NE(tap, std::string::npos) << printed;
    const size_t shown = printed.find("ui shown: FloatingTextPanel\n", tap);
    ASSERT_NE(shown, std::string::npos) << printed;
    const size_t hidden = printed.find("ui hidden: FloatingTextPanel\n", shown);
    ASSERT_NE(hidden, std::string::npos) << printed;
    // Shown at 0.5 s, hidden 2.5 s later: between the status lines of 2 s and 4 s.
    const size_t two = printed.find("status: 2s ");
    const size_t four = printed.find("status: 4s ");
    ASSERT_NE(two, std::string::npos) << printed;
    ASSERT_NE(four, std::string::npos) << printed;
    EXPECT_LT(shown, two) << printed;
    EXPECT_LT(two, hidden) << printed;
    EXPECT_LT(hidden, four) << printed;

    const std::map<std::string, std::string> save = SavedPairs(DataDir());
    ASSERT_TRUE(save.count("ScavengesProgress")) << "key 61";
    ASSERT_TRUE(save.count("ScavengesLastShownObjects")) << "key 62";
    EXPECT_EQ(save.at("ScavengesProgress"), R"({"_scavenges":[]})");
    EXPECT_EQ(save.at("ScavengesLastShownObjects"), R"({"_scavenges":[]})");
}

}  // namespace ShippedHostTestsLocal

namespace ShippedHostTestsLocal {

// The HUD's pause button opens the settings window; Fahrenheit there is saved
// with the unit model and the close button hides the window.
TEST_F(ShippedHost, ThePauseButtonOpensTheSettingsWindowWhoseUnitChoiceIsSaved) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 9;
    options.inputFile = (Tests::ShippedContentDir() / "input" / "E1_Settings.json").string();
    options.report = {"ui shown", "ui hidden", "input"};
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const size_t pause = printed.find("input: 16.00 tap UI/Canvas/Windows/GameplayWindow/Buttons/PauseButton\n");
    ASSERT_NE(pause, std::string::npos) << printed;
    const size_t shown = printed.find("ui shown: SettingsWindow\n", pause);
    ASSERT_NE(shown, std::string::npos) << printed;
    const size_t close = printed.find("input: 19.00 tap UI/Canvas/Windows/SettingsWindow/Close\n", shown);
    ASSERT_NE(close, std::string::npos) << printed;
    EXPECT_NE(printed.find("ui hidden: SettingsWindow\n", close), std::string::npos) << printed;
    const std::map<std::string, std::string> save = SavedPairs(DataDir());
    ASSERT_TRUE(save.count("Units")) << "the unit model's key";
    EXPECT_EQ(save.at("Units"), "1") << "Fahrenheit";
}

}  // namespace ShippedHostTestsLocal

namespace ShippedHostTestsLocal {

// The shipped park scavenge: entered from E1 for fuel, left back to E1; the
// save counts the visit and remembers which wreck of the random group showed,
// and the next visit shows the other one.
TEST_F(ShippedHost, AParkScavengeIsEnteredLeftAndRememberedAndTheNextVisitShowsTheOtherWreck) {
    auto options = ShippedOptions();
    options.inputFile = (Tests::ShippedContentDir() / "input" / "E1_scavenge.json").string();
    options.report = {"states"};
    options.seconds = Tests::IntroSeconds + 15;
    const std::string group = "2b7c4e91-0d3a-4f58-9a6e-5c1b8d2f7e03";
    std::vector<int> shown;
    std::vector<int> fuel;
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        const Outcome outcome = Run(options);
        ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
        const std::string& printed = outcome.printed;
        const size_t entered = printed.find("states: ScenesSwitching -> Scavenge\n");
        ASSERT_NE(entered, std::string::npos) << printed;
        EXPECT_NE(printed.find("states: ScenesSwitching -> E1_TheBeginning\n", entered), std::string::npos) << printed;

        const std::map<std::string, std::string> save = SavedPairs(DataDir());
        const nlohmann::json progress = nlohmann::json::parse(save.at("ScavengesProgress"));
        ASSERT_EQ(progress["_scavenges"].size(), 1u) << progress.dump();
        EXPECT_EQ(progress["_scavenges"][0]["_scene"], 300);
        EXPECT_EQ(progress["_scavenges"][0]["_attemptCount"], visit);
        const nlohmann::json last = nlohmann::json::parse(save.at("ScavengesLastShownObjects"));
        ASSERT_EQ(last["_scavenges"].size(), 1u) << last.dump();
        EXPECT_EQ(last["_scavenges"][0]["_scene"], 300);
        ASSERT_EQ(last["_scavenges"][0]["_groups"].size(), 1u);
        EXPECT_EQ(last["_scavenges"][0]["_groups"][0]["_groupGuid"], group);
        shown.push_back(last["_scavenges"][0]["_groups"][0]["_index"].get<int>());
        ASSERT_TRUE(save.count("Resource_702"));
        fuel.push_back(std::stoi(save.at("Resource_702")));
    }
    EXPECT_NE(shown[0], shown[1]) << "two wrecks in the group: the visits alternate";
    EXPECT_EQ(fuel[1] - fuel[0], 10 - 5) << "each run adds 10 and a visit costs 5";
}

// A craft started in one run goes on while the game is closed and is claimed in the next.
TEST_F(ShippedHost, ACraftStartedInOneRunIsFinishedAndClaimedInTheNext) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 10;
    options.clock = 1'800'000'000;
    options.inputFile = "tests/app/input/craft-start.json";
    Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    EXPECT_NE(outcome.printed.find("craft: started Nail x2 at MechanicCraft_Nails, done at 180000005"),
              std::string::npos)
        << outcome.printed;
    // E1's mechanic offers workshop 402 and works while it crafts.
    EXPECT_NE(outcome.printed.find("craft: crafter MechanicCraft InProgress\n",
                                   outcome.printed.find("craft: started Nail x2")),
              std::string::npos)
        << outcome.printed;
    std::map<std::string, std::string> save = SavedPairs(DataDir());
    const auto workshops = std::count_if(save.begin(), save.end(),
                                         [](const auto& pair) { return pair.first.rfind("Workshop_", 0) == 0; });
    EXPECT_EQ(workshops, 291);
    EXPECT_NE(save["Workshop_402"].find("\"_craftDoneTime\":180000005"), std::string::npos) << save["Workshop_402"];

    options.clock = 1'800'000'100;
    options.inputFile = "tests/app/input/craft-claim.json";
    outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const size_t finished = outcome.printed.find("craft: finished Nail at MechanicCraft_Nails\n");
    const size_t claimed = outcome.printed.find("craft: claimed Nail x2 at MechanicCraft_Nails\n");
    ASSERT_NE(finished, std::string::npos) << outcome.printed;
    ASSERT_NE(claimed, std::string::npos) << outcome.printed;
    EXPECT_LT(finished, claimed);
    const size_t ready = outcome.printed.find("craft: crafter MechanicCraft Complete\n");
    const size_t idle = outcome.printed.find("craft: crafter MechanicCraft Idle\n");
    EXPECT_TRUE(finished < ready && ready < claimed && claimed < idle) << outcome.printed;
    save = SavedPairs(DataDir());
    EXPECT_EQ(save["Workshop_402"], "");
    EXPECT_EQ(save["Crafted_40"], R"({"_itemId":40,"_count":2})");
}

// E1's broken window takes 30 Money, upgrades for 5 s and is confirmed at
// level 1; the next run takes the level back from the save.
TEST_F(ShippedHost, AnUpgradedWindowIsSavedAndRestoredAtItsLevel) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 12;
    options.clock = 1'800'000'000;
    options.inputFile = "tests/app/input/upgrade-object.json";
    Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const size_t upgrading = outcome.printed.find("upgrades: WindowBroken1 Upgrading at level 0, done at 1800000020\n");
    const size_t upgraded = outcome.printed.find("upgrades: WindowBroken1 Upgraded at level 0\n");
    const size_t confirmed = outcome.printed.find("upgrades: WindowBroken1 MaxLevelReached at level 1\n");
    ASSERT_NE(upgrading, std::string::npos) << outcome.printed;
    ASSERT_NE(upgraded, std::string::npos) << outcome.printed;
    ASSERT_NE(confirmed, std::string::npos) << outcome.printed;
    EXPECT_LT(upgrading, upgraded);
    EXPECT_LT(upgraded, confirmed);
    std::map<std::string, std::string> save = SavedPairs(DataDir());
    EXPECT_NE(save["Fixable_10_100"].find("\"_level\":1,"), std::string::npos) << save["Fixable_10_100"];
    EXPECT_NE(save["Fixable_10_100"].find("\"_collection\":[]"), std::string::npos) << save["Fixable_10_100"];
    for (const char* key : {"ProgressablesProgress", "UpgradingProgressables", "LastAppliedBaseLevel"})
        EXPECT_EQ(save.count(key), 1u) << key;

    options.inputFile.clear();
    options.seconds = 2;
    outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    EXPECT_NE(outcome.printed.find("upgrades: restored WindowBroken1 at level 1\n"), std::string::npos) << outcome.printed;
    save = SavedPairs(DataDir());
    EXPECT_NE(save["Fixable_10_100"].find("\"_level\":1,"), std::string::npos) << save["Fixable_10_100"];
}

// Perks are bought in order until the crystals run out (100 and 200 of 350;
// the third, 300, is refused and takes nothing); a secondary perk waits for
// primary level 4; the levels are in the save at once.
TEST_F(ShippedHost, PerksBoughtThroughTheHostAreSavedAndARefusedOneTakesNothing) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 6;
    options.clock = 1'800'000'000;
    options.inputFile = "tests/app/input/perk-unlock.json";
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    std::map<std::string, std::string> save = SavedPairs(DataDir());
    EXPECT_EQ(save["PerkTierLevel_0"], "1");
    EXPECT_EQ(save["PerkTierLevel_1"], "-1");
    EXPECT_EQ(save["Resource_704"], "50");
}

// Idle loot runs on while the game is closed: the first cycle of a fresh game is
// full at once, half a cycle later half of it is claimed, long after it is capped.
TEST_F(ShippedHost, IdleLootAccruesBetweenRunsByTheClockAndIsCappedAtTheCycle) {
    struct Run_ {
        std::int64_t clock;
        std::vector<std::string> claims;  // either amount may be claimed, by the tick's place in the second
    };
    const std::vector<Run_> runs = {{1'800'000'000, {"Water x12"}},
                                    {1'800'000'300, {"Water x5", "Water x6"}},
                                    {1'800'005'000, {"Water x12"}}};
    for (const Run_& run : runs) {
        SCOPED_TRACE(run.clock);
        auto options = ShippedOptions();
        options.seconds = Tests::IntroSeconds + 5;
        options.clock = run.clock;
        options.inputFile = "tests/app/input/idle-loot-claim.json";
        options.report = {"idle loot", "ui shown"};
        const Outcome outcome = Run(options);
        ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
        // One go window over E1's water tank, every run.
        size_t goWindows = 0;
        for (size_t at = outcome.printed.find("ui shown: IdleLootGoWindow\n"); at != std::string::npos;
             at = outcome.printed.find("ui shown: IdleLootGoWindow\n", at + 1))
            ++goWindows;
        EXPECT_EQ(goWindows, 1u) << outcome.printed;
        const std::int64_t claimedAt = run.clock + 15;  // the input's claim
        bool found = false;
        for (const std::string& amount : run.claims)
            found = found || outcome.printed.find("idle loot: claimed Water: " + amount + ", next done at " +
                                                  std::to_string(claimedAt + 600) + "\n") != std::string::npos;
        EXPECT_TRUE(found) << outcome.printed;
        const std::map<std::string, std::string> save = SavedPairs(DataDir());
        ASSERT_TRUE(save.count("IdleLootGeneratorGroups"));
        const nlohmann::json groups = nlohmann::json::parse(save.at("IdleLootGeneratorGroups"));
        ASSERT_EQ(groups["_generatorGroups"].size(), 1u) << groups.dump();
        EXPECT_EQ(groups["_generatorGroups"][0]["_id"], 0);
        EXPECT_EQ(groups["_generatorGroups"][0]["_doneTime"], claimedAt + 600);
        EXPECT_EQ(groups["_generatorGroups"][0]["_isClaimed"], false);
    }
}

// The host's start of a cycle refuses a group that is full and not claimed:
// restarting it would throw the full cycle away and the claim would give 0.
TEST_F(ShippedHost, StartIdleLootRefusesAFullGroupAndTheClaimStillGivesTheCycle) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 5;
    options.clock = 1'800'000'000;
    Write("start-then-claim.json",
          R"([{"time": 14, "type": "call", "name": "StartIdleLoot", "args": {"group": "Water"}},
              {"time": 15, "type": "call", "name": "ClaimIdleLoot", "args": {"group": "Water"}}])");
    options.inputFile = (folder.Path() / "start-then-claim.json").string();
    options.report = {"idle loot"};
    testing::internal::CaptureStderr();
    const Outcome outcome = Run(options);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    EXPECT_NE(log.find("Call StartIdleLoot skipped: the idle-loot group 'Water' is full and not claimed"),
              std::string::npos)
        << log;
    EXPECT_NE(outcome.printed.find("idle loot: claimed Water: Water x12, next done at 1800000615\n"),
              std::string::npos)
        << outcome.printed;
}

}  // namespace ShippedHostTestsLocal
