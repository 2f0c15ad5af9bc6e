/*
 * Runs the task of starting one expedition segment. When the stage starts, the task listens for
 * expedition starts and sets a flag once its own segment is named; IsCompleted just returns that
 * flag. The listed requirements come from the segment and do not decide completion here.
 */
#include "tasks/expedition_tasks/StartExpeditionStageTask.h"

#include "framework/TextFormat.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/view_models/StartExpeditionStageTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index StartExpeditionStageTask::ViewModelType() const {
    return typeid(UI::Tasks::StartExpeditionStageTaskViewModel);
}

void StartExpeditionStageTask::OnStageStarted() {
    ExpeditionTaskWithRequirements::OnStageStarted();
    // Without milestones no start can be heard, and the task can then complete only through the
    // check below.
    if (_milestones != nullptr)
        _started = Engine::Subscription(
            _milestones->ExpeditionStartedEvent(),
            [this](const SerializableGuid& expeditionId, const SerializableGuid& segmentId, const std::string&) {
                if (IsOwnSegment(expeditionId, segmentId)) _expeditionStarted = true;
            });
    // A segment already completed may raise no further start event, so the flag is set directly
    // and the subscription, no longer needed, is dropped.
    if (IsSegmentCompleted()) {
        _started.Reset();
        _expeditionStarted = true;
    }
}

void StartExpeditionStageTask::CreateRequirements() { BuildLines(SegmentRequirements()); }

void StartExpeditionStageTask::Dispose() {
    _started.Reset();
    ExpeditionTaskWithRequirements::Dispose();
}

std::string StartExpeditionStageTask::GetLogString() const {
    StringBuilder = Brask::TextFormat::Format("Start expedition segment id {0} of expedition with id {1}",
                                              _taskSettings->SegmentId().ToString(), _taskSettings->ExpeditionId().ToString());
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
