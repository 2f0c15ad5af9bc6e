/*
 * Raises the scavenge button's hint on camera and item-source events and opens the scavenge map on
 * a click. The last focused scavenge type is the shared state: the events write it and the click
 * copies it into the map request. The request also carries callbacks that let the map ask about
 * the hint and then remove it.
 */
#include "hud/buttons/ScavengeButtonViewModel.h"

#include <any>

#include "hud/HolderModels.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "platform/core/Log.h"
#include "tasks/core/TaskHintType.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace Tundralis::UI {

ScavengeButtonViewModel::ScavengeButtonViewModel(IModelsHolder& modelsHolder)
    : HintedButtonViewModel(modelsHolder, false),
      _modelsHolder(modelsHolder),
      _itemSourceModel(FindHolderModel<ItemSourceModel>(modelsHolder)),
      _gameplayCameraModel(FindHolderModel<Gameplay::IGameplayCameraEvents>(modelsHolder)) {
    if (_gameplayCameraModel != nullptr)
        _focusOnTaskObject = Engine::Subscription(_gameplayCameraModel->OnCameraFocusOnTaskObject, [this](bool) {
            // Focusing on a task object drops the earlier scavenge, so a later click does not send
            // the map to it.
            _focusedItemSourceScavengeType = ScavengeType::None;
            if (CheckIsCurrentTaskHint(Gameplay::Tasks::TaskHintType::Gameplay_Scavenge)) ShowHint(false);
        });
    if (_itemSourceModel != nullptr)
        _focusingOnScavenge =
            Engine::Subscription(_itemSourceModel->FocusingOnScavengeItemSourceStarted, [this](ScavengeType type) {
                // The type is stored even if ShowHint then declines because the button is
                // inactive.
                _focusedItemSourceScavengeType = type;
                ShowHint(false);
            });
}

// The base destructor can no longer reach this class's Dispose, so it is called here.
ScavengeButtonViewModel::~ScavengeButtonViewModel() { Dispose(); }

void ScavengeButtonViewModel::HandleButtonClick() {
    auto* facade = FindHolderModel<UIFacadeModel>(_modelsHolder);
    if (facade == nullptr) {
        Engine::Log::Warning("[ScavengeButtonViewModel] The scavenge map cannot be opened: the state has no UI facade");
        // No map will run the created callback in this case, so the hint is hidden directly.
        HideHint();
        return;
    }
    // The map learns whether the button was hinting when it is made; the hint goes only then.
    ScavengeMapRequest request;
    // Evaluated when the map calls it, not at the click; a button that is gone by then answers
    // false.
    request.wasButtonHintActive = [alive = AliveToken(), this] {
        const auto live = alive.lock();
        return live != nullptr && *live && IsHintShowing();
    };
    request.overrideHintScavengeScene = _focusedItemSourceScavengeType;
    request.created = WhileAlive([this] { HideHint(); });
    facade->Show(UIFacadeScreen::ScavengeMap, {"", std::any(std::move(request))});
}

void ScavengeButtonViewModel::Dispose() {
    if (_disposed) return;
    // This flag is separate from the base's private one, so the base Dispose below still does its
    // own work.
    _disposed = true;
    HintedButtonViewModel::Dispose();
    _focusOnTaskObject.Reset();
    _focusingOnScavenge.Reset();
}

}  // namespace Tundralis::UI
