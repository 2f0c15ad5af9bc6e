#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/core/Object.h"

namespace KorvaneAudio {

// The "any object" a play passes as its context: nothing, a platform object
// (compared by identity, missing once destroyed) or a plain value (compared
// by value).
class SoundContext {
public:
    SoundContext() = default;
    static SoundContext Of(const Engine::Object* object);
    static SoundContext Of(const Engine::Object& object) { return Of(&object); }
    static SoundContext Value(std::int64_t value);

    bool HasValue() const { return _kind != Kind::None; }
    bool IsPlatformObject() const { return _kind == Kind::Object; }
    // None, or a platform object that was destroyed.
    bool IsMissing() const { return _kind == Kind::None || (_kind == Kind::Object && !_object.IsUsable()); }
    const Engine::Object* Object() const { return _object.Get(); }
    std::int64_t PlainValue() const { return _value; }

    std::int32_t GetHashCode() const;
    friend bool operator==(const SoundContext& a, const SoundContext& b);

private:
    enum class Kind { None, Object, Value };
    Kind _kind = Kind::None;
    Engine::Ref<Engine::Object> _object;
    const void* _identity = nullptr;  // the object, compared even after it went
    std::int64_t _value = 0;
};

}  // namespace KorvaneAudio
