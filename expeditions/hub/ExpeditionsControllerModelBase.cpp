/*
 * Turns each step of an expedition run into its event by handing the caller's ids to one shared
 * helper, which adds the settings name; no state changes here.
 */
#include "expeditions/hub/ExpeditionsControllerModelBase.h"

#include "expeditions/hub/ExpeditionSettings.h"

namespace Tundralis::Gameplay {

void ExpeditionsControllerModelBase::OnExpeditionStarted(const SerializableGuid& expeditionId,
                                                         const SerializableGuid& segmentId) {
    Raise(ExpeditionStarted, expeditionId, segmentId);
}

void ExpeditionsControllerModelBase::OnExpeditionLoaded(const SerializableGuid& expeditionId,
                                                        const SerializableGuid& segmentId) {
    Raise(ExpeditionLoadedWithIds, expeditionId, segmentId);
}

// Virtual, so an override replaces this raise: listeners hear of the completion only if the
// override calls this version or raises the event itself.
void ExpeditionsControllerModelBase::OnExpeditionCompleted(const SerializableGuid& expeditionId,
                                                           const SerializableGuid& segmentId) {
    Raise(ExpeditionCompleted, expeditionId, segmentId);
}

void ExpeditionsControllerModelBase::OnExpeditionEnded(const SerializableGuid& expeditionId,
                                                       const SerializableGuid& segmentId) {
    Raise(ExpeditionEnded, expeditionId, segmentId);
}

void ExpeditionsControllerModelBase::OnExpeditionFailed(const SerializableGuid& expeditionId,
                                                        const SerializableGuid& segmentId) {
    Raise(ExpeditionFailed, expeditionId, segmentId);
}

void ExpeditionsControllerModelBase::Raise(ExpeditionEvent& event, const SerializableGuid& expeditionId,
                                           const SerializableGuid& segmentId) {
    // The name comes from whatever is preloaded at this moment and is not looked up by
    // expeditionId, so dropping the preload before raising sends the ids with an empty name. The
    // string is a temporary that ends with this statement; a listener that needs it later must
    // copy it.
    event.Raise(expeditionId, segmentId,
                _preloadedChoosenSettings != nullptr ? _preloadedChoosenSettings->GetName() : std::string());
}

}  // namespace Tundralis::Gameplay
