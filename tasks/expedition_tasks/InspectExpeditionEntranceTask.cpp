/*
 * Completion rests on a single flag that the window-close channel, the expedition-started event or
 * an already completed segment can set. OnStageStarted clears the flag and connects both sources,
 * and MarkInspected sets it.
 */
#include "tasks/expedition_tasks/InspectExpeditionEntranceTask.h"

#include "framework/TextFormat.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/view_models/InspectExpeditionEntranceTaskViewModel.h"

namespace Tundralis::Gameplay::Tasks {

std::type_index InspectExpeditionEntranceTask::ViewModelType() const {
    return typeid(UI::Tasks::InspectExpeditionEntranceTaskViewModel);
}

// The flag is cleared before anything subscribes, so an early signal is not overwritten. Without
// milestones the task can still complete through the channel.
void InspectExpeditionEntranceTask::OnStageStarted() {
    _windowTriggered = false;
    if (VoidEventChannelSO* channel = _taskSettings->EventChannel())
        _channel = Engine::Subscription(channel->OnEvent, [this] { MarkInspected(); });
    if (_milestones != nullptr)
        _expeditionStarted = Engine::Subscription(
            _milestones->ExpeditionStartedEvent(),
            [this](const SerializableGuid& expeditionId, const SerializableGuid& segmentId, const std::string&) {
                // Starts of other segments are ignored and leave the subscription in place.
                if (!IsOwnSegment(expeditionId, segmentId)) return;
                _expeditionStarted.Reset();
                MarkInspected();
            });
    // A segment finished before this task began may raise no further start event, so completion is
    // taken from its state and both subscriptions are dropped.
    if (IsSegmentCompleted()) {
        MarkInspected();
        _expeditionStarted.Reset();
    }
}

// Drops just the channel; the start subscription is released by the callers that need it or by
// Dispose.
void InspectExpeditionEntranceTask::MarkInspected() {
    _channel.Reset();
    _windowTriggered = true;
}

void InspectExpeditionEntranceTask::Dispose() {
    ExpeditionStageTask::Dispose();
    _channel.Reset();
    _expeditionStarted.Reset();
}

std::string InspectExpeditionEntranceTask::GetLogString() const {
    StringBuilder = Brask::TextFormat::Format("Inspect expedition entrance id {0} of expedition {1}",
                                              _taskSettings->SegmentId().ToString(), _taskSettings->ExpeditionId().ToString());
    return StringBuilder;
}

}  // namespace Tundralis::Gameplay::Tasks
