// Runs of the host on small content of their own: content that breaks after
// start-up, the device clock, the remote configuration a run starts from,
// the pause and the scripted input.
#include <chrono>
#include <string>
#include <vector>

#include "app/ScriptedInput.h"
#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Clock.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "tests/app/HostRunFixture.h"

namespace HostRunTestsLocal {

using Tundralis::Host::kExitBadContentOrOptions;
using Tundralis::Host::kExitOk;

// Asks, at its first frame, for the scene or template its fields name.
class LoadsLater : public Engine::Component {
public:
    ENGINE_CLASS(LoadsLater, Component)
    void ReadFields(Engine::FieldReader& fields) override {
        // A case below fills one of the two names, and Start skips the one left empty.
        _scene = fields.String("scene");
        _template = fields.String("template");
    }
    // Loading waits for Start so that the failure comes out of a running game. By then the
    // start-up scene has loaded without error, which sets these cases apart from content that is
    // broken from the beginning.
    void Start() override {
        if (!_scene.empty()) Engine::Runtime::Current().LoadSceneAsync(_scene);
        if (!_template.empty()) Engine::Instantiate(Engine::Runtime::Current().LoadTemplate(_template));
    }

private:
    std::string _scene;
    std::string _template;
};

// What the device clock read at the first frame, each frame and at quit.
struct ClockReadings {
    double start = 0;
    double quit = 0;
    std::int64_t updates = 0;
};
// Global because the host creates the probe, and the tests read the values after the run has
// returned.
ClockReadings g_clock;

// Awake assigns the whole struct, so the counts of an earlier run in this process are wiped when
// the next one starts. A test that compares two runs has to copy g_clock in between.
class ClockProbe : public Engine::Component {
public:
    ENGINE_CLASS(ClockProbe, Component)
    void Awake() override { g_clock = {Engine::Clock::UtcNowSecondsPrecise(), 0, 0}; }
    void Update() override { ++g_clock.updates; }
    void OnApplicationQuit() override { g_clock.quit = Engine::Clock::UtcNowSecondsPrecise(); }
};

// The remote configuration's inventory gate as the game's first object found it.
std::string g_inventoryGate;

// Copies the gate during the run, so the test can put the process-wide configuration back before
// it compares.
class ConfigProbe : public Engine::Component {
public:
    ENGINE_CLASS(ConfigProbe, Component)
    void Awake() override { g_inventoryGate = Brask::PellumoConfig::remoteConfig().taskIDToShowInventory; }
};

class HostRun : public HostTests::HostRunFixture {
protected:
    // googletest calls this once for each suite built on HostRun, so within one process the same
    // names are registered more than once. It has to come before a run, because the scenes refer
    // to these components by the `$type` names given here.
    static void SetUpTestSuite() {
        auto& types = Engine::TypeRegistry::Global();
        types.Register<LoadsLater>("HostTests.LoadsLater");
        types.Register<ClockProbe>("HostTests.ClockProbe");
        types.Register<ConfigProbe>("HostTests.ConfigProbe");
    }
};

// `loader` is JSON text pasted in as the component's fields; `file` and `text` are the content it
// then asks for.
struct LaterFailure {
    std::string name;
    std::string loader;  // the LoadsLater fields
    std::string file;    // relative to content, "" for none
    std::string text;
    std::vector<std::string> named;  // what the error text must name
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const LaterFailure& c, std::ostream* out) { *out << c.name; }

// HostRun already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class ContentBreakingAfterStartUp : public HostRun, public ::testing::WithParamInterface<LaterFailure> {};

TEST_P(ContentBreakingAfterStartUp, EndsTheRunWithExitTwoNamingFileObjectAndField) {
    const LaterFailure& c = GetParam();
    WriteGame(R"({"name": "Loader", "components": [{"$type": "HostTests.LoadsLater", "fields": )" + c.loader + "}]}");
    // The Missing cases write nothing, so the name asked for has no file behind it.
    if (!c.file.empty()) Write(c.file, c.text);
    auto options = Options();
    // Far above the bound of 5 checked at the end, so a run that carried on after the failure
    // would show in the frame count.
    options.frames = 50;
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.code, kExitBadContentOrOptions);
    for (const std::string& part : c.named) EXPECT_NE(outcome.errors.find(part), std::string::npos) << outcome.errors;
    // The run stopped at the failure instead of running out its frames.
    EXPECT_LT(Engine::Time::FrameCount(), 5);
}

// The wrong values are a text where `active` needs true or false, and a layer name that the game
// file does not list. 'Crate/Lid' shows that an object inside a template is named by its path from
// the template's root.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentBreakingAfterStartUp,
    ::testing::Values(
        LaterFailure{"SceneWithAWrongField", R"({"scene": "Level"})", "scenes/Level.json",
                     R"({"objects": [{"name": "Hut", "active": "yes"}]})", {"Level.json", "'Hut'", "'active'"}},
        LaterFailure{"SceneThatIsNoJson", R"({"scene": "Level"})", "scenes/Level.json", "{", {"Level.json", "syntax"}},
        LaterFailure{"MissingScene", R"({"scene": "Nowhere"})", "", "", {"Nowhere.json"}},
        LaterFailure{"TemplateWithAWrongField", R"({"template": "Crate"})", "templates/Crate.json",
                     R"({"name": "Crate", "children": [{"name": "Lid", "layer": "top"}]})",
                     {"Crate.json", "'Crate/Lid'", "'layer'"}},
        LaterFailure{"MissingTemplate", R"({"template": "Ghost"})", "", "", {"Ghost.json"}}),
    [](const ::testing::TestParamInfo<LaterFailure>& info) { return info.param.name; });

// At the default 90 frames a second, 2 s makes 180 frames, the last one at 179/90 = 1.99 s. That
// is why the quit reading is compared with 2.0 within 0.05 and not exactly.
TEST_F(HostRun, DeviceClockStartsAtTheClockOptionAndMovesWithTheFrames) {
    WriteGame(R"({"name": "Probe", "components": [{"$type": "HostTests.ClockProbe"}]})");
    const std::int64_t start = 1'750'000'000;
    auto options = Options();
    // Options() asks for 10 frames; clearing that lets `seconds` set the length.
    options.frames.reset();
    options.seconds = 2;
    options.clock = start;
    ASSERT_EQ(Run(options).code, kExitOk);
    const ClockReadings first = g_clock;

    // A clock carried over from the first run would start about 2 s later, not 600 s.
    options.clock = start + 600;
    ASSERT_EQ(Run(options).code, kExitOk);
    const ClockReadings second = g_clock;

    EXPECT_DOUBLE_EQ(first.start, static_cast<double>(start));
    EXPECT_NEAR(first.quit - first.start, 2.0, 0.05);
    EXPECT_DOUBLE_EQ(second.start - first.start, 600.0);
    EXPECT_FALSE(Engine::Clock::IsPinned()) << "a run leaves the clock as it found it";
}

// A run of a folder with a configuration of its own leaves it in the
// process; the next run starts from the built-in one, as a new process would.
TEST_F(HostRun, EachRunStartsFromTheBuiltInRemoteConfiguration) {
    // The configuration is shared by the whole process, so it is saved here and put back right
    // after the run, ahead of the expectations.
    const Brask::RemoteGameConfig saved = Brask::PellumoConfig::remoteConfig();
    Brask::PellumoConfig::remoteConfig().taskIDToShowInventory = "a gate an earlier run applied";
    WriteGame(R"({"name": "Probe", "components": [{"$type": "HostTests.ConfigProbe"}]})");
    // Emptied so that a value left by an earlier run cannot pass for this run's reading.
    g_inventoryGate.clear();
    const int code = Run(Options()).code;
    Brask::PellumoConfig::remoteConfig() = saved;
    EXPECT_EQ(code, kExitOk);
    EXPECT_EQ(g_inventoryGate, Brask::RemoteGameConfig().taskIDToShowInventory);
}

// At 100 frames a second the 50 slots start at 0.00, 0.01 and so on up to 0.49. The pause begins
// at slot 10 and ends at slot 30, so slots 10 to 29 run no Update. The resume entry can arrive
// because input times follow the slots, not the frames that ran.
TEST_F(HostRun, PauseStopsTheFramesUntilResumedAndTheInputClockRunsOn) {
    WriteGame(R"({"name": "Probe", "components": [{"$type": "HostTests.ClockProbe"}]})");
    // 1e300 fits a double but not a float, and must still arrive as 1; y is in range and stays
    // -0.5.
    Write("input.json", R"([{"time": 0.1, "type": "pause", "value": true},
                            {"time": 0.3, "type": "pause", "value": false},
                            {"time": 0.3, "type": "joystick", "x": 1e300, "y": -0.5}])");
    auto options = Options();
    options.fps = 100;
    options.frames = 50;
    options.clock = 1'000'000;
    options.inputFile = (folder.Path() / "input.json").string();
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, kExitOk) << outcome.errors;
    // 20 of the 50 frame slots fell in the pause; the device clock ran through them.
    EXPECT_EQ(g_clock.updates, 30);
    // The last slot starts at 49/100 = 0.49 s. A clock that stood still during the pause would
    // read about 0.29.
    EXPECT_NEAR(g_clock.quit - 1'000'000, 0.49, 0.02);
    // Clamped to the stick's range on the way in.
    EXPECT_EQ(Engine::Input::GetJoystick(), glm::vec2(1.0f, -0.5f));
    EXPECT_NE(outcome.printed.find("input: 0.10 pause true\n"), std::string::npos) << outcome.printed;
    EXPECT_NE(outcome.printed.find("input: 0.30 pause false\n"), std::string::npos) << outcome.printed;
    EXPECT_NE(outcome.printed.find("input: 0.30 joystick (1.00, -0.50)\n"), std::string::npos) << outcome.printed;
}

double g_realtimeAtQuit = 0;

class RealtimeProbe : public Engine::Component {
public:
    ENGINE_CLASS(RealtimeProbe, Component)
    void OnApplicationQuit() override { g_realtimeAtQuit = Engine::Time::RealtimeSinceStartup(); }
};

// 2 s at 30 frames a second makes 60 frames, the last due at 59/30 = 1.97 s. Frames run without
// waiting would finish far sooner and miss the lower bounds of 1.8.
TEST_F(HostRun, RealPaceRunsFramesAtTheirWallClockTimes) {
    Engine::TypeRegistry::Global().Register<RealtimeProbe>("HostTests.RealtimeProbe");
    WriteGame(R"({"name": "Probe", "components": [{"$type": "HostTests.RealtimeProbe"}]})");
    auto options = Options();
    options.frames.reset();
    options.seconds = 2;
    options.fps = 30;
    options.pace = Tundralis::Host::Pace::Real;
    // Measured around the whole Run, so `took` includes loading and shutdown. That makes it an
    // upper bound for the probe's own reading, with 0.01 s of slack.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(Run(options).code, kExitOk);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Loose bounds: shared machines are noisy.
    EXPECT_GT(took, 1.8);
    EXPECT_LT(took, 4.0);
    EXPECT_EQ(Engine::Time::FrameCount(), 60) << "the delta stays fixed";
    // Real time since start follows the wall clock, not the frame deltas.
    EXPECT_GT(g_realtimeAtQuit, 1.8);
    EXPECT_LT(g_realtimeAtQuit, took + 0.01);
}

// ---- call entries ----------------------------------------------------------

std::vector<std::string> g_calls;

void RegisterTestCalls() {
    Engine::HostCalls::Register("HostTests.Craft", [](const Engine::FieldReader& args) {
        const int count = args.Int("count", 1);
        // A plain exception that knows nothing of the input file, yet the test expects
        // `input.json` in the error text, so the host has to add it. Thrown before the push, it
        // leaves g_calls empty.
        if (count <= 0) throw std::invalid_argument("count must be positive");
        g_calls.push_back(args.String("recipe") + " x" + std::to_string(count));
    });
}

struct CallCase {
    std::string name;
    std::string entry;
    int code;
    std::string named;  // in the errors, or the call made when the run succeeds
};

void PrintTo(const CallCase& c, std::ostream* out) { *out << c.name; }

class CallEntries : public HostRun, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallEntries, RunTheRegisteredOperationOrEndWithExitTwo) {
    const CallCase& c = GetParam();
    RegisterTestCalls();
    g_calls.clear();
    WriteGame("");
    // The entry stands alone in the array, which is why the expected errors speak of `[0]`.
    Write("input.json", "[" + c.entry + "]");
    auto options = Options();
    options.inputFile = (folder.Path() / "input.json").string();
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.code, c.code) << outcome.errors;
    if (c.code == kExitOk) {
        EXPECT_EQ(g_calls, std::vector<std::string>{c.named});
        EXPECT_NE(outcome.printed.find("input: 0.02 call HostTests.Craft\n"), std::string::npos) << outcome.printed;
    } else {
        EXPECT_TRUE(g_calls.empty());
        EXPECT_NE(outcome.errors.find("input.json"), std::string::npos) << outcome.errors;
        EXPECT_NE(outcome.errors.find(c.named), std::string::npos) << outcome.errors;
    }
}

// ArgumentOfTheWrongType gives no recipe either, but the error names `count` because the operation
// reads that first. UnlockPerk is not registered by this test: its case reaches an operation the
// host already knows, which refuses the tier.
INSTANTIATE_TEST_SUITE_P(
    Cases, CallEntries,
    ::testing::Values(
        CallCase{"Runs", R"({"time": 0.02, "type": "call", "name": "HostTests.Craft", "args": {"recipe": "Axe", "count": 2}})",
                 kExitOk, "Axe x2"},
        CallCase{"UnknownName", R"({"time": 0.02, "type": "call", "name": "Teleport"})", kExitBadContentOrOptions,
                 "'[0].name': unknown operation 'Teleport'"},
        CallCase{"ArgumentOfTheWrongType",
                 R"({"time": 0.02, "type": "call", "name": "HostTests.Craft", "args": {"count": "two"}})",
                 kExitBadContentOrOptions, "'[0].args.count'"},
        CallCase{"ArgumentTheOperationRefuses",
                 R"({"time": 0.02, "type": "call", "name": "HostTests.Craft", "args": {"count": -1}})",
                 kExitBadContentOrOptions, "count must be positive"},
        CallCase{"ArgumentsThatAreNoObject", R"({"time": 0.02, "type": "call", "name": "HostTests.Craft", "args": 3})",
                 kExitBadContentOrOptions, "'[0].args'"},
        CallCase{"PerkTierThatIsNone",
                 R"({"time": 0.02, "type": "call", "name": "UnlockPerk", "args": {"tier": "Tertiary"}})",
                 kExitBadContentOrOptions, "unknown perk tier 'Tertiary'"}),
    [](const ::testing::TestParamInfo<CallCase>& info) { return info.param.name; });

// Ten slots at 100 frames a second reach 0.09 s, so the joystick entry at 0.06 would come due, but
// the quit at 0.05 ends the run first and it prints nothing. Losing focus does not hold back later
// entries, and a tap on an absent object prints a remark without failing the run.
TEST_F(HostRun, EveryDeliveredEntryPrintsOneInputLine) {
    WriteGame(R"({"name": "UI", "children": [{"name": "Button"}]})");
    Write("input.json", R"([{"time": 0, "type": "joystick", "x": 0, "y": 1}, {"time": 0.01, "type": "tap", "path": "UI/Button"},
                            {"time": 0.02, "type": "focus", "value": false}, {"time": 0.03, "type": "tap", "path": "UI/Gone"},
                            {"time": 0.05, "type": "quit"}, {"time": 0.06, "type": "joystick", "x": 1}])");
    auto options = Options();
    options.fps = 100;
    options.inputFile = (folder.Path() / "input.json").string();
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, kExitOk) << outcome.errors;
    EXPECT_EQ(outcome.printed,
              "input: 0.00 joystick (0.00, 1.00)\n"
              "input: 0.01 tap UI/Button\n"
              "input: 0.02 focus false\n"
              "input: 0.03 tap UI/Gone (not an active object)\n"
              "input: 0.05 quit\n");
}

}  // namespace HostRunTestsLocal
