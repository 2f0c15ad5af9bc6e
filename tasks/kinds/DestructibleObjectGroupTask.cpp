/*
 * Tracks the clearing of a destructible group by asking the group itself for its counts and
 * completion. The group is looked up once, in the constructor, and each later call goes through
 * Target(), which gives null once the scene object is gone. Starting the task forwards the group's
 * destruction event to OnProgressChanged, and the first completion check activates the group.
 */
#include "tasks/kinds/DestructibleObjectGroupTask.h"

#include "framework/TextFormat.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/kinds/IDestructibleObjectGroup.h"
#include "tasks/view_models/DestructibleObjectGroupTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

DestructibleObjectGroupTask::DestructibleObjectGroupTask(int index, IModelsHolder* models, const TaskSettings* settings,
                                                         std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : TypedTask(index, models, settings, std::move(provider)), _objectToDestroyId(_taskSettings->ObjectId()) {
    auto* group = SceneObjectsRegistry::GetTaskObject<IDestructibleObjectGroup>(_objectToDestroyId, true);
    // The reference is held as an Engine::Object because that is what can report the group as
    // gone; a null lookup leaves it empty for the life of the task.
    _target = dynamic_cast<Engine::Object*>(group);
}

// Casts back from the scene object on each call, so callers must test for null and should not keep
// the result.
IDestructibleObjectGroup* DestructibleObjectGroupTask::Target() const {
    return dynamic_cast<IDestructibleObjectGroup*>(_target.Get());
}

std::type_index DestructibleObjectGroupTask::ViewModelType() const {
    return typeid(UI::Tasks::DestructibleObjectGroupTaskViewModel);
}

void DestructibleObjectGroupTask::OnStarted() {
    TypedTask::OnStarted();
    // Without a group there is nothing to subscribe to, and OnProgressChanged is then not raised
    // from here.
    if (IDestructibleObjectGroup* group = Target())
        _childDestroyed = Engine::Subscription(group->OnChildDestroyed(), [this] { OnProgressChanged.Raise(); });
}

bool DestructibleObjectGroupTask::IsCompleted() {
    IDestructibleObjectGroup* group = Target();
    // A group that disappears midway leaves the task incomplete, unlike DestroyObjectTask, which
    // counts a vanished target as done.
    if (group == nullptr) return false;
    if (!_isInitialized) {
        // Must stay behind the flag: completion is asked for repeatedly, while the arrows and the
        // blink are to be requested once.
        group->TaskActivated();
        if (_taskSettings->MakeTargetBlinkConstantly()) group->AddConstantBlink();
        _isInitialized = true;
    }
    return group->IsCompleted();
}

int DestructibleObjectGroupTask::GetProgress() const {
    const IDestructibleObjectGroup* group = Target();
    return group != nullptr ? group->GetClearedDestructibleCount() : 0;
}

int DestructibleObjectGroupTask::GetGoal() const {
    const IDestructibleObjectGroup* group = Target();
    return group != nullptr ? group->GetTotalDestructibleCount() : 0;
}

std::optional<std::vector<ICameraFocusable*>> DestructibleObjectGroupTask::ProvideCameraTarget() {
    // The list holds one entry even when the group is gone; that entry is then null.
    return std::vector<ICameraFocusable*>{Target()};
}

std::string DestructibleObjectGroupTask::GetLogString() const {
    StringBuilder = Brask::TextFormat::Format("Destroy objects in group {0}", TaskObjectIdText(_objectToDestroyId));
    return StringBuilder;
}

void DestructibleObjectGroupTask::Dispose() {
    TypedTask::Dispose();
    // The handler captures this, so it is dropped here and a later destruction no longer reaches
    // the disposed task.
    _childDestroyed.Reset();
}

}  // namespace Tundralis::Gameplay::Tasks
