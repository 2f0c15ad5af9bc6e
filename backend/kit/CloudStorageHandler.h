#pragma once

#include <vector>

#include "backend/kit/ICloudStorageService.h"
#include "backend/kit/ISessionHandler.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/services/backend/IClient.h"

namespace Korvane::Ormavel::Storage {

// Writes, reads and deletes the session user's storage objects. It follows
// the session of the session handler it was built with (OnSessionChange)
// and never repairs it: an expired session fails at once, without a server
// call. Errors come back as failed results (server errors also go to the
// engine's error log). The handler and its session handler must outlive
// every operation started on it.
class CloudStorageHandler : public virtual Injection::ICloudStorageService, public Brask::IDisposable {
public:
    static constexpr const char* ExpiredSessionMessage = "Unexpected session state. Session or refresh token expired.";

    CloudStorageHandler(Sessions::ISessionHandler& sessionHandler, Engine::Backend::IClient& client);
    ~CloudStorageHandler() override;

    Engine::Task<Response<std::vector<Engine::Backend::StorageObjectAck>>> Save(
        std::vector<StorageEntry> entries) override;
    Engine::Task<Response<std::vector<Engine::Backend::StorageObject>>> Load(FileInfo fileInfo) override;
    // Deletes the session user's objects of the ids' collections and keys.
    Engine::Task<Response<>> Delete(std::vector<Engine::Backend::StorageObjectId> ids);

    // The failure of an expired (or missing) session, else null.
    std::exception_ptr ValidateSession() const;
    void OnSessionChange();
    void Dispose() override;

    const Engine::Backend::SessionPtr& CurrentSession() const { return _session; }

private:
    Engine::Backend::SessionPtr _session;
    Engine::Backend::IClient* _client;
    Sessions::ISessionHandler* _sessionHandler;
    Engine::SubscriptionId _subscription = 0;
    bool _subscribed = false;
};

}  // namespace Korvane::Ormavel::Storage
