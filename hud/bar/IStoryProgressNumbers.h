#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Event.h"

namespace Tundralis {
class IGameplaySessionTasks;
class SettingsModel;
namespace Gameplay::Tasks {
class Task;
}
}  // namespace Tundralis

namespace Tundralis::UI {

// The story progress the bar's unlock rules compare: the absolute number
// (over all scenes) of the latest reached task and of any task by GUID.
class IStoryProgressNumbers {
public:
    virtual ~IStoryProgressNumbers() = default;
    // None while no task is reached.
    virtual std::optional<int> LatestReachedTaskNumber() const = 0;
    // -1 for a task without a number.
    virtual int TaskNumber(std::string_view guid) const = 0;
    // Null when there is no session to follow.
    virtual Engine::Event<Gameplay::Tasks::Task*, Gameplay::Tasks::Task*>* CurrentTaskChanged() = 0;
};

// Over the gameplay session and the settings' task numbering; either may be absent.
class SessionStoryProgressNumbers final : public IStoryProgressNumbers {
public:
    SessionStoryProgressNumbers(IGameplaySessionTasks* session, const SettingsModel* settings)
        : _session(session), _settings(settings) {}

    std::optional<int> LatestReachedTaskNumber() const override;
    int TaskNumber(std::string_view guid) const override;
    Engine::Event<Gameplay::Tasks::Task*, Gameplay::Tasks::Task*>* CurrentTaskChanged() override;

private:
    IGameplaySessionTasks* _session;
    const SettingsModel* _settings;
};

}  // namespace Tundralis::UI
