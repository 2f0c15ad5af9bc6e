#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Tasks {
class TaskSettings;
}

namespace Tundralis::Gameplay::Expeditions {

// What the HUD follows of the expeditions controller (it implements this
// beside IExpeditionActivity).
class IExpeditionsHudSource {
public:
    virtual ~IExpeditionsHudSource() = default;
    // Once an expedition's scene has loaded.
    virtual Engine::Event<>& ExpeditionLoaded() = 0;
    // The story task that opens expeditions; null when none is configured.
    virtual const Tasks::TaskSettings* ExpeditionActivateTask() const = 0;
    // Whether the chosen segment is done (nothing left to start on it).
    virtual bool CheckWasChosenSegmentDone() const = 0;
    // Raised with whether an expedition is open to start after each refresh.
    virtual Engine::Event<bool>& ExpeditionAvailabilityChangedEvent() = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
