#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Tasks {

class ITaskRequirement;

// Watches one model event and names the lines it makes stale.
class IExpeditionRequirementChangeListener : public Brask::IDisposable {
public:
    virtual Engine::Event<ITaskRequirement*>& ShouldUpdateRequirement() = 0;
};

}  // namespace Tundralis::Gameplay::Tasks
