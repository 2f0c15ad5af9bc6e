// How a run ends when it is told to or its disk fails: an end signal goes
// through the quit path with the final save, a second one ends at once, and
// a run whose last save failed does not say it succeeded.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Host.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/FileWriter.h"
#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace HostEndingTestsLocal {

namespace fs = std::filesystem;
using Tundralis::Host::kExitOk;
using Tundralis::Host::kExitSaveFailed;

std::map<std::string, std::string> SavedPairs(const fs::path& dataDir) {
    std::map<std::string, std::string> pairs;
    std::ifstream in(dataDir / "Save" / "CombinedSave.txt");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object() || !document.contains("_serializedData")) return pairs;
    for (const auto& pair : document["_serializedData"]) pairs[pair.value("_k", "")] = pair.value("_v", "");
    return pairs;
}

// The host program as a user starts it, its standard output read line by
// line; `onLine` may signal it.
struct ChildRun {
    int status = -1;
    std::string printed;
};

ChildRun RunHostProgram(const std::vector<std::string>& arguments,
                        const std::function<void(pid_t, const std::string&)>& onLine) {
    ChildRun run;
    std::vector<std::string> words = {TUNDRALIS_HOST_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            run.printed += line + "\n";
            onLine(child, line);
        }
    }
    ::close(out[0]);
    ::waitpid(child, &run.status, 0);
    return run;
}

class HostEnding : public HostTests::HostRunFixture {};

// The last AddItem was made well before the first periodic save-all (30 s of
// game time); without the final save on the signal it would be lost.
TEST_F(HostEnding, SigtermMidRunFinishesTheFrameSavesAndExits143) {
    Write("input.json", R"([{"time": 3.0, "type": "call", "name": "AddItem", "args": {"item": "Wood", "amount": 5}},
                            {"time": 3.5, "type": "call", "name": "AddItem", "args": {"item": "Wood", "amount": 7}}])");
    const std::regex last(R"(^status: item Wood \+7 = (\d+) )");
    std::string woodAfter;
    bool signalled = false;
    const ChildRun run = RunHostProgram(
        {"--content", Tests::ShippedContentDir().string(), "--data-dir", DataDir(), "--pace", "real", "--seconds",
         "25", "--input", (folder.Path() / "input.json").string(), "--report", "status", "--log-level", "none"},
        [&](pid_t child, const std::string& line) {
            std::smatch found;
            if (signalled || !std::regex_search(line, found, last)) return;
            woodAfter = found[1];
            signalled = true;
            ::kill(child, SIGTERM);
        });
    ASSERT_TRUE(signalled) << run.printed;
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by the signal itself, status " << run.status;
    EXPECT_EQ(WEXITSTATUS(run.status), 128 + SIGTERM);
    EXPECT_EQ(SavedPairs(DataDir())["Resource_10"], woodAfter) << "the final save holds the last AddItem";
    // Ended soon after the signal, not at the end of its 25 s.
    EXPECT_EQ(run.printed.find("status: 10s "), std::string::npos) << run.printed;
}

// Raises its signals from inside the run: the first at a frame, the second
// (when asked) from the quit path.
int g_firstAtFrame = 0;
int g_secondOnQuit = 0;
std::int64_t g_framesRun = 0;
bool g_quitReached = false;

class Signaller : public Engine::Component {
public:
    ENGINE_CLASS(Signaller, Component)
    void Update() override {
        if (++g_framesRun == g_firstAtFrame) std::raise(SIGTERM);
    }
    void OnApplicationQuit() override {
        g_quitReached = true;
        if (g_secondOnQuit != 0) std::raise(g_secondOnQuit);
    }
};

class HostSignals : public HostTests::HostRunFixture {
protected:
    static void SetUpTestSuite() { Engine::TypeRegistry::Global().Register<Signaller>("HostTests.Signaller"); }
    void SetUp() override {
        WriteGame(R"({"name": "Probe", "components": [{"$type": "HostTests.Signaller"}]})");
        g_firstAtFrame = 5;
        g_secondOnQuit = 0;
        g_framesRun = 0;
        g_quitReached = false;
    }
    Tundralis::Host::HostOptions LongRun() const {
        auto options = Options();
        options.frames = 1'000'000'000;
        return options;
    }
};

TEST_F(HostSignals, TheFirstSignalEndsTheRunAfterItsFrameThroughTheQuitPath) {
    const Outcome outcome = Run(LongRun());
    EXPECT_EQ(outcome.code, 128 + SIGTERM) << outcome.errors;
    EXPECT_EQ(g_framesRun, 5) << "the frame the signal came in finishes, no other starts";
    EXPECT_TRUE(g_quitReached);
    // The next run starts with no signal of its own.
    g_firstAtFrame = 0;
    auto options = Options();
    options.frames = 3;
    EXPECT_EQ(Run(options).code, kExitOk);
}

TEST_F(HostSignals, ASecondSignalDuringTheQuitPathEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    g_secondOnQuit = SIGINT;
    const auto options = LongRun();
    EXPECT_EXIT(
        {
            std::ostringstream errors;
            const int code = Tundralis::Host::RunHost(options, errors);
            // Reached only when the second signal did not end the process.
            std::_Exit(code == 128 + SIGTERM ? 1 : 2);
        },
        ::testing::ExitedWithCode(128 + SIGINT), "");
}

// ---- a failing disk --------------------------------------------------------

class HostSaveFailures : public HostTests::HostRunFixture {
protected:
    void TearDown() override { Engine::FileWriter::Shared().SetFaultHook(nullptr); }
    Tundralis::Host::HostOptions ShippedOptions() const {
        auto options = Options();
        options.contentDir = Tests::ShippedContentDir().string();
        options.frames.reset();
        // Past the intro: the switch into E1 saves, and so does the quit.
        options.seconds = Tests::IntroSeconds + 2;
        options.report = {"status", "states"};
        options.logLevel = Engine::LogLevel::None;
        return options;
    }
    // Fails the save file's writes while `failing` answers true.
    void FailSaves(std::function<bool()> failing) {
        Engine::FileWriter::Shared().SetFaultHook(
            [failing = std::move(failing), this](const fs::path& file, Engine::FileWriter::Step step) {
                if (file.filename() != "CombinedSave.txt" || step != Engine::FileWriter::Step::PartWritten)
                    return Engine::FileWriter::Fault::None;
                ++_writes;
                if (!failing()) return Engine::FileWriter::Fault::None;
                ++_failed;
                return Engine::FileWriter::Fault::Fail;
            });
    }
    static int Count(const std::string& printed, const std::string& line) {
        int count = 0;
        for (std::size_t at = printed.find(line); at != std::string::npos; at = printed.find(line, at + 1)) ++count;
        return count;
    }
    int _writes = 0;
    int _failed = 0;
};

TEST_F(HostSaveFailures, EverySaveFailingIsSaidOnceEachAndTheRunExitsThree) {
    FailSaves([] { return true; });
    const Outcome outcome = Run(ShippedOptions());
    EXPECT_EQ(outcome.code, kExitSaveFailed) << outcome.errors;
    const int said = Count(outcome.printed, "status: save failed: ");
    // The quit's save-all supersedes the state switch's when the writer has not
    // started that one yet (a loaded machine): one failed write or two.
    EXPECT_GE(said, 1) << outcome.printed;
    EXPECT_LE(said, _failed) << outcome.printed;
    EXPECT_NE(outcome.printed.find("status: save failed: Cannot write '"), std::string::npos) << outcome.printed;
    EXPECT_NE(outcome.printed.find("injected fault\n"), std::string::npos) << "the disk's reason:\n" << outcome.printed;
    EXPECT_NE(outcome.errors.find("the last save failed"), std::string::npos) << outcome.errors;
}

TEST_F(HostSaveFailures, AFailedSaveFollowedByAGoodLastOneIsSaidAndTheRunSucceeds) {
    // Only the first write of the run fails: the disk came back. The run goes on
    // past the minute's save-all, so a good write follows the failed one even when
    // the quit's supersedes the minute's.
    FailSaves([this] { return _writes == 1; });
    auto options = ShippedOptions();
    options.seconds = 75;
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.code, kExitOk) << outcome.errors;
    EXPECT_EQ(Count(outcome.printed, "status: save failed: "), 1) << outcome.printed;
    EXPECT_GT(_writes, 1);
    EXPECT_FALSE(SavedPairs(DataDir()).empty()) << "the last save is on the disk";
}

}  // namespace HostEndingTestsLocal
