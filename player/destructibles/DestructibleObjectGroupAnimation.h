#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "player/destructibles/DestructibleObjectAnimation.h"

namespace Tundralis::Gameplay {

class DestructibleObject;

// Shakes every child of a group together when any of them is hit, once per
// frame however many are hit, at a reduced strength.
class DestructibleObjectGroupAnimation : public DestructibleObjectAnimation {
public:
    ENGINE_CLASS(DestructibleObjectGroupAnimation, DestructibleObjectAnimation)

    struct AnimTarget {
        Engine::Ref<DestructibleObjectAnimation> Anim;
        // None for a decorative animation.
        Engine::Ref<DestructibleObject> Destructible;
        // Plays whatever becomes of the destructibles.
        bool Decorative = false;
    };

    void Play(Type animationType) override;
    void PlayAdjusted(Type animationType, float v) override;
    void OnDestructibleDestroyed() override;

    const std::vector<AnimTarget>& Targets() const { return _animTargets; }
    void SetAnimationScale(float scale) { _animationScale = scale; }

    void Start() override;
    void LateUpdate() override { _played = false; }
    // `_animationScale`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    float _animationScale = 0.4f;
    std::vector<AnimTarget> _animTargets;
    bool _played = false;
};

}  // namespace Tundralis::Gameplay
