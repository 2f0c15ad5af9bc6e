/*
 * Compares the current level of one progressable with a required level. The constructor finds the
 * levels model and the icon; each completion check asks the model for the level again. Unlike a
 * missing requirement, which is never met, a missing model counts as level 1.
 */
#include "tasks/expedition_tasks/ExpeditionProgressableUpdateTaskRequirement.h"

#include "crafting/idleloot/IProgressableLevels.h"
#include "framework/TextFormat.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/IProgressableUpgradeSettings.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::Gameplay::Tasks {

ExpeditionProgressableUpdateTaskRequirement::ExpeditionProgressableUpdateTaskRequirement(
    IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement, const RequirementOwner&)
    : ExpeditionItemTaskRequirement(models, requirement),
      _progressablesModel(ModelsHolderExtensions::Find<IProgressableLevels>(models)) {
    const auto* level = LevelRequirement();
    const auto* settings = ModelsHolderExtensions::Find<SettingsModel>(models);
    const auto* progressables =
        settings != nullptr ? settings->Local().Progressables<IProgressableUpgradeSettings>() : nullptr;
    // The icon is copied into the line once, so it needs neither the settings nor the requirement
    // afterwards.
    if (level != nullptr && progressables != nullptr) _icon = progressables->ProgressableIcon(level->RequirementKey());
}

const Expeditions::IRequirementWithValue<ProgressableId>* ExpeditionProgressableUpdateTaskRequirement::LevelRequirement()
    const {
    return RequirementAs<Expeditions::IRequirementWithValue<ProgressableId>>();
}

std::string ExpeditionProgressableUpdateTaskRequirement::Description() const {
    const auto* level = LevelRequirement();
    // A required level of 4 reads "lvl 4"; without a requirement the text is empty.
    return level != nullptr ? Brask::TextFormat::Format("lvl {0}", level->Value()) : std::string();
}

bool ExpeditionProgressableUpdateTaskRequirement::CheckCompletion() const {
    const auto* level = LevelRequirement();
    // This test has to come before the level fallback: after Dispose() the model is null too, and
    // the line would otherwise be judged as if at level 1.
    if (level == nullptr) return false;
    // A progressable the model does not know, or no model at all, is at its first level.
    const int current = _progressablesModel != nullptr ? _progressablesModel->GetCurrentLevel(level->RequirementKey()) : 1;
    // Without a model, a required level of 1 is met (1 >= 1) and a required level of 2 is not.
    return current >= level->Value();
}

// The base clears the requirement, so the text becomes empty and the check false; the model is
// released without being deleted.
void ExpeditionProgressableUpdateTaskRequirement::Dispose() {
    ExpeditionItemTaskRequirement::Dispose();
    _progressablesModel = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
