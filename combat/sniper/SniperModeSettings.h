#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/tween/Ease.h"

namespace Tundralis::Gameplay {

// The designers' tuning of sniper mode: what the shot ray hits and how far,
// how the scope camera and the hands follow the finger, the scope overlays,
// and the timings of the entry flight and the blackout around it.
class SniperModeSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(SniperModeSettings, ScriptableObject)
    static constexpr const char* UnknownEaseMessage = "SniperModeSettings: '{0}' of {1} is no ease; {2} is used.";

    // A missing field keeps its default; an ease that is no ease's name is
    // logged and keeps its default too.
    void ReadFields(Engine::FieldReader& fields) override;

    int InteractableLayer = 0;
    float ShootMaxDistance = 200.0f;
    float HandsPitchSensitivity = 0.5f;
    float ScopeEdgeSpeed = 7.5f;
    float ScopeEdgeMaxOffset = 250.0f;
    float SniperCameraDragSpeed = 20.0f;
    float SniperCameraLerpSpeed = 10.0f;
    float SniperCameraEdgeMovementSpeed = 10.0f;
    Engine::Ease ScopeFadeEase = Engine::Ease::Linear;
    Engine::Ease FovChangeAnimEase = Engine::Ease::InOutCirc;
    float CharacterMoveToSniperPosTime = 0.25f;
    Engine::Ease CharacterMoveToSniperPosEase = Engine::Ease::Linear;
    float TransitionCameraMoveTime = 0.0f;
    Engine::Ease TransitionCameraMoveEase = Engine::Ease::Unset;
    float TransitionCameraRotateDelay = 0.0f;
    float TransitionCameraRotateTime = 0.0f;
    Engine::Ease TransitionCameraRotateEase = Engine::Ease::Unset;
    float TransitionCameraFovChangeDelay = 0.0f;
    float TransitionCameraFovChangeTime = 0.0f;
    Engine::Ease TransitionCameraFovChangeEase = Engine::Ease::Unset;
    float TransitionCameraFadeOutDelay = 0.0f;
    float TransitionCameraFadeOutTime = 0.0f;
    Engine::Ease TransitionCameraFadeOutEase = Engine::Ease::Unset;
    float TransitionCameraFadeInDelay = 0.0f;
    float TransitionCameraFadeInTime = 0.0f;
    Engine::Ease TransitionCameraFadeInEase = Engine::Ease::Unset;

    // Velocity kept per 1/60 s after input.
    float SniperCameraInertiaDumping() const { return _sniperCameraInertiaDamping; }
    void SetSniperCameraInertiaDumping(float value) { _sniperCameraInertiaDamping = value; }

private:
    float _sniperCameraInertiaDamping = 0.5f;
};

}  // namespace Tundralis::Gameplay
