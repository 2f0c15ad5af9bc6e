// The developer scene under the host: tests/content/devtesting starts its
// story at content/scenes/DevTesting.json, which places a radio, a trader, a
// big crafter, a speaking survivor and three timed state-changeable objects
// (a fuse box, a fire pit, a loot box);
// each run file of content/input/DevTesting_*.json walks to its feature and
// works it through its windows.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ContentMirror.h"
#include "tests/app/HostRunFixture.h"
#include "tests/app/SavedKeys.h"
#include "tests/support/ShippedContent.h"

namespace DevTestingHostTestsLocal {

namespace fs = std::filesystem;

struct DevRun {
    const char* name;
    const char* input;  // under content/input/
    double seconds;
    std::vector<std::string> report;
    std::vector<std::string> inOrder;  // lines (or line starts) the run prints, in this order
};

void PrintTo(const DevRun& run, std::ostream* out) { *out << run.name; }

class DevTestingHost : public HostTests::HostRunFixture, public ::testing::WithParamInterface<DevRun> {
protected:
    static fs::path DevContent() {
        return Tests::ShippedContentDir().parent_path() / "tests" / "content" / "devtesting";
    }
    Tundralis::Host::HostOptions DevOptions(const std::string& input, double seconds) const {
        return MirroredOptions(DevContent(), "devtesting", Tests::ShippedContentDir() / "input" / input, seconds);
    }
    // Every key and value of the combined save.
    std::map<std::string, std::string> Saved() const { return HostTests::SavedPairs(DataDir()); }
};

const char* const DevWindow = "UI/Canvas/WorldWindows/UpgradeObjectGoWindow/Panel/";

TEST_P(DevTestingHost, TheRunWorksItsFeatureThroughItsWindows) {
    const DevRun& run = GetParam();
    auto options = DevOptions(run.input, run.seconds);
    options.report = run.report;
    options.report.push_back("states");
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    size_t at = printed.find("states: GameLoading -> DevTesting\n");
    ASSERT_NE(at, std::string::npos) << printed;
    for (const std::string& line : run.inOrder) {
        const size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << printed;
        at = found + line.size();
    }
    EXPECT_EQ(printed.find("not an active object"), std::string::npos) << "every tap finds its button:\n" << printed;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DevTestingHost,
    ::testing::Values(
        DevRun{"Radio",
               "DevTesting_Radio.json",
               12,
               {"ui shown", "ui hidden", "input"},
               {"ui shown: RadioGoWindow\n", "input: 6.00 tap UI/Canvas/WorldWindows/RadioGoWindow/Panel/UseRadio\n",
                "ui shown: RadioWindow\n", "ui hidden: RadioGoWindow\n",
                "input: 7.00 tap UI/Canvas/OverlayingPanels/RadioWindow/Panel/Back\n", "ui hidden: RadioWindow\n",
                // Back at the radio, then away from it.
                "ui shown: RadioGoWindow\n", "input: 8.00 joystick", "ui hidden: RadioGoWindow\n"}},
        DevRun{"Trader",
               "DevTesting_Trader.json",
               22,
               {"ui shown", "ui hidden", "craft", "status"},
               {"status: item Metal +3 = 3 from 'HostCall'\n", "ui shown: CrafterCompactGoWindow\n",
                "ui shown: TraderWindow\n", "status: item Metal -2 = 1 from 'BigCrafter'\n",
                "craft: started Rubber x1 at MechanicTrade_TrailerSkis, done at 1800000017\n",
                "craft: crafter MechanicTrade InProgress\n", "craft: finished Rubber at MechanicTrade_TrailerSkis\n",
                "craft: crafter MechanicTrade Complete\n", "status: item Rubber +1 = 1 from 'ResourceConverter'\n",
                "craft: claimed Rubber x1 at MechanicTrade_TrailerSkis\n", "craft: crafter MechanicTrade Idle\n",
                "ui hidden: TraderWindow\n"}},
        DevRun{"BigCrafter",
               "DevTesting_BigCrafter.json",
               22,
               {"ui shown", "ui hidden", "craft", "status"},
               {"status: item UnrefinedFuel +3 = 3 from 'HostCall'\n", "ui shown: CrafterCompactGoWindow\n",
                "ui shown: BigCrafterWindow\n", "status: item UnrefinedFuel -3 = 0 from 'BigCrafter'\n",
                "craft: started Fuel x2 at KitchenFood_Soup, done at 1800000017\n",
                "craft: crafter KitchenFood InProgress\n", "craft: finished Fuel at KitchenFood_Soup\n",
                "craft: crafter KitchenFood Complete\n", "status: item Fuel +2 = 32 from 'ResourceConverter'\n",
                "craft: claimed Fuel x2 at KitchenFood_Soup\n", "craft: crafter KitchenFood Idle\n",
                "ui hidden: BigCrafterWindow\n"}},
        DevRun{"StateObjects",
               "DevTesting_StateObjects.json",
               42,
               {"state objects", "status", "input"},
               {"state objects: FuseBox state 0\n", "state objects: FirePit state 0\n", "state objects: LootBox state 0\n",
                // The fuse box: a Metal handed over, 5 s, the claim.
                "status: item Metal -1 = 0 from 'SimpleUpgradableObject7a1d2c3e-4b5f-4a6b-8c7d-9e0f1a2b3c01'\n",
                "state objects: FuseBox state 1\n", std::string("input: 12.00 tap ") + DevWindow + "Claim\n",
                "state objects: FuseBox state 2 (last)\n",
                // The fire pit: 3 Wood, 10 s.
                "status: item Wood -3 = 0 from 'SimpleUpgradableObject7a1d2c3e-4b5f-4a6b-8c7d-9e0f1a2b3c02'\n",
                "state objects: FirePit state 1\n", std::string("input: 29.00 tap ") + DevWindow + "Claim\n",
                "state objects: FirePit state 2 (last)\n",
                // The loot box: the key, 5 s; the claim opens it, and its opened state's
                // animator drops the loot, which moves it on to its last state.
                "status: item KeySilver -1 = 0 from 'SimpleUpgradableObject7a1d2c3e-4b5f-4a6b-8c7d-9e0f1a2b3c03'\n",
                "state objects: LootBox state 1\n", std::string("input: 39.00 tap ") + DevWindow + "Claim\n",
                "status: item Metal +5 = 5 from 'WorldChestDrop'\n", "state objects: LootBox state 3 (last)\n"}}),
    [](const ::testing::TestParamInfo<DevRun>& info) { return std::string(info.param.name); });

// The survivor speaks once while the avatar stands by him; the walk back
// leaves him quiet.
TEST_F(DevTestingHost, TheSurvivorSpeaksOnceWhenTheAvatarWalksUpToHim) {
    auto options = DevOptions("DevTesting_Survivor.json", 11);
    options.report = {"input"};
    options.logLevel = Engine::LogLevel::Info;
    testing::internal::CaptureStderr();
    const Outcome outcome = Run(options);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    ASSERT_NE(outcome.printed.find("input: 3.00 joystick (-0.60, -0.80)\n"), std::string::npos) << outcome.printed;
    const std::string line = "[info] speech bubble: Stay by the fire. The cold out there bites harder than the wolves.\n";
    const size_t spoken = log.find(line);
    ASSERT_NE(spoken, std::string::npos) << log;
    EXPECT_EQ(log.find(line, spoken + line.size()), std::string::npos) << "once only:\n" << log;
}

// The developer state saves no progress of its scene objects (nor spawns nor
// destructibles), while the rest of the save goes on: the fire lit counts in
// the daily statistics, the worked objects leave no record.
TEST_F(DevTestingHost, TheWorkedObjectsLeaveNoRecordWhileTheStatisticsCountTheFire) {
    auto options = DevOptions("DevTesting_StateObjects.json", 42);
    options.report = {"state objects"};
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    ASSERT_NE(outcome.printed.find("state objects: FirePit state 2 (last)\n"), std::string::npos) << outcome.printed;

    const auto saved = Saved();
    ASSERT_FALSE(saved.empty());
    const auto statistics = saved.find("DailyStatistics");
    ASSERT_NE(statistics, saved.end());
    EXPECT_EQ(nlohmann::json::parse(statistics->second, nullptr, false).value("_firesLitCount", -1), 1)
        << statistics->second;
    for (const auto& [key, value] : saved) {
        EXPECT_EQ(key.find("7a1d2c3e-4b5f-4a6b-8c7d-9e0f1a2b3c0"), std::string::npos) << key;
        EXPECT_EQ(value.find("7a1d2c3e-4b5f-4a6b-8c7d-9e0f1a2b3c0"), std::string::npos) << key << " = " << value;
    }
    EXPECT_EQ(saved.count("SceneStateChangableObjects"), 0u);
}

}  // namespace DevTestingHostTestsLocal
