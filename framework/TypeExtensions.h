#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Brask {

// Type tests and names over Engine::TypeRegistry::Global(). Safe to call from
// any thread once the registry is filled.
class TypeExtensions {
public:
    // Whether `type` is `baseType` or lists it among its registered bases
    // (base classes and implemented interfaces). A missing argument gives
    // false. Answers for registered types are cached for the whole run.
    static bool InheritsOrImplements(const std::type_info* type, const std::type_info* baseType);
    static bool InheritsOrImplements(std::type_index type, std::type_index baseType);

    // Whether `type` is a class data may create: present and registered
    // with a constructor (abstract classes and interfaces are registered
    // without one).
    static bool DefaultFilter(const std::type_info* type);
    static bool DefaultFilter(std::type_index type);

    // Drops cached answers; for code that clears or refills the registry.
    static void ClearCache();

    // The short name data and messages use: the last part of the registered
    // name, the runtime name of a built-in ("Int32", "String", ...), else the
    // C++ name without its namespaces.
    static std::string GetName(std::type_index type);
    // The registered name, "System." + the built-in name, else the C++ name.
    static std::string GetFullName(std::type_index type);

private:
    // Keyed by the types' name addresses: hashing a type_index hashes the
    // whole name, and a type seen under two addresses only takes two entries.
    struct TypePair {
        const char* _type;
        const char* _baseType;
        bool operator==(const TypePair& other) const = default;
    };
    struct TypePairHash {
        size_t operator()(const TypePair& pair) const {
            return (std::hash<const void*>()(pair._type) * 397) ^ std::hash<const void*>()(pair._baseType);
        }
    };

    static bool Compute(std::type_index type, std::type_index baseType);

    // Created on first use and never cleared by a game reload: types do not change.
    static inline std::unordered_map<TypePair, bool, TypePairHash> InheritsOrImplementsCache;
    static inline std::mutex CacheLock;
};

}  // namespace Brask
