/*
 * Checks the host at three levels: parsing its options, reading a scripted input file, and whole
 * runs on tiny content. The run tests write JSON into a folder of their own, start the host on it
 * in this process, and judge it by exit code, error text and the engine state it leaves behind.
 * That state, such as the frame count, the joystick and the layer names, is global, so it can be
 * read after the run and also outlives it. Input entries are mostly tested by reading the file
 * alone, which already refuses a malformed entry and names its index and field.
 */
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "app/ScriptedInput.h"
#include "platform/core/ClassBase.h"
#include "platform/core/ContentError.h"
#include "platform/core/Input.h"
#include "platform/core/LayerMask.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Time.h"
#include "tests/support/TestHost.h"

namespace HostTestsLocal {

using Tundralis::Host::HostOptions;

// `frames` is compared just for the accepted cases; the refused ones carry 0 as a filler and must
// give an error text instead.
struct OptionCase {
    const char* name;
    std::vector<std::string> arguments;
    bool ok;
    std::int64_t frames;
};

class HostOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(HostOptionsTest, ParsesOrRefuses) {
    HostOptions options;
    std::string error;
    const bool ok = Tundralis::Host::ParseHostOptions(GetParam().arguments, options, error);
    EXPECT_EQ(ok, GetParam().ok) << error;
    if (ok) EXPECT_EQ(options.FrameCount(), GetParam().frames);
    else EXPECT_FALSE(error.empty());
}

// The frame counts follow from length times rate: two seconds give 180 at the default rate of 90,
// and 2 x 30 = 60 when the rate is set.
INSTANTIATE_TEST_SUITE_P(Table, HostOptionsTest,
                         ::testing::Values(OptionCase{"NoArguments", {}, true, 900},
                                           OptionCase{"FiveFrames", {"--frames", "5"}, true, 5},
                                           OptionCase{"TwoSeconds", {"--seconds", "2"}, true, 180},
                                           OptionCase{"TwoSecondsAt30Fps", {"--seconds", "2", "--fps", "30"}, true, 60},
                                           OptionCase{"NegativeFrames", {"--frames", "-1"}, false, 0},
                                           OptionCase{"ZeroFps", {"--fps", "0"}, false, 0},
                                           OptionCase{"FramesWithoutValue", {"--frames"}, false, 0},
                                           OptionCase{"UnknownLogLevel", {"--log-level", "loud"}, false, 0},
                                           OptionCase{"UnknownOption", {"--bogus", "1"}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class HostRunTest : public ::testing::Test {
protected:
    // The TestHost exists just for this write and is gone when the function returns, so it does
    // not overlap with a run started afterwards.
    void Write(const std::string& relative, const std::string& text) {
        Tests::TestHost writer(folder.Path());
        writer.WriteContent(relative, text);
    }
    // Each input file is refused with a content error naming the file and this entry's field.
    void ExpectRefused(const std::vector<std::pair<const char*, const char*>>& cases) {
        // The cases share one file name, each overwriting the last. ADD_FAILURE does not leave the
        // loop, so the remaining cases are still tried, while an exception of another type escapes
        // and fails the test.
        for (const auto& [text, field] : cases) {
            Write("input.json", text);
            try {
                Tundralis::Host::ScriptedInput::FromFile((folder.Path() / "input.json").string());
                ADD_FAILURE() << "expected a content error for " << text;
            } catch (const Engine::ContentError& error) {
                // The field must match in full, index included, as in `[1].time`.
                EXPECT_EQ(error.Field(), field) << text;
                EXPECT_NE(std::string(error.what()).find("input.json"), std::string::npos) << error.what();
            }
        }
    }
    // Ten frames keep a run short; a test that needs a later moment raises the number itself.
    HostOptions Options() {
        HostOptions options;
        options.contentDir = folder.Path().string();
        options.dataDir = (folder.Path() / "data").string();
        options.frames = 10;
        options.logLevel = Engine::LogLevel::None;
        return options;
    }
    Tests::TempFolder folder;
};

// The game file is well formed and the doubled comma sits in the scene, so the error has to name
// the scene file and not the one that led to it.
TEST_F(HostRunTest, BrokenContentExitsTwoNamingTheFile) {
    Write("game.json", R"({"persistentScene": "PersistentScene"})");
    Write("scenes/PersistentScene.json", R"({"objects": [ {"name": "X",, } ]})");
    std::ostringstream errors;
    EXPECT_EQ(Tundralis::Host::RunHost(Options(), errors), Tundralis::Host::kExitBadContentOrOptions);
    EXPECT_NE(errors.str().find("PersistentScene.json"), std::string::npos);
}

// The object's layer resolves through the game file's table, so the table must be in place before
// the scene is read. The name can still be looked up after the run.
TEST_F(HostRunTest, TheGameFileNamesTheLayersObjectsUse) {
    Write("game.json", R"({"persistentScene": "Main", "layers": {"Destructible": 9}})");
    Write("scenes/Main.json", R"({"objects": [{"name": "Tree", "layer": "Destructible"}]})");
    std::ostringstream errors;
    EXPECT_EQ(Tundralis::Host::RunHost(Options(), errors), Tundralis::Host::kExitOk) << errors.str();
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Destructible"), 9);
}

struct BadLayersCase {
    const char* name;
    const char* game;
    const char* named;
};

class BadLayersTest : public HostRunTest, public ::testing::WithParamInterface<BadLayersCase> {};

// The scene is the same in all cases and is well formed; what varies is the game file.
TEST_P(BadLayersTest, ExitTwoNamingTheField) {
    Write("game.json", GetParam().game);
    Write("scenes/Main.json", R"({"objects": [{"name": "Tree", "layer": "Destructible"}]})");
    std::ostringstream errors;
    EXPECT_EQ(Tundralis::Host::RunHost(Options(), errors), Tundralis::Host::kExitBadContentOrOptions);
    EXPECT_NE(errors.str().find(GetParam().named), std::string::npos) << errors.str();
}

// 32 is the first number past the highest layer, 31. The last case has no table at all, so the
// failure moves from the game file to the scene. It also needs a run to drop the names of earlier
// runs: the test above leaves Destructible as 9 in the same process.
INSTANTIATE_TEST_SUITE_P(
    Games, BadLayersTest,
    ::testing::Values(
        BadLayersCase{"LayerAboveThirtyOne", R"({"persistentScene": "Main", "layers": {"Destructible": 32}})",
                      "layers.Destructible"},
        BadLayersCase{"LayerAsText", R"({"persistentScene": "Main", "layers": {"Destructible": "nine"}})",
                      "layers.Destructible"},
        BadLayersCase{"LayersAsAList", R"({"persistentScene": "Main", "layers": [9]})", "layers"},
        BadLayersCase{"SceneNamesAnUnlistedLayer", R"({"persistentScene": "Main"})", "unknown layer name 'Destructible'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is written to the folder, so the first file the host needs is absent.
TEST_F(HostRunTest, MissingGameFileExitsTwo) {
    std::ostringstream errors;
    EXPECT_EQ(Tundralis::Host::RunHost(Options(), errors), Tundralis::Host::kExitBadContentOrOptions);
    EXPECT_NE(errors.str().find("game.json"), std::string::npos);
}

// At the default 90 frames a second, 0.1 s is about frame 9, well below the bound of 20 and far
// from the 900 asked for. The joystick entry comes before the quit, and its value is still there
// after the run.
TEST_F(HostRunTest, QuitInputEndsTheRunEarly) {
    Write("game.json", R"({"persistentScene": "Empty"})");
    Write("scenes/Empty.json", R"({"objects": []})");
    Write("input.json", R"([{"time": 0.05, "type": "joystick", "x": 0.5, "y": 1}, {"time": 0.1, "type": "quit"}])");
    HostOptions options = Options();
    options.frames = 900;
    options.inputFile = (folder.Path() / "input.json").string();
    std::ostringstream errors;
    EXPECT_EQ(Tundralis::Host::RunHost(options, errors), Tundralis::Host::kExitOk) << errors.str();
    EXPECT_LT(Engine::Time::FrameCount(), 20);
    EXPECT_EQ(Engine::Input::GetJoystick(), glm::vec2(0.5f, 1.0f));
}

TEST_F(HostRunTest, BadInputEntryNamesItsIndex) {
    // The sound first entry shows that the index counts from 0 over the whole array. A null time
    // is refused like an absent one.
    ExpectRefused({
        {R"([{"time": 1, "type": "quit"}, {"time": 2, "type": "dance"}])", "[1].type"},
        // Not at time 0: the entry has none.
        {R"([{"time": 1, "type": "quit"}, {"type": "quit"}])", "[1].time"},
        {R"([{"time": null, "type": "quit"}])", "[0].time"},
    });
}

// The device clock moves by a finite shift of at most 1e9 seconds; the host's clock does not.
TEST_F(HostRunTest, AClockEntryNeedsAFiniteShift) {
    ExpectRefused({
        {R"([{"time": 1, "type": "clock"}])", "[0].shift"},
        {R"([{"time": 1, "type": "clock", "shift": "back"}])", "[0].shift"},
        {R"([{"time": 1, "type": "clock", "shift": 1e12}])", "[0].shift"},
    });
    // Shifts add up: -600 and then +100 leave -500, not 100.
    Write("input.json", R"([{"time": 0, "type": "clock", "shift": -600}, {"time": 0.05, "type": "clock", "shift": 100}])");
    auto input = Tundralis::Host::ScriptedInput::FromFile((folder.Path() / "input.json").string());
    Tests::TestHost host;
    EXPECT_TRUE(input.Deliver(host.GetRuntime(), 0.0));
    EXPECT_EQ(input.ClockShift(), -600.0);
    // Delivers what has come due since the last call, here the entry at 0.05. Applying the first
    // entry a second time would give -1100.
    EXPECT_TRUE(input.Deliver(host.GetRuntime(), 0.1));
    EXPECT_EQ(input.ClockShift(), -500.0);
}

// A finger is on the screen: a phase it can have and a point in pixels inside it.
TEST_F(HostRunTest, ATouchEntryNeedsAPhaseAndAPointOnTheScreen) {
    // `tap` is a type of entry but not a phase. Both coordinates are checked, from below with -1
    // and from above with 1e9.
    ExpectRefused({
        {R"([{"time": 1, "type": "touch", "x": 10, "y": 10}])", "[0].phase"},
        {R"([{"time": 1, "type": "touch", "phase": "tap", "x": 10, "y": 10}])", "[0].phase"},
        {R"([{"time": 1, "type": "touch", "phase": "begin", "y": 10}])", "[0].x"},
        {R"([{"time": 1, "type": "touch", "phase": "move", "x": 10, "y": "up"}])", "[0].y"},
        {R"([{"time": 1, "type": "touch", "phase": "begin", "x": -1, "y": 10}])", "[0].x"},
        {R"([{"time": 1, "type": "touch", "phase": "begin", "x": 10, "y": 1e9}])", "[0].y"},
    });
    // The `end` entry has no point and is still accepted, unlike `begin` and `move`.
    Write("input.json", R"([{"time": 1, "type": "touch", "phase": "begin", "x": 540, "y": 480}, {"time": 2, "type": "touch", "phase": "end"}])");
    const auto input = Tundralis::Host::ScriptedInput::FromFile((folder.Path() / "input.json").string());
    ASSERT_EQ(input.Entries().size(), 2u);
    EXPECT_EQ(input.Entries()[0].kind, Tundralis::Host::ScriptedInput::Kind::Touch);
    // A touch keeps its point, in pixels, in the same member that holds the stick for a joystick
    // entry.
    EXPECT_EQ(input.Entries()[0].joystick, glm::vec2(540.0f, 480.0f));
    EXPECT_EQ(input.Entries()[1].phase, Tundralis::Host::ScriptedInput::TouchPhase::End);
}

// 0 does not count as false: the value must be a JSON true or false. The file is just read here,
// so no object has to exist at the path.
TEST_F(HostRunTest, AnActiveEntryNeedsAPathAndATruthValue) {
    ExpectRefused({
        {R"([{"time": 1, "type": "active", "value": false}])", "[0].path"},
        {R"([{"time": 1, "type": "active", "path": "World/NavGate", "value": 0}])", "[0].value"},
    });
    Write("input.json", R"([{"time": 2, "type": "active", "path": "World/NavGate", "value": false}])");
    const auto input = Tundralis::Host::ScriptedInput::FromFile((folder.Path() / "input.json").string());
    ASSERT_EQ(input.Entries().size(), 1u);
    EXPECT_EQ(input.Entries()[0].kind, Tundralis::Host::ScriptedInput::Kind::Active);
    EXPECT_EQ(input.Entries()[0].path, "World/NavGate");
    EXPECT_FALSE(input.Entries()[0].value);
}

}  // namespace HostTestsLocal

namespace HostTestsLocal {

// Global because the run creates the probe itself and the test has no handle on it.
bool g_tapped = false;

class TapProbe : public Engine::Component, public Engine::IPointerClickHandler {
public:
    ENGINE_CLASS(TapProbe, Component)
    void OnPointerClick() override { g_tapped = true; }
};

TEST_F(HostRunTest, InputTapByPathRunsTheClickHandler) {
    // Must come before the run, which looks up the component by this name when it loads the scene.
    Engine::TypeRegistry::Global().Register<TapProbe>("Tests.TapProbe");
    Write("game.json", R"({"persistentScene": "Menu"})");
    Write("scenes/Menu.json", R"({"objects": [ {"name": "UI", "children": [
        {"name": "PlayButton", "components": [ {"$type": "Tests.TapProbe"} ]} ]} ]})");
    Write("input.json", R"([{"time": 0.02, "type": "tap", "path": "UI/PlayButton"}])");
    HostOptions options = Options();
    options.inputFile = (folder.Path() / "input.json").string();
    // Reset so that a tap from an earlier repetition in the same process cannot satisfy the check.
    g_tapped = false;
    std::ostringstream errors;
    EXPECT_EQ(Tundralis::Host::RunHost(options, errors), Tundralis::Host::kExitOk) << errors.str();
    EXPECT_TRUE(g_tapped);
}

}  // namespace HostTestsLocal
