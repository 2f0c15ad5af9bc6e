#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "backend/kit/CloudStorageHandler.h"
#include "backend/kit/auth/AuthHandler.h"
#include "backend/kit/auth/GameServicesAuthProvider.h"
#include "backend/kit/linking/AccountLinkingHandler.h"
#include "backend/kit/rpc/RpcHandler.h"
#include "backend/kit/sessions/SessionHandler.h"
#include "platform/core/Clock.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/GameServices.h"
#include "platform/services/backend/Client.h"
#include "tests/backend/FakeClient.h"
#include "tests/backend/TestBackendServer.h"
#include "tests/support/ScopedDataFolder.h"

namespace ClientTestsLocal {

using Engine::Backend::ApiResponseException;
using Engine::Backend::Client;
using Korvane::Ormavel::ExceptionText;
using Korvane::Ormavel::Auth::AuthHandler;
using Korvane::Ormavel::Auth::GameServicesAuthProvider;
using Korvane::Ormavel::Sessions::SessionHandler;
using Korvane::Ormavel::Storage::CloudStorageHandler;
using Korvane::Ormavel::Storage::FileInfo;
using Korvane::Ormavel::Storage::StorageEntry;
using Tests::Backend::RecordingLogger;
using Tests::Backend::TestBackendServer;

constexpr std::int64_t Now = 1'000'000;

// Steps frames, in wall time too, until the task ends (the answers come from another thread).
template <typename T>
void Drive(Tests::TestHost& host, Engine::Task<T>& task) {
    task.Start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        host.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

template <typename T>
decltype(auto) RunWire(Tests::TestHost& host, Engine::Task<T>& task) {
    Drive(host, task);
    return task.Result();
}

class Wire : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::Set(Now);
        Engine::DeviceInfo::SetDeviceUniqueIdentifier("hw-1");
        Engine::GameServices::Reset();
    }
    void TearDown() override {
        Engine::Clock::UseDeviceClock();
        Engine::DeviceInfo::Reset();
        Engine::GameServices::Reset();
    }

    Tests::TestHost host;
    Tests::ScopedDataFolder folder;
    TestBackendServer server{"test-key", Now};
    Client client{"http", "127.0.0.1", server.Port(), "test-key"};
    RecordingLogger logger;
    Engine::CancellationTokenSource source;
    AuthHandler auth{"1.2.3.4", client, &logger, std::make_shared<GameServicesAuthProvider>()};
    SessionHandler sessions{source, auth, client, &logger};
};

TEST_F(Wire, ADeviceSessionSavesAndLoadsItsObjectsOverHttp) {
    auto restore = sessions.RestoreSession();
    ASSERT_FALSE(RunWire(host, restore).Failed()) << logger.lines.size();
    ASSERT_NE(sessions.Session(), nullptr);
    ASSERT_NE(sessions.Account(), nullptr);
    EXPECT_EQ(sessions.Account()->User.Id, server.AccountOfDevice("hw-1"));
    EXPECT_EQ(sessions.Session()->UserId(), sessions.Account()->User.Id);
    EXPECT_EQ(server.LastVars(), (nlohmann::json{{"device_id", "hw-1"}, {"version", "1.2.3"}, {"test_group", "4"}}));
    EXPECT_EQ(Engine::CredentialStore::Get(AuthHandler::AuthTokenKey), sessions.Session()->AuthToken());

    CloudStorageHandler storage(sessions, client);
    auto save = storage.Save({StorageEntry{"GameProgress", R"({"level":3})", "GameProgressCollection"}});
    const auto& saved = RunWire(host, save);
    ASSERT_FALSE(saved.Failed()) << ExceptionText(saved.Exception());
    ASSERT_EQ(saved.Payload().size(), 1u);
    EXPECT_EQ(saved.Payload()[0].Version, "1");

    FileInfo files;
    files.insert("GameProgress", "GameProgressCollection");
    files.insert("SaveConflicts", "SaveManagementCollection");
    auto load = storage.Load(std::move(files));
    const auto& loaded = RunWire(host, load);
    ASSERT_FALSE(loaded.Failed());
    ASSERT_EQ(loaded.Payload().size(), 1u);  // the conflicts object was never written
    EXPECT_EQ(loaded.Payload()[0].Value, R"({"level":3})");
    EXPECT_EQ(loaded.Payload()[0].PermissionRead, 1);
    EXPECT_EQ(loaded.Payload()[0].PermissionWrite, 1);
}

TEST_F(Wire, StoredTokensAreRefreshedAndARefusedRefreshFallsBackToTheDevice) {
    auto first = sessions.RestoreSession();
    ASSERT_FALSE(RunWire(host, first).Failed());
    const std::string firstToken = sessions.Session()->AuthToken();

    auto second = sessions.RestoreSession();
    ASSERT_FALSE(RunWire(host, second).Failed());
    EXPECT_NE(sessions.Session()->AuthToken(), firstToken);
    EXPECT_EQ(server.Requests()[2], "POST /v2/account/session/refresh");

    server.FailNext("/v2/account/session/refresh", 401);
    auto third = sessions.RestoreSession();
    ASSERT_FALSE(RunWire(host, third).Failed());
    const auto requests = server.Requests();
    EXPECT_EQ(requests[requests.size() - 3], "POST /v2/account/session/refresh");
    EXPECT_EQ(requests[requests.size() - 2], "POST /v2/account/authenticate/device");
    // Tokens travel only in their headers and the bodies that must carry them; no log line holds one.
    for (const auto& line : logger.lines) EXPECT_EQ(line.find(firstToken), std::string::npos);
    for (const auto& entry : host.GetLog().Entries()) EXPECT_EQ(entry.message.find(firstToken), std::string::npos);
}

TEST_F(Wire, ServerErrorsCarryTheirStatusAndAnUnreachableServerZero) {
    auto restore = sessions.RestoreSession();
    ASSERT_FALSE(RunWire(host, restore).Failed());
    server.FailNext("/v2/account", 503);
    auto fetch = client.GetAccountAsync(sessions.Session(), {});
    Drive(host, fetch);
    try {
        fetch.Result();
        ADD_FAILURE() << "the fetch should fail";
    } catch (const ApiResponseException& error) {
        EXPECT_EQ(error.StatusCode(), 503);
        EXPECT_STREQ(error.what(), "scripted failure");
    }

    int closedPort = 0;
    {
        TestBackendServer gone;
        closedPort = gone.Port();
    }
    Client unreachable("http", "127.0.0.1", closedPort, "k");
    auto login = unreachable.AuthenticateDeviceAsync("d", std::nullopt, true, {});
    Drive(host, login);
    try {
        login.Result();
        ADD_FAILURE() << "the login should fail";
    } catch (const ApiResponseException& error) {
        EXPECT_EQ(error.StatusCode(), 0);
    }
}

struct OffCase {
    std::string name;
    std::string scheme;
    std::string host;
    int port;
    bool logged;
};

class WireOff : public Wire, public ::testing::WithParamInterface<OffCase> {};

TEST_P(WireOff, WithoutAUsableServerEveryCallFailsAtOnceAndSendsNothing) {
    Client off(GetParam().scheme, GetParam().host, GetParam().port, "k");
    EXPECT_EQ(off.BaseUrl(), "");
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), GetParam().logged ? 1u : 0u);
    auto login = off.AuthenticateDeviceAsync("d", std::nullopt, true, {});
    login.Start();
    ASSERT_TRUE(login.IsCompleted());
    EXPECT_THROW(login.Result(), ApiResponseException);
    EXPECT_TRUE(server.Requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Configs, WireOff,
                         ::testing::Values(OffCase{"NoHost", "http", "", 80, false},
                                           OffCase{"FileScheme", "file", "127.0.0.1", 80, true},
                                           OffCase{"NoPort", "http", "127.0.0.1", 0, true},
                                           OffCase{"PortTooHigh", "https", "127.0.0.1", 70000, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Wire, TheWrongServerKeyIsRefused) {
    Client wrongKey("http", "127.0.0.1", server.Port(), "not-the-key");
    auto login = wrongKey.AuthenticateDeviceAsync("d", std::nullopt, true, {});
    Drive(host, login);
    EXPECT_THROW(login.Result(), ApiResponseException);
}

TEST_F(Wire, LinkingMovesThePlatformAccountOntoTheDevicesAccountAndDropsItsDevices) {
    Engine::GameServices::SetSignInStatus(Engine::GameServices::SignInStatus::Success);
    Engine::GameServices::SetServerCode("c9");
    Engine::GameServices::SetPlayerId("p9");
    auto restore = sessions.RestoreSession();
    ASSERT_FALSE(RunWire(host, restore).Failed());
    const std::string user = sessions.Account()->User.Id;
    Korvane::Ormavel::Linking::AccountLinkingHandler linking(&logger, client, std::make_shared<GameServicesAuthProvider>(),
                                                             sessions);
    auto link = linking.LinkAsync();
    ASSERT_FALSE(RunWire(host, link).Failed());
    EXPECT_EQ(sessions.Account()->User.GameServicesId, "player-c9");
    EXPECT_TRUE(sessions.Account()->Devices.empty());
    EXPECT_EQ(server.AccountOfDevice("hw-1"), "");
    auto check = linking.IsAccountLinked();
    EXPECT_TRUE(RunWire(host, check).Payload());

    // A provider login now reaches the same account.
    auto login = auth.LoginAsync();
    const auto& session = RunWire(host, login);
    ASSERT_FALSE(session.Failed());
    EXPECT_EQ(session.Payload()->UserId(), user);
}

TEST_F(Wire, RemoteCallsAndTheSocketRunOnTheSession) {
    server.SetRpc("double", [](const std::string& payload) { return payload + payload; });
    auto restore = sessions.RestoreSession();
    ASSERT_FALSE(RunWire(host, restore).Failed());
    Korvane::Ormavel::Rpc::RpcHandler rpc(&logger, client, sessions, source.Token());
    auto call = rpc.SendRequestText("double", "ab");
    const auto& result = RunWire(host, call);
    ASSERT_FALSE(result.Failed());
    EXPECT_EQ(result.Payload(), "abab");

    auto socket = client.NewSocket();
    EXPECT_FALSE(socket->IsConnected());
    auto connect = socket->ConnectAsync(sessions.Session(), false, 30, "en");
    RunWire(host, connect);
    EXPECT_TRUE(socket->IsConnected());
    auto close = socket->CloseAsync();
    RunWire(host, close);
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_EQ(server.SocketConnections(), 1);
    EXPECT_EQ(server.SocketCloses(), 1);
}

struct AnswerCase {
    std::string name;
    std::string path;
    std::string body;
    bool fails;
};

class WireAnswers : public Wire, public ::testing::WithParamInterface<AnswerCase> {};

// Whatever the server sends, a read fails cleanly or reads what fits; it never crashes or throws past the task.
TEST_P(WireAnswers, ABrokenAnswerFailsTheCallOrReadsWhatFits) {
    auto restore = sessions.RestoreSession();
    ASSERT_FALSE(RunWire(host, restore).Failed());
    server.AnswerNext(GetParam().path, GetParam().body);
    bool failed = false;
    if (GetParam().path == "/v2/account") {
        auto fetch = client.GetAccountAsync(sessions.Session(), {});
        Drive(host, fetch);
        ASSERT_TRUE(fetch.IsCompleted());
        failed = fetch.IsFaulted();
        if (!failed) {
            EXPECT_EQ(fetch.Result()->User.Id, "");
        }
    } else if (GetParam().path == "/v2/storage") {
        auto read = client.ReadStorageObjectsAsync(sessions.Session(), {Engine::Backend::StorageObjectId{"c", "k", {}, "u"}});
        Drive(host, read);
        ASSERT_TRUE(read.IsCompleted());
        failed = read.IsFaulted();
        if (!failed) {
            EXPECT_LE(read.Result().size(), 1u);
        }
    } else {
        auto login = client.AuthenticateDeviceAsync("hw-2", std::nullopt, true, {});
        Drive(host, login);
        ASSERT_TRUE(login.IsCompleted());
        failed = login.IsFaulted();
    }
    EXPECT_EQ(failed, GetParam().fails);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, WireAnswers,
    ::testing::Values(AnswerCase{"AccountNotJson", "/v2/account", "<html>", true},
                      AnswerCase{"AccountArray", "/v2/account", "[1,2]", true},
                      AnswerCase{"AccountDeep", "/v2/account", std::string(5000, '[') + std::string(5000, ']'), true},
                      AnswerCase{"AccountWrongKinds", "/v2/account", R"({"user":5,"devices":"x"})", false},
                      AnswerCase{"StorageMixed", "/v2/storage", R"({"objects":[7,{"key":"k","value":3}]})", false},
                      AnswerCase{"StorageNotObject", "/v2/storage", R"("objects")", true},
                      AnswerCase{"LoginTokenNotText", "/v2/account/authenticate/device", R"({"token":5})", true},
                      AnswerCase{"LoginTokenGarbage", "/v2/account/authenticate/device", R"({"token":"a.b"})", true}),
    [](const auto& info) { return info.param.name; });

}  // namespace ClientTestsLocal
