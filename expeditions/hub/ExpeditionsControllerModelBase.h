#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/SerializableGuid.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

class ExpeditionSettings;

// What every expeditions controller shares: the five expedition events and
// the operations that raise them, each with the expedition id, the segment id
// and the name of the preloaded expedition settings (empty without them).
class ExpeditionsControllerModelBase : public ModelBase, public Brask::IDisposable {
public:
    using ExpeditionEvent = Engine::Event<const SerializableGuid&, const SerializableGuid&, const std::string&>;

    ~ExpeditionsControllerModelBase() override = default;

    ExpeditionEvent ExpeditionStarted;
    ExpeditionEvent ExpeditionLoadedWithIds;
    ExpeditionEvent ExpeditionFailed;
    ExpeditionEvent ExpeditionCompleted;
    ExpeditionEvent ExpeditionEnded;

    virtual bool IsExpeditionActive() const = 0;
    virtual void SetIsExpeditionActive(bool active) = 0;
    void Dispose() override {}
    virtual void ExitExpedition() = 0;
    virtual void OnExpeditionStarted(const SerializableGuid& expeditionId, const SerializableGuid& segmentId);
    virtual void OnExpeditionLoaded(const SerializableGuid& expeditionId, const SerializableGuid& segmentId);
    virtual void OnExpeditionCompleted(const SerializableGuid& expeditionId, const SerializableGuid& segmentId);
    virtual void OnExpeditionEnded(const SerializableGuid& expeditionId, const SerializableGuid& segmentId);
    // No flow fails a run yet; analytics listens for it all the same.
    virtual void OnExpeditionFailed(const SerializableGuid& expeditionId, const SerializableGuid& segmentId);

protected:
    // Read when an event is raised; null while nothing is preloaded.
    const ExpeditionSettings* _preloadedChoosenSettings = nullptr;

private:
    void Raise(ExpeditionEvent& event, const SerializableGuid& expeditionId, const SerializableGuid& segmentId);
};

}  // namespace Tundralis::Gameplay
