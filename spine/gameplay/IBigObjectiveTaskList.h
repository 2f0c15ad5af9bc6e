#pragma once

#include "spine/gameplay/LiveCounted.h"

namespace Tundralis {
class IGameplaySessionTasks;
class ScenesModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// A big objective's task list, as the scene context finds it.
class IBigObjectiveTaskList : public LiveCounted<IBigObjectiveTaskList> {
public:
    virtual ~IBigObjectiveTaskList() = default;

    // Brings its visuals in line with the story once the session's tasks are started.
    virtual void UpdateState(IGameplaySessionTasks& session, SettingsModel& settings, ScenesModel& scenes) = 0;
};

}  // namespace Tundralis::Gameplay
