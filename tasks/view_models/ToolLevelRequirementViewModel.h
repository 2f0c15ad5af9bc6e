#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "tasks/view_models/IToolLevelRequirementViewModel.h"

namespace Tundralis {
class GatheringToolItemSettings;
}
namespace Tundralis::Gameplay {
class IHeldToolsSource;
}

namespace Tundralis::UI::Tasks {

// "lvl {0}" of the required tool, checked while the player's tool of its type
// has that level (a player without one counts as level 0); recomputed on
// every tool change until disposed.
class ToolLevelRequirementViewModel final : public IToolLevelRequirementViewModel {
public:
    ToolLevelRequirementViewModel(Gameplay::IHeldToolsSource* characterGatheringModel,
                                  const GatheringToolItemSettings& requiredToolSettings);

    const std::string& ToolIcon() const override { return _toolIcon; }
    const std::string& RequirementText() const override { return _requirementText; }
    Brask::Reactive::IReactiveProperty<bool>& IsCheckmarkVisible() override { return _isCheckmarkVisible; }
    void Dispose() override { _toolChanged.Reset(); }

private:
    void Refresh();

    Gameplay::IHeldToolsSource* _characterGatheringModel;
    const GatheringToolItemSettings& _requiredTool;
    std::string _toolIcon;
    std::string _requirementText;
    Brask::Reactive::ReactiveProperty<bool> _isCheckmarkVisible;
    Engine::Subscription _toolChanged;
};

}  // namespace Tundralis::UI::Tasks
