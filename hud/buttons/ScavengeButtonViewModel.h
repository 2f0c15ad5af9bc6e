#pragma once

#include "hud/buttons/HintedButtonViewModel.h"
#include "hud/facade/ScavengeMapRequest.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IModelsHolder;
class ItemSourceModel;
namespace Gameplay {
class IGameplayCameraEvents;
}
}  // namespace Tundralis

namespace Tundralis::UI {

// The HUD's scavenge button: a press hint when the camera turns to a task
// that teaches scavenges and when the item-source service points at a
// scavenge; a tap opens the scavenge map, which hints that scavenge's
// location when the button was hinting.
class ScavengeButtonViewModel final : public HintedButtonViewModel {
public:
    explicit ScavengeButtonViewModel(IModelsHolder& modelsHolder);
    ~ScavengeButtonViewModel() override;

    void HandleButtonClick() override;
    void Dispose() override;

    ScavengeType FocusedItemSourceScavengeType() const { return _focusedItemSourceScavengeType; }

private:
    IModelsHolder& _modelsHolder;
    ItemSourceModel* _itemSourceModel = nullptr;
    Gameplay::IGameplayCameraEvents* _gameplayCameraModel = nullptr;
    ScavengeType _focusedItemSourceScavengeType = ScavengeType::None;
    Engine::Subscription _focusOnTaskObject;
    Engine::Subscription _focusingOnScavenge;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
