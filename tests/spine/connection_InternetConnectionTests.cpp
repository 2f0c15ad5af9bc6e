/*
 * Checks how InternetConnectionModel turns a server time into an answer about the connection, both
 * when the time comes through a callback and when it is asked for synchronously. The fixture loads
 * the settings, marks the SDK manager initialized and builds the model over a fake time source. A
 * test then picks the mode, starts a task, answers the held callbacks by hand and steps host
 * frames so that waiting tasks can go on. The mode, the initialized flag and the reachability are
 * global state, so the fixture's destructor sets them back for the next test.
 */
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "framework/PellumoConfig.h"
#include "platform/async/Task.h"
#include "platform/services/NetworkReachability.h"
#include "sdk/core/PellumoManager.h"
#include "spine/connection/IServerTimeSource.h"
#include "spine/connection/InternetConnectionModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tests/spine/saving_Fakes.h"

namespace SpineTests {
namespace InternetConnectionTestsLocal {

using Tundralis::InternetConnectionModel;

// The SDK's server-time calls as the test answers them.
class FakeServerTime : public Tundralis::IServerTimeSource {
public:
    std::int64_t syncTime = 1700000000;
    int syncCalls = 0;
    int asyncCalls = 0;
    bool failToStart = false;
    // Answers inside the call, as the SDK does without a server.
    std::int64_t answerAtOnce = 0;
    // Callbacks not answered yet, in call order, so a test can answer one by index or all of them
    // through Answer.
    std::vector<Callback> pending;

    std::int64_t GetServerTime() override {
        ++syncCalls;
        return syncTime;
    }
    void GetServerTimeAsync(Callback onComplete) override {
        ++asyncCalls;
        // Thrown after the call was counted, so a failed request still shows in asyncCalls.
        if (failToStart) throw std::runtime_error("no socket");
        // Zero means that nothing is answered inside the call, so a time of 0 can only be given
        // through the pending callbacks.
        if (answerAtOnce != 0) return onComplete(answerAtOnce);
        pending.push_back(std::move(onComplete));
    }
    void Answer(std::int64_t time) {
        // The list is moved out before any callback runs: a callback that asks for the time again
        // then adds to an empty list and does not disturb the loop, and its request waits for the
        // next Answer.
        auto callbacks = std::move(pending);
        pending.clear();
        for (auto& callback : callbacks) callback(time);
    }
};

class InternetConnectionTest : public SpineFixture {
protected:
    InternetConnectionTest() : _savedMode(Brask::PellumoConfig::remoteConfig().asynchronousServerTimeMode) {
        ReadySaving();
        Pellumo::PellumoSpace::PellumoManager::initialized = true;
        Engine::StartRoutine(Runner(), settings.Load());
        // The settings load as a routine over frames. Tests that depend on them assert IsLoaded
        // first, so that a slow load is not taken for a fault of the model.
        host.StepFrames(4);
        model = std::make_unique<InternetConnectionModel>(settings, server);
    }
    ~InternetConnectionTest() override {
        Pellumo::PellumoSpace::PellumoManager::initialized = false;
        Brask::PellumoConfig::remoteConfig().asynchronousServerTimeMode = _savedMode;
        Engine::Network::Reset();
    }

    static void SetAsyncMode(bool on) { Brask::PellumoConfig::remoteConfig().asynchronousServerTimeMode = on ? 1 : 0; }

    // Runs the task over frames until it ends.
    template <typename T>
    T Await(Engine::Task<T>& task) {
        // Some tests pass a task they have already started, so this counts on a second Start being
        // harmless. A task that ends within Start takes no frame at all.
        task.Start();
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) host.StepFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    Tundralis::LocalSettingsCollection local;
    Tundralis::SettingsModel settings{local};
    FakeServerTime server;
    // Declared after settings and server, from which it is built, so it is destroyed before them.
    std::unique_ptr<InternetConnectionModel> model;

private:
    int _savedMode;
};

TEST_F(InternetConnectionTest, ConcurrentCallersInAsyncModeShareOneRequest) {
    ASSERT_TRUE(settings.IsLoaded());
    SetAsyncMode(true);

    auto first = model->HasConnectionAsync();
    auto second = model->HasConnectionAsync();
    first.Start();
    second.Start();
    host.StepFrames(1);
    EXPECT_EQ(server.asyncCalls, 1);
    EXPECT_FALSE(first.IsCompleted());

    // Only one callback is pending, and answering it has to complete both callers.
    server.Answer(1700000123);
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_TRUE(model->HasCachedConnection());
    EXPECT_EQ(server.syncCalls, 0);

    // The finished request is not reused.
    auto third = model->GetServerTimeAsync();
    // The count is already 2 although the task has not been started: the request goes out in the
    // call itself, which is why Answer can come before Await.
    EXPECT_EQ(server.asyncCalls, 2);
    server.Answer(1700000200);
    EXPECT_EQ(Await(third), 1700000200);
}

TEST_F(InternetConnectionTest, WithoutReachabilityAnswersOfflineAtOnceWithoutARequest) {
    SetAsyncMode(true);
    // Starts from a remembered connection, so the false at the end must come from the offline
    // check that follows.
    model->CacheServerTime(1700000000);
    Engine::Network::SetReachability(Engine::NetworkReachability::NotReachable);

    auto answer = model->HasConnectionAsync();
    answer.Start();
    // No frame was stepped, so the answer was ready within Start.
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
    EXPECT_EQ(server.asyncCalls + server.syncCalls, 0);

    // The network is back before the cached answer is read, so false can only be the remembered
    // result and not the current reachability.
    Engine::Network::SetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_FALSE(model->HasCachedConnection());  // the failed check is remembered
}

TEST_F(InternetConnectionTest, SyncModeAsksTheSdkDirectly) {
    ASSERT_TRUE(settings.IsLoaded());
    SetAsyncMode(false);

    auto answer = model->HasConnectionAsync();
    EXPECT_TRUE(Await(answer));
    EXPECT_EQ(server.syncCalls, 1);
    EXPECT_EQ(server.asyncCalls, 0);

    // A server time of -1 stands for no connection, and it replaces the positive answer cached by
    // the first check.
    server.syncTime = -1;
    auto offline = model->HasConnectionAsync();
    EXPECT_FALSE(Await(offline));
    EXPECT_FALSE(model->HasCachedConnection());
}

TEST_F(InternetConnectionTest, AFailingSdkCallAnswersMinusOneAndLogs) {
    SetAsyncMode(true);
    server.failToStart = true;

    auto answer = model->HasConnectionAsync();
    EXPECT_FALSE(Await(answer));
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "InternetConnectionModel: the server time request failed: no socket"));

    // The failed request is not left in flight.
    server.failToStart = false;
    auto retry = model->GetServerTimeAsync();
    // The failed attempt was counted too, so the retry makes 2. A model still holding the failed
    // request would have joined it and left the count at 1.
    EXPECT_EQ(server.asyncCalls, 2);
    server.Answer(1700000001);
    EXPECT_EQ(Await(retry), 1700000001);
}

TEST_F(InternetConnectionTest, AnAnswerWithinTheCallReachesItsCallerAndEndsTheRequest) {
    SetAsyncMode(true);
    server.answerAtOnce = -1;
    // The callback runs before GetServerTimeAsync of the fake has returned. Were the request
    // marked as in flight only after that, it would never end and the later attempts would add no
    // calls.
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto answer = model->HasConnectionAsync();
        EXPECT_FALSE(Await(answer)) << attempt;
    }
    EXPECT_EQ(server.asyncCalls, 3) << "each check after an answer asks again";

    server.answerAtOnce = 1700000300;
    auto time = model->GetServerTimeAsync();
    EXPECT_EQ(Await(time), 1700000300);
    EXPECT_EQ(server.asyncCalls, 4);
}

TEST_F(InternetConnectionTest, ARequestOutlivingItsModelIsCanceledAndItsLateAnswerReachesNoOtherModel) {
    ASSERT_TRUE(settings.IsLoaded());
    SetAsyncMode(true);
    auto orphan = model->GetServerTimeAsync();
    orphan.Start();
    ASSERT_EQ(server.pending.size(), 1u);
    // The fake still holds the callback of the destroyed model, so calling it later must not touch
    // that model.
    model.reset();
    host.StepFrames(1);
    EXPECT_TRUE(orphan.IsCanceled());

    // A new model may take the old one's place; the old answer is not its own.
    model = std::make_unique<InternetConnectionModel>(settings, server);
    auto current = model->GetServerTimeAsync();
    current.Start();
    ASSERT_EQ(server.pending.size(), 2u);
    // Index 0 is the orphan's callback and index 1 the new model's. The frames after the late
    // answer give it time to show up in the wrong task, if it could.
    server.pending[0](1700000111);
    host.StepFrames(2);
    EXPECT_FALSE(current.IsCompleted());
    server.pending[1](1700000222);
    EXPECT_EQ(Await(current), 1700000222);
}

TEST_F(InternetConnectionTest, CachedConnectionFollowsTheLastServerTime) {
    model->CacheServerTime(1700000000);
    EXPECT_TRUE(model->HasCachedConnection());
    model->CacheServerTime(-1);
    EXPECT_FALSE(model->HasCachedConnection());
}

}  // namespace InternetConnectionTestsLocal
}  // namespace SpineTests
