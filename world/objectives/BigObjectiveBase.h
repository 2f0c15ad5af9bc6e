#pragma once

#include <vector>

#include "crafting/IInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {
class IGameplaySessionTasks;
class ScenesModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

namespace Tasks {
class TaskSettings;
}

// What a big objective and a big objective's task list share: dormant until
// the session's first UpdateState, then the optional object is shown exactly
// while a range holds the current task, re-checked on every task change while
// the component is enabled.
class BigObjectiveBase : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(BigObjectiveBase, Component)

    bool IsInteractable() const override { return true; }
    Brask::UICore::UIOwner* UIOwner() const { return _uiOwner.Get(); }
    Engine::GameObject* DisableWhenInactive() const { return _disableWhenInactive.Get(); }
    // The index of the first config whose range holds the current task; -1 for none.
    virtual int GetActiveTask() const = 0;

protected:
    void Track(IGameplaySessionTasks& session, SettingsModel& settings, ScenesModel& scenes);
    void SetDisableWhenInactive(Engine::GameObject* shown);
    // `_uiOwner`, `_disableWhenInactive`.
    void ReadCommonFields(Engine::FieldReader& fields);
    void OnEnable() override;
    void OnDisable() override;
    // The first config whose range holds the session's current task; -1 for none.
    template <typename Config>
    int FirstActive(const std::vector<Config>& configs) const {
        const auto& tasks = SceneTasks();
        const int current = CurrentTaskIndex();
        for (size_t i = 0; i < configs.size(); ++i)
            if (configs[i].Contains(tasks, current)) return static_cast<int>(i);
        return -1;
    }

    IGameplaySessionTasks* _sessionModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    ScenesModel* _scenesModel = nullptr;

private:
    const std::vector<const Tasks::TaskSettings*>& SceneTasks() const;
    int CurrentTaskIndex() const;
    void CheckActive();
    void Listen();

    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Engine::Ref<Engine::GameObject> _disableWhenInactive;
    Engine::Subscription _taskChanged;
};

}  // namespace Tundralis::Gameplay
