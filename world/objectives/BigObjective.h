#pragma once

#include <vector>

#include "spine/gameplay/IBigObjective.h"
#include "world/objectives/BigObjectiveBase.h"
#include "world/objectives/BigObjectiveTaskConfig.h"

namespace Tundralis::Gameplay {

// A scene object active while the story's current task lies in one of its
// ranges; it shows an optional object meanwhile and its world window opens
// with that range's texts when the player walks in.
class BigObjective : public BigObjectiveBase, public IBigObjective {
public:
    ENGINE_CLASS(BigObjective, BigObjectiveBase)

    void UpdateState(IGameplaySessionTasks& session, SettingsModel& settings, ScenesModel& scenes) override;
    // The first config whose range holds the current task; -1 for none or without the session.
    int GetActiveTask() const override;
    const std::vector<BigObjectiveTaskConfig>& GivenTasks() const { return _givenTasks; }

    void Setup(std::vector<BigObjectiveTaskConfig> configs, Engine::GameObject* disableWhenInactive);
    // `_givenTasks`, `_uiOwner`, `_disableWhenInactive`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::vector<BigObjectiveTaskConfig> _givenTasks;
};

}  // namespace Tundralis::Gameplay
