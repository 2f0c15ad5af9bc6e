#pragma once

#include <cstdint>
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
        ++_version;
    }
    template <typename T>
    static void Register(T* instance) {
        Map()[std::type_index(typeid(T))] = [instance]() -> void* { return static_cast<void*>(instance); };
        ++_version;
    }

    // Nothing when no entry is there or the resolver yields nothing. Entries
    // are typed when registered, so a result is always a T.
    template <typename T>
    static T* Resolve() {
        const std::function<void*()>* resolver = EntryOf<T>();
        return resolver != nullptr ? static_cast<T*>((*resolver)()) : nullptr;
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

    static void Clear() {
        Map().clear();
        ++_version;
    }
    static bool IsEmpty() { return Map().empty(); }

private:
    static std::unordered_map<std::type_index, std::function<void*()>>& Map();

    // The map's entry for T (null for none), found again only after the map
    // changed: the facade is asked several times a frame, and hashing a type
    // hashes its name. A registration over an entry writes it in place, so a
    // kept entry calls the new resolver; the count catches new entries and a
    // clear.
    template <typename T>
    static const std::function<void*()>* EntryOf() {
        struct Kept {
            std::uint64_t version = 0;
            const std::function<void*()>* entry = nullptr;
        };
        static constinit Kept kept;
        if (kept.version != _version) {
            auto& map = Map();
            const auto it = map.find(std::type_index(typeid(T)));
            kept.entry = it != map.end() ? &it->second : nullptr;
            kept.version = _version;
        }
        return kept.entry;
    }

    static inline std::uint64_t _version = 1;
};

}  // namespace KorvaneAudio
