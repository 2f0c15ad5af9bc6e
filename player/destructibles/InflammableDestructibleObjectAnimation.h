#pragma once

#include "platform/core/Object.h"
#include "player/destructibles/DestructibleObjectAnimation.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// Shakes an object the flamethrower burns: a new rotation shake per hit; a
// failed hit shows nothing.
class InflammableDestructibleObjectAnimation : public DestructibleObjectAnimation {
public:
    ENGINE_CLASS(InflammableDestructibleObjectAnimation, DestructibleObjectAnimation)

    void Play(Type animationType) override { PlayAdjusted(animationType, 1.0f); }
    void PlayAdjusted(Type animationType, float v) override;

    void SetObjectToAnimate(Engine::Transform* transform) { _objectToAnimate = transform; }
    // `_objectToAnimate`: a transform path.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void Shake(float shake, float duration, float strength);

    Engine::Ref<Engine::Transform> _objectToAnimate;
};

}  // namespace Tundralis::Gameplay
