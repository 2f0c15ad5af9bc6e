/*
 * Ties the crafting button's hint to the camera and its tap to the UI facade. Camera events and
 * facade are both looked up in the models holder and may be absent: without the first no hint is
 * raised here, without the second a tap only logs a warning.
 */
#include "hud/buttons/CraftButtonViewModel.h"

#include <any>

#include "crafting/CraftersGroupId.h"
#include "hud/HolderModels.h"
#include "hud/facade/UIFacadeModel.h"
#include "platform/core/Log.h"
#include "tasks/core/TaskHintType.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace Tundralis::UI {

CraftButtonViewModel::CraftButtonViewModel(IModelsHolder& modelsHolder)
    : HintedButtonViewModel(modelsHolder, false),
      _modelsHolder(modelsHolder),
      _gameplayCameraModel(FindHolderModel<Gameplay::IGameplayCameraEvents>(modelsHolder)) {
    if (_gameplayCameraModel != nullptr)
        _focusOnTaskObject = Engine::Subscription(_gameplayCameraModel->OnCameraFocusOnTaskObject, [this](bool) {
            // The camera event is not specific to crafting, so the current task's hint type is
            // checked first.
            if (CheckIsCurrentTaskHint(Gameplay::Tasks::TaskHintType::Gameplay_Craft)) ShowHint(false);
        });
}

CraftButtonViewModel::~CraftButtonViewModel() { Dispose(); }

void CraftButtonViewModel::HandleButtonClick() {
    // The hint goes first, so it disappears even when no window can be opened.
    HideHint();
    // The facade's distant craft screen finds the group's NPC settings and its crafters in the scene.
    if (auto* facade = FindHolderModel<UIFacadeModel>(_modelsHolder))
        facade->Show(UIFacadeScreen::DistantNpcCraft, {"", std::any(CraftersGroupId::Mechanic)});
    else
        Engine::Log::Warning("[CraftButtonViewModel] The crafters window cannot be opened: the state has no UI facade");
}

void CraftButtonViewModel::Dispose() {
    // The destructor calls Dispose again after an owner's explicit call; the flag makes the second
    // run do nothing.
    if (_disposed) return;
    _disposed = true;
    HintedButtonViewModel::Dispose();
    _focusOnTaskObject.Reset();
}

}  // namespace Tundralis::UI
