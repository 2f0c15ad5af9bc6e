#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

// Shared between an object and the references to it; outlives the object.
struct ObjectLife {
    class Object* object = nullptr;
    bool marked = false;  // destruction requested, frees at the end of the frame
};

// Base of everything that lives in a scene (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& GetName() const = 0;
    std::uint64_t GetInstanceId() const { return _instanceId; }

    // True from the Destroy call on (the object still exists until the frame ends).
    bool IsMarkedForDestroy() const { return _life->marked; }

    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

private:
    std::shared_ptr<ObjectLife> _life;
    std::uint64_t _instanceId;
};

// Weak reference to a scene object: reads empty once the object is freed.
// Models and views hold scene objects only through Ref.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object == nullptr) return;
        // Interfaces implemented by scene objects find their object by a cross cast.
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>) base = static_cast<const Object*>(object);
        else base = dynamic_cast<const Object*>(object);
        if (base != nullptr) _life = base->Life();
        else _object = nullptr;
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (_life && _life->object != nullptr) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // Alive and not waiting for destruction at the end of the frame.
    bool IsUsable() const { return Get() != nullptr && !_life->marked; }
    void Reset() {
        _object = nullptr;
        _life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* _object = nullptr;
    std::shared_ptr<ObjectLife> _life;
};

}  // namespace Engine
