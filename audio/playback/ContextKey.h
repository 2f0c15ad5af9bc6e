/*
 * Serves as a hash key that pairs a sound effect with the context it is played in. The hash is
 * worked out once on construction, and equality compares the effect's address and the context
 * without touching the effect itself. A stored key can therefore still be found and removed after
 * its effect is gone.
 */
#pragma once

#include <cstdint>

#include "audio/playback/LimiterKeyHash.h"
#include "audio/playback/SoundContext.h"
#include "audio/playback/SoundEffect.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

// Limiter scope of one effect with one context: platform objects by
// identity, other contexts by value.
class ContextKey {
public:
    ContextKey() = default;
    ContextKey(const SoundEffect* effect, const SoundContext& context)
        : _effect(const_cast<SoundEffect*>(effect)),
          _effectId(effect),
          _context(context),
          _isPlatformObject(context.IsPlatformObject()),
          _hashCode(LimiterKeyHash().Add(effect).Add(context.GetHashCode()).Value()) {}

    // A key for lookups only: the effect may have been destroyed.
    static ContextKey Identity(const void* effect, const SoundContext& context) {
        // _effect stays empty, so IsStale is true for this key. The hash must use the same steps
        // in the same order as the constructor, or lookups would miss the stored key.
        ContextKey key;
        key._effectId = effect;
        key._context = context;
        key._isPlatformObject = context.IsPlatformObject();
        key._hashCode = LimiterKeyHash().Add(effect).Add(context.GetHashCode()).Value();
        return key;
    }

    std::int32_t GetHashCode() const { return _hashCode; }
    // A context held by value cannot go missing, so such a key turns stale only with its effect.
    bool IsStale() const { return !_effect.IsUsable() || (_isPlatformObject && _context.IsMissing()); }
    friend bool operator==(const ContextKey& a, const ContextKey& b) {
        return a._effectId == b._effectId && a._isPlatformObject == b._isPlatformObject && a._context == b._context;
    }

private:
    Engine::Ref<SoundEffect> _effect;
    const void* _effectId = nullptr;
    SoundContext _context;
    bool _isPlatformObject = false;
    std::int32_t _hashCode = 0;
};

}  // namespace KorvaneAudio
