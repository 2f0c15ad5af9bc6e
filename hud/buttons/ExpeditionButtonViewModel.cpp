/*
 * Keeps one active flag that decides both the button's look and what a tap does. The flag comes
 * from the expeditions source, first by a direct query and then by its availability event. A tap
 * hides the hint and then opens the navigation window or shows a toast. Camera focus raises the
 * hint while the current task is of the expedition type.
 */
#include "hud/buttons/ExpeditionButtonViewModel.h"

#include "crafting/views/IToastPresenter.h"
#include "hud/HolderModels.h"
#include "hud/IExpeditionsHudSource.h"
#include "platform/core/Log.h"
#include "tasks/IExpeditionStages.h"
#include "tasks/core/TaskHintType.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace Tundralis::UI {

ExpeditionButtonViewModel::ExpeditionButtonViewModel(IModelsHolder& modelsHolder)
    : HintedButtonViewModel(modelsHolder, false),
      _modelsHolder(modelsHolder),
      _gameplayCameraModel(FindHolderModel<Gameplay::IGameplayCameraEvents>(modelsHolder)),
      _expeditionControllerModel(FindHolderModel<Gameplay::Expeditions::IExpeditionsHudSource>(modelsHolder)) {
    if (_gameplayCameraModel != nullptr)
        _focusOnTaskObject = Engine::Subscription(_gameplayCameraModel->OnCameraFocusOnTaskObject, [this](bool) {
            if (CheckIsCurrentTaskHint(Gameplay::Tasks::TaskHintType::Gameplay_Expedition)) ShowHint(false);
        });
    // Without a source the flag stays false, so a tap leads to the toast.
    if (_expeditionControllerModel != nullptr) {
        // The event reports only later changes, so the starting state has to be asked for here.
        _isActive.SetValue(!_expeditionControllerModel->CheckWasChosenSegmentDone());
        _availabilityChanged = Engine::Subscription(_expeditionControllerModel->ExpeditionAvailabilityChangedEvent(),
                                                    [this](bool available) { _isActive.SetValue(available); });
    }
}

ExpeditionButtonViewModel::~ExpeditionButtonViewModel() { Dispose(); }

void ExpeditionButtonViewModel::HandleButtonClick() {
    HideHint();
    if (_isActive.Value()) {
        if (auto* stages = FindHolderModel<Gameplay::Expeditions::IExpeditionStages>(_modelsHolder))
            stages->ShowExpeditionsNavigationWindow(_modelsHolder);
        else
            Engine::Log::Warning("[ExpeditionButtonViewModel] The navigation window cannot be opened: there is no expeditions controller");
        return;
    }
    // Reached only while inactive; with no toast presenter the tap does nothing beyond hiding the
    // hint.
    if (auto* toasts = FindHolderModel<IToastPresenter>(_modelsHolder)) toasts->ShowToast(NoActiveExpeditionText);
}

void ExpeditionButtonViewModel::Dispose() {
    // Makes the destructor's call harmless after an explicit Dispose.
    if (_disposed) return;
    _disposed = true;
    HintedButtonViewModel::Dispose();
    _focusOnTaskObject.Reset();
    _availabilityChanged.Reset();
}

}  // namespace Tundralis::UI
