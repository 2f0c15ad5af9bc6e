// The hub side under the host: tests/content/expedition starts its story at a
// test hub E2_TheRoad whose first task grants Fuel and Wood; its input chooses
// the segment (as the expedition-stage tasks will), walks into the entrance,
// taps enter, puts the Wood into the cargo and starts the segment; then it
// rides through adventure chunk A (its leave-area goal shown, completed at the
// next drive), stops in B, leaves by the vehicle and the summary's leave button.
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

class ExpeditionHost : public HostTests::HostRunFixture {
protected:
    static fs::path ExpeditionContent() {
        return Tests::ShippedContentDir().parent_path() / "tests" / "content" / "expedition";
    }

    // The host over a mirror of the expedition content, driven by its input for `seconds`.
    Tundralis::Host::HostOptions ExpeditionRunOptions(int seconds) const {
        auto options = Options();
        const fs::path mirror = folder.Path() / "expedition";
        HostTests::MirrorContent(ExpeditionContent(), Tests::ShippedContentDir(), mirror);
        options.contentDir = mirror.string();
        options.inputFile = (ExpeditionContent() / "input.json").string();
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
    const size_t prompt = printed.find("ui shown: ExpeditionEntranceGoWindow\n");
    const size_t window = printed.find("ui shown: ExpeditionsNavigationWindow\n");
    const size_t switched = printed.find("states: ScenesSwitching -> Expedition\n");
    ASSERT_NE(prompt, std::string::npos) << printed;
    ASSERT_NE(window, std::string::npos) << printed;
    ASSERT_NE(switched, std::string::npos) << printed;
    EXPECT_LT(prompt, window);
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
    auto options = ExpeditionRunOptions(52);
    options.report = {"states", "expedition"};
    options.logLevel = Engine::LogLevel::Error;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;

    constexpr const char* ChunkA = "4b9e2c71-0d3a-4e85-b6f1-7a2c9d5e3f02";
    constexpr const char* ChunkB = "4b9e2c71-0d3a-4e85-b6f1-7a2c9d5e3f03";
    const std::vector<std::string> lines = {
        "states: ScenesSwitching -> Expedition\n",
        std::string("expedition: chunk ") + ChunkA + " last=false\n",
        "expedition: goal LeaveAreaChunkGoal \"Drive on to the next area\"\n",
        "expedition: goal completed LeaveAreaChunkGoal\n",
        std::string("expedition: chunk ") + ChunkB + " last=true\n",
        "expedition: goal LeaveExpeditionChunkGoal \"Ride back home\"\n",
        "states: Expedition -> ScenesSwitching\n",
        "states: ScenesSwitching -> E2_TheRoad\n",
    };
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << printed;
        at = found + line.size();
    }

    EXPECT_EQ(Saved("IsExpeditionActive"), "False");
    const nlohmann::json progress = nlohmann::json::parse(Saved("ExpeditionProgress"), nullptr, false);
    ASSERT_TRUE(progress.is_object()) << Saved("ExpeditionProgress");
    const auto& segment = progress["ExpeditionsProgresses"][0]["SegmentsProgress"][0];
    EXPECT_EQ(segment["SegmentId"]["Value"], SegmentId);
    EXPECT_EQ(segment["SegmentDone"], true);
    EXPECT_EQ(segment["CurrentChunkID"]["Value"], ChunkB);
}

}  // namespace ExpeditionHostTestsLocal
