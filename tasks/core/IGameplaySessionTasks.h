#pragma once

#include <string>
#include <vector>

#include "crafting/idleloot/IStoryTaskProgress.h"
#include "platform/core/Event.h"
#include "spine/settings/remote/FriendshipableObjectId.h"
#include "tasks/core/Task.h"

namespace Tundralis {

// The story progress of the session being played, for the models below the
// composition root (the gameplay session implements it).
class IGameplaySessionTasks : public IStoryTaskProgress {
public:
    virtual ~IGameplaySessionTasks() = default;

    // Null when the chain is finished (or was never built).
    virtual Gameplay::Tasks::Task* CurrentTask() const = 0;
    // The built list: base tasks with the injected blocks.
    virtual const std::vector<const Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const = 0;
    // 0 when there is no latest reached task.
    virtual int LatestReachedTaskIndex() const = 0;
    // The latest reached task's GUID (empty when none) and the current task's
    // changes come from IStoryTaskProgress.
    // The current task's index; the task count once the chain is finished.
    virtual int CurrentTaskIndex() const {
        const Gameplay::Tasks::Task* current = CurrentTask();
        return current != nullptr ? current->Index() : static_cast<int>(CurrentTaskSettings().size());
    }
    // Whether the task of that GUID is among the completed ones.
    virtual bool CheckTaskCompleted(const std::string& /*guid*/) const { return false; }
    // Whether the companion's spawn task is completed.
    virtual bool CanSpawnCompanion(FriendshipableObjectId /*companion*/) const { return false; }
    // The end of the task build; null when the session raises none.
    virtual Engine::Event<>* TaskBuildCompletedEvent() { return nullptr; }
    // Raised once when the scene's task chain is finished; null when the story has no end to report.
    virtual Engine::Event<>* LevelCompletedEvent() { return nullptr; }
    // The automatic camera focus on the task target, switched off around cinematics.
    virtual void EnableAutoShowTaskTarget(bool /*enabled*/) {}
    // Shows the task target soon (1 s of gameplay time) once automatic showing is back on.
    virtual void ForceAutoShowTaskTarget() {}
};

}  // namespace Tundralis
