#pragma once

#include "tasks/expedition_tasks/CompleteExpeditionStageTaskSettings.h"
#include "tasks/expedition_tasks/ExpeditionStageTask.h"

namespace Tundralis::Gameplay::Tasks {

// Complete the segment: done once the saved progress marks it done; on
// completion availability is refreshed after the inventory changes.
class CompleteExpeditionStageTask : public ExpeditionStageTask<CompleteExpeditionStageTaskSettings> {
public:
    using ExpeditionStageTask::ExpeditionStageTask;

    std::type_index ViewModelType() const override;
    bool IsCompleted() override { return IsSegmentCompleted(); }
    std::string GetLogString() const override;

protected:
    void OnComplete() override;
};

}  // namespace Tundralis::Gameplay::Tasks
