/*
 * Identifies an effect at a rounded position for hashing and comparison. The effect's address and
 * the three grid numbers decide equality; the Ref serves only IsStale, so a stored key can still
 * be matched once its effect is gone.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

#include "audio/playback/LimiterKeyHash.h"
#include "audio/playback/SoundEffect.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

// Limiter scope of one effect at one spot: positions on a 0.01 grid
// (rounded half to even) share a key.
class Vector3Key {
public:
    Vector3Key() = default;
    Vector3Key(const SoundEffect* effect, const glm::vec3& position)
        : _effect(const_cast<SoundEffect*>(effect)),
          _effectId(effect),
          _x(Quantize(position.x)),
          _y(Quantize(position.y)),
          _z(Quantize(position.z)),
          _hashCode(LimiterKeyHash().Add(effect).Add(_x).Add(_y).Add(_z).Value()) {}

    // A key for lookups only: the effect may have been destroyed.
    static Vector3Key Identity(const void* effect, const glm::vec3& position) {
        Vector3Key key;
        key._effectId = effect;
        key._x = Quantize(position.x);
        key._y = Quantize(position.y);
        key._z = Quantize(position.z);
        // Uses the same Add order as the constructor, so that equal keys hash alike.
        key._hashCode = LimiterKeyHash().Add(effect).Add(key._x).Add(key._y).Add(key._z).Value();
        return key;
    }

    static std::int32_t Quantize(float coordinate) {
        // In double the product is exact, so the rounding sees true halves: 0.125 gives 12.5 and
        // then 12, while 0.375 gives 37.5 and then 38. Close points can still fall in different
        // cells, as 0.0149 gives 1 and 0.0151 gives 2.
        return static_cast<std::int32_t>(std::nearbyint(double(coordinate) * 100.0));
    }

    std::int32_t X() const { return _x; }
    std::int32_t Y() const { return _y; }
    std::int32_t Z() const { return _z; }
    std::int32_t GetHashCode() const { return _hashCode; }
    bool IsStale() const { return !_effect.IsUsable(); }
    friend bool operator==(const Vector3Key& a, const Vector3Key& b) {
        return a._effectId == b._effectId && a._x == b._x && a._y == b._y && a._z == b._z;
    }

private:
    Engine::Ref<SoundEffect> _effect;
    const void* _effectId = nullptr;
    std::int32_t _x = 0, _y = 0, _z = 0;
    std::int32_t _hashCode = 0;
};

}  // namespace KorvaneAudio
