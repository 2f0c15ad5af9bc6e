// The hub side under the host: tests/content/expedition starts its story at a
// test hub E2_TheRoad whose first task grants Fuel and Wood; the four
// expedition-stage tasks follow. Its input taps the HUD's expedition button
// (shown by the inspect task's gate), closes the navigation window, walks into
// the entrance, taps enter, puts the Wood into the cargo and starts the
// segment; then it rides to adventure chunk A and goes through its goals
// (waits out the focus, walks into the clearing, stands by the stumps until
// they break), drives on to B (stands by the vehicle until the wolves fall,
// walks onto the crate, walks up to the survivor and taps the rescue window,
// sends the horde and stands while it is shot), leaves by the vehicle and the
// summary's leave button.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ContentMirror.h"
#include "tests/app/HostRunFixture.h"
#include "tests/app/SavedKeys.h"
#include "tests/support/ShippedContent.h"

namespace ExpeditionHostTestsLocal {

namespace fs = std::filesystem;

constexpr const char* ExpeditionId = "7c1e3a52-4d8b-4f0e-9a61-2b5d8e0f1a01";
constexpr const char* SegmentId = "7c1e3a52-4d8b-4f0e-9a61-2b5d8e0f1b01";
constexpr const char* ChunkA = "4b9e2c71-0d3a-4e85-b6f1-7a2c9d5e3f02";
constexpr const char* ChunkB = "4b9e2c71-0d3a-4e85-b6f1-7a2c9d5e3f03";
constexpr const char* FirstTask = "5d0c9a3e-7b41-4f2a-9e86-1c2b7a4d3e01";
constexpr const char* InspectTask = "5d0c9a3e-7b41-4f2a-9e86-1c2b7a4d3e11";
constexpr const char* LoadCargoTask = "5d0c9a3e-7b41-4f2a-9e86-1c2b7a4d3e12";
constexpr const char* StartTask = "5d0c9a3e-7b41-4f2a-9e86-1c2b7a4d3e13";
constexpr const char* CompleteTask = "5d0c9a3e-7b41-4f2a-9e86-1c2b7a4d3e14";
constexpr const char* DenOne = "8e3d5b27-1c4f-4a96-b8e0-3f7a2d9c6e01";
constexpr const char* DenTwo = "8e3d5b27-1c4f-4a96-b8e0-3f7a2d9c6e02";
constexpr const char* CratePoint = "8e3d5b27-1c4f-4a96-b8e0-3f7a2d9c6e11";
// The input's whole run: the hub, both chunks and the way back.
constexpr int RunSeconds = 104;

// Each of `lines` printed, in this order.
void ExpectInOrder(const std::string& printed, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << printed;
        at = found + line.size();
    }
}

class ExpeditionHost : public HostTests::HostRunFixture {
protected:
    static fs::path ExpeditionContent() {
        return Tests::ShippedContentDir().parent_path() / "tests" / "content" / "expedition";
    }

    // The host over a mirror of the expedition content, driven by its input `script` for `seconds`.
    Tundralis::Host::HostOptions ExpeditionRunOptions(int seconds, const std::string& script = "input.json") const {
        auto options = Options();
        const fs::path mirror = folder.Path() / "expedition";
        if (!fs::exists(mirror)) HostTests::MirrorContent(ExpeditionContent(), Tests::ShippedContentDir(), mirror);
        options.contentDir = mirror.string();
        options.inputFile = (ExpeditionContent() / script).string();
        options.frames.reset();
        options.seconds = seconds;
        return options;
    }

    // The value saved under `key`; empty when the save has none.
    std::string Saved(const std::string& key) const { return HostTests::SavedValue(DataDir(), key); }
};

TEST_F(ExpeditionHost, TheHubRunReservesTheWoodAndSwitchesToTheExpedition) {
    auto options = ExpeditionRunOptions(12);
    options.report = {"states", "ui shown"};
    options.logLevel = Engine::LogLevel::Info;
    // The log goes to the error stream.
    testing::internal::CaptureStderr();
    const Outcome outcome = Run(options);
    const std::string logged = testing::internal::GetCapturedStderr();
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;

    EXPECT_NE(logged.find("[info] [Expedition] InfoData loaded\n"), std::string::npos) << logged;
    // The HUD's button opens the window first; the entrance's prompt opens it again.
    const size_t fromHud = printed.find("ui shown: ExpeditionsNavigationWindow\n");
    const size_t prompt = printed.find("ui shown: ExpeditionEntranceGoWindow\n");
    ASSERT_NE(fromHud, std::string::npos) << printed;
    ASSERT_NE(prompt, std::string::npos) << printed;
    EXPECT_LT(fromHud, prompt);
    const size_t window = printed.find("ui shown: ExpeditionsNavigationWindow\n", prompt);
    const size_t switched = printed.find("states: ScenesSwitching -> Expedition\n");
    ASSERT_NE(window, std::string::npos) << printed;
    ASSERT_NE(switched, std::string::npos) << printed;
    EXPECT_LT(window, switched);

    EXPECT_EQ(Saved("ChoosenExpeditionId"), ExpeditionId);
    EXPECT_EQ(Saved("ChoosenSegmentId"), SegmentId);
    const nlohmann::json cargo =
        nlohmann::json::parse(Saved(std::string("SingleExpeditionCargo_") + ExpeditionId), nullptr, false);
    ASSERT_TRUE(cargo.is_object()) << Saved(std::string("SingleExpeditionCargo_") + ExpeditionId);
    const auto& segment = cargo["ExpeditionSegmentsCargo"][std::string("\"") + SegmentId + "\""];
    ASSERT_EQ(segment.size(), 1u) << cargo.dump();
    EXPECT_EQ(segment[0].value("ItemId", 0), 10);
    EXPECT_EQ(segment[0].value("ReservedAmount", 0), 5);
}

TEST_F(ExpeditionHost, TheRunRidesThroughBothChunksAndLeavesBackToTheHub) {
    auto options = ExpeditionRunOptions(RunSeconds);
    options.report = {"states", "expedition"};
    options.logLevel = Engine::LogLevel::Error;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;

    const std::vector<std::string> lines = {
        "states: ScenesSwitching -> Expedition\n",
        std::string("expedition: chunk ") + ChunkA + " last=false\n",
        // The focus goal completes when the camera lets go of the ridge.
        "expedition: goal FocusToChunkGoal \"Look at the ridge\"\n",
        "expedition: goal progress FocusToChunkGoal 1/1\n",
        "expedition: goal completed FocusToChunkGoal\n",
        // Walking into the clearing.
        "expedition: goal PointOfInterestChunkGoal \"Check the clearing\"\n",
        "expedition: goal progress PointOfInterestChunkGoal 1/1\n",
        "expedition: goal completed PointOfInterestChunkGoal\n",
        // Standing by the stumps: automatic gathering breaks one, then the other.
        "expedition: goal DestroyObjectChunkGoal \"Clear the stumps off the trail\"\n",
        "expedition: goal progress DestroyObjectChunkGoal 1/2\n",
        "expedition: goal progress DestroyObjectChunkGoal 2/2\n",
        "expedition: goal completed DestroyObjectChunkGoal\n",
        "expedition: goal LeaveAreaChunkGoal \"Drive on to the next area\"\n",
        "expedition: goal completed LeaveAreaChunkGoal\n",
        std::string("expedition: chunk ") + ChunkB + " last=true\n",
        // The wolves spawned on the monitored dens come at the player by the vehicle and are shot.
        "expedition: goal KillEnemiesChunkGoal \"Drive off the wolves\"\n",
        "expedition: goal progress KillEnemiesChunkGoal 1/2\n",
        "expedition: goal progress KillEnemiesChunkGoal 2/2\n",
        "expedition: goal completed KillEnemiesChunkGoal\n",
        // Walking onto the crate spawned on its point.
        "expedition: goal CollectItemChunkGoal \"Pick up the lost crate\"\n",
        "expedition: goal progress CollectItemChunkGoal 1/1\n",
        "expedition: goal completed CollectItemChunkGoal\n",
        // Walking up to the survivor and tapping the button of the window over it.
        "expedition: goal NPCInteractionChunkGoal \"Help the stranded survivor\"\n",
        "expedition: goal progress NPCInteractionChunkGoal 1/1\n",
        "expedition: goal completed NPCInteractionChunkGoal\n",
        // Its rescue behaviour seated it on the vehicle's seat.
        "expedition: survivor on the vehicle 8e3d5b27-1c4f-4a96-b8e0-3f7a2d9c6e21\n",
        // The horde sent from its area (the call stands in for the chunk's goal-start event) and
        // shot down; the destroy variant defends the cabin while it is out.
        "expedition: goal EnemyHordeChunkGoal \"Hold off the pack\"\n",
        "expedition: defense started ScientistCabin\n",
        "expedition: goal progress EnemyHordeChunkGoal 1/1\n",
        "expedition: goal completed EnemyHordeChunkGoal\n",
        "expedition: defense finished ScientistCabin\n",
        "expedition: goal LeaveExpeditionChunkGoal \"Ride back home\"\n",
        "states: Expedition -> ScenesSwitching\n",
        "states: ScenesSwitching -> E2_TheRoad\n",
    };
    ExpectInOrder(printed, lines);

    EXPECT_EQ(Saved("IsExpeditionActive"), "False");
    const nlohmann::json progress = nlohmann::json::parse(Saved("ExpeditionProgress"), nullptr, false);
    ASSERT_TRUE(progress.is_object()) << Saved("ExpeditionProgress");
    const auto& segment = progress["ExpeditionsProgresses"][0]["SegmentsProgress"][0];
    EXPECT_EQ(segment["SegmentId"]["Value"], SegmentId);
    EXPECT_EQ(segment["SegmentDone"], true);
    EXPECT_EQ(segment["CurrentChunkID"]["Value"], ChunkB);
    // The done chunk's goal records: the kill record with both dens spawned
    // and killed, the collect record at 1 with nothing left lying.
    const nlohmann::json& records = segment["CurrentChunkGoalModelData"]["currentChunkGoalHandlerDatas"];
    ASSERT_EQ(records.size(), 5u) << records.dump();
    const nlohmann::json& kill = records[0];
    EXPECT_EQ(kill.value("$type", ""), "Tundralis.Gameplay.SpawnInfoPerGoalData, Assembly-CSharp");
    EXPECT_EQ(kill["goalID"]["Value"], "6d1f0a93-2c47-4b8e-9e35-1f8a7c2b4d21");
    EXPECT_EQ(kill["currentValue"], 2);
    ASSERT_EQ(kill["goalsSpawnInfo"].size(), 2u) << kill.dump();
    for (const nlohmann::json& den : kill["goalsSpawnInfo"]) {
        EXPECT_EQ(den["spawned"], true) << den.dump();
        EXPECT_EQ(den["killed"], true) << den.dump();
        EXPECT_EQ(den["enemySubTypeId"], "Tundralis.EntitiesSpawnSystem.WolfEnemyNormal");
    }
    const nlohmann::json& collect = records[1];
    EXPECT_EQ(collect.value("$type", ""), "Tundralis.Gameplay.CollectedObjectsChunkGoalHandlerData, Assembly-CSharp");
    EXPECT_EQ(collect["goalID"]["Value"], "6d1f0a93-2c47-4b8e-9e35-1f8a7c2b4d22");
    EXPECT_EQ(collect["currentValue"], 1);
    EXPECT_TRUE(collect["notCollectedObjectsPoints"].empty()) << collect.dump();
    EXPECT_EQ(records[2]["goalID"]["Value"], "6d1f0a93-2c47-4b8e-9e35-1f8a7c2b4d23");
    EXPECT_EQ(records[2]["currentValue"], 1);
    EXPECT_EQ(records[3]["goalID"]["Value"], "6d1f0a93-2c47-4b8e-9e35-1f8a7c2b4d24");
    EXPECT_EQ(records[3]["currentValue"], 1);
}

// The story's four stage tasks follow the run: inspect completes at the
// window's close, apply at the Wood handed over, start at the segment started
// and complete back at the hub with the segment done.
TEST_F(ExpeditionHost, TheStageTasksFollowTheRunAndAreSavedInOrder) {
    auto options = ExpeditionRunOptions(RunSeconds);
    options.report = {"tasks", "input"};
    options.logLevel = Engine::LogLevel::Error;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;

    const std::string segment = std::string(" segment id ") + SegmentId + " of expedition ";
    const std::vector<std::string> lines = {
        std::string("(Inspect expedition entrance id ") + SegmentId + " of expedition " + ExpeditionId + ")\n",
        "input: 1.50 tap UI/Canvas/Windows/GameplayWindow/Panels/ExpeditionButtonView\n",
        "input: 2.50 tap UI/Canvas/Windows/ExpeditionsNavigationWindow/Close\n",
        std::string("-> #2 ") + LoadCargoTask + " (Apply resource Wood from expedition with id " + SegmentId,
        "tasks: task view: ApplyExpeditionResourceTaskViewModel \"Load the Wood for the road\"\n",
        "tasks: task row: 5 open\n",
        "/ExpeditionRequirementItemView/AddButton\n",
        std::string("-> #3 ") + StartTask + " (Start expedition" + segment + "with id " + ExpeditionId + ")\n",
        "input: 7.00 tap UI/Canvas/Windows/ExpeditionsNavigationWindow/Start\n",
        std::string("-> #4 ") + CompleteTask + " (Complete" + " segment with id " + SegmentId,
        "tasks: task view: CompleteExpeditionTaskViewModel \"Ride the road to its end\"\n",
        "(UnfinishableTask: To be continued)\n",
    };
    ExpectInOrder(printed, lines);

    EXPECT_EQ(Saved("CompletedTasksGuids"), std::string(FirstTask) + "," + InspectTask + "," + LoadCargoTask + "," +
                                                StartTask + "," + CompleteTask);
}

// A run that quits in chunk B after the first wolf leaves the chunk's goal
// records in the save; the next run returns through the hub's prompt and the
// chunk resumes from them: the living wolf back on its den, the dead one not,
// the crate still lying.
TEST_F(ExpeditionHost, ARunQuitInsideChunkBResumesItsGoalsFromTheirRecords) {
    auto options = ExpeditionRunOptions(RunSeconds, "input_quit_in_b.json");
    options.report = {"expedition"};
    options.logLevel = Engine::LogLevel::Error;
    const Outcome quit = Run(options);
    ASSERT_EQ(quit.code, Tundralis::Host::kExitOk) << quit.errors;
    ASSERT_NE(quit.printed.find("expedition: goal progress KillEnemiesChunkGoal 1/2\n"), std::string::npos) << quit.printed;
    EXPECT_EQ(quit.printed.find("expedition: goal completed KillEnemiesChunkGoal\n"), std::string::npos) << quit.printed;

    EXPECT_EQ(Saved("IsExpeditionActive"), "True");
    const nlohmann::json progress = nlohmann::json::parse(Saved("ExpeditionProgress"), nullptr, false);
    ASSERT_TRUE(progress.is_object()) << Saved("ExpeditionProgress");
    const auto& segment = progress["ExpeditionsProgresses"][0]["SegmentsProgress"][0];
    EXPECT_EQ(segment["SegmentDone"], false);
    EXPECT_EQ(segment["CurrentChunkID"]["Value"], ChunkB);
    const nlohmann::json& records = segment["CurrentChunkGoalModelData"]["currentChunkGoalHandlerDatas"];
    ASSERT_EQ(records.size(), 5u) << records.dump();
    EXPECT_EQ(records[0]["currentValue"], 1);
    std::vector<std::string> dens;
    for (const nlohmann::json& den : records[0]["goalsSpawnInfo"])
        dens.push_back(den["spawnPointId"]["Value"].get<std::string>() + (den["killed"] == true ? " dead" : " alive"));
    EXPECT_EQ(dens, (std::vector<std::string>{std::string(DenTwo) + " alive", std::string(DenOne) + " dead"}));
    EXPECT_EQ(records[1]["currentValue"], 0);
    EXPECT_EQ(records[1]["notCollectedObjectsPoints"].dump(), std::string(R"([{"Value":")") + CratePoint + R"("}])");

    options = ExpeditionRunOptions(40, "input_resume.json");
    options.report = {"states", "spawns", "expedition"};
    options.logLevel = Engine::LogLevel::Error;
    const Outcome resumed = Run(options);
    ASSERT_EQ(resumed.code, Tundralis::Host::kExitOk) << resumed.errors;
    const std::string& printed = resumed.printed;
    ExpectInOrder(printed, {
                               "states: ScenesSwitching -> Expedition\n",
                               "spawns: ChunkCollectable on CratePoint",
                               std::string("expedition: chunk ") + ChunkB + " last=true\n",
                               "spawns: Wolf on WolfDen2",
                               "expedition: goal KillEnemiesChunkGoal \"Drive off the wolves\"\n",
                               // The dead wolf's entry counts at once: the living one completes the goal.
                               "expedition: goal progress KillEnemiesChunkGoal 2/2\n",
                               "expedition: goal completed KillEnemiesChunkGoal\n",
                               "expedition: goal progress CollectItemChunkGoal 1/1\n",
                               "expedition: goal completed NPCInteractionChunkGoal\n",
                               "expedition: goal completed EnemyHordeChunkGoal\n",
                               "expedition: goal completed LeaveExpeditionChunkGoal\n",
                               "states: ScenesSwitching -> E2_TheRoad\n",
                           });
    EXPECT_EQ(printed.find("spawns: Wolf on WolfDen1"), std::string::npos) << "the dead wolf stays dead\n" << printed;
    EXPECT_EQ(printed.find("expedition: chunk " + std::string(ChunkA)), std::string::npos) << printed;
    EXPECT_EQ(Saved("IsExpeditionActive"), "False");
    EXPECT_EQ(Saved("CompletedTasksGuids"), std::string(FirstTask) + "," + InspectTask + "," + LoadCargoTask + "," +
                                                StartTask + "," + CompleteTask);
}

// The horde call names a goal by GUID: anything else, or a goal the current
// chunk has not, is refused and ends the run with exit 2.
TEST_F(ExpeditionHost, AHordeCallWithoutAHordeGoalOfTheChunkIsRefused) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no GUID", R"({"goal": "pack"})"},
        {"no horde goal of that id", R"({"goal": "6d1f0a93-2c47-4b8e-9e35-1f8a7c2b4dff"})"},
    };
    for (const auto& [name, args] : cases) {
        Write("horde.json", R"([{"time": 1.0, "type": "call", "name": "StartChunkHorde", "args": )" + args +
                                "}, {\"time\": 3.0, \"type\": \"quit\"}]");
        auto options = ExpeditionRunOptions(5);
        options.inputFile = (folder.Path() / "horde.json").string();
        options.logLevel = Engine::LogLevel::None;
        const Outcome outcome = Run(options);
        EXPECT_EQ(outcome.code, 2) << name << "\n" << outcome.errors;
        EXPECT_NE(outcome.errors.find("StartChunkHorde"), std::string::npos) << name << "\n" << outcome.errors;
    }
}

}  // namespace ExpeditionHostTestsLocal
