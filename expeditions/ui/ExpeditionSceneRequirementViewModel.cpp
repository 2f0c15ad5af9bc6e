/*
 * Handles the search click for requirements met by something in the scene, by moving the camera to
 * the object that SearchTarget names. One template serves the six requirement types instantiated
 * at the end, and the parts that differ come from SearchTarget and SearchFollowsGoToObjectOnFix.
 */
#include "expeditions/ui/ExpeditionSceneRequirementViewModel.h"

#include "expeditions/goals/ExpeditionCombatStatRequirement.h"
#include "expeditions/goals/ExpeditionGatheringToolRequirement.h"
#include "expeditions/goals/ExpeditionGlobalStatRequirement.h"
#include "expeditions/goals/ExpeditionProgressableObjectRequirement.h"
#include "expeditions/goals/ExpeditionUpgradableItemLevelRequirement.h"
#include "expeditions/goals/ExpeditionUpgradableObjectRequirement.h"
#include "hud/HolderModels.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"

namespace Tundralis::Gameplay {

template <typename T>
ExpeditionSceneRequirementViewModel<T>::ExpeditionSceneRequirementViewModel(IModelsHolder* models,
                                                                            ExpeditionsControllerModelData* data,
                                                                            const ExpeditionRequirement* requirement)
    : ExpeditionRequirementViewModelBase<T>(data, requirement) {
    // Without a models holder the pointer keeps its initial value, and the click handler tests it
    // before use.
    if (models != nullptr) _itemSource = UI::FindHolderModel<ItemSourceModel>(*models);
}

template <typename T>
void ExpeditionSceneRequirementViewModel<T>::HandleSearchButtonClick() {
    if (_itemSource == nullptr || this->_expeditionRequirement == nullptr) return;
    // The remote setting matters only to lines that say they follow it; for the others the search
    // works even when the setting is off.
    if (SearchFollowsGoToObjectOnFix() && !GeneralRemoteSettings().GoToObjectOnFix()) return;
    // Focusing on none does nothing.
    _itemSource->FocusCameraOnObject(SearchTarget(), nullptr);
}

// The template's bodies are in this source file, so other files can link only against the types
// listed here; a new requirement type needs its own line.
template class ExpeditionSceneRequirementViewModel<ExpeditionCombatStatRequirement>;
template class ExpeditionSceneRequirementViewModel<ExpeditionGatheringToolRequirement>;
template class ExpeditionSceneRequirementViewModel<ExpeditionGlobalStatRequirement>;
template class ExpeditionSceneRequirementViewModel<ExpeditionProgressableObjectRequirement>;
template class ExpeditionSceneRequirementViewModel<ExpeditionUpgradableItemLevelRequirement>;
template class ExpeditionSceneRequirementViewModel<ExpeditionUpgradableObjectRequirement>;

}  // namespace Tundralis::Gameplay
