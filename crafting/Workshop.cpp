/*
 * Represents a workshop placed in the scene, holding its current processing state and announcing
 * changes to listeners such as MultiCrafter. Awake registers it by workshop id, and also by task
 * id when it has one, so both ids must be set by then. After that, callers push state, percent and
 * availability in, and it passes them on to its animation, its events and its marker object.
 */
#include "crafting/Workshop.h"

#include "crafting/CraftFields.h"
#include "crafting/WorkshopAnimation.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis {

void Workshop::ReadFields(Engine::FieldReader& fields) {
    _id = CraftFields::Read(fields, "_id", Tundralis::WorkshopId::None);
    _taskId = static_cast<TaskObjectId>(fields.Int("_taskId"));
    _name = fields.String("_name");
    _icon = fields.String("_icon");
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_productionAvailableContainer", _productionAvailableContainer);
    fields.Reference("_workshopAnimation", _workshopAnimation);
    fields.Reference("_craftResultPosition", _craftResultPosition);
}

void Workshop::Awake() {
    SceneObjectsRegistry::Include<IWorkshopAvailability>(static_cast<int>(_id), static_cast<IWorkshopAvailability*>(this));
    _registered = true;
    // A workshop without a task gets no task entry; the separate flag lets OnDestroy undo exactly
    // the registrations that were made.
    if (_taskId != TaskObjectId::None) {
        SceneObjectsRegistry::IncludeTaskObject<Workshop>(_taskId, this);
        _registeredTask = true;
    }
}

void Workshop::OnDestroy() {
    if (_registered) SceneObjectsRegistry::Exclude<IWorkshopAvailability>(static_cast<int>(_id));
    if (_registeredTask) SceneObjectsRegistry::ExcludeTaskObject<Workshop>(_taskId);
    _registered = false;
    _registeredTask = false;
}

glm::vec3 Workshop::CraftResultPosition() const {
    // Without an authored result position, the workshop's own position is used.
    if (Engine::Transform* position = _craftResultPosition.Get()) return position->GetPosition();
    return GetGameObject()->GetTransform().GetPosition();
}

void Workshop::SetState(ProcessingState state) {
    // The state must be stored before the event is raised, because MultiCrafter's handler reads
    // CurrentState back from its workshops. Setting the same state again still raises the event.
    _currentState = state;
    if (WorkshopAnimation* animation = _workshopAnimation.Get()) animation->SetState(state == ProcessingState::InProgress);
    StateChanged.Raise(state);
}

// The percent is neither stored nor clamped, so a listener that subscribes later does not learn
// the last value.
void Workshop::SetPercent(int percent) { PercentChanged.Raise(_id, percent); }

void Workshop::SetProductionAvailability(bool isAvailable) {
    if (Engine::GameObject* marker = _productionAvailableContainer.Get()) marker->SetActive(isAvailable);
}

// Main and Shovel have workbenches; any other tool type is logged and answers None, which callers
// must be ready for.
Tundralis::WorkshopId Workshop::GetWorkshopIdForTool(GatheringToolType type) {
    switch (type) {
        case GatheringToolType::Main:
            return Tundralis::WorkshopId::Workbench_Axe;
        case GatheringToolType::Shovel:
            return Tundralis::WorkshopId::Workbench_Shovel;
        default:
            Brask::BraskLogger::LogError(Brask::TextFormat::Format(
                "No workbench for tool type {0}", std::string(Brask::EnumName(type))));
            return Tundralis::WorkshopId::None;
    }
}

}  // namespace Tundralis
