#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/windows/IDestroyTaskGoWindowViewModel.h"
#include "items/GatheringToolType.h"
#include "platform/core/Event.h"

namespace Tundralis {
class GatheringToolItemSettings;
}
namespace Tundralis::Gameplay {
class CharacterGatheringModel;
class IGatheringTool;
}  // namespace Tundralis::Gameplay

namespace Tundralis::UI {

// Follows the player's tool of the kind the task needs: too weak (below the
// required level) shows the badge "Requires tool LVL n". A player without a
// tool of that kind counts as level 0.
class DestroyTaskGoWindowViewModel final : public IDestroyTaskGoWindowViewModel {
public:
    static constexpr const char* RequiredLevelFormat = "Requires tool LVL {0}";

    DestroyTaskGoWindowViewModel(Gameplay::CharacterGatheringModel& characterGatheringModel,
                                 const GatheringToolItemSettings& requiredTool);

    Brask::Reactive::IReactiveProperty<bool>* ToggleRequiredToolLevel() override { return &_toggleRequiredToolLevel; }
    const std::string& RequiredToolLevelText() const override { return _requiredToolLevelText; }
    const std::string& RequiredToolSprite() const override { return _requiredToolSprite; }
    void Dispose() override { _anyToolChanged.Reset(); }

private:
    void OnAnyToolChanged(Gameplay::IGatheringTool* tool);

    std::string _requiredToolLevelText;
    std::string _requiredToolSprite;
    int _currentToolLevel = 0;
    int _requiredToolLevel = 0;
    GatheringToolType _requiredToolType = GatheringToolType::Undefined;
    Brask::Reactive::ReactiveProperty<bool> _toggleRequiredToolLevel;
    Engine::Subscription _anyToolChanged;
};

}  // namespace Tundralis::UI
