/*
 * Plays a focus goal as a camera flight and completes it when the camera lets go. OnGoalDisplayed
 * picks the goal and its target, subscribes to two camera events and then asks for the flight.
 * Reaching the target is passed on to that target; the end of focus is passed on too, and then
 * triggers the goal. Init has to run first, because it collects the targets that FindTarget
 * searches.
 */
#include "expeditions/goals/FocusToChunkGoalHandler.h"

#include "expeditions/run/ExpeditionModel.h"
#include "framework/TextFormat.h"
#include "platform/core/Log.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "world/camera/FocusableTarget.h"
#include "world/camera/GameplayCameraModel.h"

namespace Tundralis::Gameplay {

void FocusToChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    FocusToHandlerBase::Init(models, goals);
    _cameraModel = models.Get<GameplayCameraModel>(true);
    _expeditionModel = models.Get<ExpeditionModel>(true);
    // The list only grows here and is emptied in Dispose, so a repeated Init needs a Dispose
    // before it.
    for (FocusableTarget* target : SceneObjectsRegistry::GetAllGuidOwners<FocusableTarget>())
        focusToTargets.emplace_back(target);
}

void FocusToChunkGoalHandler::OnGoalDisplayed(const SerializableGuid& goalId) {
    // Cleared before the search, so an id that is not one of this handler's goals leaves no goal
    // for a later unfocus to complete.
    _currentDisplayedGoal = nullptr;
    for (FocusToChunkGoal* goal : Goals())
        if (goal->GetGoalID() == goalId) {
            _currentDisplayedGoal = goal;
            break;
        }
    if (_currentDisplayedGoal == nullptr) return;
    const SerializableGuid& targetId = _currentDisplayedGoal->Settings().TargetGuid();
    FocusableTarget* target = FindTarget(targetId);
    if (target == nullptr) {
        Engine::Log::Error(Brask::TextFormat::Format(NoTargetMessage, targetId.Value.value_or(std::string())));
        return;
    }
    _currentFocusedTarget = target;
    // Subscribed before FocusObject is called, so an event raised during that call is heard too.
    if (_cameraModel != nullptr) {
        _unfocused = Engine::Subscription(_cameraModel->OnCameraUnFocus, [this] { OnCameraUnfocused(); });
        _targetReached = Engine::Subscription(_cameraModel->OnCameraFocusTargetReached,
                                              [this](Engine::Transform* reached) { OnCameraFocusTargetReached(reached); });
    }
    if (target->CameraTargetTransform() == nullptr) {
        // Both callbacks are run by hand below, in the order of a real flight, which also drops
        // the two subscriptions made above.
        Engine::Log::Error(NoCameraTargetMessage, target->GetGameObject());
        // Nothing to fly to: the goal is done without a camera move.
        OnCameraFocusTargetReached(nullptr);
        OnCameraUnfocused();
        return;
    }
    // Before the expedition is loaded the camera is not asked; the next end of
    // any focus then completes the goal.
    if (_cameraModel != nullptr && _expeditionModel != nullptr && _expeditionModel->ExpeditionLoaded())
        _cameraModel->FocusObject({target}, _currentDisplayedGoal->Settings().AdditionalFocusDuration(), false);
}

void FocusToChunkGoalHandler::OnCameraFocusTargetReached(Engine::Transform*) {
    // One-shot: the target hears of its arrival once per display, even if the camera reports
    // further arrivals.
    _targetReached.Reset();
    if (FocusableTarget* target = _currentFocusedTarget.Get()) target->OnFocusTargetReached();
}

void FocusToChunkGoalHandler::OnCameraUnfocused() {
    _unfocused.Reset();
    if (_currentDisplayedGoal == nullptr) return;
    // The goal is kept in a local and the fields are cleared before it is triggered. If completing
    // it leads straight to another OnGoalDisplayed, the new goal's state is not wiped afterwards.
    FocusToChunkGoal* goal = _currentDisplayedGoal;
    if (FocusableTarget* target = _currentFocusedTarget.Get()) target->OnUnFocus();
    _currentDisplayedGoal = nullptr;
    _currentFocusedTarget = nullptr;
    goal->TargetFocusFinished();
}

// Looks the goal up by id, independent of which one is displayed; an unknown goal or a missing
// target gives an empty list.
std::vector<ICameraFocusable*> FocusToChunkGoalHandler::ProvideCameraTargets(const SerializableGuid& goalId) {
    for (FocusToChunkGoal* goal : Goals())
        if (goal->GetGoalID() == goalId) {
            if (FocusableTarget* target = FindTarget(goal->Settings().TargetGuid())) return {target};
            return {};
        }
    return {};
}

// The subscriptions go first because their callbacks capture this handler. A goal still in focus
// is dropped without being triggered.
void FocusToChunkGoalHandler::Dispose() {
    _targetReached.Reset();
    _unfocused.Reset();
    _currentDisplayedGoal = nullptr;
    _currentFocusedTarget = nullptr;
    focusToTargets.clear();
    FocusToHandlerBase::Dispose();
}

FocusableTarget* FocusToChunkGoalHandler::FindTarget(const SerializableGuid& id) const {
    for (const Engine::Ref<FocusableTarget>& entry : focusToTargets) {
        FocusableTarget* target = entry.Get();
        // References that no longer yield an object are skipped, and the first match wins.
        if (target != nullptr && target->Id() == id.Value.value_or(std::string())) return target;
    }
    return nullptr;
}

}  // namespace Tundralis::Gameplay
