#pragma once

#include <vector>

#include "spine/gameplay/IBigObjectiveTaskList.h"
#include "world/objectives/BigObjectiveBase.h"
#include "world/objectives/BigObjectiveTaskListTaskConfig.h"

namespace Tundralis::Gameplay {

// A big objective whose world window lists groups of tasks: active while the
// story's current task lies in one of its ranges, like a big objective.
class BigObjectiveTaskList : public BigObjectiveBase, public IBigObjectiveTaskList {
public:
    ENGINE_CLASS(BigObjectiveTaskList, BigObjectiveBase)

    void UpdateState(IGameplaySessionTasks& session, SettingsModel& settings, ScenesModel& scenes) override;
    // The first config whose range holds the current task; -1 for none, and
    // -1 while any of the session, settings or scenes models is missing.
    int GetActiveTask() const override;
    const std::vector<BigObjectiveTaskListTaskConfig>& GivenTasks() const { return _givenTasks; }

    void Setup(std::vector<BigObjectiveTaskListTaskConfig> configs, Engine::GameObject* disableWhenInactive);
    // `_givenTasks`, `_uiOwner`, `_disableWhenInactive`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::vector<BigObjectiveTaskListTaskConfig> _givenTasks;
};

}  // namespace Tundralis::Gameplay
