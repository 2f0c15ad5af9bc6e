#pragma once

#include "hud/buttons/HintedButtonViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IModelsHolder;
namespace Gameplay {
class IGameplayCameraEvents;
}
}  // namespace Tundralis

namespace Tundralis::UI {

// The HUD's crafting button: a press hint when the camera turns to a task
// that teaches crafting; a tap opens the mechanic crafters' distant window.
class CraftButtonViewModel final : public HintedButtonViewModel {
public:
    explicit CraftButtonViewModel(IModelsHolder& modelsHolder);
    ~CraftButtonViewModel() override;

    void HandleButtonClick() override;
    void Dispose() override;

private:
    IModelsHolder& _modelsHolder;
    Gameplay::IGameplayCameraEvents* _gameplayCameraModel = nullptr;
    Engine::Subscription _focusOnTaskObject;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
