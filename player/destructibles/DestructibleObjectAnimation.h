#pragma once

#include <cstdint>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// The hit animation of a destructible.
class DestructibleObjectAnimation : public Engine::Component {
public:
    ENGINE_CLASS(DestructibleObjectAnimation, Component)
    enum class Type : std::int32_t { Hit = 0, StrongHit = 1, UltraStrongHit = 2, HitFailed = 3 };

    virtual void Play(Type animationType) = 0;
    // `v` scales the animation (1 = full).
    virtual void PlayAdjusted(Type animationType, float v) = 0;
    virtual void OnDestructibleDestroyed() {}
};

}  // namespace Tundralis::Gameplay
