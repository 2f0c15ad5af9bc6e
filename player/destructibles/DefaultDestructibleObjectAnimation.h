#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "player/destructibles/DestructibleObjectAnimation.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// Squashes and shakes the object on each hit. The tween of each type is built
// once per strength and restarted on later hits.
class DefaultDestructibleObjectAnimation : public DestructibleObjectAnimation {
public:
    ENGINE_CLASS(DefaultDestructibleObjectAnimation, DestructibleObjectAnimation)

    // Restarts the type's tween at full strength.
    void Play(Type animationType) override;
    // Restarts the type's tween at strength v; a new strength rebuilds the tweens.
    void PlayAdjusted(Type animationType, float v) override;
    void OnDestructibleDestroyed() override { DropAnimations(); }

    void SetObjectToAnimate(Engine::Transform* transform) { _objectToAnimate = transform; }
    // The strength the cached tweens were built with; -1 before the first.
    float CachedStrength() const { return _cachedStrength; }
    // The type's cached tween; inactive when none is cached.
    Engine::Sequence CachedAnimation(Type animationType) const;

    void OnDestroy() override { DropAnimations(); }
    // `_objectToAnimate`: a transform path.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Sequence GetAnimation(Type animationType, float v);
    Engine::Sequence CreateHitAnimation(Engine::Transform& target, glm::vec3 scale, float shake, float strength,
                                        float duration) const;
    Engine::Sequence CreateFailedAnimation(Engine::Transform& target, float strength) const;
    void DropAnimations();

    Engine::Ref<Engine::Transform> _objectToAnimate;
    std::array<Engine::Sequence, 4> _animations{};
    float _cachedStrength = -1.0f;
};

}  // namespace Tundralis::Gameplay
