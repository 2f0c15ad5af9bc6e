#pragma once

#include <memory>
#include <string>

#include "crafting/radio/IRadioTaskSequence.h"
#include "platform/core/Event.h"

namespace Tundralis {

class IGameplaySessionTasks;

namespace Gameplay::Tasks {

// The session's running sequence as the radio model reads it: the task
// kinds are known here, below the session and above the radio.
class RadioTaskSequence final : public IRadioTaskSequence {
public:
    explicit RadioTaskSequence(IGameplaySessionTasks& session);

    int TaskCount() const override;
    const std::string& TaskGuid(int index) const override;
    bool IsListenTask(int index) const override;
    bool IsTaskCompleted(const std::string& guid) const override;
    int CurrentTaskIndex() const override;
    bool IsCurrentTaskListenTask() const override;
    void UpdateCurrentListenTaskState(RadioState state) override;
    std::string TaskAssetGuid(const Engine::ScriptableObject* task) const override;
    Engine::Event<>& CurrentTaskChangedEvent() override { return _currentTaskChanged; }
    Engine::Event<>* TaskBuildCompletedEvent() override;

private:
    IGameplaySessionTasks& _session;
    Engine::Event<> _currentTaskChanged;
    Engine::Subscription _sessionTaskChanged;
};

// Fills the gameplay states' "RadioModel" rows.
void RegisterRadioModelRow();

}  // namespace Gameplay::Tasks
}  // namespace Tundralis
