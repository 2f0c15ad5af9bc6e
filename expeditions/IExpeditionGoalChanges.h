#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {
class ExpeditionTaskGoalViewModel;
}

namespace Tundralis::Gameplay::Expeditions {

// The displayed expedition goal changes (ExpeditionChunkGoalModel implements it).
class IExpeditionGoalChanges {
public:
    virtual ~IExpeditionGoalChanges() = default;
    virtual Engine::Event<const std::shared_ptr<ExpeditionTaskGoalViewModel>&>& GoalViewModelChangedEvent() = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
