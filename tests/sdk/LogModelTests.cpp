/*
 * Checks what PellumoLogModel does with a message: drop it, write it to the engine's log, or also
 * report it as an app_exception event. Error first compares the message with the ignore list, and
 * a match ends there with neither log entry nor report. ErrorFormat writes and reports without
 * that filter, and the info, debug and warning calls write to the log alone. The tests read both
 * ends, the host's log entries and the contexts of the recorded events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/PellumoLogModel.h"
#include "sdk/core/PellumoManager.h"
#include "spine/models/ModelDataBase.h"
#include "tests/sdk/SdkTestSupport.h"

namespace LogModelTestsLocal {

using Engine::LogLevel;
using Pellumo::PellumoSpace::PellumoLogModel;
using Pellumo::PellumoSpace::PellumoManager;

class LogModel : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        PellumoManager::initialized = true;  // reports go out as events
        _host->StepFrames(1, 10.0f);         // a quiet spell before the first report
    }

    // Each report's context is itself a JSON object. at() throws when "exception" is missing, so a
    // report of another shape fails the test instead of adding an empty message.
    std::vector<std::string> Reported() const {
        std::vector<std::string> messages;
        for (const std::string& context : ContextsOf("app_exception"))
            messages.push_back(nlohmann::json::parse(context).at("exception").get<std::string>());
        return messages;
    }

    PellumoLogModel _model;
};

TEST_F(LogModel, TheIgnoreListHoldsTheKitsExpectedNetworkFailuresInOrder) {
    const std::string canceled = PellumoLogModel::CanceledAccountRetrievalMessage();
    // rfind with start position 0 can match only at the beginning, which makes it a prefix test.
    EXPECT_EQ(canceled.rfind("[SessionHandler] Failed retrieve account: ", 0), 0u);
    EXPECT_TRUE(canceled.ends_with(": A task was canceled."));
    // Compares with the same text with nothing between the prefix and the ending. Being longer
    // means that the real message carries some text in that gap.
    EXPECT_GT(canceled.size(), std::string("[SessionHandler] Failed retrieve account: : A task was canceled.").size());
    EXPECT_EQ(_model.ignoringMessages(),
              (std::vector<std::string>{canceled, "WebException", "WebConnection", "NameResolutionFailure"}));
}

// An entry matches anywhere in the message, so "WebConnectionStream closed" is ignored because of
// "WebConnection". The match must be exact: a lower-case spelling or the space in "Web Exception"
// defeats it. The 404 message shares just the start of the canceled-account entry, and a partial
// match of an entry is not enough.
TEST_F(LogModel, AMessageIsIgnoredWhenItContainsAnEntryCaseSensitively) {
    struct Case {
        std::string message;
        bool ignored;
    };
    const Case cases[] = {
        {"", false},
        {"Error: NameResolutionFailure while connecting", true},
        {"nameresolutionfailure", false},
        {"Net.WebException: the remote name could not be resolved", true},
        {"WebConnectionStream closed", true},
        {"Web Exception", false},
        {PellumoLogModel::CanceledAccountRetrievalMessage(), true},
        {"[SessionHandler] Failed retrieve account: 404 not found", false},
        {"[AuthHandler] Login failed", false},
    };
    for (const Case& c : cases) EXPECT_EQ(_model.IsMessageIgnored(c.message), c.ignored) << c.message;
}

TEST_F(LogModel, ErrorsAreLoggedWithTheirContextAndReportedUnlessIgnored) {
    Engine::GameObject* owner = Engine::GameObject::Create("Socket");
    Korvane::Ormavel::Logger::ILogger& logger = _model;

    logger.Error("Socket NameResolutionFailure", owner);
    logger.Error(PellumoLogModel::CanceledAccountRetrievalMessage());
    // An ignored error leaves no log entry either, so the filter comes before both outputs.
    EXPECT_TRUE(_host->GetLog().Entries().empty());
    EXPECT_TRUE(Reported().empty());

    logger.Error("[SessionHandler] Refresh failed: 500", owner);
    ASSERT_EQ(_host->GetLog().Entries().size(), 1u);
    EXPECT_EQ(_host->GetLog().Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(_host->GetLog().Entries()[0].message, "[SessionHandler] Refresh failed: 500");
    // The entry keeps the name of the object passed as context, here "Socket".
    EXPECT_EQ(_host->GetLog().Entries()[0].context, "Socket");
    EXPECT_EQ(Reported(), std::vector<std::string>{"[SessionHandler] Refresh failed: 500"});
}

TEST_F(LogModel, ErrorFormatWritesAndReportsWhatErrorWouldIgnore) {
    // The finished text contains "NameResolutionFailure", which is on the ignore list, yet it
    // reaches both the log and the report.
    _model.ErrorFormat("Connect to {0} failed: {1}", "api.example", "NameResolutionFailure");
    EXPECT_EQ(_host->GetLog().Messages(LogLevel::Error),
              std::vector<std::string>{"Connect to api.example failed: NameResolutionFailure"});
    EXPECT_EQ(Reported(), std::vector<std::string>{"Connect to api.example failed: NameResolutionFailure"});
}

TEST_F(LogModel, TheOtherLevelsOnlyWriteToTheLog) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since lambdas without captures convert to it.
        void (*write)(PellumoLogModel&);
        LogLevel level;
        std::string text;
    };
    // Debug text is written at Info level. The warning contains "WebException" and is still
    // logged, so the ignore list has no say here.
    const Case cases[] = {
        {"Info", [](PellumoLogModel& m) { m.Info("connected"); }, LogLevel::Info, "connected"},
        {"Warning", [](PellumoLogModel& m) { m.Warning("slow WebException"); }, LogLevel::Warning,
         "slow WebException"},
        {"InfoFormat", [](PellumoLogModel& m) { m.InfoFormat("{0} of {1}", 2, 5); }, LogLevel::Info, "2 of 5"},
        {"DebugFormat", [](PellumoLogModel& m) { m.DebugFormat("socket {0}", "open"); }, LogLevel::Info,
         "socket open"},
        {"WarnFormat", [](PellumoLogModel& m) { m.WarnFormat("retry {0}", 3); }, LogLevel::Warning, "retry 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first lets each case expect exactly one entry.
        _host->GetLog().Clear();
        c.write(_model);
        ASSERT_EQ(_host->GetLog().Entries().size(), 1u);
        EXPECT_EQ(_host->GetLog().Entries()[0].level, c.level);
        EXPECT_EQ(_host->GetLog().Entries()[0].message, c.text);
    }
    EXPECT_TRUE(Reported().empty());
}

// The first format asks for argument 1 when just argument 0 was given, and the second has an
// unclosed brace. Both calls return normally and leave an Error entry in place of the intended
// text, even the one made at Info level. Neither failure is reported as an event.
TEST_F(LogModel, AFormatThatCannotBeAppliedIsReportedAsALoggingFailure) {
    _model.ErrorFormat("missing {1}", "only one");
    _model.InfoFormat("broken {0", "x");
    const auto errors = _host->GetLog().Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors)
        EXPECT_EQ(error.rfind("[PellumoLogModel] Error logging message: ", 0), 0u) << error;
    EXPECT_EQ(_host->GetLog().Count(LogLevel::Info), 0u);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(LogModel, ItLoadsWithoutDataOfItsOwn) {
    _model.LoadSync();
    EXPECT_TRUE(_model.IsLoaded());
    // Compares addresses: the model hands out the shared empty data object and not an equal copy.
    EXPECT_EQ(&_model.SaveableData(), &Tundralis::ModelDataBase::Empty());
}

}  // namespace LogModelTestsLocal
