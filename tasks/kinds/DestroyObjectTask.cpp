/*
 * Decides whether one destructible, named by its task object id, has been broken. The object is
 * looked up again on each completion check and camera request, so no pointer to it is kept between
 * calls. What lasts between checks is two flags: one limits the blink setup to the first check,
 * the other remembers that the object was seen.
 */
#include "tasks/kinds/DestroyObjectTask.h"

#include "framework/TextFormat.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/kinds/IDestructibleObject.h"
#include "tasks/kinds/IShaderConstantBlink.h"
#include "tasks/view_models/DestroyObjectTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

// The base constructor must run first, since the id is read from the _taskSettings it provides.
DestroyObjectTask::DestroyObjectTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                     std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TypedTask(index, models, settings, std::move(provider)), _objectToDestroyId(_taskSettings->ObjectId()) {}

std::type_index DestroyObjectTask::ViewModelType() const {
    return typeid(UI::Tasks::DestroyObjectTaskViewModel);
}

bool DestroyObjectTask::IsCompleted() {
    if (!_isInitialized) {
        auto* target = SceneObjectsRegistry::GetTaskObject<IDestructibleObject>(_objectToDestroyId);
        auto* component = dynamic_cast<Engine::Component*>(target);
        Engine::GameObject* gameObject = component != nullptr ? component->GetGameObject() : nullptr;
        // An object that already has a blink component is left as it is, so a second one is not
        // added.
        if (gameObject != nullptr && _taskSettings->MakeTargetBlinkConstantly() &&
            gameObject->GetComponent<IShaderConstantBlink>() == nullptr)
            IShaderConstantBlink::AddTo(*gameObject);
        // Set whether or not a target was found, so the setup above runs on the first check only.
        _isInitialized = true;
    }
    const auto* target = SceneObjectsRegistry::GetTaskObject<IDestructibleObject>(_objectToDestroyId, true);
    // Example: a check before the target appears returns false, one that finds it alive sets
    // _wasFound and returns false, and one after it has gone returns true.
    if (target == nullptr) return _wasFound;
    _wasFound = true;
    return !target->IsAlive();
}

std::optional<std::vector<ICameraFocusable*>> DestroyObjectTask::ProvideCameraTarget() {
    return std::vector<ICameraFocusable*>{SceneObjectsRegistry::GetTaskObject<IDestructibleObject>(_objectToDestroyId)};
}

std::string DestroyObjectTask::GetLogString() const {
    StringBuilder = Brask::TextFormat::Format("Destroy object {0}", TaskObjectIdText(_objectToDestroyId));
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
