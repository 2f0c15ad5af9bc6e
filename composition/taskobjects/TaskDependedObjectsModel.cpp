/*
 * Locks and unlocks scene objects as the story advances. Construction collects the lockables that
 * carry a locker, applies the lock state and then listens for task changes, each of which runs the
 * same pass again. The pass asks CheckIsUnlocked for a verdict and hands the object to
 * UnlockObject or LockObject, which act by the locker's strategy. The collected pointers are
 * neither owned nor refreshed, so the objects must stay alive as long as passes can run.
 */
#include "composition/taskobjects/TaskDependedObjectsModel.h"

#include <climits>
#include <string>

#include "composition/session/GameplaySessionModel.h"
#include "composition/taskobjects/IndependentSceneObject.h"
#include "composition/taskobjects/ObjectTaskLocker.h"
#include "crafting/IObjectLockableByTask.h"
#include "framework/BraskLogger.h"
#include "platform/core/GameObject.h"
#include "player/world/CollectableObject.h"
#include "player/world/InteractableLockTask.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/Task.h"
#include "tasks/ISceneStateChangableObject.h"

namespace Tundralis {

namespace {

// Keeps the candidates that are lockable and carry a locker at this moment; one given a locker
// later is not picked up. The cast goes across from T to the interface, so T must be polymorphic.
template <typename T>
void AddCandidates(const std::vector<T*>& candidates, std::vector<IObjectLockableByTask*>& kept) {
    for (T* candidate : candidates) {
        auto* lockable = dynamic_cast<IObjectLockableByTask*>(candidate);
        if (lockable != nullptr && lockable->Locker() != nullptr) kept.push_back(lockable);
    }
}

}  // namespace

TaskDependedObjectsModel::TaskDependedObjectsModel(SettingsModel& settingsModel,
                                                   GameplaySessionModel& gameplaySessionModel)
    : _settingsModel(settingsModel), _gameplaySessionModel(gameplaySessionModel) {
    // The other lockable kinds (collectables, upgradables, coming-soon
    // triggers, interactable task locks, scene state-changeable objects,
    // defence NPCs, NPC interactions) join here, in that order around this
    // one, as their subsystems register them.
    AddCandidates(SceneObjectsRegistry::GetAllGuidOwners<Gameplay::CollectableObject>(), _objectsLockableByTasks);
    AddCandidates(SceneObjectsRegistry::GetAllConfigurable<IUpgradableObject>(), _objectsLockableByTasks);
    AddCandidates(SceneObjectsRegistry::GetAllIdLess<Gameplay::InteractableLockTask>(), _objectsLockableByTasks);
    AddCandidates(SceneObjectsRegistry::GetAllGuidOwners<ISceneStateChangableObject>(), _objectsLockableByTasks);
    AddCandidates(SceneObjectsRegistry::GetAllIdLess<IndependentSceneObject>(), _objectsLockableByTasks);
    // Applied before subscribing, so the scene matches the progress so far without waiting for a
    // first task change.
    UpdateObjectsVisibility();
    // The handler captures this, so it must not fire once the model is gone; Dispose ends the
    // subscription.
    _currentTaskChanged = Engine::Subscription(gameplaySessionModel.CurrentTaskChanged,
                                               [this](Gameplay::Tasks::Task*, Gameplay::Tasks::Task*) {
                                                   OnCurrentTaskChanged();
                                               });
}

TaskDependedObjectsModel::~TaskDependedObjectsModel() = default;

void TaskDependedObjectsModel::Dispose() { _currentTaskChanged.Reset(); }

void TaskDependedObjectsModel::OnCurrentTaskChanged() { UpdateObjectsVisibility(); }

void TaskDependedObjectsModel::UpdateObjectsVisibility() {
    for (IObjectLockableByTask* lockable : _objectsLockableByTasks) {
        // A locker of another kind has no strategy to apply: leave the object as it is.
        auto* locker = dynamic_cast<ObjectTaskLocker*>(lockable->Locker());
        if (locker == nullptr) continue;
        if (CheckIsUnlocked(*lockable)) UnlockObject(*locker, *lockable);
        else LockObject(*locker, *lockable);
    }
}

void TaskDependedObjectsModel::UnlockObject(ObjectTaskLocker& locker, IObjectLockableByTask& lockableObject) {
    switch (locker.GetLockStrategy()) {
        case LockByTaskStrategy::MakeNotInteractable:
            lockableObject.SetInteractability(true);
            return;
        case LockByTaskStrategy::Deactivate:
            // The object can refuse to be shown through CanBeActivated; LockObject asks no such
            // question before hiding. The switch acts on the locker's game object, which need not
            // be the lockable's own.
            if (lockableObject.CanBeActivated()) locker.GetGameObject()->SetActive(true);
            return;
    }
    // Reached when the strategy is none of the listed values, which an authored number can
    // produce; the object keeps its state.
    Brask::BraskLogger::LogError("LockByTaskStrategy " + std::to_string(static_cast<int>(locker.GetLockStrategy())) +
                                 " is not implemented.");
}

void TaskDependedObjectsModel::LockObject(ObjectTaskLocker& locker, IObjectLockableByTask& lockableObject) {
    switch (locker.GetLockStrategy()) {
        case LockByTaskStrategy::MakeNotInteractable:
            lockableObject.SetInteractability(false);
            return;
        case LockByTaskStrategy::Deactivate:
            locker.GetGameObject()->SetActive(false);
            return;
    }
    Brask::BraskLogger::LogError("LockByTaskStrategy " + std::to_string(static_cast<int>(locker.GetLockStrategy())) +
                                 " is not implemented.");
}

bool TaskDependedObjectsModel::CheckIsUnlocked(const IObjectLockableByTask& lockableObject) const {
    const auto* locker = dynamic_cast<const ObjectTaskLocker*>(lockableObject.Locker());
    if (locker == nullptr) return false;
    switch (locker->LockModeType()) {
        case LockMode::UseIndex:
            return IsUnlockedByAbsoluteTaskNumber(locker->AbsoluteTaskNumberToUnlock(),
                                                  locker->AbsoluteTaskNumberToLock());
        case LockMode::UseTask: {
            // An unset start task counts as 0 and an unset end task as INT_MAX, so neither is
            // looked up in the settings and the range stays open on that side.
            const int unlock =
                locker->TaskToUnlock().empty() ? 0 : _settingsModel.GetAbsoluteTaskNumber(locker->TaskToUnlock());
            const int lock =
                locker->TaskToLock().empty() ? INT_MAX : _settingsModel.GetAbsoluteTaskNumber(locker->TaskToLock());
            return IsUnlockedByAbsoluteTaskNumber(unlock, lock);
        }
        case LockMode::UnlockOnTaskOnly: {
            const Gameplay::Tasks::Task* current = _gameplaySessionModel.CurrentTask();
            // With no current task the object is open; with one, an empty task field keeps it
            // locked.
            if (current == nullptr) return true;
            if (locker->TaskOnUnlock().empty()) return false;
            return current->GetTaskId() == locker->TaskOnUnlock();
        }
    }
    return false;
}

// Open from the unlock number up to but not including the lock number: 5 and 10 open it for 5 to
// 9. A lock number below the unlock number is ignored, so 5 and 3 open it from 5 on. With equal
// numbers it stays locked.
bool TaskDependedObjectsModel::IsUnlockedByAbsoluteTaskNumber(int absoluteTaskNumberToUnlock,
                                                              int absoluteTaskNumberToLock) const {
    const int reached = _gameplaySessionModel.GetLatestReachedTaskAbsoluteNumber();
    return reached >= absoluteTaskNumberToUnlock &&
           (reached < absoluteTaskNumberToLock || absoluteTaskNumberToLock < absoluteTaskNumberToUnlock);
}

}  // namespace Tundralis
