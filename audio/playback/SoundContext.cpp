/*
 * Builds contexts and gives them the hash and equality a map key needs: both use only the field
 * that belongs to the kind, so equal contexts hash alike.
 */
#include "audio/playback/SoundContext.h"

namespace KorvaneAudio {

SoundContext SoundContext::Of(const Engine::Object* object) {
    SoundContext context;
    if (object == nullptr) return context;
    context._kind = Kind::Object;
    context._object = const_cast<Engine::Object*>(object);
    // The address is kept apart from the reference so that hash and equality stay the same after
    // the object is destroyed; a key already stored can still be found.
    context._identity = object;
    return context;
}

SoundContext SoundContext::Value(std::int64_t value) {
    SoundContext context;
    context._kind = Kind::Value;
    context._value = value;
    return context;
}

std::int32_t SoundContext::GetHashCode() const {
    switch (_kind) {
        case Kind::None: return 0;
        case Kind::Object: return static_cast<std::int32_t>(std::hash<const void*>{}(_identity));
        case Kind::Value: return static_cast<std::int32_t>(std::hash<std::int64_t>{}(_value));
    }
    return 0;
}

bool operator==(const SoundContext& a, const SoundContext& b) {
    if (a._kind != b._kind) return false;
    switch (a._kind) {
        case SoundContext::Kind::None: return true;
        case SoundContext::Kind::Object: return a._identity == b._identity;
        case SoundContext::Kind::Value: return a._value == b._value;
    }
    return false;
}

}  // namespace KorvaneAudio
