#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "hud/buttons/HintedButtonViewModel.h"
#include "hud/buttons/IExpeditionButtonViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IModelsHolder;
namespace Gameplay {
class IGameplayCameraEvents;
namespace Expeditions {
class IExpeditionsHudSource;
class IExpeditionStages;
}  // namespace Expeditions
}  // namespace Gameplay
}  // namespace Tundralis

namespace Tundralis::UI {

// The HUD's expedition button: active while the chosen segment is not done
// (following the controller's availability), a press hint when the camera
// turns to a task that teaches expeditions; a tap opens the expeditions'
// navigation window, or says there is none to start.
class ExpeditionButtonViewModel final : public HintedButtonViewModel, public IExpeditionButtonViewModel {
public:
    static constexpr const char* NoActiveExpeditionText = "No active expedition";

    explicit ExpeditionButtonViewModel(IModelsHolder& modelsHolder);
    ~ExpeditionButtonViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>& IsActive() override { return _isActive; }
    void HandleButtonClick() override;
    void Dispose() override;

private:
    IModelsHolder& _modelsHolder;
    Gameplay::IGameplayCameraEvents* _gameplayCameraModel = nullptr;
    Gameplay::Expeditions::IExpeditionsHudSource* _expeditionControllerModel = nullptr;
    Brask::Reactive::ReactiveProperty<bool> _isActive{false};
    Engine::Subscription _focusOnTaskObject;
    Engine::Subscription _availabilityChanged;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
