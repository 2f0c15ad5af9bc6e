/*
 * These tests drive the social model through loading, session restore, socket replacement, game
 * reload and focus changes. The fixture installs a client factory that makes a FakeClient and then
 * loads the model, so each test starts with its services built and no traffic sent.
 * EstablishSession scripts the client and runs a restore, and tests that need a signed-in user
 * call it first. Sockets are watched through the client's list, and reloads come from a controller
 * whose event the test raises itself.
 */
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "backend/kit/ServerRecord.h"
#include "backend/kit/auth/GameServicesAuthProvider.h"
#include "backend/kit/sessions/SessionHandler.h"
#include "backend/social/PellumoSocialModel.h"
#include "backend/social/SocketControlModel.h"
#include "platform/core/Clock.h"
#include "platform/services/DeviceInfo.h"
#include "sdk/core/PellumoManager.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "tests/backend/FakeClient.h"
#include "tests/support/ScopedDataFolder.h"

namespace PellumoSocialModelTestsLocal {

using Korvane::Ormavel::Settings::ServerConfigRecord;
using Tests::Backend::FakeClient;
using Tests::Backend::FakeSocket;
using Tests::Backend::MakeSession;
using Tests::Backend::RecordingLogger;
using Tests::Backend::SessionPtr;
using Tundralis::PellumoSocial::Model::PellumoSocialModel;
using Tundralis::PellumoSocial::Model::SocketControlModel;

// The game root with a reload the test starts.
class ReloadingController final : public Tundralis::IGameStatesSwitcher {
public:
    void StartReload() { _reload.Raise(); }
    std::size_t ReloadListeners() const { return _listeners; }

    Tundralis::GameStateBase* GetState() override { return nullptr; }
    void Reload() override {}
    Engine::SubscriptionId SubscribeStateSwitched(StateSwitchedHandler) override { return 0; }
    bool UnsubscribeStateSwitched(Engine::SubscriptionId) override { return false; }
    Engine::SubscriptionId SubscribeGameReloadStarting(GameReloadStartingHandler handler) override {
        // Counting here and in the unsubscribe shows whether the model has let go of the reload
        // event.
        ++_listeners;
        return _reload.Subscribe(std::move(handler));
    }
    bool UnsubscribeGameReloadStarting(Engine::SubscriptionId id) override {
        --_listeners;
        return _reload.Unsubscribe(id);
    }
    std::vector<Tundralis::IModel*> Models() const override { return {}; }
    Tundralis::GameStateBase* SwitchStateByClass(std::type_index) override { return nullptr; }
    Tundralis::GameStateBase* SwitchState(Tundralis::GameStateType) override { return nullptr; }
    const std::vector<Tundralis::GameStateBase*>& GameStates() const override { return _states; }

private:
    Engine::Event<> _reload;
    std::size_t _listeners = 0;
    std::vector<Tundralis::GameStateBase*> _states;
};

class Social : public ::testing::Test {
protected:
    void SetUp() override {
        // The tokens made below expire at 2'000'000 or later, so they are valid at this time.
        Engine::Clock::Set(1'000'000);
        // The app version is static and shared with other tests, so the old value is kept and put
        // back in TearDown.
        previousVersion = Pellumo::PellumoSpace::PellumoManager::appVersion;
        Pellumo::PellumoSpace::PellumoManager::appVersion = "3.1.4";
        // The factory has to be in place before LoadSync, which builds the client through it. It
        // also keeps the configuration it was given for the tests to check.
        model.SetClientFactory([this](const ServerConfigRecord& config) {
            configSeen = config;
            auto made = std::make_unique<FakeClient>();
            // Ownership goes to the caller with the return. This plain pointer is for looking in
            // and stays valid just as long as that client lives.
            client = made.get();
            return made;
        });
        model.LoadSync();
    }
    void TearDown() override {
        Engine::Clock::UseDeviceClock();
        Pellumo::PellumoSpace::PellumoManager::appVersion = previousVersion;
    }

    // A session in the current session service, as a restore leaves it.
    void EstablishSession() {
        client->deviceLogin = [](const std::string& id) { return MakeSession(id, 2'000'000, 3'000'000); };
        // Login and refresh are both scripted, so the restore can take either path. A refresh
        // keeps the user id and moves the access expiry on by 100 seconds.
        client->refresh = [](const SessionPtr& old) { return MakeSession(old->UserId(), 2'000'100, 3'000'000, "r"); };
        client->account = [] { return std::make_shared<Tests::Backend::Account>(); };
        auto restore = model.SessionService()->RestoreSession();
        restore.Start();
        // Gives the restore up to 20 frames, so one that never completes cannot hang the test.
        for (int i = 0; i < 20 && !restore.IsCompleted(); ++i) host.StepFrames(1);
        ASSERT_FALSE(restore.Result().Failed());
    }

    Tests::TestHost host;
    Tests::ScopedDataFolder folder;
    RecordingLogger logger;
    ReloadingController controller;
    // Declared after the logger and the controller, so it is destroyed before them and its
    // pointers to them stay valid throughout its life.
    PellumoSocialModel model{&logger, nullptr, &controller, nullptr};
    FakeClient* client = nullptr;
    ServerConfigRecord configSeen;
    std::string previousVersion;
};

TEST_F(Social, LoadingBuildsTheClientAndEveryServiceWithoutTraffic) {
    ASSERT_NE(model.Client(), nullptr);
    EXPECT_EQ(model.Client(), client);
    EXPECT_EQ(configSeen.Host, "");  // no settings model: no server
    EXPECT_NE(model.AuthService(), nullptr);
    EXPECT_NE(model.SessionService(), nullptr);
    EXPECT_NE(model.AccountLinkingService(), nullptr);
    EXPECT_NE(model.RpcService(), nullptr);
    EXPECT_EQ(model.Socket(), nullptr);
    EXPECT_TRUE(client->calls.empty());
    EXPECT_EQ(model.CurrentSessionUserId(), std::nullopt);
}

TEST_F(Social, EveryReadOfTheProviderMakesANewOne) {
    // Both are held at once, so the second cannot reuse the first one's address and the comparison
    // is sound.
    const auto first = model.AuthProvider();
    const auto second = model.AuthProvider();
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<Korvane::Ormavel::Auth::GameServicesAuthProvider*>(first.get()), nullptr);
}

TEST_F(Social, ANewSessionServiceLeavesTheOldOneAliveWithItsSubscribers) {
    EstablishSession();
    // The restore sent exactly one request with session variables, and they carry the app version
    // set in SetUp.
    ASSERT_EQ(client->varsSent.size(), 1u);
    EXPECT_EQ(client->varsSent[0].at("version"), "3.1.4");
    auto* old = model.SessionService();
    int oldChanges = 0;
    old->OnSessionChange().Subscribe([&oldChanges] { ++oldChanges; });
    // The old pointer is used after this call, so the test relies on the model keeping the
    // replaced service alive.
    auto* fresh = model.InitializeSession();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(model.SessionService(), fresh);
    EXPECT_EQ(fresh->Session(), nullptr);
    EXPECT_NE(old->Session(), nullptr);  // still a live object
    EXPECT_EQ(model.CurrentSessionUserId(), std::nullopt);
    EstablishSession();
    // The second restore ran on the fresh service, so a subscriber of the old one hears nothing.
    EXPECT_EQ(oldChanges, 0);
    // The scripted login uses the device id as the user id, which is why the two are compared
    // here.
    EXPECT_EQ(model.CurrentSessionUserId(), std::optional<std::string>(Korvane::Ormavel::Sessions::SessionHandler::DeviceId()));
}

TEST_F(Social, AReloadClosesTheSocketOnlyWhenThereIsOne) {
    // With no socket yet, a reload must neither fail nor create one.
    controller.StartReload();
    EXPECT_TRUE(client->sockets.empty());

    model.InitializeNewSocket();
    ASSERT_EQ(client->sockets.size(), 1u);
    // Set by hand in place of a real connect, so that "Close" is the one call in the list.
    client->sockets[0]->connected = true;
    controller.StartReload();
    EXPECT_EQ(client->sockets[0]->calls, std::vector<std::string>{"Close"});

    // A replaced socket that is connected is closed too.
    model.InitializeNewSocket();
    client->sockets[1]->connected = true;
    model.InitializeNewSocket();
    EXPECT_EQ(client->sockets[1]->calls, std::vector<std::string>{"Close"});
    // The third socket is now current. The client's list still holds the two closed ones, so the
    // indexes go on counting.
    EXPECT_EQ(model.Socket(), client->sockets[2]);

    model.Dispose();
    model.Dispose();
    // The counter is unsigned, so a second Dispose that unsubscribed again would wrap it to a huge
    // number instead of leaving 0.
    EXPECT_EQ(controller.ReloadListeners(), 0u);
}

// One row of the focus table: the focus value sent, the state set up before it, and in attempt
// whether a connect is expected.
struct FocusCase {
    std::string name;
    bool focus;
    bool socket;
    bool connected;
    bool session;
    bool attempt;
};

// Inherits the whole Social fixture, so each row gets a newly loaded model and client.
class SocketFocus : public Social, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SocketFocus, RegainingFocusReconnectsOnlyADisconnectedSocketWithASession) {
    const FocusCase& c = GetParam();
    if (c.session) EstablishSession();
    if (c.socket) model.InitializeNewSocket();
    // Uses the first socket, so a row with connected set must have socket set as well.
    if (c.connected) client->sockets[0]->connected = true;
    SocketControlModel control(model);
    control.OnApplicationFocus(c.focus);
    // The reconnect runs as a task, and these frames give it time to reach the socket.
    host.StepFrames(2);
    if (c.attempt) {
        ASSERT_EQ(client->sockets.size(), 1u);
        // The full text pins the arguments too: the session's user, not shown as online, a timeout
        // of 30 and language "en".
        EXPECT_EQ(client->sockets[0]->calls, std::vector<std::string>{"Connect " +
                                                                     Korvane::Ormavel::Sessions::SessionHandler::DeviceId() +
                                                                     " hidden 30 en"});
    } else {
        // Covers both ways of doing nothing: the list is empty in the NoSocket row, and the socket
        // has no calls in the others.
        for (const auto& socket : client->sockets) EXPECT_TRUE(socket->calls.empty());
    }
}

// The last row has focus, a socket, a session and no connection, and expects an attempt. Each of
// the others differs from it in one condition, so a failing row points at the check that broke.
INSTANTIATE_TEST_SUITE_P(Cases, SocketFocus,
                         ::testing::Values(FocusCase{"FocusLost", false, true, false, true, false},
                                           FocusCase{"NoSocket", true, false, false, true, false},
                                           FocusCase{"Connected", true, true, true, true, false},
                                           FocusCase{"NoSession", true, true, false, false, false},
                                           FocusCase{"Disconnected", true, true, false, true, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Social, AFailedReconnectIsLeftAloneAndTheNextFocusTriesAgain) {
    EstablishSession();
    model.InitializeNewSocket();
    // The connect throws after it is recorded and the socket stays disconnected, so the next focus
    // meets the same conditions again.
    client->sockets[0]->failConnect = true;
    SocketControlModel control(model);
    control.OnApplicationFocus(true);
    host.StepFrames(2);
    control.OnApplicationFocus(true);
    host.StepFrames(2);
    // One attempt per focus. A retry of its own after the failure would raise this count above 2.
    EXPECT_EQ(client->sockets[0]->calls.size(), 2u);
    // A refused connect is an ordinary outcome here and must not show up as an error in the log.
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace PellumoSocialModelTestsLocal
