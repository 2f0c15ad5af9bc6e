// The passes and the daily missions under the host, over the shipped content
// with a configuration that opens them at E1's first task: the passes start,
// a claimed mission reaches the SDK as "mission_completed" once, a second
// claim is refused, and the battle pass window opens.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace PassesHostTestsLocal {

namespace fs = std::filesystem;

// E1's wood gathering, the task a new game plays first in E1.
const char* const E1WoodTask = "5d0c9a3e-7b41-4f2a-9e86-1c2b7a4d3e02";
const char* const ConfigFile = "resources/GameConfig_bf47c3a4-4b78-4ee1-9bc7-01347aade04d_1.0.0.json";

class PassesHost : public HostTests::HostRunFixture {
protected:
    // The shipped content, linked entry by entry, with the configuration's gates and missions replaced.
    void SetUp() override {
        _savedConfig = Brask::PellumoConfig::remoteConfig();
        // Beside the run's data folders, never over them: the shipped data folder is linked, not copied.
        const fs::path content = folder.Path() / "content";
        fs::create_directories(content);
        for (const fs::directory_entry& entry : fs::directory_iterator(Tests::ShippedContentDir()))
            if (entry.path().filename() != "resources")
                fs::create_symlink(fs::canonical(entry.path()), content / entry.path().filename());
        nlohmann::json config = nlohmann::json::parse(Tests::ShippedText(ConfigFile));
        nlohmann::json& game = config["game_config"];
        for (const char* gate : {"taskIDToShowDailyMissionsButton", "taskIDToShowBattlePassButton",
                                 "taskIDToShowScavengePassButton"})
            game[gate] = E1WoodTask;
        game["dailyMissions"] = R"({"rewards": {"items": [{"id": 0, "itemId": "DailyMissionsToken", "amount": 10}]},
            "stages": [{"scene": "E1_TheBeginning",
                        "missions": {"dailyLogin": [{"requirement": 1, "rewards": [0]}]}}]})";
        Write(std::string("content/") + ConfigFile, config.dump());
    }

    Outcome RunWith(const nlohmann::json& input) {
        Write("input.json", input.dump());
        auto options = Options();
        options.contentDir = (folder.Path() / "content").string();
        options.dataDir = DataDir() + std::to_string(++_runs);
        options.frames.reset();
        options.seconds = Tests::IntroSeconds + 6;
        options.clock = 1760000000;
        options.logLevel = Engine::LogLevel::Warning;
        options.inputFile = (folder.Path() / "input.json").string();
        options.report = {"passes", "ui shown"};
        return Run(options);
    }

    // The contexts of the SDK events of that name.
    std::vector<nlohmann::json> Contexts(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream events(fs::path(DataDir() + std::to_string(_runs)) / "sdk-events.jsonl");
        for (std::string line; std::getline(events, line);) {
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("name", "") == name)
                found.push_back(nlohmann::json::parse(event["envelope"].value("context", "null"), nullptr, false));
        }
        return found;
    }

    // The run leaves its configuration in the process: later runs must not start at these gates.
    void TearDown() override { Brask::PellumoConfig::remoteConfig() = _savedConfig; }

private:
    Brask::RemoteGameConfig _savedConfig;
    int _runs = 0;
};

TEST_F(PassesHost, AtTheGateThePassesRunAClaimedMissionReachesTheSdkOnceAndTheWindowOpens) {
    const double at = Tests::IntroSeconds + 2;
    const Outcome outcome = RunWith(nlohmann::json::array(
        {{{"time", at}, {"type", "call"}, {"name", "ClaimDailyMission"}, {"args", {{"type", "dailyLogin"}}}},
         {{"time", at + 0.5}, {"type", "call"}, {"name", "ClaimDailyMission"}, {"args", {{"type", "dailyLogin"}}}},
         {{"time", at + 1}, {"type", "call"}, {"name", "ShowBattlePassWindow"}}}));
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    EXPECT_NE(printed.find("passes: battle pass 7d1c2a0e-5b8f-4c1e-9a3d-2f6b8e4c1a70 until "), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("passes: scavenge pass c3e1a7d2-4f6b-4b8a-9e2d-5a7c1f3b9d60 until 1760604"),
              std::string::npos)
        << printed;
    const size_t claimed = printed.find("passes: mission claimed dailyLogin_1 dailyLogin 10\n");
    ASSERT_NE(claimed, std::string::npos) << printed;
    // The second claim is refused (logged): the chain's only step is taken.
    EXPECT_EQ(printed.find("passes: mission claimed", claimed + 1), std::string::npos) << printed;
    EXPECT_NE(printed.find("ui shown: BattlePassWindow\n"), std::string::npos) << printed;

    const std::vector<nlohmann::json> missions = Contexts("mission_completed");
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0], (nlohmann::json{{"Name", "dailyLogin_1"}, {"Type", "dailyLogin"}, {"TokensAmount", 10}}));
}

// Both passes and the missions open at the same task: the HUD shows one button for both passes.
TEST_F(PassesHost, TheHudsButtonsOpenThePassAndMissionsWindows) {
    const double at = Tests::IntroSeconds + 2;
    const std::string hud = "UI/Canvas/Windows/GameplayWindow/Panels/";
    const Outcome outcome = RunWith(nlohmann::json::array(
        {{{"time", at}, {"type", "tap"}, {"path", hud + "BattlePassesCompactView"}},
         {{"time", at + 0.5}, {"type", "tap"}, {"path", hud + "BattlePassesCompactView/Passes/ScavengePass"}},
         {{"time", at + 1.5}, {"type", "tap"}, {"path", "UI/Canvas/Windows/ScavengePassWindow/Panel/Close"}},
         {{"time", at + 2.5}, {"type", "tap"}, {"path", hud + "DailyMissionsView"}}}));
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const size_t scavengePass = printed.find("ui shown: ScavengePassWindow\n");
    ASSERT_NE(scavengePass, std::string::npos) << printed;
    EXPECT_NE(printed.find("ui shown: DailyMissionsWindow\n", scavengePass), std::string::npos) << printed;
    EXPECT_EQ(printed.find("ui shown: BattlePassWindow\n"), std::string::npos) << printed;
}

TEST_F(PassesHost, AClaimOfAnUnknownKindOrPassEndsTheRun) {
    for (const nlohmann::json& call :
         {nlohmann::json{{"name", "ClaimDailyMission"}, {"args", {{"type", "flyKites"}}}},
          nlohmann::json{{"name", "ClaimPassStage"}, {"args", {{"pass", "SeasonPass"}, {"tier", 0}, {"stage", 0}}}}}) {
        nlohmann::json entry = call;
        entry["time"] = Tests::IntroSeconds + 2;
        entry["type"] = "call";
        const Outcome outcome = RunWith(nlohmann::json::array({entry}));
        EXPECT_EQ(outcome.code, Tundralis::Host::kExitBadContentOrOptions) << call.dump();
    }
}

}  // namespace PassesHostTestsLocal
