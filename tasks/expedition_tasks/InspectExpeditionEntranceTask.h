#pragma once

#include "platform/core/Event.h"
#include "tasks/expedition_tasks/ExpeditionStageTask.h"
#include "tasks/expedition_tasks/InspectExpeditionEntranceTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Inspect the entrance: done once the expedition window was closed, its
// segment started, or the segment was found done when the task started.
class InspectExpeditionEntranceTask : public ExpeditionStageTask<InspectExpeditionEntranceTaskSettings> {
public:
    using ExpeditionStageTask::ExpeditionStageTask;

    std::type_index ViewModelType() const override;
    bool IsCompleted() override { return _windowTriggered; }
    std::string GetLogString() const override;
    void Dispose() override;

protected:
    void OnStageStarted() override;

private:
    void MarkInspected();

    bool _windowTriggered = false;
    Engine::Subscription _channel;
    Engine::Subscription _expeditionStarted;
};

}  // namespace Tundralis::Gameplay::Tasks
