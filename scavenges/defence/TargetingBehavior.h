#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Turns a body about the vertical axis towards its target and tilts the
// head to it, telling the animator how far up or down it aims.
class TargetingBehavior : public Engine::Component {
public:
    ENGINE_CLASS(TargetingBehavior, Component)
    static constexpr const char* AimVerticalParameter = "AimVertical";

    // `_rotateHorizontal`, `_rotateVertical`, `_horizontalRotationTransform`, `_animator`,
    // `_aimUpMaxAngle` (75), `_aimDownMaxAngle` (-25), `aimVerticalCurve`, `_logPitchAngle`,
    // `_toTargetRotationDuration`.
    void ReadFields(Engine::FieldReader& fields) override;

    void SetTarget(Engine::Transform* target) { _target = target; }
    void ClearTheTarget() { _target.Reset(); }
    Engine::Transform* Target() const { return _target.Get(); }
    void SetVerticalAim(Engine::Transform& directionSource);
    void SetHorizontalAim();
    // Kills the running turn; with horizontal rotation on, turns to the world
    // rotation in real time (it runs during pause) and then calls `onCompleted`.
    void StartRotation(const glm::quat& toRotation, std::function<void()> onCompleted);
    // Ends the running turn without completing it.
    void CancelRotation();

    // For behaviours built in code.
    void Setup(Engine::Animator* animator, Engine::Transform* horizontal, float rotationDuration);
    void SetRotation(bool horizontal, bool vertical) {
        _rotateHorizontal = horizontal;
        _rotateVertical = vertical;
    }
    Engine::Transform* HorizontalRotationTransform() const { return _horizontalRotationTransform.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _rotateHorizontal = true;
    bool _rotateVertical = true;
    Engine::Ref<Engine::Transform> _horizontalRotationTransform;
    Engine::Ref<Engine::Animator> _animator;
    float _aimUpMaxAngle = 75.0f;
    float _aimDownMaxAngle = -25.0f;
    Engine::AnimationCurve aimVerticalCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool _logPitchAngle = false;
    float _toTargetRotationDuration = 0.0f;
    Engine::Ref<Engine::Transform> _target;
    Engine::Tween _rotationTween;
};

}  // namespace Tundralis::Gameplay
