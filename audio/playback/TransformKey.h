/*
 * Identifies an effect and transform pair for hashing and comparison, even after either object is
 * gone. The raw addresses decide equality and feed the hash, while the Ref members only tell
 * IsStale whether both objects are still usable.
 */
#pragma once

#include <cstdint>

#include "audio/playback/LimiterKeyHash.h"
#include "audio/playback/SoundEffect.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

// Limiter scope of one effect on one owner transform.
class TransformKey {
public:
    TransformKey() = default;
    TransformKey(const SoundEffect* effect, const Engine::Transform* transform)
        : _effect(const_cast<SoundEffect*>(effect)),
          _transform(const_cast<Engine::Transform*>(transform)),
          _effectId(effect),
          _transformId(transform),
          _hashCode(LimiterKeyHash().Add(effect).Add(transform).Value()) {}

    // A key for lookups only, from identities that may have been destroyed.
    static TransformKey Identity(const void* effect, const void* transform) {
        // The Ref members stay empty here, so such a key can find a stored one but must not be
        // stored itself.
        TransformKey key;
        key._effectId = effect;
        key._transformId = transform;
        // The order of the Add calls must match the constructor's, or a lookup would miss an equal
        // stored key.
        key._hashCode = LimiterKeyHash().Add(effect).Add(transform).Value();
        return key;
    }

    std::int32_t GetHashCode() const { return _hashCode; }
    bool IsStale() const { return !_effect.IsUsable() || !_transform.IsUsable(); }
    friend bool operator==(const TransformKey& a, const TransformKey& b) {
        return a._effectId == b._effectId && a._transformId == b._transformId;
    }

private:
    Engine::Ref<SoundEffect> _effect;
    Engine::Ref<Engine::Transform> _transform;
    const void* _effectId = nullptr;
    const void* _transformId = nullptr;
    std::int32_t _hashCode = 0;
};

}  // namespace KorvaneAudio
