#pragma once

#include "framework/SerializableGuid.h"
#include "platform/async/Task.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Expeditions {

class IExpeditionRequirementsList;

// What the story's expedition stage tasks ask of the expeditions controller
// (ExpeditionsControllerModel implements it); the segment's completion and
// its start event are IExpeditionSegmentsProgress and IExpeditionMilestones.
class IExpeditionStages {
public:
    virtual ~IExpeditionStages() = default;
    // Makes that segment the chosen one and loads its info data, unless it already is.
    virtual Engine::Task<void> ReloadChoosenData(SerializableGuid expeditionId, SerializableGuid segmentId) = 0;
    // The chosen segment's requirements once its info data is loaded; null before.
    virtual const IExpeditionRequirementsList* ChoosenSegmentRequirements() const = 0;
    // Availability (the chosen segment is not done) to the hub's entrances.
    virtual void RefreshExpeditionAvailability() = 0;
    // Opens the expedition start window on top of the window stack, over those models.
    virtual void ShowExpeditionsNavigationWindow(IModelsHolder& models) = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
