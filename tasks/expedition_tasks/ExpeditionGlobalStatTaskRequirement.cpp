/*
 * Compares one global stat with a required level. The stats manager and the icon are resolved once
 * in the constructor, while the stat's value is asked for at each completion check, so the result
 * follows the manager. The line does not watch for changes itself: a caller has to check again
 * after the stats move.
 */
#include "tasks/expedition_tasks/ExpeditionGlobalStatTaskRequirement.h"

#include "framework/TextFormat.h"
#include "items/catalogue/GlobalStatsSettings.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::Gameplay::Tasks {

ExpeditionGlobalStatTaskRequirement::ExpeditionGlobalStatTaskRequirement(
    IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement, const RequirementOwner&)
    : ExpeditionItemTaskRequirement(models, requirement) {
    const auto* inventory = ModelsHolderExtensions::Find<InventoryModel>(models);
    // Null without an inventory or when its manager is of another class; CheckCompletion() then
    // gives false whatever the required level.
    _globalStatsManager =
        inventory != nullptr ? dynamic_cast<const GlobalStatsManager*>(inventory->GlobalStatsManager()) : nullptr;
    const auto* settings = ModelsHolderExtensions::Find<SettingsModel>(models);
    const auto* stats = settings != nullptr ? settings->Local().GlobalStatsSettings<GlobalStatsSettings>() : nullptr;
    const auto* stat = StatRequirement();
    // Both the settings and a requirement of the global-stat kind are needed to find an icon; a
    // stat without an entry also leaves it empty.
    if (stats != nullptr && stat != nullptr)
        if (const auto* statSettings = stats->Get(stat->RequirementKey())) _icon = statSettings->Icon;
}

// The cast runs on every call, so the result turns null as soon as Dispose() clears the
// requirement.
const Expeditions::IRequirementWithValue<GlobalStat>* ExpeditionGlobalStatTaskRequirement::StatRequirement() const {
    return RequirementAs<Expeditions::IRequirementWithValue<GlobalStat>>();
}

std::string ExpeditionGlobalStatTaskRequirement::Description() const {
    const auto* stat = StatRequirement();
    // A required value of 3 reads "lvl 3". The text shows the target, not the level reached.
    return stat != nullptr ? Brask::TextFormat::Format("lvl {0}", stat->Value()) : std::string();
}

bool ExpeditionGlobalStatTaskRequirement::CheckCompletion() const {
    const auto* stat = StatRequirement();
    if (_globalStatsManager == nullptr || stat == nullptr) return false;
    // With a required level of 3, a stat at 3 or 4 passes and one at 2 does not.
    return _globalStatsManager->GetGlobalStatValue(stat->RequirementKey()) >= stat->Value();
}

void ExpeditionGlobalStatTaskRequirement::Dispose() {
    // Only its requirement and the stats go: its icon and text stay readable.
    _expeditionRequirement = nullptr;
    // From here on CheckCompletion() gives false, since it tests both pointers before using them.
    _globalStatsManager = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
