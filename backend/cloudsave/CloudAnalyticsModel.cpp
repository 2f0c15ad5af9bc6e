/*
 * Turns two cloud-save happenings into analytics events with a small JSON context. SetDependencies
 * subscribes to the session-established event, which sends the login event; conflict events are
 * sent by direct call. Dispose ends the subscription.
 */
#include "backend/cloudsave/CloudAnalyticsModel.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "sdk/analytics/IAnalyticsEventSink.h"
#include "sdk/core/ISessionUserIdSource.h"

namespace Tundralis::CloudSave {

namespace {

// Compact, as the engine's JSON utility writes a record; the text is escaped.
std::string OneTextMember(const char* member, const std::string& value) {
    nlohmann::json record = nlohmann::json::object();
    record[member] = value;
    // Non-ASCII text stays as it is, and invalid UTF-8 becomes the replacement character instead
    // of making dump throw.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string CloudSaveParameters::ToJson() const { return OneTextMember("CloudId", CloudId); }
std::string CloudConflictParameters::ToJson() const { return OneTextMember("ResolveContext", ResolveContext); }

CloudAnalyticsModel::CloudAnalyticsModel(IAnalyticsEventSink* pellumoModel, const ISessionUserIdSource* socialModel)
    : _pellumoModel(pellumoModel), _socialModel(socialModel) {}

CloudAnalyticsModel::~CloudAnalyticsModel() = default;

void CloudAnalyticsModel::SetDependencies(Engine::Event<>& onCloudSessionEstablished) {
    // The handler captures this, so the subscription is held as a member; a second call replaces
    // the first one.
    _sessionEstablished = Engine::Subscription(onCloudSessionEstablished, [this] { HandleSessionEstablishment(); });
}

void CloudAnalyticsModel::HandleSessionEstablishment() {
    std::optional<std::string> userId = _socialModel != nullptr ? _socialModel->CurrentSessionUserId() : std::nullopt;
    // A missing source, no user id, an empty id or a missing sink each mean that no event is sent.
    if (!userId.has_value() || userId->empty() || _pellumoModel == nullptr) return;
    _pellumoModel->SendEvent(CloudIdEventName, CloudSaveParameters{*userId}.ToJson());
}

void CloudAnalyticsModel::SendCloudConflictEvent(std::string_view conflictContext) {
    if (_pellumoModel == nullptr) return;
    _pellumoModel->SendEvent(CloudConflictEventName, CloudConflictParameters{std::string(conflictContext)}.ToJson());
}

void CloudAnalyticsModel::Dispose() { _sessionEstablished = Engine::Subscription(); }

}  // namespace Tundralis::CloudSave
