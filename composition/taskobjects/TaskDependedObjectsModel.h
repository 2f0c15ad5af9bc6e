#pragma once

#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"
#include "tasks/requirements/ITaskObjectUnlocks.h"

namespace Tundralis {

class GameplaySessionModel;
class IObjectLockableByTask;
class ObjectTaskLocker;
class SettingsModel;

// Shows, hides or makes usable the scene's lockable objects by story
// progress: gathers them once from the scene-objects registry, applies their
// lock state at construction and after every task change. Objects registered
// later are not followed. No saved data.
class TaskDependedObjectsModel : public ModelBase, public Brask::IDisposable, public ITaskObjectUnlocks {
public:
    // Constructed after the session built its tasks, so the first application
    // already sees the saved progress.
    TaskDependedObjectsModel(SettingsModel& settingsModel, GameplaySessionModel& gameplaySessionModel);
    ~TaskDependedObjectsModel() override;

    // False without a locker, or with a locker that is no task locker.
    bool CheckIsUnlocked(const IObjectLockableByTask& lockableObject) const override;
    void Dispose() override;

    const std::vector<IObjectLockableByTask*>& ObjectsLockableByTasks() const { return _objectsLockableByTasks; }

private:
    void UpdateObjectsVisibility();
    void OnCurrentTaskChanged();
    static void UnlockObject(ObjectTaskLocker& locker, IObjectLockableByTask& lockableObject);
    static void LockObject(ObjectTaskLocker& locker, IObjectLockableByTask& lockableObject);
    bool IsUnlockedByAbsoluteTaskNumber(int absoluteTaskNumberToUnlock, int absoluteTaskNumberToLock) const;

    SettingsModel& _settingsModel;
    GameplaySessionModel& _gameplaySessionModel;
    std::vector<IObjectLockableByTask*> _objectsLockableByTasks;
    Engine::Subscription _currentTaskChanged;
};

}  // namespace Tundralis
