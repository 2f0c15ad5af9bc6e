#include "expeditions/ui/ExpeditionCombatStatRequirementViewModel.h"

#include "expeditions/ui/ExpeditionCrafterFocus.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "items/catalogue/CombatStatsSettings.h"
#include "items/inventory/ICombatStatsSource.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::Gameplay {

ExpeditionCombatStatRequirementViewModel::ExpeditionCombatStatRequirementViewModel(IModelsHolder* models,
                                                                                   ExpeditionsControllerModelData* data,
                                                                                   const ExpeditionRequirement* requirement)
    : ExpeditionSceneRequirementViewModel(models, data, requirement) {
    if (models == nullptr || _expeditionRequirement == nullptr) return;
    if (auto* inventory = UI::FindHolderModel<InventoryModel>(*models))
        _stats = dynamic_cast<const ICombatStatsSource*>(inventory->EquipmentManager());
    if (auto* settings = UI::FindHolderModel<SettingsModel>(*models))
        if (const auto* stats = settings->Local().CombatStats<CombatStatsSettings>())
            _statSettings = stats->GetCombatStat(_expeditionRequirement->RequirementKey());
}

std::string ExpeditionCombatStatRequirementViewModel::RequirementName() const {
    return _statSettings != nullptr ? _statSettings->LongLabel : std::string();
}

std::string ExpeditionCombatStatRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("{0}", _expeditionRequirement != nullptr ? _expeditionRequirement->Value() : 0);
}

std::string ExpeditionCombatStatRequirementViewModel::RequirementIcon() const {
    return _statSettings != nullptr ? _statSettings->Icon : std::string();
}

bool ExpeditionCombatStatRequirementViewModel::IsRequirementMet() const {
    return _stats != nullptr && _expeditionRequirement != nullptr &&
           _stats->GetCombatStatValue(_expeditionRequirement->RequirementKey()) >= _expeditionRequirement->Value();
}

ICameraFocusable* ExpeditionCombatStatRequirementViewModel::SearchTarget() const {
    return CrafterCameraTarget(_expeditionRequirement->GetCrafterId());
}

void ExpeditionCombatStatRequirementViewModel::Dispose() {
    ExpeditionSceneRequirementViewModel::Dispose();
    _stats = nullptr;
}

}  // namespace Tundralis::Gameplay
