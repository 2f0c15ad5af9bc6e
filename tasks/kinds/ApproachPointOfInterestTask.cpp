/*
 * Runs a task that is done by visiting a point of interest. The start activates the point's game
 * object and may attach a blink, which completion removes again if this task added it. The point
 * is looked up by its task object id on each use instead of being kept, so only the blink
 * reference and two flags carry over between calls.
 */
#include "tasks/kinds/ApproachPointOfInterestTask.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/kinds/IPointOfInterest.h"
#include "tasks/kinds/IShaderConstantBlink.h"
#include "tasks/view_models/ApproachPointOfInterestTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index ApproachPointOfInterestTask::ViewModelType() const {
    return typeid(UI::Tasks::ApproachPointOfInterestTaskViewModel);
}

void ApproachPointOfInterestTask::OnStarted() {
    TypedTask::OnStarted();
    auto* point = SceneObjectsRegistry::GetTaskObject<IPointOfInterest>(_taskSettings->ObjectTaskId());
    // The interface gives no game object, so the point is cast to a component first. A missing
    // point passes through the cast as null and ends at the check below.
    auto* component = dynamic_cast<Engine::Component*>(point);
    Engine::GameObject* gameObject = component != nullptr ? component->GetGameObject() : nullptr;
    if (gameObject == nullptr) return;
    gameObject->SetActive(true);
    if (!_taskSettings->MakeTargetBlinkConstantly()) return;
    if (auto* existing = gameObject->GetComponent<IShaderConstantBlink>()) {
        // Someone else's blink: used, never removed.
        _constantBlink = dynamic_cast<Engine::Component*>(existing);
        _destroyBlink = false;
        return;
    }
    _constantBlink = IShaderConstantBlink::AddTo(*gameObject);
}

bool ApproachPointOfInterestTask::IsCompleted() {
    // The result is latched: once true, the point is not looked up again, so its later removal
    // cannot reopen the task.
    if (_isCompleted) return true;
    const auto* point = SceneObjectsRegistry::GetTaskObject<IPointOfInterest>(_taskSettings->ObjectTaskId(), true);
    // A missing point leaves the task open. An unvisited point that cannot be inspected counts as
    // done, since waiting for a visit could block the task.
    _isCompleted = point != nullptr && (point->WasVisited() || !point->CanBeInspected());
    return _isCompleted;
}

void ApproachPointOfInterestTask::OnComplete() {
    TypedTask::OnComplete();
    // _destroyBlink starts as true and turns false only when OnStarted found an existing blink.
    if (_destroyBlink && _constantBlink) Engine::Runtime::Current().Destroy(_constantBlink.Get());
    _constantBlink = nullptr;
}

std::optional<std::vector<ICameraFocusable*>> ApproachPointOfInterestTask::ProvideCameraTarget() {
    return std::vector<ICameraFocusable*>{
        SceneObjectsRegistry::GetTaskObject<IPointOfInterest>(_taskSettings->ObjectTaskId())};
}

std::string ApproachPointOfInterestTask::GetLogString() const {
    StringBuilder = "Approach ";
    StringBuilder += TaskObjectIdText(_taskSettings->ObjectTaskId());
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
