/*
 * Picks a follow target in each LateUpdate, then moves a persistent proxy object, which carries
 * the audio listener, to it. Targets have a strict priority: a live focus target, the cinematic
 * camera, the registered helper, the main camera. The focus calls only set flags, timers and
 * velocity; the movement itself happens in MoveProxy, damped while a focus or a return is flagged
 * and a direct snap otherwise. Init has to create the proxy, and the module has to count as
 * initialised, before the frame update does anything.
 */
#include "audio/modules/DynamicListener.h"

#include <glm/gtc/quaternion.hpp>

#include "audio/core/AudioCore.h"
#include "audio/core/AudioMath.h"
#include "audio/core/AudioRuntimeFlags.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/modules/DynamicListenerHelper.h"
#include "platform/audio/AudioListener.h"
#include "platform/camera/Camera.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

namespace {

// Compared with squared distances, so it stands for 0.01 units: 0.01 * 0.01 = 0.0001.
constexpr float ArrivedSquared = 0.0001f;
// Requested again on each gliding frame, unlike the single longer request made when a focus move
// begins.
constexpr float MoveSuppression = 0.05f;

// A missing core or mixer counts as no cinematic, so the choice goes on to the helper or the main
// camera.
bool MixerInCinematic() {
    IAudioCore* core = AudioCore::GetCore();
    IAudioMixerControl* mixer = core != nullptr ? core->MixerControl() : nullptr;
    return mixer != nullptr && mixer->MixerInCinematicState();
}

// Disabled cameras, those marked for destruction and those on inactive objects are passed over.
// Null means none was left, and the proxy then stays where it is.
Engine::Transform* FirstActiveCamera() {
    for (Engine::Camera* camera : Engine::Camera::AllCameras()) {
        if (camera == nullptr || camera->IsMarkedForDestroy() || !camera->IsEnabled()) continue;
        Engine::GameObject* object = camera->GetGameObject();
        if (object != nullptr && object->IsActiveInHierarchy()) return camera->GetTransform();
    }
    return nullptr;
}

float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

void DynamicListener::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("listener", listener);
    smoothTime = fields.Float("smoothTime", smoothTime);
    firstPersonListener = fields.Bool("firstPersonListener", firstPersonListener);
    useFocusModeTimeout = fields.Bool("useFocusModeTimeout", useFocusModeTimeout);
    focusModeTimeout = fields.Float("focusModeTimeout", focusModeTimeout);
    disableRoomOcclusionDuringMoves = fields.Bool("disableRoomOcclusionDuringMoves", disableRoomOcclusionDuringMoves);
}

void DynamicListener::Init() {
    RevalidateConfig();
    if (!_listenerManager) _listenerManager = std::make_unique<ActiveListenerManager>();
    // Created once: a second Init reuses the proxy and the manager instead of adding another
    // persistent object.
    if (_proxyObject.Get() == nullptr) {
        Engine::GameObject* proxy = Engine::GameObject::Create("AudioListenerParent");
        if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->DontDestroyOnLoad(proxy);
        _proxyObject = proxy;
    }
    if (Engine::AudioListener* own = listener.Get()) {
        _listenerManager->SetActiveListener(own);
        own->GetTransform()->SetParent(&_proxyObject->GetTransform(), true);
    }
    ChooseFollowTarget();  // nothing yet: the module reports itself initialised after this
}

// Drops the targets and focus flags but keeps the proxy and the manager, which a later Init picks
// up again.
void DynamicListener::CleanupModule() {
    _focusTarget.Reset();
    _followTarget.Reset();
    _currentListenerHelper.Reset();
    _focusModeActive = false;
    _isReturningFromFocus = false;
}

void DynamicListener::SetMainFollowTarget(DynamicListenerHelper* listenerHelper) {
    if (!IsInitialized()) return;
    _currentListenerHelper = listenerHelper;
}

bool DynamicListener::IsCurrentMainFollowTarget(const DynamicListenerHelper* helper) const {
    // With no helper registered, a null argument compares equal and gives true.
    return _currentListenerHelper.Get() == helper;
}

void DynamicListener::SuppressRoomOcclusionForMove(float extraPadding) {
    if (!disableRoomOcclusionDuringMoves) return;
    // Negative padding counts as zero. With smoothTime at 0.3 and the 0.1 passed by the focus
    // calls, this requests 0.4.
    AudioRuntimeFlags::SuppressRoomOcclusion(std::max(extraPadding, 0.0f) + smoothTime);
}

void DynamicListener::ChooseFollowTarget() {
    if (!IsInitialized()) return;
    // If the focus target reads null, the ordinary choices below apply, although the focus flag
    // stays set until a timer or a call ends it.
    if (_focusModeActive && _focusTarget.Get() != nullptr) {
        _followTarget = _focusTarget;
        return;
    }
    if (MixerInCinematic()) {
        _followTarget = FirstActiveCamera();
        return;
    }
    if (DynamicListenerHelper* helper = _currentListenerHelper.Get()) {
        _followTarget = helper->GetTransform();
        return;
    }
    Engine::Camera* camera = _mainCamera.Get();
    _followTarget = camera != nullptr ? camera->GetTransform() : nullptr;
}

void DynamicListener::LateUpdate() {
    if (!IsInitialized()) return;
    // Looked up again only when the stored camera reads null, so a change of main camera goes
    // unnoticed while the old one exists.
    if (_mainCamera.Get() == nullptr) _mainCamera = Engine::Camera::Main();
    ChooseFollowTarget();
    const float delta = Engine::Time::DeltaTime();
    // Both limits run side by side and the first one reached ends the focus. With the default
    // time-out of 1.0, an auto return after 3 seconds is overtaken at 1 second.
    if (_focusModeActive && useFocusModeTimeout) {
        _focusModeTimer += delta;
        if (_focusModeTimer >= focusModeTimeout) ReturnFromFocusTarget();
    } else {
        _focusModeTimer = 0.0f;
    }
    // A negative delay means no auto return is armed. If the time-out has just ended the focus,
    // the flag is already false and this block is skipped.
    if (_focusModeActive && _autoReturnDelay >= 0.0f) {
        _autoReturnTimer += delta;
        if (_autoReturnTimer >= _autoReturnDelay) {
            ReturnFromFocusTarget();
            _autoReturnDelay = -1.0f;
            _autoReturnTimer = 0.0f;
        }
    }
    MoveProxy(delta);
}

void DynamicListener::MoveProxy(float deltaTime) {
    Engine::GameObject* proxy = _proxyObject.Get();
    Engine::Transform* target = _followTarget.Get();
    if (proxy == nullptr || target == nullptr) return;
    Engine::Transform& moved = proxy->GetTransform();
    const glm::vec3 goal = target->GetPosition();
    if (_focusModeActive || _isReturningFromFocus) {
        const glm::vec3 next = AudioMath::SmoothDamp(moved.GetPosition(), goal, _velocity, smoothTime, deltaTime);
        moved.SetPosition(next);
        const float remaining = DistanceSquared(next, goal);
        if (disableRoomOcclusionDuringMoves && remaining > ArrivedSquared)
            AudioRuntimeFlags::SuppressRoomOcclusion(MoveSuppression);
        if (_isReturningFromFocus && !_focusModeActive && remaining <= ArrivedSquared) _isReturningFromFocus = false;
    } else {
        moved.SetPosition(goal);
        // The velocity persists between frames for the damping; zeroing it here lets the next
        // glide start from rest.
        _velocity = glm::vec3(0.0f);
    }
    // The identity rotation keeps the proxy on the world axes, so it turns with the target only in
    // first-person mode.
    moved.SetRotation(firstPersonListener ? target->GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void DynamicListener::MoveToFocusTarget(Engine::Transform* target) {
    if (!IsInitialized() || target == nullptr) return;
    _focusTarget = target;
    _focusModeActive = true;
    _isReturningFromFocus = false;
    _autoReturnDelay = -1.0f;
    _autoReturnTimer = 0.0f;
    _velocity = glm::vec3(0.0f);
    SuppressRoomOcclusionForMove(0.1f);
}

void DynamicListener::MoveToFocusTargetAutoReturn(Engine::Transform* target, float autoReturnAfterSeconds) {
    // Has to come first, because it resets the delay to -1 and would wipe one set earlier. A zero
    // or negative time leaves no auto return armed.
    MoveToFocusTarget(target);
    if (autoReturnAfterSeconds > 0.0f) {
        _autoReturnDelay = autoReturnAfterSeconds;
        _autoReturnTimer = 0.0f;
    }
}

void DynamicListener::ReturnFromFocusTarget() {
    if (!IsInitialized() || !_focusModeActive) return;
    _focusTarget.Reset();
    _focusModeActive = false;
    _isReturningFromFocus = true;
    _focusModeTimer = 0.0f;
    _autoReturnTimer = 0.0f;
    _autoReturnDelay = -1.0f;
    _velocity = glm::vec3(0.0f);
    SuppressRoomOcclusionForMove(0.1f);
}

}  // namespace KorvaneAudio
