/*
 * Moves the view from the followed character to a target, holds it there and brings it back.
 * RequestFocus picks the target and a route, and StartFocusWithRoute switches to the focus camera,
 * which follows a driver object that each route step pans or cuts behind a fade. Update advances
 * the route and then the hold timers; EndFocusing plays the way back and FinishFocus restores the
 * follow camera and resets the shared state. A version number, raised at each start and reset,
 * lets a late fade see that its focus is over.
 */
#include "world/camera/GameplayCameraModel.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "audio/modules/IDynamicListener.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "player/IVisionBlockPanel.h"
#include "player/character/Character.h"
#include "spine/connection/IGameplayClock.h"
#include "world/camera/GameplayCameras.h"
#include "world/effects/HighlightGroup.h"
#include "world/effects/ShaderBlink.h"
#include "world/effects/ShaderConstantBlink.h"
#include "world/effects/ShaderFlash.h"

namespace Tundralis::Gameplay {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

void LogError(const std::string& message) { Engine::Log::Write(Engine::LogLevel::Error, message); }

// An area other than Basement is logged as MainFloor.
const char* AreaName(LocationArea area) { return area == LocationArea::Basement ? "Basement" : "MainFloor"; }

// glm builds the quaternion from Euler angles in radians, so the authored degrees are converted
// first: 90 becomes about 1.5708.
glm::quat EulerRotation(const glm::vec3& degrees) { return glm::quat(degrees * DegreesToRadians); }

// Accepts null, so callers can pass an optional camera without checking it.
void SetActive(Engine::VirtualCamera* camera, bool active) {
    if (camera != nullptr) camera->GetGameObject()->SetActive(active);
}

}  // namespace

GameplayCameraModel::GameplayCameraModel(Collaborators collaborators)
    : _collaborators(std::move(collaborators)), _cameras(_collaborators.cameras) {
    // Settings are optional. Without them the route config stays null, and a focus into another
    // area falls back to a direct pan. The config is kept as a pointer into the settings, which
    // therefore must outlive this model.
    if (const GameplayCameraSettings* settings = _collaborators.settings) {
        _followingSettings = settings->Character;
        _focusingSettings = settings->CurrentTaskTarget;
        _focusRouteConfig = &settings->CameraRouteConfig;
        _fadeDuration = settings->FadeDuration;
    }
    if (GameplayCameras* cameras = _cameras.Get()) {
        SetActive(cameras->FocusObjectVirtual(), false);
        SetActive(cameras->DrivingVirtualCamera(), false);
        // The authored distance is the baseline for later changes: focus zoom divides it, and
        // leaving combat framing returns to it.
        if (Engine::VirtualCamera* follow = cameras->MainVirtual())
            _defaultCameraDistance = follow->Framing().cameraDistance;
    }
    _routeDriver = Engine::GameObject::Create("FocusCameraRouteDriver");
    _objectsToFocus.reserve(8);
    _addedFocusBlink.reserve(8);
    _currentRouteSteps.reserve(8);
    _route.StartSteps.reserve(8);
    _route.EndSteps.reserve(8);
}

GameplayCameraModel::~GameplayCameraModel() {
    // The pan and fade tweens call back into this object, so they have to be killed before its
    // members go away.
    _routeDriverTween.Kill();
    _fadeTween.Kill();
    _offsetTween.Kill();
    if (Engine::GameObject* driver = _routeDriver.Get()) Engine::Destroy(driver);
}

void GameplayCameraModel::ResolveClockOn(Engine::Event<>& loaded, std::function<const IGameplayClock*()> find) {
    // The lookup runs when the event is raised, not now, so the clock may come into being after
    // this model.
    _clockResolution = Engine::Subscription(loaded, [this, find = std::move(find)] { SetClock(find()); });
}

float GameplayCameraModel::Now() const {
    // Hold deadlines and route step times are measured on this clock, with the engine's scaled
    // time as the fallback. The wait inside a fade teleport uses unscaled time instead.
    return _collaborators.clock != nullptr ? _collaborators.clock->Time() : Engine::Time::ScaledTime();
}

Engine::Transform* GameplayCameraModel::RouteDriver() const {
    Engine::GameObject* driver = _routeDriver.Get();
    return driver != nullptr ? &driver->GetTransform() : nullptr;
}

Engine::VirtualCamera* GameplayCameraModel::FollowVirtualCamera() const {
    GameplayCameras* cameras = _cameras.Get();
    return cameras != nullptr ? cameras->MainVirtual() : nullptr;
}

LocationArea GameplayCameraModel::CharacterArea() const {
    // Without a character the source area counts as MainFloor.
    return _collaborators.character != nullptr ? _collaborators.character->Area() : LocationArea::MainFloor;
}

void GameplayCameraModel::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) EndFocusing();
}

// ---- requests ----

void GameplayCameraModel::FocusObject(const std::vector<ICameraFocusable*>& objectsToFocus,
                                      float additionalFocusDuration, bool shouldHideOverlay) {
    if (!_enabled) return;
    // Kept until the target is reached, where it is added to the hold once and then zeroed.
    _additionalFocusDuration = additionalFocusDuration;
    RequestFocus(objectsToFocus, shouldHideOverlay, false);
}

void GameplayCameraModel::FocusObject(const std::vector<ICameraFocusable*>& objectsToFocus, bool shouldHideOverlay,
                                      bool ignoreModifiers) {
    RequestFocus(objectsToFocus, shouldHideOverlay, ignoreModifiers);
}

void GameplayCameraModel::FocusObjectOnTaskTarget(bool ignoreModifyingZone, bool disableActiveRendererModifiers,
                                                  const std::vector<ICameraFocusable*>& objectsToFocus,
                                                  bool shouldHideOverlay) {
    if (!_enabled) return;
    RequestFocus(objectsToFocus, shouldHideOverlay, ignoreModifyingZone);
    OnCameraFocusOnTaskObject.Raise(disableActiveRendererModifiers);
}

// StartFocusWithRoute clears this list, so objects have to be added after a focus has started and
// before its target is reached if they are to blink with it.
void GameplayCameraModel::SetAddedFocusBlink(const std::vector<Engine::GameObject*>& add) {
    for (Engine::GameObject* object : add) _addedFocusBlink.emplace_back(object);
}

void GameplayCameraModel::RequestFocus(const std::vector<ICameraFocusable*>& objects, bool shouldHideOverlay,
                                       bool ignoreModifiers) {
    if (!_enabled) return;
    GameplayCameras* cameras = _cameras.Get();
    if (cameras == nullptr) return;
    if (_focusBlockedByLadder) return;
    // An active transition camera has priority, so a focus is refused while it is showing.
    if (Engine::VirtualCamera* transition = cameras->TransitionVirtual();
        transition != nullptr && transition->GetGameObject()->IsActiveInHierarchy())
        return;
    // A live main object means a focus is in progress. A second request is dropped, not queued, so
    // the caller has to ask again after OnCameraUnFocus.
    if (_mainObjectToFocus.IsAlive()) return;

    // The first non-null entry decides where the camera goes; the others only take part in the
    // blink. A list of null, A and B frames A and keeps A and B.
    ICameraFocusable* first = nullptr;
    for (ICameraFocusable* object : objects)
        if (object != nullptr) {
            first = object;
            break;
        }
    if (first == nullptr) return;
    _objectsToFocus.clear();
    for (ICameraFocusable* object : objects)
        if (object != nullptr) _objectsToFocus.emplace_back(object);
    _currentFocusTarget = first;
    // May be null when the target has no focus point. CreateFocusRoute then gives no route,
    // nothing starts, and the empty reference does not block later requests.
    _mainObjectToFocus = first->FocusPoint();
    if (FocusCameraRoute* route = CreateFocusRoute(first, _mainObjectToFocus.Get()))
        StartFocusWithRoute(route, shouldHideOverlay, ignoreModifiers);
}

void GameplayCameraModel::StartFocusWithRoute(FocusCameraRoute* route, bool shouldHideOverlay, bool ignoreModifiers) {
    if (route == nullptr) {
        LogError("GameplayCameraModel.StartFocusWithRoute(): route == null");
        return;
    }
    _activeFocusRoute = route;
    // Makes a fade teleport still running from an earlier focus fail its version check, so it
    // cannot advance the route of this one.
    ++_focusVersion;
    _isEndingFocus = false;
    _currentFocusIgnoreModifiers = ignoreModifiers;
    _addedFocusBlink.clear();
    if (shouldHideOverlay && _collaborators.disableWindows) _collaborators.disableWindows();
    OnCameraFocus.Raise(_mainObjectToFocus.Get(), _currentFocusIgnoreModifiers);
    BeginFocusRoute();
    if (_collaborators.listener != nullptr) _collaborators.listener->MoveToFocusTarget(_mainObjectToFocus.Get());
    // Set before the route starts, because a route without steps completes inside StartRoute and
    // OnTargetReached then sets the phase back to None.
    _routePhase = FocusRoutePhase::Starting;
    StartRoute(route->StartSteps, RouteCompletion::TargetReached);
}

void GameplayCameraModel::BeginFocusRoute() {
    GameplayCameras* cameras = _cameras.Get();
    Engine::VirtualCamera* focus = cameras != nullptr ? cameras->FocusObjectVirtual() : nullptr;
    Engine::VirtualCamera* follow = cameras != nullptr ? cameras->MainVirtual() : nullptr;
    Engine::Camera* main = cameras != nullptr ? cameras->Main() : nullptr;
    // From here to the start target check, a missing piece is logged and leaves the cameras as
    // they are.
    if (focus == nullptr) return LogError("GameplayCameraModel.BeginFocusRoute(): FocusObjectVirtual == null");
    if (follow == nullptr) return LogError("GameplayCameraModel.BeginFocusRoute(): MainVirtual == null");
    if (main == nullptr) return LogError("GameplayCameraModel.BeginFocusRoute(): Main camera == null");
    Engine::Transform* start = _targetToFollow.Get();
    if (start == nullptr && _collaborators.character != nullptr) start = _collaborators.character->GetTransform();
    if (start == nullptr) return LogError("GameplayCameraModel.BeginFocusRoute(): startFollowTarget == null");
    Engine::Transform* driver = RouteDriver();
    // The driver begins where the followed object stands, so the first pan leaves from what the
    // player was looking at.
    driver->SetPositionAndRotation(start->GetPosition(), start->GetRotation());
    Engine::Transform* mainPose = main->GetTransform();
    // The focus camera takes over the main camera's present pose before it is switched on, so the
    // view does not jump at the change.
    focus->ForceCameraPosition(mainPose->GetPosition(), mainPose->GetRotation());
    focus->SetFollow(driver);
    SetActive(focus, true);
    SetActive(follow, false);
}

void GameplayCameraModel::OnTargetReached() {
    _routePhase = FocusRoutePhase::None;
    // During the hold Update copies this target's pose to the driver, so the camera stays with a
    // target that moves.
    _routeDriverLiveFollowTarget = _mainObjectToFocus;
    // Raised before the blink, so a handler can still add objects that blink along.
    OnCameraFocusTargetReached.Raise(_mainObjectToFocus.Get());
    BlinkReachedTargets();
    const float extra = _additionalFocusDuration;
    // Used up here, so the next focus does not inherit the extra hold.
    _additionalFocusDuration = 0.0f;
    const float now = Now();
    // The three deadlines count from the same moment. With now at 10 and an extra of 2, the focus
    // ends at 12 plus FocusObjectDuration, and the before-end event comes its interval earlier.
    _timeToEndFocusing = now + FocusObjectDuration + extra;
    _afterStartFocusTimer = now + AfterFocusOnTargetStartedInterval;
    _beforeEndFocusTimer = now + FocusObjectDuration + extra - BeforeFocusOnTargetEndedInterval;
    _isHoldingFocus = true;
}

namespace {

// At most one effect plays per object: a highlight group wins over a blink, and a blink over a
// flash. An object with none of them is left alone.
void BlinkObject(Engine::GameObject& object) {
    if (auto* group = object.GetComponent<HighlightGroup>()) return group->Highlight(4);
    if (auto* blink = object.GetComponent<ShaderBlink>()) return blink->Blink(4);
    if (auto* flash = object.GetComponent<ShaderFlash>()) flash->Flash(Engine::Color(1, 1, 1, 1));
}

}  // namespace

void GameplayCameraModel::BlinkReachedTargets() {
    for (const auto& entry : _objectsToFocus) {
        ICameraFocusable* focusable = entry.Get();
        Engine::Transform* point = focusable != nullptr ? focusable->FocusPoint() : nullptr;
        if (point == nullptr) continue;
        // A constantly blinking target already draws the eye: no blink at all.
        if (point->GetGameObject()->GetComponent<ShaderConstantBlink>() != nullptr) return;
        BlinkObject(*point->GetGameObject());
    }
    for (const auto& object : _addedFocusBlink)
        if (Engine::GameObject* live = object.Get()) BlinkObject(*live);
}

void GameplayCameraModel::RunHoldTimers() {
    Engine::Transform* target = _mainObjectToFocus.Get();
    // The hold ends early when its target is destroyed, about to be destroyed or switched off. The
    // check looks at the object's own active flag, so switching off a parent does not end it.
    if (target == nullptr || target->GetGameObject()->IsMarkedForDestroy() ||
        !target->GetGameObject()->IsActiveSelf())
        return EndFocusing();
    const float now = Now();
    if (_afterStartFocusTimer <= now) {
        // Disarmed before the raise, so the event fires once per hold. The checks run in this
        // order, so a long frame that passes several deadlines still raises them in sequence
        // before the focus ends.
        _afterStartFocusTimer = Never;
        AfterFocusOnTargetStartedAction.Raise(target);
    }
    if (_beforeEndFocusTimer <= now) {
        _beforeEndFocusTimer = Never;
        BeforeFocusOnTargetEndedAction.Raise(target);
    }
    if (_timeToEndFocusing <= now) EndFocusing();
}

void GameplayCameraModel::EndFocusing() {
    // A second call while the way back is playing is ignored; otherwise it would restart the end
    // route. ResetFocusState clears the flag.
    if (_isEndingFocus) return;
    _routeDriverLiveFollowTarget.Reset();
    _isEndingFocus = true;
    _isHoldingFocus = false;
    // Without a route there is no way back to play, so the cameras are restored at once. This also
    // raises OnCameraUnFocus when no focus was running, which listeners have to tolerate.
    if (_activeFocusRoute == nullptr) return FinishFocus();
    _routePhase = FocusRoutePhase::Ending;
    // The way back is rebuilt now, because the character may have changed area since the focus
    // began. The steps prepared at the start are overwritten.
    CreateEndRouteStepsForCurrentCharacterArea(_activeFocusRoute->EndSteps);
    StartRoute(_activeFocusRoute->EndSteps, RouteCompletion::EndFinished);
}

void GameplayCameraModel::FinishFocus() {
    if (GameplayCameras* cameras = _cameras.Get()) {
        SetActive(cameras->FocusObjectVirtual(), false);
        if (Engine::VirtualCamera* follow = cameras->MainVirtual()) {
            SetActive(follow, true);
            // The follow camera gets its target back only if that still exists; otherwise its
            // present follow setting stays.
            if (Engine::Transform* target = _targetToFollow.Get()) follow->SetFollow(target);
        }
    }
    ResetFocusState();
}

void GameplayCameraModel::ResetFocusState() {
    // A fade in flight is not killed here. When it completes it finds an older version and ends
    // without moving any route on.
    ++_focusVersion;
    _routeDriverLiveFollowTarget.Reset();
    _timeToEndFocusing = _afterStartFocusTimer = _beforeEndFocusTimer = Never;
    _mainObjectToFocus.Reset();
    _objectsToFocus.clear();
    _currentFocusTarget.Reset();
    _onRouteCompleted = RouteCompletion::None;
    _activeFocusRoute = nullptr;
    _currentRouteSteps.clear();
    _currentRouteStepIndex = -1;
    _currentRouteTarget.Reset();
    _routeStepStartedAt = Never;
    _routePhase = FocusRoutePhase::None;
    _isPlayingRoute = _isEndingFocus = _isHoldingFocus = _currentFocusIgnoreModifiers = false;
    // The panel, windows, input and listener are released here whatever ended the focus, so an
    // interrupted one does not leave the screen covered.
    HideVisionBlockPanel();
    if (_collaborators.enableWindows) _collaborators.enableWindows();
    if (_collaborators.blockInput) _collaborators.blockInput(false);
    if (_collaborators.listener != nullptr) _collaborators.listener->ReturnFromFocusTarget();
    // Last, so a focus started from a handler is not undone by the rest of the reset.
    OnCameraUnFocus.Raise();
}

// ---- per frame ----

void GameplayCameraModel::Update() {
    // Polled before the enabled check, so a teleport that is already waiting can go on to its
    // fade-in while the model is disabled.
    if (_teleport.active && _teleport.phase == TeleportPhase::Waiting) PollMainCameraWait();
    if (!_enabled) return;
    // During a route the pan tween moves the driver, so the live copy and the hold timers below
    // must wait until the route is over.
    if (_isPlayingRoute) return HandleRouteProgress();
    if (Engine::Transform* live = _routeDriverLiveFollowTarget.Get())
        RouteDriver()->SetPositionAndRotation(live->GetPosition(), live->GetRotation());
    if (_isHoldingFocus) RunHoldTimers();
}

// ---- following and framing ----

void GameplayCameraModel::PlaceCameraOn(Engine::VirtualCamera& camera, Engine::Transform& target,
                                        const GameplayCameraTargetSettings& settings) {
    // The camera is first put at the target plus the authored offset, then told to follow, so it
    // starts from its framing position instead of travelling there.
    camera.ForceCameraPosition(target.GetPosition() + settings.PositionOffset, EulerRotation(settings.Rotation));
    camera.SetFollow(&target);
    CutBrain();
}

void GameplayCameraModel::CutBrain() {
    GameplayCameras* cameras = _cameras.Get();
    Engine::CameraBrain* brain = cameras != nullptr ? cameras->CameraBrain() : nullptr;
    if (brain == nullptr) return;
    // The brain is switched off and on within one call, and so ends up enabled even if it was
    // disabled before.
    brain->SetEnabled(false);
    brain->SetEnabled(true);
}

void GameplayCameraModel::FollowTarget(Engine::Transform& followTarget) {
    // Remembered even when there is no follow camera: a focus starts from this target, and
    // FinishFocus hands it back to the follow camera.
    _targetToFollow = &followTarget;
    if (Engine::VirtualCamera* follow = FollowVirtualCamera()) PlaceCameraOn(*follow, followTarget, _followingSettings);
}

glm::vec3 GameplayCameraModel::MainCameraForward() const {
    GameplayCameras* cameras = _cameras.Get();
    if (Engine::Camera* main = cameras != nullptr ? cameras->Main() : nullptr) return main->GetTransform()->Forward();
    // Without a main camera the authored rotation stands in, applied to the positive Z axis. A
    // rotation of 90 degrees about Y gives roughly (1, 0, 0).
    return EulerRotation(_followingSettings.Rotation) * glm::vec3(0, 0, 1);
}

// Shifts the follow and main cameras by the same jump the target made, so the framing is
// unchanged. If the target goes from x 0 to x 50, both cameras move 50 along x.
void GameplayCameraModel::OnTargetObjectWarped(const glm::vec3& delta) {
    GameplayCameras* cameras = _cameras.Get();
    if (cameras == nullptr) return;
    if (Engine::VirtualCamera* follow = cameras->MainVirtual())
        follow->GetTransform()->SetPosition(follow->GetTransform()->GetPosition() + delta);
    if (Engine::Camera* main = cameras->Main())
        main->GetTransform()->SetPosition(main->GetTransform()->GetPosition() + delta);
}

void GameplayCameraModel::SetupFollowDriver(Engine::Transform& target) {
    SetupFollowDriver(target.GetPosition(), target.GetRotation());
}

void GameplayCameraModel::SetupFollowDriver(const glm::vec3& position, const glm::quat& rotation) {
    Engine::Transform* driver = RouteDriver();
    driver->SetPositionAndRotation(position, rotation);
    GameplayCameras* cameras = _cameras.Get();
    if (Engine::VirtualCamera* focus = cameras != nullptr ? cameras->FocusObjectVirtual() : nullptr)
        PlaceCameraOn(*focus, *driver, _followingSettings);
}

void GameplayCameraModel::UpdateCameraDistance(bool useCombatDistance) {
    if (Engine::VirtualCamera* follow = FollowVirtualCamera())
        follow->Framing().cameraDistance = useCombatDistance ? CombatCameraDistance : _defaultCameraDistance;
}

void GameplayCameraModel::ZoomFocusCamera(float zoomValue) {
    // The negated test also rejects NaN, which would otherwise reach the division below.
    if (!(zoomValue > 0.0f)) {
        LogError("GameplayCameraModel.ZoomFocusCamera(): zoom " + std::to_string(zoomValue) +
                 " must be above 0, ignored");
        return;
    }
    GameplayCameras* cameras = _cameras.Get();
    if (Engine::VirtualCamera* focus = cameras != nullptr ? cameras->FocusObjectVirtual() : nullptr)
        focus->Framing().cameraDistance = _defaultCameraDistance / zoomValue;
}

void GameplayCameraModel::AdjustFocusCameraOffset(const glm::vec3& offset) {
    GameplayCameras* cameras = _cameras.Get();
    Engine::VirtualCamera* focus = cameras != nullptr ? cameras->FocusObjectVirtual() : nullptr;
    if (focus == nullptr) return;
    // The tween holds a reference instead of a plain pointer, so it can outlast the camera: its
    // steps then do nothing.
    Engine::Ref<Engine::VirtualCamera> camera(focus);
    // Eases from the present offset to the new one over one second, so a change in the middle of a
    // move continues from where the camera is.
    _offsetTween = Engine::Tweens::To(
                       [camera] { return camera ? camera->Framing().trackedObjectOffset : glm::vec3(0.0f); },
                       [camera](const glm::vec3& value) {
                           if (camera) camera->Framing().trackedObjectOffset = value;
                       },
                       offset, 1.0f)
                       .SetEase(Engine::Ease::InOutSine)
                       .SetTarget(focus);
}

void GameplayCameraModel::MakeTransition(const std::function<void(Engine::VirtualCamera&)>& play) {
    GameplayCameras* cameras = _cameras.Get();
    Engine::VirtualCamera* transition = cameras != nullptr ? cameras->TransitionVirtual() : nullptr;
    if (transition == nullptr) return;
    Engine::CameraBrain* brain = cameras->CameraBrain();
    // The transition camera takes the pose and lens of the live camera before it is switched on,
    // so the animation starts from the present view. Without a live camera it keeps its own.
    if (Engine::VirtualCamera* live = brain != nullptr ? brain->ActiveVirtualCamera() : nullptr) {
        Engine::Transform* pose = live->GetTransform();
        transition->ForceCameraPosition(pose->GetPosition(), pose->GetRotation());
        transition->Lens() = live->Lens();
    }
    SetActive(transition, true);
    if (play) play(*transition);
}

void GameplayCameraModel::StopCameraTransition() {
    GameplayCameras* cameras = _cameras.Get();
    Engine::VirtualCamera* transition = cameras != nullptr ? cameras->TransitionVirtual() : nullptr;
    if (transition == nullptr) return;
    // Tweens are found by their target, so an animation passed to MakeTransition has to target the
    // camera or its transform to be stopped here.
    Engine::Tweens::Kill(transition);
    Engine::Tweens::Kill(transition->GetTransform());
    SetActive(transition, false);
}

void GameplayCameraModel::ActivateDrivingCamera(Engine::GameObject& driveTarget) {
    GameplayCameras* cameras = _cameras.Get();
    Engine::VirtualCamera* driving = cameras != nullptr ? cameras->DrivingVirtualCamera() : nullptr;
    if (driving == nullptr) return;
    driving->SetFollow(&driveTarget.GetTransform());
    driving->SetLookAt(&driveTarget.GetTransform());
    SetActive(driving, true);
}

void GameplayCameraModel::DeactivateDrivingCamera() {
    GameplayCameras* cameras = _cameras.Get();
    SetActive(cameras != nullptr ? cameras->DrivingVirtualCamera() : nullptr, false);
}

// ---- route building ----

GameplayCameraModel::FocusCameraRoute* GameplayCameraModel::CreateFocusRoute(ICameraFocusable* focusableTarget,
                                                                             Engine::Transform* focusTarget) {
    if (focusableTarget == nullptr) {
        LogError("GameplayCameraModel.CreateFocusRoute(): focusableTarget == null");
        return nullptr;
    }
    if (focusTarget == nullptr) {
        LogError("GameplayCameraModel.CreateFocusRoute(): focusTarget == null");
        return nullptr;
    }
    const LocationArea source = CharacterArea();
    const LocationArea target = focusableTarget->GetLocationArea();
    // Within one area a straight pan is enough; authored routes are looked up just for a change of
    // area.
    if (source == target) return CreateDirectRoute(focusTarget);
    if (_focusRouteConfig == nullptr) {
        LogError("GameplayCameraModel.CreateFocusRoute(): FocusCameraRouteConfig == null. Falling back to direct route.");
        return CreateDirectRoute(focusTarget);
    }
    const FocusCameraRouteDefinition* definition = _focusRouteConfig->TryGetRoute(source, target);
    if (definition == nullptr) {
        LogError(std::string("GameplayCameraModel.CreateFocusRoute(): route not found for ") + AreaName(source) +
                 " -> " + AreaName(target) + ". Falling back to direct route.");
        return CreateDirectRoute(focusTarget);
    }
    if (!CreateRouteFromDefinition(definition, focusTarget, _route)) {
        LogError(std::string("GameplayCameraModel.CreateFocusRoute(): failed to create route for ") +
                 AreaName(source) + " -> " + AreaName(target) + ". Falling back to direct route.");
        return CreateDirectRoute(focusTarget);
    }
    // There is one route object, reused by each focus, so the returned pointer shows new steps
    // after the next build.
    return &_route;
}

bool GameplayCameraModel::CreateRouteFromDefinition(const FocusCameraRouteDefinition* definition,
                                                    Engine::Transform* focusTarget, FocusCameraRoute& route) {
    if (definition == nullptr) {
        LogError("GameplayCameraModel.CreateRouteFromDefinition(): definition == null");
        return false;
    }
    if (focusTarget == nullptr) {
        LogError("GameplayCameraModel.CreateRouteFromDefinition(): focusTarget == null");
        return false;
    }
    route.StartSteps.clear();
    route.EndSteps.clear();
    // One step that cannot be placed fails the whole route, and that includes the way back. A
    // focus with a broken end is therefore replaced by the direct route before it starts.
    return TryBuildRouteSteps(definition->StartSteps, focusTarget, route.StartSteps) &&
           TryBuildRouteSteps(definition->EndSteps, focusTarget, route.EndSteps);
}

bool GameplayCameraModel::TryBuildRouteSteps(
    const std::vector<std::shared_ptr<const FocusRouteStepDefinition>>& definitions, Engine::Transform* focusTarget,
    std::vector<FocusRouteStep>& output) {
    for (const auto& definition : definitions) {
        Engine::Transform* target = definition != nullptr ? definition->ResolveTarget(focusTarget) : nullptr;
        // Steps resolved so far stay in the output on failure, so the caller has to clear it. An
        // empty definition list counts as success.
        if (target == nullptr) return false;
        output.push_back({definition->StepType, target});
    }
    return true;
}

GameplayCameraModel::FocusCameraRoute* GameplayCameraModel::CreateDirectRoute(Engine::Transform* focusTarget) {
    _route.StartSteps.clear();
    // A direct route has no way back: its empty end list lets the focus finish at once.
    _route.EndSteps.clear();
    _route.StartSteps.push_back(FocusRouteStep::PanTo(focusTarget));
    return &_route;
}

void GameplayCameraModel::CreateEndRouteStepsForCurrentCharacterArea(std::vector<FocusRouteStep>& output) {
    // Cleared first, so each early return leaves an empty list, and the focus then ends without a
    // return route instead of getting stuck.
    output.clear();
    ICameraFocusable* focusable = _currentFocusTarget.Get();
    if (focusable == nullptr)
        return LogError("GameplayCameraModel.CreateEndRouteStepsForCurrentCharacterArea(): _currentFocusTarget == null.");
    Engine::Transform* main = _mainObjectToFocus.Get();
    if (main == nullptr)
        return LogError("GameplayCameraModel.CreateEndRouteStepsForCurrentCharacterArea(): _mainObjectToFocus == null.");
    const LocationArea source = CharacterArea();
    const LocationArea target = focusable->GetLocationArea();
    // The character's present area is compared with the target's. If the focus went from MainFloor
    // to Basement and the character is in the Basement by now, no return steps are needed.
    if (source == target) return;
    if (_focusRouteConfig == nullptr)
        return LogError(
            "GameplayCameraModel.CreateEndRouteStepsForCurrentCharacterArea(): FocusCameraRouteConfig == null.");
    const std::string pair = std::string(AreaName(source)) + " -> " + AreaName(target) + ".";
    const FocusCameraRouteDefinition* definition = _focusRouteConfig->TryGetRoute(source, target);
    if (definition == nullptr)
        return LogError("GameplayCameraModel.CreateEndRouteStepsForCurrentCharacterArea(): route not found for " + pair);
    if (!TryBuildRouteSteps(definition->EndSteps, main, output)) {
        output.clear();
        LogError("GameplayCameraModel.CreateEndRouteStepsForCurrentCharacterArea(): failed to build end route for " +
                 pair);
    }
}

// ---- route playing ----

void GameplayCameraModel::StartRoute(const std::vector<FocusRouteStep>& steps, RouteCompletion onCompleted) {
    // An empty route completes inside this call, so the completion has to be stored first, and the
    // caller must have its own state ready beforehand.
    if (steps.empty()) {
        _isPlayingRoute = false;
        _currentRouteSteps.clear();
        _currentRouteStepIndex = -1;
        _onRouteCompleted = onCompleted;
        return CompleteCurrentRoute();
    }
    // The steps are copied, so playing does not depend on the shared route object. The address
    // check avoids assigning the vector from itself, which is not allowed.
    if (&steps != &_currentRouteSteps) _currentRouteSteps.assign(steps.begin(), steps.end());
    _currentRouteStepIndex = -1;
    _currentRouteTarget.Reset();
    _onRouteCompleted = onCompleted;
    _isPlayingRoute = true;
    MoveToNextRouteStep();
}

void GameplayCameraModel::MoveToNextRouteStep() {
    // Routes start at index -1, so the first call selects step 0. With two steps the third call
    // reaches index 2 and completes the route.
    ++_currentRouteStepIndex;
    if (_currentRouteStepIndex >= static_cast<int>(_currentRouteSteps.size())) return CompleteCurrentRoute();
    // Copied by value, because what follows can end the route and clear the list.
    const FocusRouteStep step = _currentRouteSteps[static_cast<size_t>(_currentRouteStepIndex)];
    if (step.Type == FocusRouteStepType::FadeTeleportToTarget) {
        // Stops the per-frame route checks for the length of the fade; EndTeleport turns them on
        // again and calls for the next step.
        _isPlayingRoute = false;
        _currentRouteTarget.Reset();
        return PlayFadeTeleportToTarget(step.Target.Get());
    }
    _currentRouteTarget = step.Target;
    // Flag and start time are reset before the event and the pan, because the pan marks itself
    // complete at once when it cannot run.
    _routeDriverPanCompleted = false;
    _routeStepStartedAt = Now();
    NotifyRouteTargetChanged(step.Target.Get());
    PanRouteDriverTo(step.Target.Get());
}

void GameplayCameraModel::NotifyRouteTargetChanged(Engine::Transform* target) {
    // The zones around each pan step join the focus through this event.
    if (target != nullptr) OnCameraFocusRouteTargetChanged.Raise(target, _currentFocusIgnoreModifiers);
}

void GameplayCameraModel::HandleRouteProgress() {
    Engine::Transform* target = _currentRouteTarget.Get();
    // A target that vanished is skipped, so the route goes on with its next step.
    if (target == nullptr || target->GetGameObject()->IsMarkedForDestroy()) return MoveToNextRouteStep();
    const float now = Now();
    // Both conditions are needed: the pan has finished and the minimum time has passed, so even a
    // very short pan keeps its step for a while.
    if (now - _routeStepStartedAt >= RouteStepMinDuration && _routeDriverPanCompleted) return MoveToNextRouteStep();
    if (now >= _routeStepStartedAt + RouteStepTimeout) {
        LogError("GameplayCameraModel.HandleRouteProgress(): route step timeout while moving to " +
                 target->GetGameObject()->GetName());
        // The late pan is stopped, so it cannot keep moving the driver during the next step. The
        // route then goes on instead of holding the camera forever.
        KillPan();
        _routeDriverPanCompleted = true;
        MoveToNextRouteStep();
    }
}

void GameplayCameraModel::CompleteCurrentRoute() {
    _isPlayingRoute = false;
    _currentRouteSteps.clear();
    _currentRouteStepIndex = -1;
    _currentRouteTarget.Reset();
    _routeStepStartedAt = Never;
    // Taken and cleared before it is acted on: finishing raises OnCameraUnFocus, and a handler may
    // start a new focus that stores its own completion.
    const RouteCompletion completion = _onRouteCompleted;
    _onRouteCompleted = RouteCompletion::None;
    if (completion == RouteCompletion::TargetReached) return OnTargetReached();
    if (completion == RouteCompletion::EndFinished) {
        _routePhase = FocusRoutePhase::None;
        FinishFocus();
    }
}

float GameplayCameraModel::GetRoutePanDuration(const glm::vec3& from, const glm::vec3& to, float unitsPerSecond) {
    // A zero, negative or NaN speed falls back to the default, which avoids a division by zero. At
    // 20 units per second, 30 units take 1.5 seconds before the limits are applied.
    const float speed = unitsPerSecond > 0.0f ? unitsPerSecond : FocusCameraRouteConfig::DefaultUnitsPerSecond;
    return std::clamp(glm::distance(from, to) / speed, MinPanDuration, MaxPanDuration);
}

void GameplayCameraModel::KillPan() {
    // Killed without its completion: the step decides what a cut-off pan means.
    _routeDriverTween.Kill();
    _routeDriverTween = Engine::Tween();
}

void GameplayCameraModel::PanRouteDriverTo(Engine::Transform* target) {
    if (target == nullptr) {
        LogError("GameplayCameraModel.PanFocusCameraTo(): target == null");
        // A pan that cannot run counts as done, so the route moves on after the minimum time
        // instead of waiting for the timeout.
        _routeDriverPanCompleted = true;
        return;
    }
    GameplayCameras* cameras = _cameras.Get();
    Engine::VirtualCamera* focus = cameras != nullptr ? cameras->FocusObjectVirtual() : nullptr;
    if (focus == nullptr) {
        LogError("GameplayCameraModel.PanFocusCameraTo(): FocusObjectVirtual == null");
        _routeDriverPanCompleted = true;
        return;
    }
    Engine::Transform* driver = RouteDriver();
    // The camera's previous state is dropped only when its follow target changes; consecutive pans
    // keep it and stay smooth.
    if (focus->Follow() != driver) {
        focus->SetFollow(driver);
        focus->InvalidatePreviousState();
    }
    KillPan();
    _routeDriverPanCompleted = false;
    // The tween runs a progress from 0 to 1, not a position, so the goal can move meanwhile. From
    // x 0 towards a goal that has moved from 10 to 12, half progress puts the driver at 6.
    _routeDriverPanProgress = 0.0f;
    _panStart = driver->GetPosition();
    const float unitsPerSecond =
        _focusRouteConfig != nullptr ? _focusRouteConfig->UnitsPerSecond : FocusCameraRouteConfig::DefaultUnitsPerSecond;
    const float duration = GetRoutePanDuration(_panStart, target->GetPosition(), unitsPerSecond);
    Engine::Ref<Engine::Transform> goal(target);
    _routeDriverTween =
        Engine::Tweens::To([this] { return _routeDriverPanProgress; },
                           [this, goal](float progress) {
                               _routeDriverPanProgress = progress;
                               // Read anew each step, so a moving target is tracked.
                               if (Engine::Transform* live = goal.Get())
                                   RouteDriver()->SetPosition(_panStart + (live->GetPosition() - _panStart) * progress);
                           },
                           1.0f, duration)
            .SetEase(_focusRouteConfig != nullptr ? _focusRouteConfig->PanningMoveEase : Engine::Ease::InOutSine)
            .SetTarget(this)
            .OnComplete([this, goal] {
                _routeDriverTween = Engine::Tween();
                // Snaps to where the target is now, since it may have moved after the last step.
                // The pan does not touch the driver's rotation.
                if (Engine::Transform* live = goal.Get()) RouteDriver()->SetPosition(live->GetPosition());
                _routeDriverPanCompleted = true;
            });
}

void GameplayCameraModel::CutRouteDriverTo(Engine::Transform* target) {
    if (target == nullptr) return LogError("GameplayCameraModel.ForceFocusCameraCutTo(): target == null");
    // A running pan would pull the driver away again after the cut.
    KillPan();
    Engine::Transform* driver = RouteDriver();
    driver->SetPositionAndRotation(target->GetPosition(), target->GetRotation());
    GameplayCameras* cameras = _cameras.Get();
    if (Engine::VirtualCamera* focus = cameras != nullptr ? cameras->FocusObjectVirtual() : nullptr) {
        focus->SetFollow(driver);
        focus->InvalidatePreviousState();
        // The camera is placed with the focusing settings, at the target plus their offset, so the
        // view is already framed when the fade lifts.
        focus->ForceCameraPosition(target->GetPosition() + _focusingSettings.PositionOffset,
                                   EulerRotation(_focusingSettings.Rotation));
    }
    CutBrain();
}

// ---- fade teleport ----

void GameplayCameraModel::PlayFadeTeleportToTarget(Engine::Transform* target) {
    if (target == nullptr) {
        LogError("GameplayCameraModel.PlayFadeTeleportToTarget(): target == null");
        // MoveToNextRouteStep turned the route checks off for this fade, so they go back on before
        // the step is skipped.
        _isPlayingRoute = true;
        return MoveToNextRouteStep();
    }
    // A stale teleport still fading in gives its camera damping back first.
    if (_teleport.active && _teleport.dampingZeroed) RestoreFocusCameraDamping(_teleport.saved);
    _teleport = Teleport{};
    _teleport.active = true;
    // The stamp ties the teleport to its focus; the later stages compare it before they touch the
    // route.
    _teleport.version = _focusVersion;
    _teleport.phase = TeleportPhase::FadingOut;
    _teleport.target = target;
    EnsureVisionBlockPanel();
    // Starts the chain: fade to opaque, cut the camera, wait for the main camera, fade to clear,
    // next step.
    FadeTo(1.0f);
}

void GameplayCameraModel::FadeTo(float opacity) {
    // One tween serves both directions, so the running one is killed first. The new one starts
    // from the present opacity, and the phase at completion tells which half has ended.
    _fadeTween.Kill();
    _fadeTween = Engine::Tweens::To([this] { return _fadeOpacity; }, [this](float value) { SetOpacity(value); },
                                    opacity, _fadeDuration)
                     .SetEase(Engine::Ease::InOutCubic)
                     .SetTarget(this)
                     .OnComplete([this] {
                         _fadeTween = Engine::Tween();
                         if (_teleport.phase == TeleportPhase::FadingOut) OnFadeOutDone();
                         else OnFadeInDone();
                     });
}

void GameplayCameraModel::SetOpacity(float opacity) {
    // The value is stored even while the panel is hidden, because the fade tween reads it back as
    // its start.
    _fadeOpacity = opacity;
    if (_visionBlockPanelShown && _collaborators.visionBlockPanel != nullptr)
        _collaborators.visionBlockPanel->SetOpacity(opacity);
}

void GameplayCameraModel::OnFadeOutDone() {
    if (!IsCurrentFocusVersion(_teleport.version)) return EndTeleport(false);
    // Damping goes to zero before the cut, so the camera does not lag behind the moved driver. The
    // old values are saved for EndTeleport to restore.
    _teleport.saved = SetFocusCameraDamping(0.0f);
    _teleport.dampingZeroed = true;
    CutRouteDriverTo(_teleport.target.Get());
    _teleport.phase = TeleportPhase::Waiting;
    // Unscaled time lets the wait limit run out even when game time is slowed or stopped.
    _teleport.waitStartedAt = Engine::Time::UnscaledTime();
    PollMainCameraWait();
}

void GameplayCameraModel::PollMainCameraWait() {
    if (!IsCurrentFocusVersion(_teleport.version)) return EndTeleport(false);
    // The screen stays covered until the main camera has arrived. The time limit keeps a camera
    // that never gets there from leaving it dark.
    if (IsMainCameraCloseToFocusCamera() ||
        Engine::Time::UnscaledTime() - _teleport.waitStartedAt >= MainCameraWaitLimit)
        OnWaitDone();
}

void GameplayCameraModel::OnWaitDone() {
    _teleport.phase = TeleportPhase::FadingIn;
    FadeTo(0.0f);
}

void GameplayCameraModel::OnFadeInDone() { EndTeleport(IsCurrentFocusVersion(_teleport.version)); }

void GameplayCameraModel::EndTeleport(bool complete) {
    if (_teleport.dampingZeroed) RestoreFocusCameraDamping(_teleport.saved);
    // Cleared before the route goes on, because the next step may be another teleport that fills
    // this state anew.
    _teleport.active = false;
    _teleport.dampingZeroed = false;
    // A stale teleport gives back the damping but leaves the panel and route alone, as they may
    // belong to a newer focus.
    if (!complete) return;
    HideVisionBlockPanel();
    _isPlayingRoute = true;
    MoveToNextRouteStep();
}

bool GameplayCameraModel::IsMainCameraCloseToFocusCamera() const {
    GameplayCameras* cameras = _cameras.Get();
    Engine::VirtualCamera* focus = cameras != nullptr ? cameras->FocusObjectVirtual() : nullptr;
    Engine::Camera* main = cameras != nullptr ? cameras->Main() : nullptr;
    // With a camera missing there is nothing to wait for, so this counts as arrived.
    if (focus == nullptr || main == nullptr) return true;
    const glm::vec3 gap = focus->GetTransform()->GetPosition() - main->GetTransform()->GetPosition();
    // The squared distance is compared without a root, so the tolerance is in squared units: a
    // value of 0.04 would allow a gap of 0.2.
    return glm::dot(gap, gap) <= TargetFocusTolerance;
}

GameplayCameraModel::FramingTransposerDampingState GameplayCameraModel::SetFocusCameraDamping(float value) {
    GameplayCameras* cameras = _cameras.Get();
    Engine::VirtualCamera* focus = cameras != nullptr ? cameras->FocusObjectVirtual() : nullptr;
    if (focus == nullptr) return {};
    Engine::FramingTransposer& framing = focus->Framing();
    // The old values are read before they are overwritten, as the caller needs them to undo the
    // change.
    FramingTransposerDampingState saved{framing.xDamping, framing.yDamping, framing.zDamping};
    framing.xDamping = framing.yDamping = framing.zDamping = value;
    return saved;
}

void GameplayCameraModel::RestoreFocusCameraDamping(const FramingTransposerDampingState& state) {
    GameplayCameras* cameras = _cameras.Get();
    Engine::VirtualCamera* focus = cameras != nullptr ? cameras->FocusObjectVirtual() : nullptr;
    if (focus == nullptr) return;
    focus->Framing().xDamping = state.XDamping;
    focus->Framing().yDamping = state.YDamping;
    focus->Framing().zDamping = state.ZDamping;
}

void GameplayCameraModel::EnsureVisionBlockPanel() {
    // Showing happens once until the panel is hidden again. The opacity is set to 0 after the
    // flag, because SetOpacity passes the value on only while the panel counts as shown.
    if (_visionBlockPanelShown) return;
    _visionBlockPanelShown = true;
    if (_collaborators.visionBlockPanel != nullptr) _collaborators.visionBlockPanel->Show();
    SetOpacity(0.0f);
}

void GameplayCameraModel::HideVisionBlockPanel() {
    // Both the end of a teleport and the focus reset call this, so the flag makes the second call
    // do nothing.
    if (!_visionBlockPanelShown) return;
    _visionBlockPanelShown = false;
    if (_collaborators.visionBlockPanel != nullptr) _collaborators.visionBlockPanel->Hide();
}

}  // namespace Tundralis::Gameplay
