/*
 * Plays the hit reactions of destructibles in two ways. The default animation builds a
 * squash-and-shake sequence per hit type, caches it for a single strength and restarts it on later
 * hits. The inflammable one caches nothing: a hit starts a new rotation shake and leaves the scale
 * alone. Both derive their vibration count from shake and strength with the same helper.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "player/destructibles/DefaultDestructibleObjectAnimation.h"
#include "player/destructibles/InflammableDestructibleObjectAnimation.h"

namespace Tundralis::Gameplay {

namespace {

// Rounds to the nearest whole number, ties going to the even one in the default rounding mode:
// shake 5 at strength 0.4 gives 2, and at 0.5 the 2.5 also becomes 2.
int Vibrations(float shake, float strength) { return static_cast<int>(std::nearbyint(shake * strength)); }

size_t Index(DestructibleObjectAnimation::Type type) {
    // A negative value turns into a huge unsigned number here, so the single upper check rejects
    // it as well.
    const auto index = static_cast<size_t>(type);
    if (index > static_cast<size_t>(DestructibleObjectAnimation::Type::HitFailed))
        throw std::invalid_argument("animationType");
    return index;
}

}  // namespace

void DefaultDestructibleObjectAnimation::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_objectToAnimate", _objectToAnimate);
}

void DefaultDestructibleObjectAnimation::Play(Type animationType) { GetAnimation(animationType, 1.0f).Restart(); }

void DefaultDestructibleObjectAnimation::PlayAdjusted(Type animationType, float v) {
    GetAnimation(animationType, v).Restart();
}

Engine::Sequence DefaultDestructibleObjectAnimation::CachedAnimation(Type animationType) const {
    return _animations[Index(animationType)];
}

void DefaultDestructibleObjectAnimation::DropAnimations() {
    for (auto& animation : _animations) {
        animation.Kill();
        animation = Engine::Sequence();
    }
}

// The type is checked before the cache is touched, so an invalid one throws and leaves the cache
// intact. In practice any change of strength empties the whole cache: a Hit at 0.4 after hits at 1
// also drops the StrongHit built at 1. Slots refill one by one as their types are played. A
// missing target gives an empty sequence, which is not cached.
Engine::Sequence DefaultDestructibleObjectAnimation::GetAnimation(Type animationType, float v) {
    const size_t index = Index(animationType);
    if (std::abs(_cachedStrength - v) > std::numeric_limits<float>::denorm_min()) {
        DropAnimations();
        _cachedStrength = v;
    }
    Engine::Sequence& cached = _animations[index];
    if (cached.IsActive()) return cached;
    Engine::Transform* target = _objectToAnimate.Get();
    if (target == nullptr) return Engine::Sequence();
    switch (animationType) {
        case Type::Hit: cached = CreateHitAnimation(*target, {1.25f, 0.35f, 1.25f}, 5.0f, _cachedStrength, 0.3f); break;
        case Type::StrongHit:
            cached = CreateHitAnimation(*target, {2.0f, 0.25f, 2.0f}, 10.0f, _cachedStrength, 0.3f);
            break;
        case Type::UltraStrongHit:
            cached = CreateHitAnimation(*target, {2.5f, 0.125f, 2.5f}, 15.0f, _cachedStrength, 0.4f);
            break;
        case Type::HitFailed: cached = CreateFailedAnimation(*target, _cachedStrength); break;
    }
    return cached;
}

Engine::Sequence DefaultDestructibleObjectAnimation::CreateHitAnimation(Engine::Transform& target, glm::vec3 scale,
                                                                        float shake, float strength,
                                                                        float duration) const {
    // Strength blends between no squash and the full scale: Hit at 0.4 gives 1 + 0.25 * 0.4 = 1.1
    // in x and z, and 1 - 0.65 * 0.4 = 0.74 in y.
    const glm::vec3 squashed = glm::vec3(1.0f) + (scale - glm::vec3(1.0f)) * strength;
    const int vibrations = Vibrations(shake, strength);
    target.SetLocalScale(squashed);
    // The scale tween first reads the squashed scale, so each restart squashes again.
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::TransformTweens::Scale(target, 1.0f, duration).SetEase(Engine::Ease::OutBack))
        .Join(Engine::TransformTweens::ShakeRotation(target, {0.0f, float(vibrations), 0.0f}, duration, vibrations,
                                                     0.0f, true)
                  .SetEase(Engine::Ease::OutBack));
    // Auto-kill is off so that the finished sequence stays usable for the next Restart.
    sequence.SetAutoKill(false).SetTarget(&target);
    return sequence;
}

Engine::Sequence DefaultDestructibleObjectAnimation::CreateFailedAnimation(Engine::Transform& target,
                                                                           float strength) const {
    // Strength changes only the vibration count in this animation; the 1.2 scale and the shake's
    // angle stay fixed.
    target.SetLocalScale(glm::vec3(1.2f));
    const int vibrations = Vibrations(5.0f, strength);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::TransformTweens::Scale(target, 1.0f, 0.5f).SetEase(Engine::Ease::OutSine))
        .Join(Engine::TransformTweens::ShakeRotation(target, {0.0f, 5.0f, 0.0f}, 0.2f, vibrations, 5.0f, true)
                  .SetEase(Engine::Ease::InOutSine));
    sequence.SetAutoKill(false).SetTarget(&target);
    return sequence;
}

void InflammableDestructibleObjectAnimation::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_objectToAnimate", _objectToAnimate);
}

void InflammableDestructibleObjectAnimation::PlayAdjusted(Type animationType, float v) {
    switch (animationType) {
        case Type::Hit: Shake(5.0f, 0.3f, v); return;
        case Type::StrongHit: Shake(10.0f, 0.3f, v); return;
        case Type::UltraStrongHit: Shake(15.0f, 0.4f, v); return;
        case Type::HitFailed: return;
    }
    throw std::invalid_argument("animationType");
}

// The rounded number serves both as the shake on all three axes and as the vibration count, so
// StrongHit at 0.4 passes 4 for each.
void InflammableDestructibleObjectAnimation::Shake(float shake, float duration, float strength) {
    Engine::Transform* target = _objectToAnimate.Get();
    if (target == nullptr) return;
    const auto n = static_cast<float>(Vibrations(shake, strength));
    Engine::TransformTweens::ShakeRotation(*target, glm::vec3(n), duration, static_cast<int>(n), 0.0f, true)
        .SetEase(Engine::Ease::OutBack);
}

}  // namespace Tundralis::Gameplay
