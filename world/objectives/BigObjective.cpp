#include "world/objectives/BigObjective.h"

#include "composition/session/IGameplaySessionTasks.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

void BigObjective::ReadFields(Engine::FieldReader& fields) {
    const size_t count = fields.ArraySize("_givenTasks");
    _givenTasks.assign(count, BigObjectiveTaskConfig());
    for (size_t i = 0; i < count; ++i) _givenTasks[i].ReadFields(fields.Element("_givenTasks", i));
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_disableWhenInactive", _disableWhenInactive);
}

void BigObjective::Setup(std::vector<BigObjectiveTaskConfig> configs, Engine::GameObject* disableWhenInactive) {
    _givenTasks = std::move(configs);
    _disableWhenInactive = Engine::Ref<Engine::GameObject>(disableWhenInactive);
}

void BigObjective::Listen() {
    _taskChanged = Engine::Subscription(_sessionModel->CurrentTaskChangedEvent(),
                                        [this](Tasks::Task*, Tasks::Task*) { CheckActive(); });
}

void BigObjective::UpdateState(IGameplaySessionTasks& session, SettingsModel& settings, ScenesModel& scenes) {
    if (_sessionModel == nullptr) {
        _sessionModel = &session;
        _settingsModel = &settings;
        _scenesModel = &scenes;
        if (GetGameObject()->IsActiveInHierarchy()) Listen();
    }
    CheckActive();
}

void BigObjective::OnEnable() {
    if (_sessionModel != nullptr) Listen();
}

void BigObjective::OnDisable() { _taskChanged.Reset(); }

void BigObjective::CheckActive() {
    if (Engine::GameObject* shown = _disableWhenInactive.Get()) shown->SetActive(GetActiveTask() >= 0);
}

int BigObjective::GetActiveTask() const {
    if (_sessionModel == nullptr) return -1;
    const auto& tasks = _sessionModel->CurrentTaskSettings();
    const int current = _sessionModel->CurrentTaskIndex();
    for (size_t i = 0; i < _givenTasks.size(); ++i)
        if (_givenTasks[i].Contains(tasks, current)) return static_cast<int>(i);
    return -1;
}

}  // namespace Tundralis::Gameplay
