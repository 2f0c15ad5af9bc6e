#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace KorvaneAudio {

// The one map behind the facade: interface type to a resolver. Written by the
// audio core; a whole-game reload keeps it, since the core survives it.
class AudioServices {
public:
    template <typename T>
    static void Register(std::function<T*()> resolver) {
        Map()[std::type_index(typeid(T))] = [resolver = std::move(resolver)]() -> void* {
            return resolver ? static_cast<void*>(resolver()) : nullptr;
        };
    }
    template <typename T>
    static void Register(T* instance) {
        Map()[std::type_index(typeid(T))] = [instance]() -> void* { return static_cast<void*>(instance); };
    }

    // Nothing when no entry is there or the resolver yields nothing. Entries
    // are typed when registered, so a result is always a T.
    template <typename T>
    static T* Resolve() {
        auto& map = Map();
        const auto it = map.find(std::type_index(typeid(T)));
        if (it == map.end()) return nullptr;
        return static_cast<T*>(it->second());
    }
    template <typename T>
    static T* Get() {
        return Resolve<T>();
    }
    template <typename T>
    static bool TryGet(T*& service) {
        service = Resolve<T>();
        return service != nullptr;
    }

    static void Clear() { Map().clear(); }
    static bool IsEmpty() { return Map().empty(); }

private:
    static std::unordered_map<std::type_index, std::function<void*()>>& Map();
};

}  // namespace KorvaneAudio
