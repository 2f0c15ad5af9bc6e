/*
 * Plays an authored list of camera focuses one after another. PlayScenario copies the segments
 * into a queue, and StartNextSegment takes the front one, sets offset and zoom, subscribes to the
 * camera's events and requests the focus. OnReached then runs the callback for that position, and
 * OnUnfocus cleans up and starts the next segment. The segment index also advances over skipped
 * segments, so it keeps matching the authored list.
 */
#include "world/camera/FocusCameraCutsceneModel.h"

#include <vector>

#include "spine/registry/SceneObjectsRegistry.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/camera/IFocusableTarget.h"

namespace Tundralis::Gameplay {

FocusCameraCutsceneModel::FocusCameraCutsceneModel(GameplayCameraModel& camera,
                                                   const FocusCameraCutsceneSettings* settings)
    : _gameplayCameraModel(camera), _focusCameraCutsceneSettings(settings) {}

void FocusCameraCutsceneModel::PlayScenario(const std::string& scenarioGuid,
                                            std::map<int, Callback> onTargetReachedCallbacks,
                                            Callback onScenarioEndedCallback) {
    // Missing settings, an unknown id or an empty scenario return before anything changes: a
    // running scenario plays on and the new end callback is not called.
    if (_focusCameraCutsceneSettings == nullptr) return;
    const FocusCameraCutsceneScenarioData* scenario = _focusCameraCutsceneSettings->TryGetScenarioData(scenarioGuid);
    if (scenario == nullptr || scenario->CameraCutsceneSegments.empty()) return;
    // A scenario replacing a running one takes its handlers away, so they
    // cannot answer the new scenario's focus events.
    RemoveHandlers();
    _queue.assign(scenario->CameraCutsceneSegments.begin(), scenario->CameraCutsceneSegments.end());
    _onTargetReachedCallbacks = std::move(onTargetReachedCallbacks);
    _onScenarioEndedCallback = std::move(onScenarioEndedCallback);
    _segmentIndex = 0;
    _isPlaying = true;
    StartNextSegment();
}

void FocusCameraCutsceneModel::StartNextSegment() {
    while (!_queue.empty()) {
        const FocusCameraCutsceneSegmentData segment = _queue.front();
        _queue.pop_front();
        auto* target = SceneObjectsRegistry::GetInterfaceGuidOwner<Tundralis::Expeditions::IFocusableTarget>(segment.TargetGuid, true);
        Engine::Transform* framed = target != nullptr ? target->CameraTarget() : nullptr;
        if (framed == nullptr) {
            ++_segmentIndex;
            continue;
        }
        _gameplayCameraModel.AdjustFocusCameraOffset(segment.TrackedObjectOffset);
        _gameplayCameraModel.ZoomFocusCamera(segment.ZoomValue);
        _focusReachedHandler = Engine::Subscription(_gameplayCameraModel.OnCameraFocusTargetReached,
                                                    [this](Engine::Transform*) { OnReached(); });
        _unfocusHandler = Engine::Subscription(_gameplayCameraModel.OnCameraUnFocus, [this] { OnUnfocus(); });
        _waiting = true;
        if (_gameplayCameraModel.Enabled()) {
            const std::vector<ICameraFocusable*> one{target};
            _gameplayCameraModel.FocusObject(one, segment.AdditionalFocusTime, false);
        }
        // A refused request raises no events for this segment: skip it now.
        if (_waiting && _gameplayCameraModel.FocusTarget() != target->FocusPoint()) {
            RemoveHandlers();
            _gameplayCameraModel.AdjustFocusCameraOffset(glm::vec3(0.0f));
            _gameplayCameraModel.ZoomFocusCamera(1.0f);
            ++_segmentIndex;
            continue;
        }
        return;
    }
    _isPlaying = false;
    if (_onScenarioEndedCallback) {
        // Called through a copy, because the callback may start another scenario, which overwrites
        // the member while it would still be running.
        Callback ended = _onScenarioEndedCallback;
        ended();
    }
}

void FocusCameraCutsceneModel::OnReached() {
    // Dropped first, so the callback runs at most once per segment.
    _focusReachedHandler.Reset();
    auto found = _onTargetReachedCallbacks.find(_segmentIndex);
    if (found != _onTargetReachedCallbacks.end() && found->second) found->second();
}

void FocusCameraCutsceneModel::OnUnfocus() {
    // The camera can also end a focus this scenario did not request; with nothing awaited, that
    // event must not advance the queue.
    if (!_waiting) return;
    RemoveHandlers();
    _gameplayCameraModel.AdjustFocusCameraOffset(glm::vec3(0.0f));
    _gameplayCameraModel.ZoomFocusCamera(1.0f);
    ++_segmentIndex;
    StartNextSegment();
}

void FocusCameraCutsceneModel::RemoveHandlers() {
    _focusReachedHandler.Reset();
    _unfocusHandler.Reset();
    _waiting = false;
}

}  // namespace Tundralis::Gameplay
