#pragma once

#include "platform/core/Event.h"
#include "tasks/expedition_tasks/ExpeditionTaskWithRequirements.h"
#include "tasks/expedition_tasks/StartExpeditionTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Start the segment: its requirements are listed; done once the segment
// starts, or when it was found done when the task started.
class StartExpeditionStageTask : public ExpeditionTaskWithRequirements<StartExpeditionTaskSettings> {
public:
    using ExpeditionTaskWithRequirements::ExpeditionTaskWithRequirements;

    std::type_index ViewModelType() const override;
    bool IsCompleted() override { return _expeditionStarted; }
    std::string GetLogString() const override;
    void Dispose() override;

protected:
    void OnStageStarted() override;
    void CreateRequirements() override;

private:
    bool _expeditionStarted = false;
    Engine::Subscription _started;
};

}  // namespace Tundralis::Gameplay::Tasks
