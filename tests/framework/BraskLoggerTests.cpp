/*
 * Checks where a message logged through BraskLogger ends up: nowhere when no sink is set, in the
 * sink when there is one, and in the innermost live BraskLogCapture ahead of the sink. The sink is
 * static state shared by the tests, so the fixture clears it after each of them.
 * Engine::LogCapture watches the other side and shows what reached the engine's own log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "framework/BraskLogger.h"
#include "platform/core/Log.h"

namespace BraskLoggerTestsLocal {

using Brask::BraskLogCapture;
using Brask::BraskLogger;
using Engine::LogLevel;

// Restores the silent default whatever a test set.
class BraskLoggerSink : public ::testing::Test {
protected:
    // Some sinks set below capture a test's locals by reference; one left in place would write to
    // dead variables at the next message.
    ~BraskLoggerSink() override { BraskLogger::SetSink({}); }
};

TEST_F(BraskLoggerSink, WithoutASinkNothingReachesTheEngineLog) {
    ASSERT_FALSE(BraskLogger::HasSink());
    Engine::LogCapture engine;
    BraskLogger::LogError("lost");
    EXPECT_TRUE(engine.Entries().empty());
}

TEST_F(BraskLoggerSink, TheSinkGetsEachMessageAtItsLevel) {
    std::vector<std::pair<LogLevel, std::string>> got;
    BraskLogger::SetSink([&got](LogLevel level, std::string_view text) { got.emplace_back(level, std::string(text)); });
    BraskLogger::Log("info", true);
    BraskLogger::LogWarning("warning");
    BraskLogger::LogError("error");
    const std::vector<std::pair<LogLevel, std::string>> expected{
        {LogLevel::Info, "info"}, {LogLevel::Warning, "warning"}, {LogLevel::Error, "error"}};
    EXPECT_EQ(got, expected);

    BraskLogger::SetSink({});
    BraskLogger::LogError("after");
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(BraskLoggerSink, TheEngineLogSinkWritesToTheEngineLog) {
    BraskLogger::SetSink(BraskLogger::EngineLogSink());
    Engine::LogCapture engine;
    BraskLogger::LogWarning("careful");
    BraskLogger::LogError("broken");
    EXPECT_TRUE(engine.Contains(LogLevel::Warning, "careful"));
    EXPECT_TRUE(engine.Contains(LogLevel::Error, "broken"));
}

TEST_F(BraskLoggerSink, ACaptureTakesTheMessagesInsteadOfTheSinkInnermostFirst) {
    int sinkCalls = 0;
    BraskLogger::SetSink([&sinkCalls](LogLevel, std::string_view) { ++sinkCalls; });
    BraskLogCapture outer;
    BraskLogger::LogError("one");
    {
        BraskLogCapture inner;
        BraskLogger::LogWarning("two");
        EXPECT_TRUE(inner.Contains(LogLevel::Warning, "two"));
        EXPECT_EQ(inner.Count(LogLevel::Error), 0u);
    }
    BraskLogger::LogError("three");
    // "two" went to the inner capture alone, so the outer one holds just the errors logged before
    // and after the inner scope.
    EXPECT_EQ(outer.Messages(LogLevel::Error), (std::vector<std::string>{"one", "three"}));
    EXPECT_FALSE(outer.ContainsSubstring(LogLevel::Warning, "tw"));
    EXPECT_EQ(sinkCalls, 0);
}

TEST_F(BraskLoggerSink, ACaptureEndedOutOfOrderLeavesTheOthersWorking) {
    auto first = std::make_unique<BraskLogCapture>();
    BraskLogCapture second;
    // Ends the older capture while the newer one lives, an order that plain scopes cannot give;
    // hence the unique_ptr.
    first.reset();
    BraskLogger::LogError("kept");
    EXPECT_TRUE(second.Contains(LogLevel::Error, "kept"));
}

}  // namespace BraskLoggerTestsLocal
