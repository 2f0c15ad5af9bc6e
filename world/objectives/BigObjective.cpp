/*
 * Supplies the task ranges that the shared base watches. The ranges come from authored fields or
 * from Setup; UpdateState hands the session to Track, after which the base calls GetActiveTask to
 * decide whether the optional object shows.
 */
#include "world/objectives/BigObjective.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "tasks/core/IGameplaySessionTasks.h"

namespace Tundralis::Gameplay {

void BigObjective::ReadFields(Engine::FieldReader& fields) {
    const size_t count = fields.ArraySize("_givenTasks");
    _givenTasks.assign(count, BigObjectiveTaskConfig());
    for (size_t i = 0; i < count; ++i) _givenTasks[i].ReadFields(fields.Element("_givenTasks", i));
    ReadCommonFields(fields);
}

void BigObjective::Setup(std::vector<BigObjectiveTaskConfig> configs, Engine::GameObject* disableWhenInactive) {
    _givenTasks = std::move(configs);
    SetDisableWhenInactive(disableWhenInactive);
}

void BigObjective::UpdateState(IGameplaySessionTasks& session, SettingsModel& settings, ScenesModel& scenes) {
    Track(session, settings, scenes);
}

int BigObjective::GetActiveTask() const {
    // SceneTasks and CurrentTaskIndex dereference the session pointer, so this test must come
    // before FirstActive.
    if (_sessionModel == nullptr) return -1;
    return FirstActive(_givenTasks);
}

}  // namespace Tundralis::Gameplay
