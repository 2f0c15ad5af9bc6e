#pragma once

#include <string>
#include <string_view>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class IAnalyticsEventSink;
class ISessionUserIdSource;
}  // namespace Tundralis

namespace Tundralis::CloudSave {

// The event parameter records; the context of an event is the record's
// compact JSON with its member name as the key.
struct CloudSaveParameters {
    std::string CloudId;
    std::string ToJson() const;
};
struct CloudConflictParameters {
    std::string ResolveContext;
    std::string ToJson() const;
};

// Reports the cloud save's two analytics events: "login" when a cloud session
// has been established (with the session's user id) and "cloud_conflict"
// with the save the player kept. A persistent model without saved data.
class CloudAnalyticsModel final : public ModelBase, public Brask::IDisposable {
public:
    static constexpr const char* CloudIdEventName = "login";
    static constexpr const char* CloudConflictEventName = "cloud_conflict";

    // Either may be missing: then nothing is sent / no user id is known.
    CloudAnalyticsModel(IAnalyticsEventSink* pellumoModel, const ISessionUserIdSource* socialModel);
    ~CloudAnalyticsModel() override;

    // The run model's session-established event.
    void SetDependencies(Engine::Event<>& onCloudSessionEstablished);
    void HandleSessionEstablishment();
    // "local" or "cloud".
    void SendCloudConflictEvent(std::string_view conflictContext);
    void Dispose() override;

private:
    IAnalyticsEventSink* _pellumoModel;
    const ISessionUserIdSource* _socialModel;
    Engine::Subscription _sessionEstablished;
};

}  // namespace Tundralis::CloudSave
