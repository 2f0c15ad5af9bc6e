/*
 * Reads the user's metadata out of the account cached by the session handler, and writes it back
 * as one complete record through the RPC handler. Every update starts from GetMetadata, lays the
 * request's values over it and sends the whole, so a caller fills in only what it wants to change.
 * UpdateSessionVariables starts such an update without waiting and keeps its task in
 * _pendingUpdates until it has ended. Errors thrown on the way are caught here and logged under
 * the method's name.
 */
#include "backend/kit/users/UserHandler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/UntrustedJson.h"
#include "sdk/core/ILogger.h"

namespace Korvane::Ormavel::Users {

std::string UserMetadata::ToJson() const {
    nlohmann::json document = nlohmann::json::object();
    document["override"] = Override ? nlohmann::json(*Override) : nlohmann::json();
    document["last_session"] = LastSession ? nlohmann::json(*LastSession) : nlohmann::json();
    return document.dump();
}

UserMetadata UserMetadata::FromJson(const std::string& text) {
    nlohmann::json document;
    if (auto error = Engine::UntrustedJson::Parse(text, document, 8))
        throw std::runtime_error("The user metadata is no JSON: " + *error);
    UserMetadata metadata;
    // A bare null is read as the empty record, while another non-object, such as a list or a
    // number, throws.
    if (document.is_null()) return metadata;
    if (!document.is_object()) throw std::runtime_error("The user metadata is no object");
    // A missing name and an explicit null mean the same: both {} and {"override":null} leave
    // Override empty, which is how ToJson's nulls read back.
    if (const auto it = document.find("override"); it != document.end() && !it->is_null()) {
        if (!it->is_boolean()) throw std::runtime_error("The user metadata's override is no flag");
        metadata.Override = it->get<bool>();
    }
    if (const auto it = document.find("last_session"); it != document.end() && !it->is_null()) {
        if (!it->is_object()) throw std::runtime_error("The user metadata's last session is no map");
        std::map<std::string, std::string> session;
        for (const auto& [name, value] : it->items()) {
            // One value that is not text rejects the whole record:
            // {"last_session":{"a":"1","b":2}} throws, and "a" is not kept.
            if (!value.is_string()) throw std::runtime_error("The user metadata's last session holds no text");
            session.emplace(name, value.get<std::string>());
        }
        metadata.LastSession = std::move(session);
    }
    return metadata;
}

UserHandler::UserHandler(Logger::ILogger* logger, Rpc::IRpcHandler& rpcHandler,
                         Sessions::ISessionHandler& sessionHandler)
    : _logger(logger), _sessionHandler(&sessionHandler), _rpcHandler(&rpcHandler) {}

void UserHandler::LogError(const char* method, const std::string& error) const {
    if (_logger != nullptr) _logger->Error(std::string("[UserHandler] ") + method + " error : " + error);
}

UserMetadata UserHandler::GetMetadata() const {
    const Engine::Backend::AccountPtr account = _sessionHandler->Account();
    if (account == nullptr) return {};
    try {
        // Metadata that cannot be read is logged and then treated like no metadata, so an update
        // that follows starts from the empty record.
        return UserMetadata::FromJson(account->User.Metadata);
    } catch (const std::exception& error) {
        LogError("GetMetadata", error.what());
        return {};
    }
}

Engine::Task<void> UserHandler::UpdateMetadata(UserMetadata request) {
    try {
        const UserMetadata current = GetMetadata();
        UserMetadata sent;
        // Both fields get a value before the merge, so the record sent has no nulls: with nothing
        // stored and an empty request it is {"last_session":{},"override":false}.
        sent.LastSession = current.LastSession.value_or(std::map<std::string, std::string>{});
        sent.Override = current.Override.value_or(false);
        if (request.Override) sent.Override = request.Override;
        // The map is replaced as a whole, not key by key: stored {"a":"1"} with a request of
        // {"b":"2"} sends {"b":"2"}. An empty map counts as not given and leaves the stored one.
        if (request.LastSession && !request.LastSession->empty()) sent.LastSession = std::move(request.LastSession);
        // The handler logs a failed call.
        co_await _rpcHandler->SendRequest(UserMetadata::UpdateMetadataRpc, sent.ToJson());
    } catch (const std::exception& error) {
        LogError("UpdateMetadata", error.what());
    }
}

void UserHandler::UpdateSessionVariables() {
    try {
        UserMetadata request;
        const Engine::Backend::SessionPtr session = _sessionHandler->Session();
        // Thrown inside the try so that a missing session is logged like the other failures, and
        // nothing is sent.
        if (session == nullptr) throw std::runtime_error("There is no session");
        request.LastSession = session->Vars();
        // Kept, not forgotten: a send still waiting when the handler goes
        // would continue into the freed handler.
        std::erase_if(_pendingUpdates, [](const Engine::Task<void>& update) { return update.IsCompleted(); });
        Engine::Task<void> update = UpdateMetadata(std::move(request));
        update.Start();
        // A send may already end within Start; only one that is still waiting has to be kept
        // alive.
        if (!update.IsCompleted()) _pendingUpdates.push_back(std::move(update));
    } catch (const std::exception& error) {
        LogError("UpdateSessionVariables", error.what());
    }
}

std::size_t UserHandler::PendingUpdateCount() const {
    // Counted rather than taken from the list's size, because ended sends stay in the list until
    // the next UpdateSessionVariables clears them out.
    return static_cast<std::size_t>(std::count_if(_pendingUpdates.begin(), _pendingUpdates.end(),
                                                  [](const Engine::Task<void>& update) { return !update.IsCompleted(); }));
}

}  // namespace Korvane::Ormavel::Users
