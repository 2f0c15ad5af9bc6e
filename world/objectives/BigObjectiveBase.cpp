/*
 * Ties one optional object's visibility to whether the session's current task falls in a range.
 * Track stores the session and both models on its first call, and the task-change subscription is
 * then made by Track or OnEnable and dropped by OnDisable. Track and the subscription both end in
 * CheckActive, which leaves the decision to the derived class's GetActiveTask.
 */
#include "world/objectives/BigObjectiveBase.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

void BigObjectiveBase::ReadCommonFields(Engine::FieldReader& fields) {
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_disableWhenInactive", _disableWhenInactive);
}

void BigObjectiveBase::SetDisableWhenInactive(Engine::GameObject* shown) {
    _disableWhenInactive = Engine::Ref<Engine::GameObject>(shown);
}

void BigObjectiveBase::Listen() {
    _taskChanged = Engine::Subscription(_sessionModel->CurrentTaskChangedEvent(),
                                        [this](Tasks::Task*, Tasks::Task*) { CheckActive(); });
}

void BigObjectiveBase::Track(IGameplaySessionTasks& session, SettingsModel& settings, ScenesModel& scenes) {
    if (_sessionModel == nullptr) {
        _sessionModel = &session;
        _settingsModel = &settings;
        _scenesModel = &scenes;
        // On an inactive object the subscription waits for OnEnable, which finds the session
        // already stored.
        if (GetGameObject()->IsActiveInHierarchy()) Listen();
    }
    // Runs on repeated calls too, so they refresh the object even though their arguments are
    // ignored.
    CheckActive();
}

void BigObjectiveBase::OnEnable() {
    if (_sessionModel != nullptr) Listen();
}

void BigObjectiveBase::OnDisable() { _taskChanged.Reset(); }

const std::vector<const Tasks::TaskSettings*>& BigObjectiveBase::SceneTasks() const {
    return _sessionModel->CurrentTaskSettings();
}

int BigObjectiveBase::CurrentTaskIndex() const { return _sessionModel->CurrentTaskIndex(); }

void BigObjectiveBase::CheckActive() {
    if (Engine::GameObject* shown = _disableWhenInactive.Get()) shown->SetActive(GetActiveTask() >= 0);
}

}  // namespace Tundralis::Gameplay
