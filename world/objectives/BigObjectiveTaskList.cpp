/*
 * Feeds task-list ranges into the base's tracking. UpdateState passes the session and models to
 * Track, and GetActiveTask returns the first range whose inherited Contains accepts the current
 * task.
 */
#include "world/objectives/BigObjectiveTaskList.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/IGameplaySessionTasks.h"

namespace Tundralis::Gameplay {

void BigObjectiveTaskList::ReadFields(Engine::FieldReader& fields) {
    const size_t count = fields.ArraySize("_givenTasks");
    // Replaces the configs of an earlier read, so each element is read into a default one.
    _givenTasks.assign(count, BigObjectiveTaskListTaskConfig());
    for (size_t i = 0; i < count; ++i) _givenTasks[i].ReadFields(fields.Element("_givenTasks", i));
    ReadCommonFields(fields);
}

void BigObjectiveTaskList::Setup(std::vector<BigObjectiveTaskListTaskConfig> configs,
                                 Engine::GameObject* disableWhenInactive) {
    _givenTasks = std::move(configs);
    SetDisableWhenInactive(disableWhenInactive);
}

void BigObjectiveTaskList::UpdateState(IGameplaySessionTasks& session, SettingsModel& settings, ScenesModel& scenes) {
    Track(session, settings, scenes);
}

int BigObjectiveTaskList::GetActiveTask() const {
    // Track sets all three pointers together, so this holds until the first UpdateState.
    if (_sessionModel == nullptr || _settingsModel == nullptr || _scenesModel == nullptr) return -1;
    return FirstActive(_givenTasks);
}

}  // namespace Tundralis::Gameplay
