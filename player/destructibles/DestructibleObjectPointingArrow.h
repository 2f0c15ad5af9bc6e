#pragma once

#include <functional>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

class DestructibleObject;

// A pooled arrow over a destructible: it turns (or faces the camera), bobs,
// and lets itself be released once its target dies.
class DestructibleObjectPointingArrow : public Engine::Component {
public:
    ENGINE_CLASS(DestructibleObjectPointingArrow, Component)

    // Points at the target until it is destroyed; then onRelease runs once.
    void Init(DestructibleObject& target, std::function<void()> onRelease);
    // Forgets the target without releasing (the arrow goes back to its pool).
    void Clear();
    DestructibleObject* Target() const { return _target.Get(); }

    void SetAnchors(Engine::Transform* rotationAnchor, Engine::Transform* moveAnchor) {
        _rotationAnchor = rotationAnchor;
        _moveAnchor = moveAnchor;
    }
    void SetLookAtCamera(bool look) { _lookAtCamera = look; }

    void Update() override;
    void OnDestroy() override { Clear(); }
    // `_rotationAnchor`, `_moveAnchor`, `_lookAtCamera`, `_yBot`, `_yTop`, `_animationDuration`,
    // `_rotationSpeed`, `_animationEase`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void OnTargetDestroyed();

    std::function<void()> OnRelease;
    Engine::Ref<Engine::Transform> _rotationAnchor;
    Engine::Ref<Engine::Transform> _moveAnchor;
    bool _lookAtCamera = true;
    float _yBot = 0.0f;
    float _yTop = 0.0f;
    float _animationDuration = 0.5f;
    float _rotationSpeed = 200.0f;
    Engine::Ease _animationEase = Engine::Ease::OutQuad;
    float _animationTimer = 0.0f;
    Engine::Ref<DestructibleObject> _target;
    Engine::Subscription _targetDestroyed;
};

}  // namespace Tundralis::Gameplay
