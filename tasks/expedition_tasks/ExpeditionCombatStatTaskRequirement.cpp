/*
 * Compares one combat stat of the player's equipment with a required value. The constructor
 * resolves the stats source and the icon once; the text and the completion check read the
 * requirement afresh through StatRequirement(). After Dispose() both still can be called, giving
 * an empty text and false.
 */
#include "tasks/expedition_tasks/ExpeditionCombatStatTaskRequirement.h"

#include "framework/TextFormat.h"
#include "items/catalogue/CombatStatsSettings.h"
#include "items/inventory/ICombatStatsSource.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::Gameplay::Tasks {

ExpeditionCombatStatTaskRequirement::ExpeditionCombatStatTaskRequirement(
    IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement, const RequirementOwner&)
    : ExpeditionItemTaskRequirement(models, requirement) {
    const auto* inventory = ModelsHolderExtensions::Find<InventoryModel>(models);
    // The cast gives null when the equipment manager is no stats source, and the line then never
    // completes.
    _equipmentManager = inventory != nullptr ? dynamic_cast<const ICombatStatsSource*>(inventory->EquipmentManager()) : nullptr;
    const auto* settings = ModelsHolderExtensions::Find<SettingsModel>(models);
    const auto* stats = settings != nullptr ? settings->Local().CombatStats<CombatStatsSettings>() : nullptr;
    // Usable here because the base constructor has already stored the requirement.
    const auto* stat = StatRequirement();
    // The icon stays empty when the settings, the requirement or the entry for this stat is
    // missing.
    if (stats != nullptr && stat != nullptr)
        if (const auto* statSettings = stats->GetCombatStat(stat->RequirementKey())) _icon = statSettings->Icon;
}

const Expeditions::IRequirementWithValue<CombatStat>* ExpeditionCombatStatTaskRequirement::StatRequirement() const {
    return RequirementAs<Expeditions::IRequirementWithValue<CombatStat>>();
}

std::string ExpeditionCombatStatTaskRequirement::Description() const {
    const auto* stat = StatRequirement();
    return stat != nullptr ? Brask::TextFormat::Format("{0}", stat->Value()) : std::string();
}

bool ExpeditionCombatStatTaskRequirement::CheckCompletion() const {
    const auto* stat = StatRequirement();
    if (_equipmentManager == nullptr || stat == nullptr) return false;
    // Reaching the value is enough: for a required 50, a stat of 50 passes and 49 does not.
    return _equipmentManager->GetCombatStatValue(stat->RequirementKey()) >= stat->Value();
}

// The base call clears the requirement, which makes StatRequirement() null; the stats source is
// not owned, so it is only let go.
void ExpeditionCombatStatTaskRequirement::Dispose() {
    ExpeditionItemTaskRequirement::Dispose();
    _equipmentManager = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
