/*
 * Runs the task of starting a huntress scavenge event. The event in the task settings supplies the
 * requirement lines, the lookup of a requirement by id, the owner id for the providers and the
 * name in the log. Completion is not stored but asked of the huntress model on each call. Each
 * method that reads the event itself copes with a missing one in its own way.
 */
#include "tasks/expedition_tasks/StartHuntressScavengeTask.h"

#include <stdexcept>

#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/expedition_tasks/IExpeditionRequirementTypeData.h"
#include "tasks/expedition_tasks/IHuntressScavengeEvent.h"
#include "tasks/expedition_tasks/IHuntressScavenges.h"
#include "tasks/view_models/StartHuntressScavengeTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// A free function because its result is an argument to the base constructor, which runs before the
// task's own members exist. Without a settings model it yields null.
const Expeditions::IExpeditionRequirementTypeData* HuntressTypeData(IModelsHolder* models) {
    const auto* settings = ModelsHolderExtensions::Find<SettingsModel>(models);
    return settings != nullptr ? settings->Local().HuntressScavengesTypeSettings<Expeditions::IExpeditionRequirementTypeData>()
                               : nullptr;
}

}  // namespace

StartHuntressScavengeTask::StartHuntressScavengeTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                                     std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : LootDeliveryTaskWithRequirements(index, models, settings, std::move(provider), HuntressTypeData(models)) {}

std::type_index StartHuntressScavengeTask::ViewModelType() const {
    return typeid(UI::Tasks::StartHuntressScavengeTaskViewModel);
}

bool StartHuntressScavengeTask::IsCompleted() {
    // The model is looked up on first use and then kept. While it is missing the search is
    // repeated on each call, so a model that appears later is still picked up.
    if (_huntressScavengeModel == nullptr) _huntressScavengeModel = ModelsHolderExtensions::Find<IHuntressScavenges>(Models());
    const IHuntressScavengeEvent* event = _taskSettings->ScavengeEvent();
    return _huntressScavengeModel != nullptr && event != nullptr && _huntressScavengeModel->HasScavengeEventStarted(event->Id());
}

void StartHuntressScavengeTask::CreateRequirements() { BuildLines(_taskSettings->ScavengeEvent()); }

const Expeditions::IExpeditionRequirement& StartHuntressScavengeTask::GetRequirementById(const Brask::Guid& id) {
    const IHuntressScavengeEvent* event = _taskSettings->ScavengeEvent();
    // The result is a reference, so a missing event cannot be reported as null and has to throw.
    if (event == nullptr) throw std::out_of_range("There is no scavenge event for requirement " + id.ToString());
    return event->FindRequirementWithId(id);
}

std::unique_ptr<ITaskRequirementProvider> StartHuntressScavengeTask::GetTaskRequirementProvider(
    std::type_index providerType, const Expeditions::IExpeditionRequirement& requirement) {
    const IHuntressScavengeEvent* event = _taskSettings->ScavengeEvent();
    if (event == nullptr) return nullptr;
    // The arguments follow the huntress providers' constructor: models holder, event id,
    // requirement. The requirement is passed by address and the provider keeps that pointer, so it
    // must outlive the provider.
    return CreateProvider(providerType, Models(), event->Id(), &requirement);
}

std::string StartHuntressScavengeTask::GetLogString() const {
    const IHuntressScavengeEvent* event = _taskSettings->ScavengeEvent();
    StringBuilder = "Start Huntress Scavenge ";
    if (event != nullptr) StringBuilder += event->EventName();
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
