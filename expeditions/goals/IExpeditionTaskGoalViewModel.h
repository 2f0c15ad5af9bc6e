#pragma once

#include "framework/reactive/IReactiveProperty.h"
#include "platform/core/Color.h"
#include "tasks/view_models/ITaskViewModel.h"

namespace Tundralis::Gameplay {

// A chunk goal as the HUD task panel shows it: a task view model with the
// colour of its progress.
class IExpeditionTaskGoalViewModel : public UI::ITaskViewModel {
public:
    virtual Brask::Reactive::IReactiveProperty<Engine::Color>& ProgressColor() = 0;
};

}  // namespace Tundralis::Gameplay
