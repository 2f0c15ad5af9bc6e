/*
 * Runs the sniper view: aiming, zoom, recoil, and the camera flights into and out of the mode.
 * Activate stores the rifle accessor and settings, resets the pose and lens, swaps the skybox
 * rotation and starts the flight in; Deactivate puts the skybox back and starts the return. In
 * between, Update turns the movement container from touch and edge input, while zoom and recoil
 * pose the camera's own transform, so aiming does not overwrite them. The accessor is borrowed and
 * must stay valid from Activate to Deactivate.
 */
#include "combat/sniper/SniperCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "combat/sniper/ISniperComponentAccessor.h"
#include "combat/sniper/SniperModeSettings.h"
#include "platform/async/Routine.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Touches.h"
#include "platform/render/Material.h"
#include "platform/services/RenderSettings.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Screen.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/camera/GameplayCameras.h"

namespace Tundralis::Gameplay {

namespace {

// This getter and the setter below give the property tween its access to the lens's field of view.
float LensFov(const Engine::VirtualCamera& camera) { return camera.Lens().fieldOfView; }
void SetLensFov(Engine::VirtualCamera& camera, float fov) { camera.Lens().fieldOfView = fov; }

Engine::Tween FovTween(Engine::VirtualCamera& camera, float end, float duration) {
    return Engine::PropertyTweens::Make(camera, end, duration, LensFov, SetLensFov);
}

// An angle in degrees as a signed offset in (-180, 180].
float Signed(float degrees) {
    // Brings the angle into one positive turn: -30 becomes 330 and 370 becomes 10. The last step
    // then turns 330 back into -30.
    float wrapped = degrees - std::floor(degrees / 360.0f) * 360.0f;
    // Float rounding can leave the remainder at or just past the ends of the turn; the clamp keeps
    // the result within the promised span.
    wrapped = std::clamp(wrapped, 0.0f, 360.0f);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

// The tolerance grows with the values: around 20 it is 0.00002. The tiny floor keeps it above
// zero, since the strict comparison would otherwise call 0 and 0 different.
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

// Takes weak references by value because it continues after its caller has returned, when either
// camera may be gone.
Engine::Routine ReturnToGameplayCamera(Engine::Ref<Engine::VirtualCamera> transition,
                                       Engine::Ref<Engine::VirtualCamera> main) {
    // The references are resolved only after the routine resumes, so a camera destroyed during the
    // wait is noticed.
    co_yield nullptr;
    Engine::VirtualCamera* camera = transition.Get();
    if (camera == nullptr) co_return;
    if (Engine::VirtualCamera* target = main.Get()) {
        Engine::Transform* pose = camera->GetTransform();
        const glm::vec3 from = pose->GetPosition();
        const glm::vec3 to = target->GetTransform()->GetPosition();
        // Covers only a share of the distance to the main camera: a share of 0.5 between x = 0 and
        // x = 10 would give x = 5. Rotation and field of view take the main camera's values in
        // full.
        pose->SetPosition(from + (to - from) * SniperCamera::ReturnFlightShare);
        pose->SetRotation(target->GetTransform()->GetRotation());
        camera->Lens().fieldOfView = target->Lens().fieldOfView;
    }
    // Reached even when the main camera is gone, so the transition camera is still switched off.
    camera->GetGameObject()->SetActive(false);
}

}  // namespace

// Both field-of-view reads pass the member's present value as the fallback, so its initial value
// matters when the data has no such field.
void SniperCamera::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_camera", _camera);
    fields.Reference("_cameraMovementContainer", _cameraMovementContainer);
    fields.Reference("_zoomInRotationRef", _zoomInRotationRef);
    _rotationOffset = fields.Vec3("_rotationOffset");
    _zoomOutFOV = fields.Float("_zoomOutFOV", _zoomOutFOV);
    _zoomInFOV = fields.Float("_zoomInFOV", _zoomInFOV);
    _verticalMovementRange = fields.Float("_verticalMovementRange");
    _horizontalMovementRangeZoomedOut = fields.Float("_horizontalMovementRangeZoomedOut");
    _horizontalMovementRangeZoomedIn = fields.Float("_horizontalMovementRangeZoomedIn");
    _skyBoxRotation = fields.Float("_skyBoxRotation", 130.0f);
}

// Sets just the three references; the angles, ranges and skybox rotation keep the values they
// have.
void SniperCamera::Setup(Engine::VirtualCamera* camera, Engine::Transform* movementContainer,
                         Engine::Transform* zoomInRotationRef) {
    _camera = camera;
    _cameraMovementContainer = movementContainer;
    _zoomInRotationRef = zoomInRotationRef;
}

// This and the three recoil getters below return 0 without an accessor, which is the state after
// Deactivate. Callers then get zero durations and no kick instead of a null dereference.
float SniperCamera::FovChangeAnimTime() const {
    return _sniperComponentAccessor != nullptr ? _sniperComponentAccessor->FovChangeTime() : 0.0f;
}
float SniperCamera::RecoilOffset() const {
    return _sniperComponentAccessor != nullptr ? _sniperComponentAccessor->RecoilOffset() : 0.0f;
}
float SniperCamera::RecoilKickTime() const {
    return _sniperComponentAccessor != nullptr ? _sniperComponentAccessor->RecoilKickTime() : 0.0f;
}
float SniperCamera::RecoilRecoverTime() const {
    return _sniperComponentAccessor != nullptr ? _sniperComponentAccessor->RecoilRecoverTime() : 0.0f;
}
// A mode without its settings asset (a broken one is refused at load) aims with the defaults.
const SniperModeSettings& SniperCamera::Settings() const {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // after the call.
    static const SniperModeSettings defaults;
    return _sniperModeSettings != nullptr ? *_sniperModeSettings : defaults;
}
float SniperCamera::DragSpeed() const { return Settings().SniperCameraDragSpeed; }
float SniperCamera::LerpSpeed() const { return Settings().SniperCameraLerpSpeed; }
float SniperCamera::InertiaDumping() const { return Settings().SniperCameraInertiaDumping(); }
float SniperCamera::EdgeSpeed() const { return Settings().SniperCameraEdgeMovementSpeed; }

// The order matters: the accessor and settings come first because the zoom reads its time and ease
// from them, and the flight comes last because it reads the lens set here as its goal.
void SniperCamera::Activate(ISniperComponentAccessor* accessor, const SniperModeSettings* settings,
                            GameplayCameraModel* cameraModel, std::function<void()> cameraMoveCompleted) {
    _sniperComponentAccessor = accessor;
    _sniperModeSettings = settings;
    Engine::VirtualCamera* camera = _camera.Get();
    // Set directly, not tweened, so the flight below takes the zoomed-out value as its end.
    if (camera != nullptr) SetLensFov(*camera, _zoomOutFOV);
    // Centres the aim: Update measures pitch and yaw as distances from this offset.
    if (Engine::Transform* container = _cameraMovementContainer.Get()) container->SetLocalEulerAngles(_rotationOffset);
    if (camera != nullptr) camera->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
    UpdateZoomStatus(false);
    if (camera != nullptr) camera->SetEnabled(true);
    _isCameraActive = true;
    _defaultSkyBoxRotation = 0.0f;
    if (Engine::Material* sky = Engine::RenderSettings::Skybox(); sky != nullptr) {
        const int id = Engine::Shader::PropertyToID(SkyBoxRotationProperty);
        if (sky->HasFloat(id)) {
            // Saved before it is overwritten. Calls must be paired with Deactivate: a second
            // Activate in a row would save the sniper rotation as the default.
            _defaultSkyBoxRotation = sky->GetFloat(id);
            sky->SetFloat(id, _skyBoxRotation);
        }
    }
    PlayEngageFlight(cameraModel, std::move(cameraMoveCompleted));
}

// The return flight uses the gameplay transition camera, so this camera can be disabled first.
void SniperCamera::Deactivate(GameplayCameraModel* cameraModel) {
    if (Engine::VirtualCamera* camera = _camera.Get()) camera->SetEnabled(false);
    _isCameraActive = false;
    // The mode drops the rifle's accessor on leaving and frees it at the next entry.
    _sniperComponentAccessor = nullptr;
    if (Engine::Material* sky = Engine::RenderSettings::Skybox(); sky != nullptr) {
        const int id = Engine::Shader::PropertyToID(SkyBoxRotationProperty);
        // Skyboxes without the rotation property are left alone, as on activation.
        if (sky->HasFloat(id)) sky->SetFloat(id, _defaultSkyBoxRotation);
    }
    PlayReturnFlight(cameraModel);
}

// The callback reports the end of the move, not of the whole flight; rotation and field of view
// may still be running when it fires.
void SniperCamera::PlayEngageFlight(GameplayCameraModel* cameraModel, std::function<void()> cameraMoveCompleted) {
    // Without the gameplay cameras there is nothing to fly: the scope is there at once.
    if (cameraModel == nullptr || cameraModel->Cameras() == nullptr ||
        cameraModel->Cameras()->TransitionVirtual() == nullptr) {
        if (cameraMoveCompleted) cameraMoveCompleted();
        return;
    }
    const SniperModeSettings& settings = Settings();
    // Tween steps run after this call has returned, so they hold a weak reference to the component
    // instead of relying on `this`.
    Engine::Ref<SniperCamera> self(this);
    // Captures locals of this call by reference, so it relies on being run before MakeTransition
    // returns. The tween callbacks inside take copies of what they need later.
    cameraModel->MakeTransition([&](Engine::VirtualCamera& transition) {
        Engine::Ref<Engine::VirtualCamera> flying(&transition);
        Engine::Transform* pose = transition.GetTransform();
        const glm::vec3 startPosition = pose->GetPosition();
        const glm::quat startRotation = pose->GetRotation();
        const float startFov = transition.Lens().fieldOfView;
        // The final field of view is fixed at the start, unlike the position and rotation goals,
        // which are read again at each step. Without a sniper camera it stays at the starting
        // value.
        const float endFov = _camera.Get() != nullptr ? _camera.Get()->Lens().fieldOfView : startFov;
        // Shared on the heap because a tween's getter and setter both need the same progress value
        // after this function has ended.
        auto move = std::make_shared<float>(0.0f);
        auto rotate = std::make_shared<float>(0.0f);
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        sequence.SetTarget(this);
        sequence.Insert(0.0f, Engine::Tweens::To([move] { return *move; },
                                                 [move, flying, self, startPosition](float value) {
                                                     *move = value;
                                                     SniperCamera* camera = self.Get();
                                                     Engine::VirtualCamera* transitionCamera = flying.Get();
                                                     if (camera == nullptr || transitionCamera == nullptr ||
                                                         camera->_camera.Get() == nullptr)
                                                         return;
                                                     // Read at each step so the flight lands on the
                                                     // camera even if aiming moves it meanwhile. At half
                                                     // progress from x = 0, a goal that has shifted from
                                                     // 10 to 12 gives 6.
                                                     const glm::vec3 end =
                                                         camera->_camera.Get()->GetTransform()->GetPosition();
                                                     // An ease that overshoots, say to 1.1, is held at 1,
                                                     // so the position never passes the goal.
                                                     const float t = std::clamp(value, 0.0f, 1.0f);
                                                     transitionCamera->GetTransform()->SetPosition(
                                                         startPosition + (end - startPosition) * t);
                                                 },
                                                 1.0f, settings.TransitionCameraMoveTime)
                                      .SetEase(settings.TransitionCameraMoveEase)
                                      .OnComplete([cameraMoveCompleted = std::move(cameraMoveCompleted)] {
                                          if (cameraMoveCompleted) cameraMoveCompleted();
                                      }));
        sequence.Insert(settings.TransitionCameraRotateDelay,
                        Engine::Tweens::To([rotate] { return *rotate; },
                                           [rotate, flying, self, startRotation](float value) {
                                               *rotate = value;
                                               SniperCamera* camera = self.Get();
                                               Engine::VirtualCamera* transitionCamera = flying.Get();
                                               if (camera == nullptr || transitionCamera == nullptr ||
                                                   camera->_camera.Get() == nullptr)
                                                   return;
                                               const glm::quat end =
                                                   camera->_camera.Get()->GetTransform()->GetRotation();
                                               // Progress is not clamped here, so an overshooting
                                               // ease can swing past the goal and come back.
                                               transitionCamera->GetTransform()->SetRotation(
                                                   glm::slerp(startRotation, end, value));
                                           },
                                           1.0f, settings.TransitionCameraRotateTime)
                            .SetEase(settings.TransitionCameraRotateEase));
        SetLensFov(transition, startFov);
        sequence.Insert(settings.TransitionCameraFovChangeDelay,
                        FovTween(transition, endFov, settings.TransitionCameraFovChangeTime)
                            .SetEase(settings.TransitionCameraFovChangeEase));
        // Fires when the longest part is over. With a move of 1 second and a rotation of 1 second
        // delayed by 0.5, the transition camera stays on for at least 1.5 seconds.
        sequence.OnComplete([flying] {
            if (Engine::VirtualCamera* transitionCamera = flying.Get()) transitionCamera->GetGameObject()->SetActive(false);
        });
    });
}

// A missing main camera does not stop the return: the routine then skips the pose and just
// switches the transition camera off.
void SniperCamera::PlayReturnFlight(GameplayCameraModel* cameraModel) {
    if (cameraModel == nullptr || cameraModel->Cameras() == nullptr) return;
    Engine::Ref<Engine::VirtualCamera> main(cameraModel->Cameras()->MainVirtual());
    cameraModel->MakeTransition([main](Engine::VirtualCamera& transition) {
        // The routine is started on the transition camera it steers, and the main camera's
        // reference is copied into it.
        Engine::StartRoutine(transition, ReturnToGameplayCamera(Engine::Ref<Engine::VirtualCamera>(&transition), main));
    });
}

// The flag is set before the camera check and before any tween ends, so Update uses the new yaw
// range from its next run, while the lens is still changing.
void SniperCamera::UpdateZoomStatus(bool zoomIn) {
    _zoomIn = zoomIn;
    Engine::VirtualCamera* camera = _camera.Get();
    if (camera == nullptr) return;
    const Engine::Ease ease = Settings().FovChangeAnimEase;
    const float time = FovChangeAnimTime();
    // An earlier field-of-view tween runs on: the newer one ends last and decides.
    FovTween(*camera, zoomIn ? _zoomInFOV : _zoomOutFOV, time).SetEase(ease);
    Engine::Transform& transform = *camera->GetTransform();
    // Must come before the new tweens are made: it stops the previous zoom's turn and move, which
    // would otherwise pull the same transform towards the old pose.
    Engine::Tweens::Kill(&transform);
    Engine::Transform* reference = _zoomInRotationRef.Get();
    // Without a reference transform, zooming in aims for the zero pose, the same as zooming out,
    // and just the field of view differs.
    const glm::vec3 euler = zoomIn && reference != nullptr ? reference->GetLocalEulerAngles() : glm::vec3(0.0f);
    const glm::vec3 position = zoomIn && reference != nullptr ? reference->GetLocalPosition() : glm::vec3(0.0f);
    Engine::TransformTweens::LocalRotateEuler(transform, euler, time).SetEase(ease);
    Engine::TransformTweens::LocalMove(transform, position, time).SetEase(ease);
}

// Judges by the actual lens and not by the zoom flag, so it is false until the zoom-in has
// arrived. With a zoomed-in value of 10, a lens at 10.5 is not ready.
bool SniperCamera::ReadyToShoot() const {
    const Engine::VirtualCamera* camera = _camera.Get();
    return camera != nullptr && Approximately(camera->Lens().fieldOfView, _zoomInFOV);
}

void SniperCamera::PlayShootAnimation(std::function<void()> animationCompleted) {
    // Comes before the angles are read below, because the kill callback puts the camera back to
    // its rest pose. If a shot cut short at 3 degrees of kick were not undone, the next would take
    // those 3 degrees as rest and the aim would creep with each quick shot.
    _shootSequence.Kill();
    Engine::VirtualCamera* camera = _camera.Get();
    if (camera == nullptr) {
        // With no camera there is no recoil to wait for, so the caller is told at once and is not
        // left waiting.
        if (animationCompleted) animationCompleted();
        return;
    }
    Engine::Transform& transform = *camera->GetTransform();
    // Both the recovery and the kill callback return to these angles, so they must be the pose
    // without recoil.
    const glm::vec3 initial = transform.GetLocalEulerAngles();
    Engine::Ref<Engine::Transform> target(&transform);
    _shootSequence = Engine::Tweens::NewSequence();
    _shootSequence.SetTarget(this)
        .Append(Engine::TransformTweens::LocalRotateEuler(transform, initial + glm::vec3(RecoilOffset(), 0.0f, 0.0f),
                                                          RecoilKickTime())
                    .SetEase(Engine::Ease::OutQuint))
        .Append(Engine::TransformTweens::LocalRotateEuler(transform, initial, RecoilRecoverTime())
                    .SetEase(Engine::Ease::InOutCubic))
        .OnComplete([animationCompleted = std::move(animationCompleted)] {
            if (animationCompleted) animationCompleted();
        })
        .OnKill([target, initial] {
            // Writes the exact starting angles, however far the kick or recovery had got. The weak
            // reference covers a transform destroyed before the sequence.
            if (Engine::Transform* live = target.Get()) live->SetLocalEulerAngles(initial);
        });
}

// Returns the distance from the offset, not a full angle; the caller adds the offset back. The
// range is the total width, half to each side. With offset 0 and range 16, an angle of 350 moving
// at 40 degrees a second for 0.5 seconds gives 370, which wraps to 10 and is held at 8.
float SniperCamera::ClampAngle(float current, float velocity, float offset, float range) const {
    // Wrapping comes before the clamp because an angle just below the offset may be read as nearly
    // a full turn: 355 must count as -5, not be pushed to the upper limit.
    const float angle = Signed(current + velocity * Engine::Time::DeltaTime() - offset);
    return std::clamp(angle, -range / 2.0f, range / 2.0f);
}

// Works in a fixed order: input changes the velocity, the velocity turns the container, then the
// velocity decays. The turn goes on after the finger lifts, until the decay uses it up.
void SniperCamera::Update() {
    if (!_isCameraActive) return;
    Engine::Transform* container = _cameraMovementContainer.Get();
    const float deltaTime = Engine::Time::DeltaTime();
    // Added before the drag blend, so while a finger is down part of this push is pulled back
    // towards the drag's own speed. A direction of 0 adds nothing.
    _currentRotationVelocity.y += EdgeSpeed() * static_cast<float>(_additionalHorizontalMovementDirection);
    // A paused frame (no time) has no drag speed to follow.
    if (Engine::Touches::Count() > 0 && deltaTime > 0.0f) {
        const glm::vec2 delta = Engine::Touches::Get(0).deltaPosition;
        // At least 1, so a screen height of zero cannot cause a division by zero below.
        const float height = static_cast<float>(std::max(1, Engine::Screen::Height()));
        // Dividing by time turns the finger's step into a speed, and dividing by height makes it
        // independent of resolution. At drag speed 1, a step of 20 pixels in 0.02 seconds on a
        // screen 1000 high gives 50 degrees a second of yaw.
        const glm::vec2 target = glm::vec2(-50.0f * delta.y, 50.0f * delta.x) * DragSpeed() / (deltaTime * height);
        // Capped at 1 so a long frame lands on the target speed instead of passing it: 0.2 seconds
        // at a lerp speed of 10 would otherwise give 2.
        const float factor = std::clamp(deltaTime * LerpSpeed(), 0.0f, 1.0f);
        _currentRotationVelocity += (target - _currentRotationVelocity) * factor;
    }
    if (container != nullptr) {
        const glm::vec3 euler = container->GetLocalEulerAngles();
        const float pitch = ClampAngle(euler.x, _currentRotationVelocity.x, _rotationOffset.x, _verticalMovementRange);
        // If the zoomed-in range is the narrower one, a yaw outside it is pulled to its edge in
        // the first frame after zooming in.
        const float yawRange = _zoomIn ? _horizontalMovementRangeZoomedIn : _horizontalMovementRangeZoomedOut;
        const float yaw = ClampAngle(euler.y, _currentRotationVelocity.y, _rotationOffset.y, yawRange);
        container->SetLocalEulerAngles(glm::vec3(_rotationOffset.x + pitch, _rotationOffset.y + yaw, 0.0f));
    }
    // The exponent makes the decay per second independent of frame rate. With a factor of 0.9, a
    // frame at 60 per second keeps 0.9 of the velocity and one at 30 per second keeps 0.81, the
    // same as two of the shorter frames. A paused frame has exponent 0 and keeps it all.
    _currentRotationVelocity *= std::pow(InertiaDumping(), 60.0f * deltaTime);
}

}  // namespace Tundralis::Gameplay
