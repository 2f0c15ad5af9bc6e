#include "expeditions/ui/ExpeditionGlobalStatRequirementViewModel.h"

#include "expeditions/ui/ExpeditionCrafterFocus.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "items/catalogue/GlobalStatsSettings.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::Gameplay {

ExpeditionGlobalStatRequirementViewModel::ExpeditionGlobalStatRequirementViewModel(IModelsHolder* models,
                                                                                   ExpeditionsControllerModelData* data,
                                                                                   const ExpeditionRequirement* requirement)
    : ExpeditionSceneRequirementViewModel(models, data, requirement) {
    if (models == nullptr || _expeditionRequirement == nullptr) return;
    if (auto* inventory = UI::FindHolderModel<InventoryModel>(*models))
        _stats = dynamic_cast<const GlobalStatsManager*>(inventory->GlobalStatsManager());
    if (auto* settings = UI::FindHolderModel<SettingsModel>(*models))
        if (const auto* stats = settings->Local().GlobalStatsSettings<GlobalStatsSettings>())
            _statSettings = stats->Get(_expeditionRequirement->RequirementKey());
}

std::string ExpeditionGlobalStatRequirementViewModel::RequirementName() const {
    return _statSettings != nullptr ? _statSettings->FullLabel : std::string();
}

std::string ExpeditionGlobalStatRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("lvl {0}", _expeditionRequirement != nullptr ? _expeditionRequirement->Value() : 0);
}

std::string ExpeditionGlobalStatRequirementViewModel::RequirementIcon() const {
    return _statSettings != nullptr ? _statSettings->Icon : std::string();
}

bool ExpeditionGlobalStatRequirementViewModel::IsRequirementMet() const {
    return _stats != nullptr && _expeditionRequirement != nullptr &&
           _stats->GetGlobalStatValue(_expeditionRequirement->RequirementKey()) >= _expeditionRequirement->Value();
}

ICameraFocusable* ExpeditionGlobalStatRequirementViewModel::SearchTarget() const {
    return CrafterCameraTarget(_expeditionRequirement->GetCrafterId());
}

void ExpeditionGlobalStatRequirementViewModel::Dispose() {
    ExpeditionSceneRequirementViewModel::Dispose();
    _stats = nullptr;
}

}  // namespace Tundralis::Gameplay
