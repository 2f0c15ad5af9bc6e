/*
 * Runs one sniper spot from entry to exit. Activation starts the scope camera's flight, moves the
 * character under the spot's container and announces the start; the flight's arrival callback then
 * swaps the character's visual for the first-person hands. While active, the hands copy the
 * camera's aim at the end of each frame. Deactivation undoes the parenting with the parent
 * remembered on entry, so the two calls belong in pairs.
 */
#include "combat/sniper/SniperPosition.h"

#include <cmath>
#include <utility>

#include "combat/sniper/ISniperComponentAccessor.h"
#include "combat/sniper/SniperCamera.h"
#include "combat/sniper/SniperHandsAnimation.h"
#include "combat/sniper/SniperHandsVisual.h"
#include "combat/sniper/SniperModeSettings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "player/character/Character.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

// Only the camera and the hands are reported as failures when their fields are absent. The check
// is on the field's presence, not on the object it resolves to, so the other methods still test
// every reference for null.
void SniperPosition::ReadFields(Engine::FieldReader& fields) {
    _sniperPositionId = SerializableGuid::FromString(fields.String("_sniperPositionId"));
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_characterContainer", _characterContainer);
    fields.Reference("_handsContainer", _handsContainer);
    fields.Reference("_sniperCamera", _sniperCamera);
    fields.Reference("_shotVfxContainer", _shotVfxContainer);
    fields.Reference("_handsVisual", _handsVisual);
    // The mode aims through the scope camera and shows the hands: a position without either cannot run.
    if (!fields.Has("_sniperCamera")) fields.Fail("_sniperCamera", "a sniper position needs its scope camera");
    if (!fields.Has("_handsVisual")) fields.Fail("_handsVisual", "a sniper position needs its hands");
}

void SniperPosition::Setup(Brask::UICore::UIOwner* uiOwner, Engine::Transform* characterContainer,
                           Engine::Transform* handsContainer, SniperCamera* sniperCamera,
                           Engine::Transform* shotVfxContainer, SniperHandsVisual* handsVisual) {
    _uiOwner = uiOwner;
    _characterContainer = characterContainer;
    _handsContainer = handsContainer;
    _sniperCamera = sniperCamera;
    _shotVfxContainer = shotVfxContainer;
    _handsVisual = handsVisual;
}

void SniperPosition::Awake() { RegisterPosition(); }

void SniperPosition::RegisterPosition() {
    if (_registered) return;
    // The key is copied because the id can be set again later; removal must use the text the
    // position was entered under.
    _registeredKey = _sniperPositionId.Value.value_or(std::string());
    SceneObjectsRegistry::IncludeGuidOwner<SniperPosition>(_registeredKey, this);
    _registered = true;
}

void SniperPosition::OnDestroy() {
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<SniperPosition>(_registeredKey);
    _registered = false;
}

// With no scope camera, or a flight that ends at once, the arrival step runs inside this call, so
// OnPositionActivatedAfterCameraSwitch is raised before OnPositionActivated. Listeners cannot rely
// on the opposite order.
void SniperPosition::Activate(ISniperComponentAccessor* accessor, const SniperModeSettings* settings,
                              Character* character, GameplayCameraModel* cameraModel) {
    _isPositionActive = true;
    _sniperSettings = settings;
    // Known before the flight starts: without gameplay cameras it arrives at once.
    _character = character;
    // The callback may run long after this call, so it holds a reference that is looked up on
    // arrival and does nothing if that yields null.
    Engine::Ref<SniperPosition> self(this);
    if (SniperCamera* camera = _sniperCamera.Get())
        camera->Activate(accessor, settings, cameraModel, [self] {
            if (SniperPosition* position = self.Get()) position->OnMoveToSniperCameraCompleted();
        });
    else
        OnMoveToSniperCameraCompleted();
    if (SniperHandsVisual* hands = _handsVisual.Get()) hands->SetRifleVisuals(accessor != nullptr ? accessor->Rifle() : nullptr);
    _previousCharParent = nullptr;
    if (character != nullptr) {
        Engine::Transform& transform = *character->GetTransform();
        // Must be read before SetParent below, or the container itself would be remembered as the
        // former parent.
        _previousCharParent = transform.GetParent();
        if (Engine::Transform* container = _characterContainer.Get()) {
            // Keeps the world pose, so the character does not jump; the tweens then bring its
            // local position and rotation to zero, which is the container's own pose.
            transform.SetParent(container, true);
            // Ends tweens already running on this transform, which would compete with the slide.
            // It has to come before the two new ones are started, as it would kill them too.
            Engine::Tweens::Kill(&transform);
            // Stands in for null settings, giving a linear slide of 0.25 s.
            const SniperModeSettings defaults;
            const SniperModeSettings& values = settings != nullptr ? *settings : defaults;
            Engine::TransformTweens::LocalMove(transform, glm::vec3(0.0f), values.CharacterMoveToSniperPosTime)
                .SetEase(values.CharacterMoveToSniperPosEase);
            Engine::TransformTweens::LocalRotateEuler(transform, glm::vec3(0.0f), values.CharacterMoveToSniperPosTime)
                .SetEase(values.CharacterMoveToSniperPosEase);
        }
    }
    OnPositionActivated.Raise();
    SniperPositionActivated.Raise(_sniperPositionId);
}

void SniperPosition::OnMoveToSniperCameraCompleted() {
    if (SniperHandsVisual* hands = _handsVisual.Get()) hands->GetGameObject()->SetActive(true);
    if (Character* character = _character.Get())
        if (Engine::Component* visual = character->Visual()) visual->GetGameObject()->SetActive(false);
    OnPositionActivatedAfterCameraSwitch.Raise();
}

void SniperPosition::Deactivate(GameplayCameraModel* cameraModel) {
    _isPositionActive = false;
    if (SniperHandsVisual* hands = _handsVisual.Get()) hands->GetGameObject()->SetActive(false);
    if (SniperCamera* camera = _sniperCamera.Get()) camera->Deactivate(cameraModel);
    if (Character* character = _character.Get()) {
        Engine::Transform& transform = *character->GetTransform();
        // The slide in must not finish after the character has left.
        Engine::Tweens::Kill(&transform);
        // A character that had no parent gets null back here, again without moving in the world.
        transform.SetParent(_previousCharParent.Get(), true);
    }
    _character = nullptr;
    _previousCharParent = nullptr;
    OnPositionDeactivated.Raise();
}

// The callback goes to the hands' animation; without hands or an animation it is dropped and does
// not run. Scoping in leaves the zoom as it is.
void SniperPosition::SetStateScoped(bool isActive, std::function<void()> fullyScoped) {
    if (!isActive) SetZoomed(false);
    SniperHandsVisual* hands = _handsVisual.Get();
    if (SniperHandsAnimation* animation = hands != nullptr ? hands->Animation() : nullptr)
        animation->UpdateScopedState(isActive, std::move(fullyScoped));
}

// Hides the hands through their visuals and leaves their game object's active state to arrival and
// deactivation.
void SniperPosition::SetZoomed(bool isZoomed) {
    if (SniperCamera* camera = _sniperCamera.Get()) camera->UpdateZoomStatus(isZoomed);
    if (SniperHandsVisual* hands = _handsVisual.Get()) hands->SetVisualsEnabled(!isZoomed);
}

void SniperPosition::LateUpdate() {
    if (_isPositionActive) FollowAimWithHands();
}

void SniperPosition::FollowAimWithHands() {
    SniperCamera* camera = _sniperCamera.Get();
    Engine::Transform* container = camera != nullptr ? camera->CameraMovementContainer() : nullptr;
    Engine::Transform* hands = _handsContainer.Get();
    if (container == nullptr || hands == nullptr) return;
    glm::vec3 euler = container->GetLocalEulerAngles();
    // Wraps the angle into 0 to 360 degrees, negatives included: -10 / 360 floors to -1, which
    // gives 350.
    euler.x -= std::floor(euler.x / 360.0f) * 360.0f;
    euler.y -= std::floor(euler.y / 360.0f) * 360.0f;
    // Makes the pitch signed before scaling. An upward or downward tilt stored as 350 becomes -10
    // and, at sensitivity 0.5, -5; scaling 350 directly would give 175 and swing the hands right
    // round.
    const float pitch = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    const float sensitivity = _sniperSettings != nullptr ? _sniperSettings->HandsPitchSensitivity : 0.5f;
    // Yaw is followed in full, only pitch is damped, and roll is held at zero.
    hands->SetLocalEulerAngles(glm::vec3(pitch * sensitivity, euler.y, 0.0f));
}

}  // namespace Tundralis::Gameplay
