#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/IInteractable.h"
#include "world/objectives/BigObjectiveTaskConfig.h"
#include "world/objectives/IBigObjective.h"

namespace Engine {
class GameObject;
}

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis::Gameplay {

// A scene object active while the story's current task lies in one of its
// ranges; it shows an optional object meanwhile and its world window opens
// with that range's texts when the player walks in.
class BigObjective : public Engine::Component, public IBigObjective, public IInteractable {
public:
    ENGINE_CLASS(BigObjective, Component)

    bool IsInteractable() const override { return true; }
    void UpdateState(IGameplaySessionTasks& session, SettingsModel& settings, ScenesModel& scenes) override;
    // The first config whose range holds the current task; -1 for none or without the session.
    int GetActiveTask() const;
    const std::vector<BigObjectiveTaskConfig>& GivenTasks() const { return _givenTasks; }
    Brask::UICore::UIOwner* UIOwner() const { return _uiOwner.Get(); }

    void Setup(std::vector<BigObjectiveTaskConfig> configs, Engine::GameObject* disableWhenInactive);
    // `_givenTasks`, `_uiOwner`, `_disableWhenInactive`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckActive();
    void Listen();

    std::vector<BigObjectiveTaskConfig> _givenTasks;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Engine::Ref<Engine::GameObject> _disableWhenInactive;
    IGameplaySessionTasks* _sessionModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    ScenesModel* _scenesModel = nullptr;
    Engine::Subscription _taskChanged;
};

}  // namespace Tundralis::Gameplay
