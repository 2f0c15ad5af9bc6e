#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Transform.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace Tundralis::Gameplay {

class GameplayCameraModel;
class ISniperComponentAccessor;
class SniperModeSettings;

// The scoped first-person camera of a sniper position: it turns under the
// player's drag with inertia inside authored angle limits, zooms between two
// fields of view, kicks back on each shot and flies in from the gameplay
// camera through the scene's transition camera.
class SniperCamera : public Engine::Component {
public:
    ENGINE_CLASS(SniperCamera, Component)
    static constexpr const char* SkyBoxRotationProperty = "_Rotation";
    // The return flight stops this share of the way to the gameplay camera.
    static constexpr float ReturnFlightShare = 0.75f;

    void ReadFields(Engine::FieldReader& fields) override;

    void Activate(ISniperComponentAccessor* accessor, const SniperModeSettings* settings,
                  GameplayCameraModel* cameraModel, std::function<void()> cameraMoveCompleted);
    void Deactivate(GameplayCameraModel* cameraModel);
    void UpdateZoomStatus(bool zoomIn);
    // A new shot kills the running recoil (its completion never runs) and
    // starts from the angles that recoil started from.
    void PlayShootAnimation(std::function<void()> animationCompleted);
    // The window's screen-edge input: -1 left edge held, +1 right, 0 none.
    void UpdateAdditionalHorizontalMovementDirection(int direction) { _additionalHorizontalMovementDirection = direction; }

    // The scope zoom has finished: the lens is at the scoped field of view.
    bool ReadyToShoot() const;
    // Degrees per second: x pitch, y yaw.
    glm::vec2 CurrentRotationVelocity() const { return _currentRotationVelocity; }
    bool IsCameraActive() const { return _isCameraActive; }
    void SetIsCameraActive(bool active) { _isCameraActive = active; }
    bool IsZoomedIn() const { return _zoomIn; }
    int AdditionalHorizontalMovementDirection() const { return _additionalHorizontalMovementDirection; }

    Engine::VirtualCamera* Camera() const { return _camera.Get(); }
    Engine::Transform* CameraMovementContainer() const { return _cameraMovementContainer.Get(); }

    // What a scene assembled in code sets.
    void Setup(Engine::VirtualCamera* camera, Engine::Transform* movementContainer, Engine::Transform* zoomInRotationRef);
    void SetRanges(float vertical, float horizontalZoomedOut, float horizontalZoomedIn) {
        _verticalMovementRange = vertical;
        _horizontalMovementRangeZoomedOut = horizontalZoomedOut;
        _horizontalMovementRangeZoomedIn = horizontalZoomedIn;
    }
    void SetFieldsOfView(float zoomOut, float zoomIn) {
        _zoomOutFOV = zoomOut;
        _zoomInFOV = zoomIn;
    }
    void SetRotationOffset(const glm::vec3& offset) { _rotationOffset = offset; }
    void SetSkyBoxRotation(float rotation) { _skyBoxRotation = rotation; }

    float FovChangeAnimTime() const;
    float RecoilOffset() const;
    float RecoilKickTime() const;
    float RecoilRecoverTime() const;
    float DragSpeed() const;
    float LerpSpeed() const;
    float InertiaDumping() const;
    float EdgeSpeed() const;

protected:
    void Update() override;

private:
    const SniperModeSettings& Settings() const;
    void PlayEngageFlight(GameplayCameraModel* cameraModel, std::function<void()> cameraMoveCompleted);
    void PlayReturnFlight(GameplayCameraModel* cameraModel);
    float ClampAngle(float current, float velocity, float offset, float range) const;

    Engine::Ref<Engine::VirtualCamera> _camera;
    Engine::Ref<Engine::Transform> _cameraMovementContainer;
    Engine::Ref<Engine::Transform> _zoomInRotationRef;
    glm::vec3 _rotationOffset{0.0f};
    float _zoomOutFOV = 40.0f;
    float _zoomInFOV = 20.0f;
    float _verticalMovementRange = 0.0f;
    float _horizontalMovementRangeZoomedOut = 0.0f;
    float _horizontalMovementRangeZoomedIn = 0.0f;
    float _skyBoxRotation = 130.0f;

    ISniperComponentAccessor* _sniperComponentAccessor = nullptr;
    const SniperModeSettings* _sniperModeSettings = nullptr;
    glm::vec2 _currentRotationVelocity{0.0f};
    bool _zoomIn = false;
    bool _isCameraActive = false;
    int _additionalHorizontalMovementDirection = 0;
    Engine::Sequence _shootSequence;
    float _defaultSkyBoxRotation = 0.0f;
};

}  // namespace Tundralis::Gameplay
