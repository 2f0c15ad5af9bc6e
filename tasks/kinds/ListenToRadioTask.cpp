/*
 * Builds the listen-to-radio task, finds its camera target once at construction, and supplies its
 * view model type and log text. Completion does not depend on that target but on the state handed
 * in through UpdateState.
 */
#include "tasks/kinds/ListenToRadioTask.h"

#include "crafting/IRadioSettings.h"
#include "crafting/IRadioSpot.h"
#include "crafting/views/IScavengeActivity.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/view_models/ListenToRadioTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

ListenToRadioTask::ListenToRadioTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                     std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TypedTask(index, models, settings, std::move(provider)) {
    const auto* scavenges = ModelsHolderExtensions::Find<IScavengeActivity>(models);
    // Returning here leaves the camera target without a value, which callers can tell apart from
    // an empty list.
    if (scavenges != nullptr && scavenges->IsScavengeActive()) return;
    const auto* settingsModel = ModelsHolderExtensions::Find<SettingsModel>(models);
    const auto* radio = settingsModel != nullptr ? settingsModel->Local().RadioSettings<IRadioSettings>() : nullptr;
    if (radio == nullptr) return;
    // The spot has to be registered under its guid by the time the task is constructed, because
    // the lookup is not repeated later.
    if (auto* spot = SceneObjectsRegistry::GetGuidOwner<IRadioSpot>(radio->RadioSpotGuid()))
        _radioSpotEnumerable = std::vector<ICameraFocusable*>{spot};
}

std::type_index ListenToRadioTask::ViewModelType() const {
    return typeid(UI::Tasks::ListenToRadioTaskViewModel);
}

std::string ListenToRadioTask::GetLogString() const {
    StringBuilder = "Listen To Radio ";
    StringBuilder += GetTaskId();
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
