#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace Tundralis::UI {
class ITaskViewModel;
}

namespace Tundralis::Gameplay::Expeditions {

// The displayed chunk goal as a task panel, for panels outside the HUD (the
// sniper window); ExpeditionChunkGoalModel implements it.
class IExpeditionGoalTaskPanel {
public:
    virtual ~IExpeditionGoalTaskPanel() = default;
    // A new panel view model of the current goal, owned by the caller; null without a goal or handler.
    virtual std::shared_ptr<UI::ITaskViewModel> GoalTaskViewModel() = 0;
    // Raised with the displayed goal's panel each time a goal is displayed.
    virtual Engine::Event<const std::shared_ptr<UI::ITaskViewModel>&>& GoalTaskViewModelChanged() = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
