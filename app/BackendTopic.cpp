/*
 * Wraps a back-end client so that its failed asynchronous calls are printed, and reports sessions
 * and cloud saves as they happen. ReportingClient passes each call to the client it owns and hands
 * the resulting task to Watched, which awaits it, prints a failure and rethrows. BackendTopic
 * polls for a new session every frame, while CloudTopic subscribes to events of the cloud save
 * model and its service once that service exists.
 */
#include "app/BackendTopic.h"

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/Reporter.h"
#include "app/StateModelTopicFind.h"
#include "backend/cloudsave/CloudSaveRunModel.h"
#include "backend/cloudsave/CloudSaveService.h"
#include "backend/social/PellumoSocialModel.h"
#include "platform/async/OperationCanceled.h"

namespace Tundralis::Host {

namespace {

using namespace Engine::Backend;

// Awaits the task inside the try, so a failure that surfaces on resumption is caught here.
// `operation` is kept as a bare pointer across the suspension and must outlive the task; the
// callers below pass string literals.
template <typename T>
Engine::Task<T> Watched(const char* operation, Engine::Task<T> call) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await call;
            co_return;
        } else {
            co_return co_await call;
        }
    } catch (const Engine::OperationCanceled&) {
        // Cancellation passes on without a line. This handler has to stand before the
        // std::exception one, which would otherwise catch a cancellation type derived from it and
        // print it as a failure.
        throw;
    } catch (const std::exception& error) {
        // A call named "rpc" that throws with the message "timeout" prints "rpc failed: timeout".
        // Exceptions not derived from std::exception match neither handler and reach the caller
        // unprinted.
        Reporter::Print("backend", std::string(operation) + " failed: " + error.what());
        // A bare throw keeps the exception's own type, so the caller's handlers work as they would
        // with the inner client alone.
        throw;
    }
}

// Results and exceptions reach the caller as the inner client produced them; only the printed line
// is added. A method added to IClient needs its own forward here, with a name for Watched to
// print.
class ReportingClient final : public IClient {
public:
    // Takes ownership. The pointer is not checked and each method dereferences it, so it must not
    // be null.
    explicit ReportingClient(std::unique_ptr<IClient> inner) : _inner(std::move(inner)) {}

    Engine::Task<SessionPtr> AuthenticateDeviceAsync(std::string id, std::optional<std::string> username, bool create,
                                                     SessionVars vars) override {
        return Watched("authenticate_device",
                       _inner->AuthenticateDeviceAsync(std::move(id), std::move(username), create, std::move(vars)));
    }
    Engine::Task<SessionPtr> AuthenticateGameServicesAsync(std::string serverCode, std::optional<std::string> username,
                                                           bool create, SessionVars vars) override {
        return Watched("authenticate_gameservices", _inner->AuthenticateGameServicesAsync(
                                                         std::move(serverCode), std::move(username), create, std::move(vars)));
    }
    Engine::Task<SessionPtr> SessionRefreshAsync(SessionPtr session, SessionVars vars) override {
        return Watched("session_refresh", _inner->SessionRefreshAsync(std::move(session), std::move(vars)));
    }
    Engine::Task<void> SessionLogoutAsync(SessionPtr session) override {
        return Watched("session_logout", _inner->SessionLogoutAsync(std::move(session)));
    }
    Engine::Task<AccountPtr> GetAccountAsync(SessionPtr session, Engine::CancellationToken token) override {
        return Watched("account_get", _inner->GetAccountAsync(std::move(session), std::move(token)));
    }
    Engine::Task<void> UpdateAccountAsync(SessionPtr session, std::optional<std::string> username,
                                          std::optional<std::string> displayName) override {
        return Watched("account_update",
                       _inner->UpdateAccountAsync(std::move(session), std::move(username), std::move(displayName)));
    }
    Engine::Task<void> LinkGameServicesAsync(SessionPtr session, std::string serverCode) override {
        return Watched("link_gameservices", _inner->LinkGameServicesAsync(std::move(session), std::move(serverCode)));
    }
    Engine::Task<void> LinkDeviceAsync(SessionPtr session, std::string id) override {
        return Watched("link_device", _inner->LinkDeviceAsync(std::move(session), std::move(id)));
    }
    Engine::Task<void> UnlinkDeviceAsync(SessionPtr session, std::string id) override {
        return Watched("unlink_device", _inner->UnlinkDeviceAsync(std::move(session), std::move(id)));
    }
    Engine::Task<RpcResult> RpcAsync(SessionPtr session, std::string id, std::optional<std::string> payload,
                                     Engine::CancellationToken token) override {
        return Watched("rpc", _inner->RpcAsync(std::move(session), std::move(id), std::move(payload), std::move(token)));
    }
    Engine::Task<std::vector<StorageObjectAck>> WriteStorageObjectsAsync(SessionPtr session,
                                                                         std::vector<StorageObjectWrite> objects) override {
        return Watched("storage_write", _inner->WriteStorageObjectsAsync(std::move(session), std::move(objects)));
    }
    Engine::Task<std::vector<StorageObject>> ReadStorageObjectsAsync(SessionPtr session,
                                                                     std::vector<StorageObjectId> ids) override {
        return Watched("storage_read", _inner->ReadStorageObjectsAsync(std::move(session), std::move(ids)));
    }
    Engine::Task<void> DeleteStorageObjectsAsync(SessionPtr session, std::vector<StorageObjectId> ids) override {
        return Watched("storage_delete", _inner->DeleteStorageObjectsAsync(std::move(session), std::move(ids)));
    }
    // The socket is handed out as it is: only the calls that go through Watched are reported, not
    // what happens on a socket.
    std::shared_ptr<ISocket> NewSocket() override { return _inner->NewSocket(); }

private:
    std::unique_ptr<IClient> _inner;
};

}  // namespace

std::unique_ptr<IClient> ReportingBackendClient(std::unique_ptr<IClient> client) {
    return std::make_unique<ReportingClient>(std::move(client));
}

// Instantiates both base templates here, where the model headers are included; the topic's header
// only forward-declares the models.
template class StateModelTopic<PellumoSocial::Model::PellumoSocialModel>;
template class StateModelTopic<CloudSave::CloudSaveRunModel>;

// The service is asked anew each frame, since the model or its session service may be null.
// Sessions are compared as pointers, so a new session object for the same user prints again.
void BackendTopic::Frame() {
    StateModelTopicBase::Frame();
    const PellumoSocial::Model::PellumoSocialModel* social = Model();
    const auto* sessions = social != nullptr ? social->SessionService() : nullptr;
    if (sessions == nullptr) return;
    SessionPtr session = sessions->Session();
    // A null session leaves the remembered one in place: if the same object comes back later, it
    // is not printed a second time.
    if (session == nullptr || session == _session) return;
    _session = std::move(session);
    Print("session " + _session->UserId());
}

// Listen dereferences the service without a check, so the topic must not count as ready before the
// model has one.
bool CloudTopic::IsReady(const CloudSave::CloudSaveRunModel& model) const {
    return model.GetCloudSaveService() != nullptr;
}

// The first event belongs to the model, the other three to its service. Each handler captures
// `alive` beside `this` and tests it before it uses the topic; a new handler should do the same.
void CloudTopic::Listen(CloudSave::CloudSaveRunModel& model, GameStateBase&) {
    CloudSave::CloudSaveService& service = *model.GetCloudSaveService();
    Keep(Engine::Subscription(model.OnCloudSessionEstablished, [this, alive = Alive()] {
        if (alive) Print("session established");
    }));
    Keep(Engine::Subscription(service.Uploaded, [this, alive = Alive()](std::size_t bytes) {
        if (alive) Print("upload stored " + std::to_string(bytes) + " bytes");
    }));
    // `why` is only a view, so it is copied into the line during the call and not kept.
    Keep(Engine::Subscription(service.UploadFailed, [this, alive = Alive()](std::string_view why) {
        if (alive) Print("upload not made: " + std::string(why));
    }));
    Keep(Engine::Subscription(service.Downloaded, [this, alive = Alive()](std::size_t bytes) {
        if (alive) Print("download of " + std::to_string(bytes) + " bytes into the local save");
    }));
}

}  // namespace Tundralis::Host
