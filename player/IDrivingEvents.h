#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Expeditions {

// The driving model's bike events and state (DrivingModel implements it).
class IDrivingEvents {
public:
    virtual ~IDrivingEvents() = default;
    virtual Engine::Event<>& OnSetupDriverOnBikeEvent() = 0;
    virtual Engine::Event<>& OnDriverOffBikeEvent() = 0;
    virtual bool IsDriveActive() const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
