/*
 * Supplies the view model type, completion step and log text of the segment task. Whether the
 * segment is done is decided in the header through IsSegmentCompleted(), and this code acts once
 * that has led to completion.
 */
#include "tasks/expedition_tasks/CompleteExpeditionStageTask.h"

#include "framework/TextFormat.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/view_models/CompleteExpeditionTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index CompleteExpeditionStageTask::ViewModelType() const {
    return typeid(UI::Tasks::CompleteExpeditionTaskViewModel);
}

void CompleteExpeditionStageTask::OnComplete() {
    // Runs first, so that the availability refresh below sees what the base completion has
    // changed.
    ExpeditionStageTask::OnComplete();
    // The entrances follow the segment now done.
    if (_expeditionsModel != nullptr) _expeditionsModel->RefreshExpeditionAvailability();
}

std::string CompleteExpeditionStageTask::GetLogString() const {
    StringBuilder = Brask::TextFormat::Format("Complete segment with id {0} of expedition {1}",
                                              _taskSettings->SegmentId().ToString(), _taskSettings->ExpeditionId().ToString());
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
