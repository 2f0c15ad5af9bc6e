/*
 * Holds the state of the sniper window and turns raw input into zooming and shooting on the sniper
 * mode model. Pressing the trigger asks for a zoom, the model's FullyScoped event marks the scope
 * as in, and lifting the finger from the aiming area fires or zooms out. The constructor starts a
 * blackout that hides the camera switch, then subscribes to tasks, defence and the frame tick,
 * which moves the scope edge and rebuilds the task panel when due. Delays and the reload bar are
 * tweens targeted at this object, so Dispose can stop them together. Nearly every collaborator may
 * be null.
 */
#include "combat/sniper/windows/SniperModeWindowViewModel.h"

#include <algorithm>
#include <utility>

#include "combat/population/DefenseObjectViewModel.h"
#include "combat/population/ObjectDefenseModel.h"
#include "combat/sniper/ISniperComponentAccessor.h"
#include "combat/sniper/SniperCamera.h"
#include "combat/sniper/SniperModeModel.h"
#include "combat/sniper/SniperModeSettings.h"
#include "combat/sniper/SniperPosition.h"
#include "combat/sniper/windows/IExpeditionGoalTaskPanel.h"
#include "crafting/views/IExpeditionActivity.h"
#include "framework/IDisposable.h"
#include "hud/IActiveScavengeSource.h"
#include "hud/gameplay/TaskViewModelTypes.h"
#include "hud/strips/VisionBlockPanelViewModel.h"
#include "platform/core/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "spine/connection/GameplayTime.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/view_models/ITaskViewModel.h"

namespace Tundralis::UI {

namespace {

// Falls back to default settings with static lifetime, so callers can hold the reference and need
// no null test.
const Gameplay::SniperModeSettings& SettingsOf(const Gameplay::SniperModeModel* mode) {
    static const Gameplay::SniperModeSettings defaults;
    const Gameplay::SniperModeSettings* settings = mode != nullptr ? mode->SniperSettings() : nullptr;
    return settings != nullptr ? *settings : defaults;
}

// A callback after `seconds` of real time, owned by `owner` (killed with it).
template <typename F>
void AfterRealSeconds(const void* owner, float seconds, F&& callback) {
    Engine::Sequence wait = Engine::Tweens::NewSequence();
    // Unscaled, so the wait goes on while game time is slowed or stopped. The target is what lets
    // Tweens::Kill(owner) drop the wait; an owner whose callback captures it must make that call
    // before it dies, as Dispose does.
    wait.SetTarget(owner).SetUnscaled(true);
    // A negative delay counts as none: -0.5 becomes 0.
    wait.AppendInterval(std::max(0.0f, seconds));
    wait.AppendCallback(std::forward<F>(callback));
}

}  // namespace

SniperModeWindowViewModel::SniperModeWindowViewModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    // Must precede the first use of Now() below, which calls the clock without testing it.
    if (!_c.clock) _c.clock = [] { return GameplayTime::Now(); };
    Gameplay::SniperModeModel* mode = _c.sniperMode;
    if (_c.expeditions != nullptr && _c.expeditions->IsExpeditionActive()) _goalTaskPanel = _c.goalTaskPanel;
    _forceHideTaskView = mode != nullptr && mode->IsTaskViewForcedHidden();
    // Due at once, so the first frame tick builds the task view model.
    _updateTaskViewModelTime = Now();
    StartBlackout();
    // A full bar means loaded; Shoot takes it back to 0.
    _reloadProgress.SetValue(1.0f);
    if (mode != nullptr)
        _taskViewForcedHiddenChanged = Engine::Subscription(mode->TaskViewForcedHiddenChanged(), [this](bool hidden) {
            _forceHideTaskView = hidden;
            RefreshTaskViewVisibility();
        });
    if (_c.objectDefense != nullptr) {
        _isDefenseObjectViewVisible.SetValue(_c.objectDefense->IsObjectDefenseActive());
        _defenseObjectViewModel = std::make_unique<DefenseObjectViewModel>(*_c.objectDefense, _c.defenseSettings);
    }
    if (mode != nullptr)
        _fullyScoped = Engine::Subscription(mode->FullyScoped(), [this] {
            // This is where the scope counts as in. The press only requests the zoom, so the
            // overlay and the cancel button wait until the model reports it complete.
            _isScoped.SetValue(true);
            _isCancelButtonVisible.SetValue(true);
        });
    // A task change only moves the due time, and the rebuild happens in a later frame tick.
    // Changes in quick succession share one rebuild: if the delay were 1 s, changes at 10.0 and
    // 10.4 would lead to a single one at about 11.4.
    if (_c.session != nullptr)
        _currentTaskChanged = Engine::Subscription(
            _c.session->CurrentTaskChangedEvent(),
            [this](Gameplay::Tasks::Task*, Gameplay::Tasks::Task*) { _updateTaskViewModelTime = Now() + TaskViewUpdateDelay; });
    if (_goalTaskPanel != nullptr)
        _goalViewModelChanged = Engine::Subscription(
            _goalTaskPanel->GoalTaskViewModelChanged(), [this](const std::shared_ptr<ITaskViewModel>& viewModel) {
                if (viewModel == nullptr) {
                    _isTaskViewVisible.SetValue(false);
                    return;
                }
                // Has to run before the property is overwritten, because it finds the old model
                // through that property.
                DisposeTaskViewModel();
                // Through none, so the panel binds again even to the same object.
                _taskViewModel.SetValue(nullptr);
                _taskViewModel.SetValue(viewModel);
                _ownsTaskViewModel = false;
                _isTaskViewVisible.SetValue(true);
            });
    if (_c.frameTick != nullptr) _frameTick = Engine::Subscription(*_c.frameTick, [this](int) { OnFrameTick(); });
    if (_c.objectDefense != nullptr) {
        _defenseStarted = Engine::Subscription(_c.objectDefense->DefenseStarted(),
                                               [this](Gameplay::DefenseObjectId) { _isDefenseObjectViewVisible.SetValue(true); });
        _defenseFinished = Engine::Subscription(_c.objectDefense->DefenseFinished(), [this](Gameplay::DefenseObjectId) {
            _isDefenseObjectViewVisible.SetValue(false);
        });
        _objectDestroyed = Engine::Subscription(_c.objectDefense->ObjectDestroyed(), [this](Gameplay::DefenseObjectId) {
            _isDefenseObjectViewVisible.SetValue(false);
        });
    }
}

SniperModeWindowViewModel::~SniperModeWindowViewModel() { Dispose(); }

float SniperModeWindowViewModel::Now() const { return _c.clock(); }

// The fade time comes from the rifle's components while the easing comes from the mode's settings.
// With no accessor the time is 0.
float SniperModeWindowViewModel::ScopeFadeTime() const {
    Gameplay::ISniperComponentAccessor* accessor = SniperComponentAccessor();
    return accessor != nullptr ? accessor->ScopeFadeTime() : 0.0f;
}

Engine::Ease SniperModeWindowViewModel::ScopeFadeEase() const { return SettingsOf(_c.sniperMode).ScopeFadeEase; }

Gameplay::ISniperComponentAccessor* SniperModeWindowViewModel::SniperComponentAccessor() const {
    return _c.sniperMode != nullptr ? _c.sniperMode->SniperComponentAccessor() : nullptr;
}

Gameplay::SniperCamera* SniperModeWindowViewModel::ActiveCamera() const {
    Gameplay::SniperPosition* position = _c.sniperMode != nullptr ? _c.sniperMode->ActiveSniperPosition() : nullptr;
    return position != nullptr ? position->GetSniperCamera() : nullptr;
}

// The blackout covers the camera switch; the window's elements appear under
// it. Timings that leave no blackout, or whose fade to black cannot finish
// before the fade back starts, would leave the elements hidden for good, so
// they then appear at once or when the fade back starts.
void SniperModeWindowViewModel::StartBlackout() {
    const Gameplay::SniperModeSettings& settings = SettingsOf(_c.sniperMode);
    // The negated comparison also sends equal delays here, and a NaN as well: 0.5 and 0.5 leave no
    // blackout, so the elements appear at once and no vision block is made.
    if (!(settings.TransitionCameraFadeOutDelay < settings.TransitionCameraFadeInDelay)) {
        _areElementsVisible.SetValue(true);
        return;
    }
    _visionBlock = std::make_shared<VisionBlockPanelViewModel>();
    if (_c.visionBlock.show) {
        _c.visionBlock.show(_visionBlock);
        // Records that a hide is owed. It is cleared by whichever comes first, the end of the fade
        // back or Dispose, so hide is not called twice.
        _visionBlockShown = true;
    }
    // The times and easings are copied into the callbacks, which run after this method has
    // returned and its local reference to the settings is gone.
    const float fadeOutTime = settings.TransitionCameraFadeOutTime;
    const Engine::Ease fadeOutEase = settings.TransitionCameraFadeOutEase;
    AfterRealSeconds(this, settings.TransitionCameraFadeOutDelay, [this, fadeOutTime, fadeOutEase] {
        _visionBlock->FadeOut(fadeOutTime, fadeOutEase, [this] { _areElementsVisible.SetValue(true); });
    });
    const float fadeInTime = settings.TransitionCameraFadeInTime;
    const Engine::Ease fadeInEase = settings.TransitionCameraFadeInEase;
    AfterRealSeconds(this, settings.TransitionCameraFadeInDelay, [this, fadeInTime, fadeInEase] {
        // Usually the elements are visible by now and this changes nothing. With a fade to black
        // starting at 0.2 and lasting 1.0, and the fade back starting at 0.8, black would be
        // reached only at 1.2, so the elements are shown here at 0.8.
        _areElementsVisible.SetValue(true);
        _visionBlock->FadeIn(fadeInTime, fadeInEase, [this] {
            if (_visionBlockShown && _c.visionBlock.hide) _c.visionBlock.hide();
            _visionBlockShown = false;
        });
    });
}

void SniperModeWindowViewModel::HandleScopeTriggerPointerDown() {
    if (_c.sniperMode != nullptr) _c.sniperMode->ZoomIn();
}

void SniperModeWindowViewModel::HandleScopeTriggerPointerUp() { ZoomOutDelayed(); }

void SniperModeWindowViewModel::ZoomOutDelayed() {
    // Until FullyScoped has arrived there is no scoped state to leave, so the call schedules
    // nothing.
    if (!_isScoped.Value()) return;
    Gameplay::ISniperComponentAccessor* accessor = SniperComponentAccessor();
    // The zoom out waits for the rifle's field-of-view change time, counted in real seconds, or 0
    // without an accessor. The call returns at once and the scope stays in until then.
    AfterRealSeconds(this, accessor != nullptr ? accessor->FovChangeTime() : 0.0f, [this] { ZoomOut(); });
}

void SniperModeWindowViewModel::ZoomOut() {
    _isScoped.SetValue(false);
    _isCancelButtonVisible.SetValue(false);
    if (_c.sniperMode != nullptr) _c.sniperMode->ZoomOut();
}

// Lifting the finger is what fires. If the camera is ready and the scope is in, a shot is made;
// otherwise the view zooms out. During a shot only the flag is stored, and OnShotCompleted reads
// it to decide what comes next.
void SniperModeWindowViewModel::HandleTouchStateChanged(bool isActive) {
    _isTouchInputActive = isActive;
    if (_isShooting || isActive) return;
    Gameplay::SniperCamera* camera = ActiveCamera();
    if (camera != nullptr && camera->ReadyToShoot() && _isScoped.Value()) Shoot();
    else ZoomOutDelayed();
}

void SniperModeWindowViewModel::Shoot() {
    // Set before the shot is requested, because the completion may run inside MakeSniperShot and
    // clear it. Setting it afterwards would leave it true and block every later release.
    _isShooting = true;
    _isCancelButtonVisible.SetValue(false);
    Gameplay::SniperModeModel* mode = _c.sniperMode;
    // The reload bar starts before the shot: a locked shot completes at once.
    _reloadTween.Kill();
    Gameplay::ISniperComponentAccessor* accessor = SniperComponentAccessor();
    // The tween reads its start from _reloadValue, so that is reset along with the published
    // progress. The bar then rises evenly to 1 over the shoot time: with 2 s it stands at 0.25
    // after half a second.
    _reloadValue = 0.0f;
    _reloadProgress.SetValue(0.0f);
    _reloadTween = Engine::Tweens::To([this] { return _reloadValue; },
                                      [this](float value) {
                                          _reloadValue = value;
                                          _reloadProgress.SetValue(value);
                                      },
                                      1.0f, accessor != nullptr ? accessor->ShootTime() : 0.0f)
                       .SetEase(Engine::Ease::Linear)
                       .SetTarget(this);
    if (mode != nullptr) mode->MakeSniperShot([this] { OnShotCompleted(); });
    else OnShotCompleted();
}

// If the finger went down again during the shot, the player is still aiming, so the zoom is
// requested again and the cancel button that Shoot hid comes back. Otherwise the view leaves the
// scope after the usual delay.
void SniperModeWindowViewModel::OnShotCompleted() {
    _isShooting = false;
    if (!_isTouchInputActive) {
        ZoomOutDelayed();
        return;
    }
    if (_c.sniperMode != nullptr) _c.sniperMode->ZoomIn();
    _isCancelButtonVisible.SetValue(true);
}

void SniperModeWindowViewModel::HandleAdditionalHorizontalInput(int direction) {
    if (Gameplay::SniperCamera* camera = ActiveCamera()) camera->UpdateAdditionalHorizontalMovementDirection(direction);
}

void SniperModeWindowViewModel::HandleExitButtonClick() {
    if (_c.sniperMode != nullptr) _c.sniperMode->DeactivateSniperMode(0.0f);
}

void SniperModeWindowViewModel::OnFrameTick() {
    UpdateScopeEdge();
    // UpdateTaskViewModel sets the due time to Never, so this passes once per request and not on
    // each frame.
    if (Now() >= _updateTaskViewModelTime) UpdateTaskViewModel();
}

void SniperModeWindowViewModel::UpdateScopeEdge() {
    // Out of the scope the edge is left where it was, and the next zoom continues from that
    // offset.
    if (!_isScoped.Value() || _c.sniperMode == nullptr) return;
    const Gameplay::SniperModeSettings& settings = SettingsOf(_c.sniperMode);
    const glm::vec2 velocity = _c.sniperMode->CameraRotationVelocity();
    const glm::vec2 current = _scopeEdgeOffset.Value();
    // The clamp keeps a long frame from throwing the edge to the opposite side. At a speed of 4, a
    // frame of 0.5 s gives 2, which would multiply the offset by -1; clamped to 1 it brings the
    // edge to the centre.
    const float factor = std::clamp(Engine::Time::DeltaTime() * settings.ScopeEdgeSpeed, 0.0f, 1.0f);
    // The camera's rotation pushes the edge, with the axes swapped and one negated, and the factor
    // then draws it back to the centre. An offset of (10, 0) with velocity (2, 4) becomes (6, 2),
    // and a factor of 0.25 leaves (4.5, 1.5).
    glm::vec2 next = (current + glm::vec2(-velocity.y, velocity.x)) * (1.0f - factor);
    // Past the limit the edge stays at it in the direction it had; from rest it
    // takes the new direction (else a fast first turn would pin it at the centre).
    if (const float nextLength = glm::length(next); nextLength > settings.ScopeEdgeMaxOffset) {
        // With a limit of 30 and a current offset of (3, 4), a next value of (60, 0) gives the
        // direction (0.6, 0.8) and the result (18, 24). The small threshold also avoids dividing
        // by a length near zero.
        const float length = glm::length(current);
        const glm::vec2 direction = length >= 1e-5f ? current / length : next / nextLength;
        next = direction * settings.ScopeEdgeMaxOffset;
    }
    _scopeEdgeOffset.SetValue(next);
}

void SniperModeWindowViewModel::DisposeTaskViewModel() {
    if (!_ownsTaskViewModel) return;
    // Being disposable is optional for a task view model, so the cast may yield null and nothing
    // is called. Clearing the flag afterwards prevents a second disposal of the same model.
    if (auto* disposable = dynamic_cast<Brask::IDisposable*>(_taskViewModel.Value().get())) disposable->Dispose();
    _ownsTaskViewModel = false;
}

void SniperModeWindowViewModel::UpdateTaskViewModel() {
    // Disarmed before anything else, so the early returns below cannot leave the rebuild due on
    // every frame.
    _updateTaskViewModelTime = Never;
    Gameplay::Tasks::Task* task = nullptr;
    // An active scavenge wins outright: even if it has no task, the session's current task is not
    // used instead.
    if (_c.scavenges != nullptr && _c.scavenges->IsScavengeActive()) task = _c.scavenges->ActiveScavengeTask();
    else if (_c.session != nullptr) task = _c.session->CurrentTask();
    DisposeTaskViewModel();
    // During an expedition the displayed chunk goal is the panel.
    if (_c.expeditions != nullptr && _c.expeditions->IsExpeditionActive()) {
        std::shared_ptr<ITaskViewModel> goal = _goalTaskPanel != nullptr ? _goalTaskPanel->GoalTaskViewModel() : nullptr;
        if (goal == nullptr) {
            _isTaskViewVisible.SetValue(false);
            return;
        }
        _taskViewModel.SetValue(std::move(goal));
        _ownsTaskViewModel = true;
        _isTaskViewVisible.SetValue(true);
        return;
    }
    // Stays null when there is no task, no models, or no factory registered for the task's type.
    // Each of these hides the panel.
    std::shared_ptr<ITaskViewModel> viewModel;
    if (task != nullptr && _c.models != nullptr)
        if (const TaskViewModelTypes::Factory* factory = TaskViewModelTypes::Find(task->ViewModelType()))
            viewModel = (*factory)(*task, *_c.models);
    if (viewModel != nullptr) {
        // Runs before the model is published, so subscribers receive it with this step already
        // done.
        viewModel->ViewModelCreated();
        _taskViewModel.SetValue(std::move(viewModel));
        _ownsTaskViewModel = true;
        _shouldShowTaskView = true;
    } else {
        _shouldShowTaskView = false;
    }
    RefreshTaskViewVisibility();
}

void SniperModeWindowViewModel::RefreshTaskViewVisibility() {
    // The two conditions are kept apart so that lifting the forced hiding brings the panel back
    // without a rebuild, provided there is a task to show.
    _isTaskViewVisible.SetValue(_shouldShowTaskView && !_forceHideTaskView);
}

void SniperModeWindowViewModel::Dispose() {
    // The destructor calls this too, so a second run must do nothing.
    if (_disposed) return;
    _disposed = true;
    // Stops the pending waits and the reload tween first, since their callbacks capture this and
    // would otherwise run after it is gone.
    Engine::Tweens::Kill(this);
    _reloadTween = Engine::Tween();
    DisposeTaskViewModel();
    _taskViewForcedHiddenChanged = Engine::Subscription();
    _fullyScoped = Engine::Subscription();
    _currentTaskChanged = Engine::Subscription();
    _frameTick = Engine::Subscription();
    _defenseStarted = Engine::Subscription();
    _defenseFinished = Engine::Subscription();
    _objectDestroyed = Engine::Subscription();
    _goalViewModelChanged = Engine::Subscription();
    if (_defenseObjectViewModel) _defenseObjectViewModel->Dispose();
    // A window closed under the blackout must not leave the screen covered.
    if (_visionBlock) _visionBlock->Dispose();
    // When the fade back has already finished, the flag is false and hide is not called again.
    if (_visionBlockShown && _c.visionBlock.hide) _c.visionBlock.hide();
    _visionBlockShown = false;
}

}  // namespace Tundralis::UI
