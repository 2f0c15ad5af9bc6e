#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/kit/ISessionHandler.h"
#include "platform/services/backend/IClient.h"
#include "platform/services/backend/TokenPayload.h"
#include "sdk/core/ILogger.h"

namespace Tests::Backend {

using Engine::Backend::Account;
using Engine::Backend::AccountPtr;
using Engine::Backend::ApiResponseException;
using Engine::Backend::SessionPtr;
using Engine::Backend::SessionVars;

// The kit logger's lines, "E: text" for errors, "W: " and "I: " for the rest.
class RecordingLogger final : public Korvane::Ormavel::Logger::ILogger {
public:
    std::vector<std::string> lines;
    void Info(std::string_view message, const Engine::Object*) override { lines.push_back("I: " + std::string(message)); }
    void Warning(std::string_view message, const Engine::Object*) override {
        lines.push_back("W: " + std::string(message));
    }
    void Error(std::string_view message, const Engine::Object*) override { lines.push_back("E: " + std::string(message)); }
    // Matches part of a line, prefix included, so "E: " finds whether an error was logged.
    bool Mentions(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// A session whose tokens say what the test needs.
inline SessionPtr MakeSession(const std::string& userId, std::int64_t expires, std::int64_t refreshExpires,
                              const std::string& tag = "t") {
    // The payload carries the user id, a user name made from it ("user-me" for "me") and the
    // expiry time. The tag follows after a dot, so sessions with equal claims can still have
    // different tokens.
    const std::string access =
        Engine::Backend::TokenPayload::Encode({{"uid", userId}, {"usn", "user-" + userId}, {"exp", expires}}) +
        "." + tag;
    // The refresh token has its own expiry and no user name. Its tag gets an extra "r", giving
    // ".rt" by default.
    const std::string refresh =
        Engine::Backend::TokenPayload::Encode({{"uid", userId}, {"exp", refreshExpires}}) + ".r" + tag;
    return Engine::Backend::Session::Restore(access, refresh);
}

// A client that records each call ("Op arg ...") and answers through the
// test's handlers, at once (a handler may throw to fail the call). A call
// without a handler fails with status 500.
class FakeClient final : public Engine::Backend::IClient {
public:
    // Calls are stored in the order made, as plain text, so one comparison checks the operation,
    // its arguments and the number of calls.
    std::vector<std::string> calls;
    // Filled by the two logins and the refresh, the requests here that carry session variables.
    std::vector<SessionVars> varsSent;
    std::vector<SessionPtr> sessionsUsed;

    std::function<SessionPtr(const std::string& id)> deviceLogin;
    std::function<SessionPtr(const std::string& code)> gameServicesLogin;
    std::function<SessionPtr(const SessionPtr&)> refresh;
    std::function<void()> logout;
    std::function<AccountPtr()> account;
    std::function<void()> link;
    std::function<std::string(const std::string& id, const std::optional<std::string>& payload)> rpc;
    std::function<std::vector<Engine::Backend::StorageObjectAck>(const std::vector<Engine::Backend::StorageObjectWrite>&)>
        write;
    std::function<std::vector<Engine::Backend::StorageObject>(const std::vector<Engine::Backend::StorageObjectId>&)>
        read;
    // Copies of the latest request, replaced by the next one. Reads and deletes share lastIds, so
    // check it before making another call of either kind.
    std::vector<Engine::Backend::StorageObjectWrite> lastWrite;
    std::vector<Engine::Backend::StorageObjectId> lastIds;

    Engine::Task<SessionPtr> AuthenticateDeviceAsync(std::string id, std::optional<std::string> username, bool create,
                                                     SessionVars vars) override {
        // The user name itself is not recorded, just whether one was given: "DeviceLogin abc
        // create" means id abc, no name, create set.
        calls.push_back("DeviceLogin " + id + (username ? " named" : "") + (create ? " create" : ""));
        varsSent.push_back(vars);
        // The call is recorded before the handler is looked up, so an unscripted or failing call
        // still shows in the list.
        co_return Require(deviceLogin)(id);
    }
    Engine::Task<SessionPtr> AuthenticateGameServicesAsync(std::string code, std::optional<std::string> username,
                                                           bool create, SessionVars vars) override {
        calls.push_back("GameServicesLogin " + code + (username ? " named" : "") + (create ? " create" : ""));
        varsSent.push_back(vars);
        co_return Require(gameServicesLogin)(code);
    }
    Engine::Task<SessionPtr> SessionRefreshAsync(SessionPtr session, SessionVars vars) override {
        // The session must not be null here, while a logout accepts null and records it as "null".
        calls.push_back("Refresh " + session->UserId());
        varsSent.push_back(vars);
        co_return Require(refresh)(session);
    }
    Engine::Task<void> SessionLogoutAsync(SessionPtr session) override {
        calls.push_back("Logout " + (session ? session->UserId() : std::string("null")));
        Require(logout)();
        co_return;
    }
    Engine::Task<AccountPtr> GetAccountAsync(SessionPtr session, Engine::CancellationToken token) override {
        calls.push_back("GetAccount");
        sessionsUsed.push_back(session);
        // Cancellation is checked after recording and before the handler, so a cancelled request
        // counts as a call but gives no account.
        if (token.IsCancellationRequested()) throw Engine::OperationCanceled();
        co_return Require(account)();
    }
    Engine::Task<void> UpdateAccountAsync(SessionPtr, std::optional<std::string> username,
                                          std::optional<std::string> displayName) override {
        // A value that was not passed shows as "-", which keeps it apart from an empty one.
        calls.push_back("UpdateAccount " + username.value_or("-") + " " + displayName.value_or("-"));
        co_return;
    }
    Engine::Task<void> LinkGameServicesAsync(SessionPtr, std::string code) override {
        calls.push_back("LinkGameServices " + code);
        Require(link)();
        co_return;
    }
    Engine::Task<void> LinkDeviceAsync(SessionPtr, std::string id) override {
        calls.push_back("LinkDevice " + id);
        co_return;
    }
    Engine::Task<void> UnlinkDeviceAsync(SessionPtr, std::string id) override {
        calls.push_back("UnlinkDevice " + id);
        // Fails the unlink of this one device id, so a test can break a single step in a longer
        // sequence. The other ids still succeed.
        if (failUnlink == id) throw ApiResponseException(500, "unlink failed");
        co_return;
    }
    Engine::Task<Engine::Backend::RpcResult> RpcAsync(SessionPtr session, std::string id,
                                                      std::optional<std::string> payload,
                                                      Engine::CancellationToken) override {
        // The payload is added only when there is one: "Rpc id" against "Rpc id {}".
        calls.push_back("Rpc " + id + (payload ? " " + *payload : ""));
        sessionsUsed.push_back(session);
        co_return Engine::Backend::RpcResult{id, Require(rpc)(id, payload)};
    }
    Engine::Task<std::vector<Engine::Backend::StorageObjectAck>> WriteStorageObjectsAsync(
        SessionPtr session, std::vector<Engine::Backend::StorageObjectWrite> objects) override {
        calls.push_back("Write " + std::to_string(objects.size()));
        sessionsUsed.push_back(session);
        // Stored before the handler runs, so a test can inspect the request even when the handler
        // throws.
        lastWrite = objects;
        co_return Require(write)(objects);
    }
    Engine::Task<std::vector<Engine::Backend::StorageObject>> ReadStorageObjectsAsync(
        SessionPtr session, std::vector<Engine::Backend::StorageObjectId> ids) override {
        calls.push_back("Read " + std::to_string(ids.size()));
        sessionsUsed.push_back(session);
        lastIds = ids;
        co_return Require(read)(ids);
    }
    Engine::Task<void> DeleteStorageObjectsAsync(SessionPtr session,
                                                 std::vector<Engine::Backend::StorageObjectId> ids) override {
        // Deletes have no handler and succeed without one. A test checks them through calls and
        // lastIds.
        calls.push_back("Delete " + std::to_string(ids.size()));
        sessionsUsed.push_back(session);
        lastIds = ids;
        co_return;
    }
    // Defined below FakeSocket, because making one needs the complete class.
    std::shared_ptr<Engine::Backend::ISocket> NewSocket() override;
    // Sharing ownership keeps a socket readable for the test after the code under test has
    // replaced or dropped it.
    std::vector<std::shared_ptr<class FakeSocket>> sockets;

    std::string failUnlink;

private:
    template <typename F>
    static const F& Require(const F& handler) {
        // An empty std::function would throw bad_function_call when called. This turns it into a
        // server-style error that says what is missing.
        if (!handler) throw ApiResponseException(500, "no answer scripted");
        return handler;
    }
};

// A socket that records its calls; a connect succeeds unless told to fail.
class FakeSocket final : public Engine::Backend::ISocket {
public:
    bool connected = false;
    bool failConnect = false;
    std::vector<std::string> calls;

    bool IsConnected() const override { return connected; }
    Engine::Task<void> ConnectAsync(SessionPtr session, bool appearOnline, int timeout, std::string lang) override {
        calls.push_back("Connect " + (session ? session->UserId() : std::string("null")) + " " +
                        (appearOnline ? "online" : "hidden") + " " + std::to_string(timeout) + " " + lang);
        // A refused connect is recorded first and leaves the connected flag as it was, so a later
        // attempt can be counted too.
        if (failConnect) throw ApiResponseException(0, "socket refused");
        connected = true;
        co_return;
    }
    Engine::Task<void> CloseAsync() override {
        calls.push_back("Close");
        connected = false;
        co_return;
    }
};

inline std::shared_ptr<Engine::Backend::ISocket> FakeClient::NewSocket() {
    sockets.push_back(std::make_shared<FakeSocket>());
    // The caller gets the same object as the list, so a flag set through the list is what the
    // caller sees.
    return sockets.back();
}

// A session handler whose session and account the test sets.
class FakeSessionHandler final : public Korvane::Ormavel::Sessions::ISessionHandler {
public:
    SessionPtr session;
    AccountPtr account;
    int refreshes = 0;
    int restores = 0;
    std::function<Korvane::Ormavel::Response<>()> restore;

    Engine::Task<Korvane::Ormavel::Response<>> Logout() override {
        // Clears the session without raising OnSessionChange. A test that needs listeners to
        // notice has to raise it.
        session = nullptr;
        co_return Korvane::Ormavel::Response<>();
    }
    Engine::Task<Korvane::Ormavel::Response<>> RefreshAccount() override {
        ++refreshes;
        co_return Korvane::Ormavel::Response<>();
    }
    Engine::Task<Korvane::Ormavel::Response<>> RestoreSession() override {
        ++restores;
        // Succeeds unless the test sets restore, which then decides the response. The counter goes
        // up either way.
        co_return restore ? restore() : Korvane::Ormavel::Response<>();
    }
    Engine::Task<void> AttemptRestoreSession() override { co_return; }
    bool Initialized() const override { return true; }
    SessionPtr Session() const override { return session; }
    AccountPtr Account() const override { return account; }
    // Handed out by reference, so a test can raise the very event that the code under test
    // subscribed to.
    Engine::Event<>& OnSessionChange() override { return _onSessionChange; }
    Engine::Event<>& OnInitialized() override { return _onInitialized; }

private:
    Engine::Event<> _onSessionChange;
    Engine::Event<> _onInitialized;
};

// Runs a task until it ends (its continuations need the host's frames).
template <typename T, typename Host>
decltype(auto) RunToEnd(Host& host, Engine::Task<T>& task, int maxFrames = 50) {
    task.Start();
    // The limit, 50 frames by default, keeps a task that never ends from hanging the test run.
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) host.StepFrames(1);
    // decltype(auto) passes on a reference if Result gives one, so the task must outlive any use
    // of the returned result.
    return task.Result();
}

}  // namespace Tests::Backend
