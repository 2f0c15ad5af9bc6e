/*
 * Tracks one resource requirement of an expedition segment and compares its amount with the cargo
 * reserved for that segment. ResourceRequirement() finds the requirement by the id in the settings
 * and caches it; completion, the camera and the line creation go through it, so each of them can
 * trigger the first lookup. Until it succeeds the task is not completed, has no camera targets and
 * creates no lines. The log text reads the cached pointer alone and never starts a lookup.
 */
#include "tasks/expedition_tasks/ApplyExpeditionResourceTask.h"

#include <stdexcept>

#include "framework/EnumTraits.h"
#include "framework/TextFormat.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/IExpeditionResourceRequirement.h"
#include "tasks/expedition_tasks/IExpeditionsCargo.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"
#include "tasks/expedition_tasks/IResourceCameraTargets.h"
#include "tasks/expedition_tasks/RequirementProviders.h"
#include "tasks/view_models/ApplyExpeditionResourceTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// Views the requirement as an item id with an amount. A null argument gives null, as does a
// requirement of another kind, so callers need only one check.
const Expeditions::IRequirementWithValue<ItemId>* AsResource(const Expeditions::IExpeditionRequirement* requirement) {
    return dynamic_cast<const Expeditions::IRequirementWithValue<ItemId>*>(requirement);
}

}  // namespace

ApplyExpeditionResourceTask::ApplyExpeditionResourceTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                                         std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : ExpeditionTaskWithRequirements(index, models, settings, std::move(provider)),
      _expeditionsCargoModel(ModelsHolderExtensions::Find<Expeditions::IExpeditionsCargo>(models)) {}

std::type_index ApplyExpeditionResourceTask::ViewModelType() const {
    return typeid(UI::Tasks::ApplyExpeditionResourceTaskViewModel);
}

// Looks the requirement up until it is found, then returns the cached pointer without searching
// again. A failed lookup is not cached, so a later call succeeds once the segment's data is there.
const Expeditions::IExpeditionRequirement* ApplyExpeditionResourceTask::ResourceRequirement() {
    if (_expeditionResourceRequirement != nullptr) return _expeditionResourceRequirement;
    const auto* requirements = SegmentRequirements();
    if (requirements == nullptr) return nullptr;
    try {
        // FindRequirementWithId returns a reference and reports an unknown id by throwing
        // std::out_of_range, which is caught below so that a poll goes on with null.
        const auto& found = requirements->FindRequirementWithId(_taskSettings->RequirementIdToTrack().ToGuid());
        // An id that names a requirement of another kind is not kept: the result stays null and
        // nothing is logged.
        if (dynamic_cast<const Expeditions::IExpeditionResourceRequirement*>(&found) != nullptr)
            _expeditionResourceRequirement = &found;
    } catch (const std::out_of_range& error) {
        // Asked on every poll: the miss is told once.
        if (!_missingLogged) Brask::BraskLogger::LogError(error.what());
        _missingLogged = true;
    }
    return _expeditionResourceRequirement;
}

void ApplyExpeditionResourceTask::CreateRequirements() {
    // Done before the lookup, so that without a tracked requirement the list exists but is empty.
    _requirements.emplace();
    const Expeditions::IExpeditionRequirement* tracked = ResourceRequirement();
    if (tracked == nullptr) return;
    auto provider = std::make_unique<ExpeditionResourceAppliedRequirementProvider>(
        Models(), _taskSettings->ExpeditionId(), _taskSettings->SegmentId(), tracked);
    // The line must be taken from the provider before the next statement moves the provider away.
    std::unique_ptr<ITaskRequirement> line = provider->GetTaskRequirementInstance();
    AddProvider(tracked->RequirementId().ToGuid(), std::move(provider));
    line->UpdateRequirement();
    line->CreateSubRequirements();
    _requirements->push_back(std::move(line));
}

// Works from the requirement and the cargo, not from the lines, so it needs no earlier
// CreateRequirements(). With an amount of 20, 19 reserved gives false and 20 or more gives true.
bool ApplyExpeditionResourceTask::IsCompleted() {
    const auto* resource = AsResource(ResourceRequirement());
    if (resource == nullptr || _expeditionsCargoModel == nullptr) return false;
    return _expeditionsCargoModel->GetCountOfReservedDataForExpedition(_taskSettings->ExpeditionId(),
                                                                       _taskSettings->SegmentId(),
                                                                       resource->RequirementKey()) >= resource->Value();
}

std::optional<std::vector<ICameraFocusable*>> ApplyExpeditionResourceTask::ProvideCameraTarget() {
    const auto* resource = AsResource(ResourceRequirement());
    auto* sources = ModelsHolderExtensions::Find<IResourceCameraTargets>(Models());
    // No value means that the resource or the source of targets is missing; otherwise the list is
    // passed on as it comes.
    if (resource == nullptr || sources == nullptr) return std::nullopt;
    return sources->GetResourceSourceTargets(resource->RequirementKey());
}

std::string ApplyExpeditionResourceTask::GetLogString() const {
    const auto* resource = AsResource(_expeditionResourceRequirement);
    // This method is const and cannot call ResourceRequirement(), so the item name is empty until
    // another call has found the requirement.
    const std::string item = resource != nullptr ? std::string(Brask::EnumName(resource->RequirementKey())) : std::string();
    StringBuilder = Brask::TextFormat::Format("Apply resource {0} from expedition with id {1} of expedition {2}", item,
                                              _taskSettings->SegmentId().ToString(), _taskSettings->ExpeditionId().ToString());
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
