/*
 * Opens the NPC map on a click through the UI facade, which is looked up anew each time.
 */
#include "hud/buttons/NpcCraftButtonViewModel.h"

#include "hud/HolderModels.h"
#include "hud/facade/UIFacadeModel.h"
#include "platform/core/Log.h"

namespace Tundralis::UI {

NpcCraftButtonViewModel::NpcCraftButtonViewModel(IModelsHolder& modelsHolder)
    : HintedButtonViewModel(modelsHolder, false), _modelsHolder(modelsHolder) {}

void NpcCraftButtonViewModel::HandleButtonClick() {
    // The hint goes first, so it disappears even when no facade is found.
    HideHint();
    if (auto* facade = FindHolderModel<UIFacadeModel>(_modelsHolder)) facade->ShowNpcMapWindow();
    else Engine::Log::Warning("[NpcCraftButtonViewModel] The NPC map cannot be opened: the state has no UI facade");
}

}  // namespace Tundralis::UI
