#include "expeditions/ui/ExpeditionCombatStatRequirementViewModel.h"

#include "expeditions/ui/ExpeditionCrafterFocus.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::Gameplay {

ExpeditionCombatStatRequirementViewModel::ExpeditionCombatStatRequirementViewModel(IModelsHolder* models,
                                                                                   ExpeditionsControllerModelData* data,
                                                                                   const ExpeditionRequirement* requirement)
    : ExpeditionSceneRequirementViewModel(models, data, requirement) {
    if (models == nullptr || _expeditionRequirement == nullptr) return;
    _stat = CombatStatReader(UI::FindHolderModel<InventoryModel>(*models), UI::FindHolderModel<SettingsModel>(*models),
                             _expeditionRequirement->RequirementKey());
}

std::string ExpeditionCombatStatRequirementViewModel::RequirementName() const {
    return _stat.LongLabel();
}

std::string ExpeditionCombatStatRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("{0}", _expeditionRequirement != nullptr ? _expeditionRequirement->Value() : 0);
}

std::string ExpeditionCombatStatRequirementViewModel::RequirementIcon() const {
    return _stat.Icon();
}

bool ExpeditionCombatStatRequirementViewModel::IsRequirementMet() const {
    return _expeditionRequirement != nullptr && _stat.Reaches(_expeditionRequirement->Value());
}

ICameraFocusable* ExpeditionCombatStatRequirementViewModel::SearchTarget() const {
    return CrafterCameraTarget(_expeditionRequirement->GetCrafterId());
}

void ExpeditionCombatStatRequirementViewModel::Dispose() {
    ExpeditionSceneRequirementViewModel::Dispose();
    _stat.ReleaseStats();
}

}  // namespace Tundralis::Gameplay
