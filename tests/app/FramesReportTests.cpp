// The "frames" topic: its lines from given frames, and a host run that prints them.
#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/FramesReport.h"
#include "platform/core/ClassBase.h"
#include "platform/core/TypeRegistry.h"
#include "tests/app/HostRunFixture.h"

namespace FramesReportTestsLocal {

using Tundralis::Host::FramesReport;

struct Lines {
    std::vector<std::string> printed;
    FramesReport report{[this](const std::string& line) { printed.push_back(line); }};
};

// Each second's line covers the frames that ended in it, its worst frame is
// the slowest of them, and the run's worst is the slowest of all.
TEST(FramesReport, EachSecondGivesItsMeanWorstAndAllocationsAndTheRunItsWorst) {
    FramesReport::SetAllocationCounter(+[]() -> std::int64_t { return 0; });
    Lines lines;
    // Four frames a second for 2.5 s: 100 us each, but frame 5 takes 900 us
    // and frame 9 (in the last, unfinished second) 2000 us; frame 2 allocates 3.
    for (int frame = 0; frame < 10; ++frame) {
        const double micros = frame == 5 ? 900.0 : frame == 9 ? 2000.0 : 100.0;
        lines.report.Frame(frame, micros, frame == 2 ? 3 : 0, 0.25 * (frame + 1));
    }
    lines.report.End();
    EXPECT_EQ(lines.printed, (std::vector<std::string>{
                                 "1s mean 100 worst 100 at frame 0 allocations 3",
                                 "2s mean 300 worst 900 at frame 5 allocations 0",
                                 "3s mean 1050 worst 2000 at frame 9 allocations 0",
                                 "run worst 2000 at frame 9",
                             }));
    FramesReport::SetAllocationCounter(nullptr);
}

// Paused game time (time scale 0) keeps its frames in the second they stopped in.
TEST(FramesReport, FramesOfAStoppedClockStayInTheirSecond) {
    FramesReport::SetAllocationCounter(+[]() -> std::int64_t { return 0; });
    Lines lines;
    lines.report.Frame(0, 10.0, 0, 0.5);
    lines.report.Frame(1, 30.0, 1, 0.5);
    lines.report.Frame(2, 20.0, 0, 0.5);
    lines.report.Frame(3, 40.0, 0, 1.2);
    lines.report.End();
    EXPECT_EQ(lines.printed, (std::vector<std::string>{"1s mean 20 worst 30 at frame 1 allocations 1",
                                                       "2s mean 40 worst 40 at frame 3 allocations 0",
                                                       "run worst 40 at frame 3"}));
    FramesReport::SetAllocationCounter(nullptr);
}

TEST(FramesReport, AProgramThatCountsNoAllocationsSaysSoOnce) {
    FramesReport::SetAllocationCounter(nullptr);
    Lines lines;
    for (int frame = 0; frame < 3; ++frame) lines.report.Frame(frame, 5.0, 0, 0.5 * (frame + 1));
    lines.report.End();
    ASSERT_EQ(lines.printed.size(), 4u);
    EXPECT_EQ(lines.printed[0], "this program counts no allocations: each second's count reads 0");
    EXPECT_EQ(lines.printed[3], "run worst 5 at frame 0");
}

std::int64_t fakeAllocations = 0;

// Counts two allocations a frame on the fake counter.
class Allocator : public Engine::Component {
public:
    ENGINE_CLASS(Allocator, Component)

protected:
    void Update() override { fakeAllocations += 2; }
};

class FramesHostRun : public HostTests::HostRunFixture {};

// Which frame is slowest is the machine's business: the lines are checked for
// their shape and for agreeing with each other, not for a time.
TEST_F(FramesHostRun, TheHostPrintsEverySecondAndTheRunsWorstOnlyWhenPicked) {
    Engine::TypeRegistry::Global().Register<Allocator>("FramesReportTestsLocal.Allocator");
    WriteGame(R"({"name": "A", "components": [{"$type": "FramesReportTestsLocal.Allocator"}]})");
    FramesReport::SetAllocationCounter(+[] { return fakeAllocations; });
    auto options = Options();
    options.fps = 10;
    options.frames = 30;
    options.report = {"frames"};
    const Outcome picked = Run(options);
    ASSERT_EQ(picked.code, Tundralis::Host::kExitOk) << picked.errors;
    const std::regex line(R"(frames: (\d+)s mean (\d+) worst (\d+) at frame (\d+) allocations (\d+)\n)");
    std::vector<std::string> seconds, allocations;
    std::vector<std::pair<long long, long long>> worstOfSeconds;  // worst, its frame
    for (std::sregex_iterator it(picked.printed.begin(), picked.printed.end(), line), end; it != end; ++it) {
        const std::smatch& m = *it;
        seconds.push_back(m[1]);
        allocations.push_back(m[5]);
        const long long second = std::stoll(m[1]), worst = std::stoll(m[3]), frame = std::stoll(m[4]);
        // Ten frames a second: the second ending at k s holds frames 10(k-1) to 10k-1.
        EXPECT_GE(frame, 10 * (second - 1)) << m[0];
        EXPECT_LT(frame, 10 * second) << m[0];
        EXPECT_LE(std::stoll(m[2]), worst) << m[0];
        worstOfSeconds.emplace_back(worst, frame);
    }
    EXPECT_EQ(seconds, (std::vector<std::string>{"1", "2", "3"})) << picked.printed;
    EXPECT_EQ(allocations, (std::vector<std::string>{"20", "20", "20"})) << picked.printed;
    std::smatch run;
    ASSERT_TRUE(std::regex_search(picked.printed, run, std::regex(R"(frames: run worst (\d+) at frame (\d+)\n$)")))
        << picked.printed;
    // The run's worst is one of the seconds' worsts, the highest (rounded alike, so ties may be several).
    const std::pair<long long, long long> runWorst{std::stoll(run[1]), std::stoll(run[2])};
    EXPECT_NE(std::find(worstOfSeconds.begin(), worstOfSeconds.end(), runWorst), worstOfSeconds.end()) << picked.printed;
    for (const auto& [worst, frame] : worstOfSeconds) EXPECT_LE(worst, runWorst.first) << picked.printed;

    options.report = {};
    const Outcome quiet = Run(options);
    ASSERT_EQ(quiet.code, Tundralis::Host::kExitOk) << quiet.errors;
    EXPECT_EQ(quiet.printed.find("frames:"), std::string::npos);
    FramesReport::SetAllocationCounter(nullptr);
}

}  // namespace FramesReportTestsLocal
