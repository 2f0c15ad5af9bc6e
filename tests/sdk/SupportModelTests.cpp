/*
 * Tests the model that opens the support page: PellumoSupportModel posts device and session
 * details to the help-request endpoint, then opens the address it gets back, or shows a toast when
 * it gets none it can open. HelpRequestServer plays the endpoint on its own threads, while the
 * test thread steps frames until a page is opened or a toast is shown. TokenVariable controls the
 * token given through the environment, which wins over the one in the settings. The later tests
 * cover the shipped settings, the models' places in the persistent start-up and how the support
 * model finds its session and toast objects.
 */
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "crafting/views/IToastPresenter.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/Application.h"
#include "sdk/core/HelpRequestSettings.h"
#include "sdk/core/ISessionUserIdSource.h"
#include "sdk/core/PellumoLogModel.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoSupportModel.h"
#include "sdk/core/SdkTypes.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "tests/sdk/SdkTestSupport.h"
#include "tests/spine/root_StillController.h"
#include "tests/support/ShippedContent.h"

namespace SupportModelTestsLocal {

using Pellumo::PellumoSpace::HelpRequestSettings;
using Pellumo::PellumoSpace::PellumoManager;
using Pellumo::PellumoSpace::PellumoSupportModel;

constexpr const char* kToken = "Hq7Rt2Lm9Xc4Vb8Nw1Zs6Kd3Jf5Gp0Ya7Ue2Io9Tr4Wq8Ex";  // 48 letters and digits
constexpr const char* kPath = "/api/v1/help-requests/generate-url";
constexpr const char* kToast = "Failed do show support page !";

struct SeenHelpRequest {
    std::string method;
    std::string path;
    std::string authorization;
    std::string accept;
    std::string contentType;
    std::string body;
};

// The help-request endpoint on 127.0.0.1: records what it is sent and answers
// as the test sets it.
class HelpRequestServer {
public:
    // The order matters: the handler is registered first, binding picks a free port that BaseUrl()
    // can report at once, and only then does the thread start to listen. The wait of up to 2000
    // sleeps of 1 ms keeps the first request, or a stop(), from coming before the server runs.
    HelpRequestServer() : _server(std::make_unique<httplib::Server>()) {
        _server->Post(kPath, [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on httplib's threads while the test reads and sets the same members.
            std::lock_guard<std::mutex> lock(_mutex);
            _seen.push_back({request.method, request.path, request.get_header_value("Authorization"),
                             request.get_header_value("Accept"), request.get_header_value("Content-Type"),
                             request.body});
            response.status = _status;
            response.set_content(_body, "application/json");
        });
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        for (int i = 0; i < 2000 && !_server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes listen_after_bind return, so the join ends. Joining comes before the members
    // are destroyed, because the handler uses them and a thread still joinable at its destruction
    // terminates the program.
    ~HelpRequestServer() {
        _server->stop();
        if (_thread.joinable()) _thread.join();
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    void Answer(int status, std::string body) {
        std::lock_guard<std::mutex> lock(_mutex);
        _status = status;
        _body = std::move(body);
    }
    std::vector<SeenHelpRequest> Seen() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _seen;
    }

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    // Guards _status, _body and _seen; _port is written before the thread starts and needs no
    // lock. Mutable so that the const Seen() can take it.
    mutable std::mutex _mutex;
    int _status = 200;
    std::string _body = R"({"url":"https://help.example/page/1"})";
    std::vector<SeenHelpRequest> _seen;
};

class SessionSource : public Tundralis::ISessionUserIdSource {
public:
    explicit SessionSource(std::optional<std::string> userId) : _userId(std::move(userId)) {}
    std::optional<std::string> CurrentSessionUserId() const override { return _userId; }

private:
    std::optional<std::string> _userId;
};

class Toasts : public Tundralis::UI::IToastPresenter {
public:
    // Stores its own string, since the view need not outlive the call.
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// Sets the help-request token variable for one scope (unset for none) and
// puts back what the environment had.
class TokenVariable {
public:
    // The old value is copied into a string before the variable changes, because the pointer from
    // getenv may not survive setenv. No value unsets the variable, while an empty string sets it
    // to empty; the token test needs both.
    explicit TokenVariable(const std::optional<std::string>& value) {
        if (const char* previous = std::getenv(HelpRequestSettings::kTokenVariable)) _previous = previous;
        if (value.has_value())
            setenv(HelpRequestSettings::kTokenVariable, value->c_str(), 1);
        else
            unsetenv(HelpRequestSettings::kTokenVariable);
    }
    // Nested objects must end in reverse order: the one in a token case puts back the unset state
    // made by SetUp, and TearDown then puts back what the process began with.
    ~TokenVariable() {
        if (_previous.has_value())
            setenv(HelpRequestSettings::kTokenVariable, _previous->c_str(), 1);
        else
            unsetenv(HelpRequestSettings::kTokenVariable);
    }
    TokenVariable(const TokenVariable&) = delete;
    TokenVariable& operator=(const TokenVariable&) = delete;

private:
    std::optional<std::string> _previous;
};

class SupportModel : public SdkTests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        _variable.emplace(std::nullopt);  // a developer's own token never leaks into these runs
        Engine::Application::ResetOpenedURL();
        // A different value in each field, so that the body check would notice two of them
        // swapped.
        PellumoManager::appVersion = "1.4.2";
        PellumoManager::sessionId = "session-7";
        PellumoManager::deviceIDFA = "idfa-3";
        PellumoManager::deviceId = "device-9";
        PellumoManager::device = "Pixel 8";
        PellumoManager::deviceOS = "Android 14";
    }
    void TearDown() override {
        Engine::Application::ResetOpenedURL();
        _variable.reset();
        SdkTest::TearDown();
    }

    // Applies the settings before LoadSync, so the model does not need them from the asset
    // catalogue. The model goes on using toasts after this returns, so the caller must keep that
    // object alive longer than the model; the tests declare it first.
    std::unique_ptr<PellumoSupportModel> MakeModel(const Tundralis::ISessionUserIdSource* session,
                                                   Tundralis::UI::IToastPresenter* toasts,
                                                   const std::string& endpoint, double timeoutSeconds = 5.0,
                                                   const std::string& token = kToken) {
        auto model = std::make_unique<PellumoSupportModel>(session, toasts);
        HelpRequestSettings settings;
        settings.endpointUrl = endpoint;
        settings.token = token;
        settings.requestTimeoutSeconds = timeoutSeconds;
        model->ApplySettings(settings);
        model->LoadSync();
        return model;
    }

    // Runs the flow to its end: the page opened or a toast shown.
    bool RunFlow(PellumoSupportModel& model, const Toasts& toasts) {
        model.ShowSupportPage();
        // Both signs must be clear before the flow starts, or the wait would end at once on an old
        // result; hence the fresh Toasts and ResetOpenedURL() in the loops. False means that
        // neither came.
        return StepUntil([&] { return !Engine::Application::LastOpenedURL().empty() || !toasts.shown.empty(); });
    }

    // Looks for kToken only; a test with another token has to search for that one itself.
    bool TokenWasLogged() const {
        return std::any_of(_host->GetLog().Entries().begin(), _host->GetLog().Entries().end(),
                           [](const Engine::LogEntry& entry) { return entry.message.find(kToken) != std::string::npos; });
    }

    // GoogleTest builds a new fixture for each test, so the list of seen requests starts empty per
    // test but grows across the cases of one.
    HelpRequestServer _server;
    std::optional<TokenVariable> _variable;
};

// Covers which token wins and checks that no case writes a token to the log. A variable that is
// not empty beats the file, an empty one counts as unset, and if the winner is the placeholder or
// empty, the model sends nothing, logs one warning and shows the toast.
TEST_F(SupportModel, TheTokenComesFromTheEnvironmentOverTheFileAndThePlaceholderSendsNothing) {
    struct Case {
        const char* name;
        std::string fileToken;
        std::optional<std::string> variable;  // none: unset
        std::string sentToken;                // "": no request goes out
    };
    const std::string fromEnvironment = "Env4Tk9Lm2Xc7Vb1Nw8Zs3Kd6Jf0Gp5Ya2Ue7Io4Tr9Wq1Ex";
    // The last row is the subtle one: the variable wins with the placeholder, and the model does
    // not go back to the good token in the file.
    const Case cases[] = {
        {"file token, no variable", kToken, std::nullopt, kToken},
        {"placeholder, variable set", HelpRequestSettings::kTokenPlaceholder, fromEnvironment, fromEnvironment},
        {"file token, variable set", kToken, fromEnvironment, fromEnvironment},
        {"file token, variable empty", kToken, std::string(), kToken},
        {"placeholder, no variable", HelpRequestSettings::kTokenPlaceholder, std::nullopt, ""},
        {"placeholder, variable empty", HelpRequestSettings::kTokenPlaceholder, std::string(), ""},
        {"empty, no variable", "", std::nullopt, ""},
        {"variable is the placeholder", kToken, std::string(HelpRequestSettings::kTokenPlaceholder), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _host->GetLog().Clear();
        Engine::Application::ResetOpenedURL();
        // The server is shared by the cases, so only the growth of its list tells whether this one
        // sent a request.
        const size_t seenBefore = _server.Seen().size();
        TokenVariable variable(c.variable);
        Toasts toasts;
        auto model = MakeModel(nullptr, &toasts, _server.BaseUrl(), 5.0, c.fileToken);
        ASSERT_TRUE(RunFlow(*model, toasts));
        const auto seen = _server.Seen();
        if (c.sentToken.empty()) {
            EXPECT_EQ(seen.size(), seenBefore);
            EXPECT_EQ(toasts.shown, std::vector<std::string>{kToast});
            EXPECT_EQ(_host->GetLog().Messages(Engine::LogLevel::Warning),
                      std::vector<std::string>{PellumoSupportModel::kNoTokenWarning});
            EXPECT_EQ(_host->GetLog().Count(Engine::LogLevel::Error), 0u);
            EXPECT_EQ(Engine::Application::LastOpenedURL(), "");
        } else {
            ASSERT_EQ(seen.size(), seenBefore + 1);
            EXPECT_EQ(seen.back().authorization, "Bearer " + c.sentToken);
            EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://help.example/page/1");
            EXPECT_TRUE(toasts.shown.empty());
        }
        for (const Engine::LogEntry& entry : _host->GetLog().Entries()) {
            EXPECT_EQ(entry.message.find(fromEnvironment), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find(kToken), std::string::npos) << entry.message;
        }
    }
}

TEST_F(SupportModel, AGoodAnswerOpensThePageAndTheRequestCarriesItsHeadersAndBody) {
    Toasts toasts;
    auto model = MakeModel(nullptr, &toasts, _server.BaseUrl());
    ASSERT_TRUE(model->IsLoaded());
    ASSERT_TRUE(RunFlow(*model, toasts));

    EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://help.example/page/1");
    EXPECT_TRUE(_host->GetLog().Contains(Engine::LogLevel::Info, "Application.OpenURL: https://help.example/page/1"));
    EXPECT_TRUE(toasts.shown.empty());
    EXPECT_EQ(_host->GetLog().Count(Engine::LogLevel::Error), 0u);
    EXPECT_FALSE(TokenWasLogged());

    const auto seen = _server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, kPath);
    EXPECT_EQ(seen[0].authorization, std::string("Bearer ") + kToken);
    EXPECT_EQ(seen[0].accept, "application/json");
    // Only the start is compared, which leaves room for a parameter such as a charset.
    EXPECT_EQ(seen[0].contentType.rfind("application/json", 0), 0u) << seen[0].contentType;

    // Without a session handler the request still goes out, with an empty external_id.
    const auto body = nlohmann::ordered_json::parse(seen[0].body);
    // ordered_json keeps the members in the order they were sent, and the comparison below is by
    // order; the plain json type would sort them by key.
    std::vector<std::pair<std::string, std::string>> members;
    // get<std::string>() throws for a member of another type, so this also proves that all values
    // are strings.
    for (auto it = body.begin(); it != body.end(); ++it) members.emplace_back(it.key(), it.value().get<std::string>());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"game_version", "1.4.2"}, {"session", "session-7"}, {"idfa", "idfa-3"},        {"external_id", ""},
        {"device_id", "device-9"}, {"device_name", "Pixel 8"}, {"device_os", "Android 14"}};
    EXPECT_EQ(members, expected);
}

TEST_F(SupportModel, TheExternalIdIsTheSessionsUserIdOrEmpty) {
    struct Case {
        const char* name;
        // Three states in one value: the outer level empty means a null handler is passed, the
        // inner level empty means a handler without a session. Both must end in an empty
        // external_id instead of null or an absent member.
        std::optional<std::optional<std::string>> session;  // outer none: no session handler
        std::string externalId;
    };
    const Case cases[] = {
        {"no handler", std::nullopt, ""},
        {"no session", std::optional<std::string>(), ""},
        {"signed in", std::optional<std::string>("user-42"), "user-42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<SessionSource> source;
        if (c.session.has_value()) source.emplace(*c.session);
        PellumoSupportModel model(source ? &*source : nullptr, nullptr);
        EXPECT_EQ(nlohmann::json::parse(model.BuildRequestBody()).at("external_id"), c.externalId);
    }
}

// Failures fall into three kinds. An error status logs that status; a 200 answer without an
// address, be it {}, null, an empty url or an empty body, logs no error; a body that cannot be
// parsed or has the wrong shape logs the request as errored. All of them end in one toast and no
// opened page.
TEST_F(SupportModel, EveryFailedAnswerShowsTheToastAfterAtMostOneErrorLine) {
    struct Case {
        int status;
        std::string body;
        std::string errorLine;  // "" for none; a prefix when it ends with ": "
    };
    // The 500 case holds a usable url, so the status must be judged before the body.
    const Case cases[] = {
        {401, "", "[HelpRequest] generate-url failed: 401 Unauthorized"},
        {500, R"({"url":"https://help.example/x"})", "[HelpRequest] generate-url failed: 500 Internal Server Error"},
        {200, "{}", ""},
        {200, R"({"url":null})", ""},
        {200, R"({"url":""})", ""},
        {200, "null", ""},
        {200, "", ""},
        {200, "not json", "[HelpRequest] generate-url request errored: "},
        {200, R"({"url":5})", "[HelpRequest] generate-url request errored: "},
        {200, R"(["https://help.example/x"])", "[HelpRequest] generate-url request errored: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        _host->GetLog().Clear();
        Engine::Application::ResetOpenedURL();
        _server.Answer(c.status, c.body);
        Toasts toasts;
        auto model = MakeModel(nullptr, &toasts, _server.BaseUrl());
        ASSERT_TRUE(RunFlow(*model, toasts));
        // Gives a second toast or a late error line the time to appear before the counts are
        // checked.
        _host->StepFrames(2);

        EXPECT_EQ(toasts.shown, std::vector<std::string>{kToast});
        EXPECT_EQ(Engine::Application::LastOpenedURL(), "");
        const auto errors = _host->GetLog().Messages(Engine::LogLevel::Error);
        if (c.errorLine.empty()) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            // A line ending in a space is only a prefix, because the text behind it comes from the
            // failure itself; the others must match in full.
            if (c.errorLine.back() == ' ')
                EXPECT_EQ(errors[0].rfind(c.errorLine, 0), 0u) << errors[0];
            else
                EXPECT_EQ(errors[0], c.errorLine);
        }
        EXPECT_FALSE(TokenWasLogged());
    }
}

// An address counts as a web page by its scheme: script, file and intent addresses are refused,
// and so is help.example/page, which has no scheme at all. Unlike an absent url, a refused one
// costs an error line, which does not repeat the address.
TEST_F(SupportModel, AnAnswerThatIsNotAWebPageIsNeverOpened) {
    const char* urls[] = {"javascript:alert(1)", "file:///data/Save/CombinedSave.txt", "intent://x#Intent;end",
                          "help.example/page"};
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        _host->GetLog().Clear();
        Engine::Application::ResetOpenedURL();
        _server.Answer(200, nlohmann::json{{"url", url}}.dump());
        Toasts toasts;
        auto model = MakeModel(nullptr, &toasts, _server.BaseUrl());
        ASSERT_TRUE(RunFlow(*model, toasts));

        EXPECT_EQ(toasts.shown, std::vector<std::string>{kToast});
        EXPECT_EQ(Engine::Application::LastOpenedURL(), "");
        EXPECT_EQ(_host->GetLog().Messages(Engine::LogLevel::Error),
                  std::vector<std::string>{"[HelpRequest] generate-url answered an address that is not a web page"});
    }
}

TEST_F(SupportModel, UnreachableOrMissingEndpointsFailTheSameWay) {
    Toasts toasts;
    // No address: nothing is sent, the flow ends within the call.
    auto unset = MakeModel(nullptr, &toasts, "");
    unset->ShowSupportPage();
    EXPECT_EQ(toasts.shown, std::vector<std::string>{kToast});
    EXPECT_TRUE(_host->GetLog().Contains(Engine::LogLevel::Error,
                                         "[HelpRequest] generate-url request errored: no help-request address is set"));

    // A port nobody listens on any more.
    std::string closedUrl;
    {
        // Lives just long enough to be given a port; its destructor closes it, so connecting there
        // is refused.
        HelpRequestServer gone;
        closedUrl = gone.BaseUrl();
    }
    _host->GetLog().Clear();
    toasts.shown.clear();
    auto refused = MakeModel(nullptr, &toasts, closedUrl);
    ASSERT_TRUE(RunFlow(*refused, toasts));
    EXPECT_EQ(toasts.shown, std::vector<std::string>{kToast});
    EXPECT_EQ(_host->GetLog().Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(_host->GetLog().ContainsSubstring(Engine::LogLevel::Error, "[HelpRequest] generate-url request errored: "));
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "");
}

// RunFlow cannot wait here, as it watches a Toasts object, so the warning in the log marks the end
// of the flow. The one error line is that of the 401 answer.
TEST_F(SupportModel, WithoutAToastPanelTheToastTextIsLoggedAsAWarning) {
    _server.Answer(401, "");
    auto model = MakeModel(nullptr, nullptr, _server.BaseUrl());
    model->ShowSupportPage();
    ASSERT_TRUE(StepUntil([&] { return _host->GetLog().Contains(Engine::LogLevel::Warning, kToast); }));
    EXPECT_EQ(_host->GetLog().Count(Engine::LogLevel::Error), 1u);
}

// The request is still open when the model is destroyed after three frames, since the server does
// not answer. From then on the flow must not show a toast, log an error or open a page, although
// toasts itself is still alive.
TEST_F(SupportModel, AModelGoneBeforeTheAnswerEndsItsFlowQuietly) {
    SdkTests::SilentServer silent;  // accepts connections, never answers
    Toasts toasts;
    auto model = MakeModel(nullptr, &toasts, silent.BaseUrl(), 0.5);
    model->ShowSupportPage();
    _host->StepFrames(3);
    model.reset();
    _host->StepFrames(5);
    EXPECT_TRUE(toasts.shown.empty());
    EXPECT_EQ(_host->GetLog().Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "");
}

// A second call neither replaces the first nor gets refused: two requests go out and two pages are
// opened. LastOpenedURL() holds a single address and RunFlow ends at the first one, so the log
// lines are counted instead, with three more frames to reveal a third.
TEST_F(SupportModel, TwoRequestsInFlightEachEndTheirOwnFlow) {
    Toasts toasts;
    auto model = MakeModel(nullptr, &toasts, _server.BaseUrl());
    model->ShowSupportPage();
    model->ShowSupportPage();
    auto opened = [&] {
        const auto lines = _host->GetLog().Messages(Engine::LogLevel::Info);
        return std::count(lines.begin(), lines.end(), "Application.OpenURL: https://help.example/page/1");
    };
    ASSERT_TRUE(StepUntil([&] { return opened() == 2; }));
    _host->StepFrames(3);
    EXPECT_EQ(opened(), 2);
    EXPECT_EQ(_server.Seen().size(), 2u);
    EXPECT_TRUE(toasts.shown.empty());
}

// Without ApplySettings, LoadSync looks the settings up at their catalogue address. The model is
// not handed the catalogue, so building it on the runtime is what makes it reachable, and that has
// to happen before the load.
TEST_F(SupportModel, TheSettingsComeFromTheCatalogueWhenNoneWereApplied) {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    Pellumo::RegisterSdkTypes(types);
    _host->WriteContent("catalogue.json", R"({"entries": [{"address": "Settings/HelpRequestSettings",
        "type": "Pellumo.PellumoSpace.HelpRequestSettings", "file": "settings/HelpRequestSettings.json"}]})");
    nlohmann::json settings = {{"$type", HelpRequestSettings::kTypeName},
                               {"fields", {{"endpointUrl", _server.BaseUrl()}, {"token", kToken}}}};
    _host->WriteContent("settings/HelpRequestSettings.json", settings.dump());
    Engine::AssetCatalogue catalogue{_host->GetRuntime()};

    Toasts toasts;
    PellumoSupportModel model(nullptr, &toasts);
    model.LoadSync();
    ASSERT_TRUE(model.IsLoaded());
    ASSERT_TRUE(RunFlow(model, toasts));
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://help.example/page/1");
    ASSERT_EQ(_server.Seen().size(), 1u);
    EXPECT_EQ(_server.Seen()[0].authorization, std::string("Bearer ") + kToken);
    // RegisterSdkTypes added these steps to a global list, so they are taken out for the tests
    // that follow.
    Tundralis::UnregisterPersistentModelStep("PellumoLogModel");
    Tundralis::UnregisterPersistentModelStep("PellumoSupportModel");
}

TEST(SupportSettingsContent, TheShippedSettingsAreListedAndHoldAPlaceholderToken) {
    const std::filesystem::path content = Tests::ShippedContentDir();
    const nlohmann::json entry = Tests::ShippedCatalogueEntry(HelpRequestSettings::kAddress);
    ASSERT_TRUE(entry.is_object());
    EXPECT_EQ(entry.at("type"), HelpRequestSettings::kTypeName);

    std::ifstream settingsFile(content / entry.at("file").get<std::string>());
    const nlohmann::json document = nlohmann::json::parse(settingsFile);  // plain JSON: no comments
    EXPECT_EQ(document.at("$type"), HelpRequestSettings::kTypeName);
    HelpRequestSettings settings;
    Engine::FieldReader reader(&document.at("fields"), nullptr, "", "fields");
    settings.ReadFields(reader);
    EXPECT_EQ(settings.token.size(), 48u);
    // isalnum takes an unsigned char value or EOF, so passing a plain char, which may be negative,
    // would be undefined behaviour.
    EXPECT_TRUE(std::all_of(settings.token.begin(), settings.token.end(),
                            [](unsigned char c) { return std::isalnum(c) != 0; }));
    EXPECT_GT(settings.requestTimeoutSeconds, 0.0);
    // The shipped file holds no secret: its token is the placeholder, which
    // resolves to no token unless the environment gives one.
    EXPECT_EQ(settings.token, HelpRequestSettings::kTokenPlaceholder);
    TokenVariable unset(std::nullopt);
    EXPECT_EQ(settings.ResolveToken(), "");
}

// ---- the persistent start-up ------------------------------------------------

// An earlier persistent model that provides the session's user id and the toast.
class SocialAndUi : public Tundralis::ModelBase, public Tundralis::ISessionUserIdSource, public Toasts {
public:
    std::optional<std::string> CurrentSessionUserId() const override { return "user-7"; }
};

class SdkSteps : public SdkTests::SdkTest {
protected:
    // Also adds both models' persistent steps to a global list, from which TearDown takes them out
    // again.
    void SetUp() override {
        SdkTest::SetUp();
        Pellumo::RegisterSdkTypes(Engine::TypeRegistry::Global());
    }
    void TearDown() override {
        Tundralis::UnregisterPersistentModelStep("PellumoLogModel");
        Tundralis::UnregisterPersistentModelStep("PellumoSupportModel");
        SdkTest::TearDown();
    }
};

// Comparing iterators compares places in the list: TimeModel, then the log model, then the support
// model, then PlayTimeModel.
TEST_F(SdkSteps, BothModelsTakeTheirPlacesInTheStartUp) {
    const auto steps = Tundralis::DefaultPersistentModelSteps();
    auto place = [&steps](const std::string& name) {
        return std::find_if(steps.begin(), steps.end(), [&name](const auto& step) { return step.name == name; });
    };
    const auto log = place("PellumoLogModel");
    const auto support = place("PellumoSupportModel");
    ASSERT_NE(log, steps.end());
    ASSERT_NE(support, steps.end());
    EXPECT_LT(log, support);
    EXPECT_LT(place("TimeModel"), log);
    EXPECT_LT(support, place("PlayTimeModel"));
    EXPECT_EQ(log->kind, Tundralis::PersistentModelStep::Kind::Routine);
    EXPECT_EQ(support->kind, Tundralis::PersistentModelStep::Kind::Routine);
    // PellumoSocialModel is expected to be listed, which shows that the zeros for the other two
    // are not due to an empty list.
    const auto missing = Tundralis::MissingPersistentModels();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "PellumoLogModel"), 0);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "PellumoSupportModel"), 0);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "PellumoSocialModel"), 1);

    // Created on an empty holder: registered under their own classes.
    Tundralis::PersistentModelsHolder holder;
    SpineTests::StillController states;
    const Tundralis::CreatedModel logModel = log->create(holder, states);
    EXPECT_EQ(logModel.type, std::type_index(typeid(Pellumo::PellumoSpace::PellumoLogModel)));
    EXPECT_NE(dynamic_cast<Pellumo::PellumoSpace::PellumoLogModel*>(logModel.owned.get()), nullptr);
    const Tundralis::CreatedModel supportModel = support->create(holder, states);
    EXPECT_EQ(supportModel.type, std::type_index(typeid(PellumoSupportModel)));
    // The loading model finds the support page opener among the models.
    EXPECT_NE(dynamic_cast<Tundralis::ISupportPageOpener*>(supportModel.owned.get()), nullptr);
}

// FromPersistentModels picks its helpers by interface: unrelated offers neither and is passed
// over, earlier offers both. Given only unrelated, the model still works, with an empty
// external_id and the toast text as a log warning.
TEST_F(SdkSteps, TheSupportModelFindsItsCollaboratorsAmongTheEarlierModels) {
    SocialAndUi earlier;
    Tundralis::ModelBase unrelated;
    auto model = PellumoSupportModel::FromPersistentModels({&unrelated, &earlier});
    EXPECT_EQ(nlohmann::json::parse(model->BuildRequestBody()).at("external_id"), "user-7");
    model->ShowSupportPage();  // no settings: fails at once
    EXPECT_EQ(earlier.shown, std::vector<std::string>{kToast});

    auto alone = PellumoSupportModel::FromPersistentModels({&unrelated});
    EXPECT_EQ(nlohmann::json::parse(alone->BuildRequestBody()).at("external_id"), "");
    alone->ShowSupportPage();
    EXPECT_TRUE(_host->GetLog().Contains(Engine::LogLevel::Warning, kToast));
}

}  // namespace SupportModelTestsLocal
