/*
 * Runs storage calls against a cached session that is replaced whenever the session handler
 * announces a change. Save, Load and Delete share one shape: check the session, build the request,
 * await the client, and turn a standard exception into a logged, failed result. The subscription
 * made at construction lasts until Dispose, which the destructor also calls.
 */
#include "backend/kit/CloudStorageHandler.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace Korvane::Ormavel::Storage {

using Engine::Backend::StorageObject;
using Engine::Backend::StorageObjectAck;
using Engine::Backend::StorageObjectId;
using Engine::Backend::StorageObjectWrite;

// The session is copied here because the event only reports later changes; one already established
// would otherwise stay unseen.
CloudStorageHandler::CloudStorageHandler(Sessions::ISessionHandler& sessionHandler, Engine::Backend::IClient& client)
    : _session(sessionHandler.Session()), _client(&client), _sessionHandler(&sessionHandler) {
    // The callback captures this, so it has to be unsubscribed before the object goes away.
    _subscription = _sessionHandler->OnSessionChange().Subscribe([this] { OnSessionChange(); });
    _subscribed = true;
}

CloudStorageHandler::~CloudStorageHandler() { Dispose(); }

void CloudStorageHandler::OnSessionChange() { _session = _sessionHandler->Session(); }

void CloudStorageHandler::Dispose() {
    // Clearing the flag while reading it makes a repeated call do nothing, as when the destructor
    // follows an explicit Dispose. Afterwards _session keeps its last value and no longer follows
    // the handler.
    if (!std::exchange(_subscribed, false)) return;
    _sessionHandler->OnSessionChange().Unsubscribe(_subscription);
}

// Either expiry alone is enough to fail: a live session whose refresh token has run out is refused
// too.
std::exception_ptr CloudStorageHandler::ValidateSession() const {
    // No session at all is as unusable as an expired one; the callers check
    // for a session first, so this only keeps a stray call off the server.
    if (_session == nullptr || _session->IsExpired() || _session->IsRefreshExpired())
        return MakeException(ExpiredSessionMessage);
    return nullptr;
}

Engine::Task<Response<std::vector<StorageObjectAck>>> CloudStorageHandler::Save(std::vector<StorageEntry> entries) {
    using Result = Response<std::vector<StorageObjectAck>>;
    if (std::exception_ptr invalid = ValidateSession()) co_return Result(invalid);
    std::exception_ptr failure;
    try {
        std::vector<StorageObjectWrite> objects;
        objects.reserve(entries.size());
        // The entries were taken by value, so their strings can be moved out instead of copied.
        for (StorageEntry& entry : entries) {
            StorageObjectWrite object;
            object.Collection = std::move(entry.Collection);
            object.Key = std::move(entry.Key);
            object.Value = std::move(entry.Data);
            object.PermissionRead = 1;
            object.PermissionWrite = 1;
            objects.push_back(std::move(object));
        }
        // Nothing suspends between the session check and this call, so the session passed on is
        // the one that was checked.
        std::vector<StorageObjectAck> acks = co_await _client->WriteStorageObjectsAsync(_session, std::move(objects));
        co_return Result(std::move(acks));
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        failure = std::current_exception();
    }
    co_return Result(failure);
}

Engine::Task<Response<std::vector<StorageObject>>> CloudStorageHandler::Load(FileInfo fileInfo) {
    using Result = Response<std::vector<StorageObject>>;
    if (std::exception_ptr invalid = ValidateSession()) co_return Result(invalid);
    std::exception_ptr failure;
    try {
        std::vector<StorageObjectId> ids;
        ids.reserve(fileInfo.size());
        // The map runs from key to collection: a pair {"slot1", "saves"} asks for Key "slot1" in
        // Collection "saves".
        for (const auto& [key, collection] : fileInfo) {
            StorageObjectId id;
            id.Collection = collection;
            id.Key = key;
            // Safe to dereference, since ValidateSession has already turned a null session away.
            id.UserId = _session->UserId();
            ids.push_back(std::move(id));
        }
        std::vector<StorageObject> objects = co_await _client->ReadStorageObjectsAsync(_session, std::move(ids));
        co_return Result(std::move(objects));
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        failure = std::current_exception();
    }
    co_return Result(failure);
}

Engine::Task<Response<>> CloudStorageHandler::Delete(std::vector<StorageObjectId> ids) {
    if (std::exception_ptr invalid = ValidateSession()) co_return Response<>(invalid);
    std::exception_ptr failure;
    try {
        // Only the session user's own objects can go.
        for (StorageObjectId& id : ids) id.UserId = _session->UserId();
        co_await _client->DeleteStorageObjectsAsync(_session, std::move(ids));
        // The ids are not reported back; success means only that the client call finished without
        // throwing.
        co_return Response<>();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        failure = std::current_exception();
    }
    co_return Response<>(failure);
}

}  // namespace Korvane::Ormavel::Storage
