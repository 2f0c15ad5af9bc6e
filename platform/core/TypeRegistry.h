#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ClassBase.h"

namespace Engine {

// Thrown when data names a type the registry does not know, or asks for a
// constructor or base the type does not have.
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Maps the qualified names authored data writes ("Tundralis.Gameplay.Foo") to
// the C++ types behind them: their bases and the constructors data may call.
// Every folder lists its data-created classes in one Register<Folder>Types
// function; nothing registers itself from a static initialiser.
class TypeRegistry {
public:
    struct TypeInfo {
        std::string name;
        std::type_index type;
        std::vector<std::type_index> bases;  // every base, direct or not
        // (base type, argument tuple type) -> std::function<std::unique_ptr<Base>(Args...)>
        std::unordered_map<std::type_index, std::unordered_map<std::type_index, std::any>> constructors;
        // A Copier<T::RegistryCopyBase> for a copyable type that declares one; else empty.
        std::any copier;
    };

    // Copies an object whose dynamic type is the registered type, as its copy base.
    template <typename Base>
    using Copier = std::function<std::unique_ptr<Base>(const Base&)>;

    // One registry per process; the host and tests fill it at start.
    static TypeRegistry& Global();

    // Register T under `name`. Its bases are the chain its classes declare
    // with ENGINE_CLASS plus any listed (interfaces the data creates it as).
    // Default-constructible types get a factory for themselves and each of
    // those bases.
    template <typename T, typename... Bases>
    TypeInfo& Register(std::string name) {
        // Listing every base by hand (the older form) still works for a type without its own declaration.
        static_assert(sizeof...(Bases) > 0 || !InheritsBaseDeclaration<T>,
                      "the type sees its parent's ENGINE_CLASS but declares none: add ENGINE_CLASS(Self, Parent)");
        std::vector<std::type_index> bases;
        ForEachDeclaredBase<T>([&bases](auto base) { bases.emplace_back(typeid(typename decltype(base)::type)); });
        const std::type_index listed[] = {std::type_index(typeid(T)), std::type_index(typeid(Bases))...};
        for (size_t i = 1; i < std::size(listed); ++i)
            if (std::find(bases.begin(), bases.end(), listed[i]) == bases.end()) bases.push_back(listed[i]);
        TypeInfo& info = Add(std::move(name), typeid(T), std::move(bases));
        if constexpr (std::is_default_constructible_v<T>) {
            AddConstructor<T, T>(info);
            ForEachDeclaredBase<T>([&info](auto base) { AddConstructor<T, typename decltype(base)::type>(info); });
            (AddConstructor<T, Bases>(info), ...);
        }
        if constexpr (requires { typename T::RegistryCopyBase; }) {
            using CopyBase = typename T::RegistryCopyBase;
            // Kept when the type is registered again: copiers read earlier stay valid.
            if constexpr (std::is_copy_constructible_v<T>)
                if (!info.copier.has_value()) info.copier = Copier<CopyBase>([](const CopyBase& from) -> std::unique_ptr<CopyBase> {
                    return std::make_unique<T>(static_cast<const T&>(from));
                });
        }
        return info;
    }

    // A constructor taking Args, available when created as any of Bases (and T).
    template <typename T, typename... Bases, typename... Args>
    void RegisterConstructor(std::type_identity<std::tuple<Args...>>) {
        TypeInfo* info = FindByType(typeid(T));
        if (info == nullptr) throw TypeError("Type is not registered");
        AddConstructor<T, T, Args...>(*info);
        (AddConstructor<T, Bases, Args...>(*info), ...);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* FindByType(std::type_index type) const;
    TypeInfo* FindByType(std::type_index type);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    // The registered name of a type, or empty.
    std::string NameOf(std::type_index type) const;

    // True when `derived` is `base` or lists it among its bases.
    bool Is(std::type_index derived, std::type_index base) const;
    bool Is(std::string_view name, std::type_index base) const;

    // Create the type named `name` as a Base through a constructor taking Args.
    // An unknown name, a type that is no Base or one without such a
    // constructor throws TypeError naming what is wrong.
    template <typename Base, typename... Args>
    std::unique_ptr<Base> Create(std::string_view name, Args... args) const {
        const TypeInfo* info = Find(name);
        if (info == nullptr) throw TypeError("Unknown type '" + std::string(name) + "'");
        return CreateAs<Base, Args...>(*info, std::move(args)...);
    }

    template <typename Base, typename... Args>
    std::unique_ptr<Base> CreateAs(const TypeInfo& info, Args... args) const {
        auto byBase = info.constructors.find(typeid(Base));
        if (byBase == info.constructors.end())
            throw TypeError("Type '" + info.name + "' cannot be created as the requested base (list it among the "
                            "type's bases when registering)");
        auto ctor = byBase->second.find(typeid(std::tuple<Args...>));
        if (ctor == byBase->second.end())
            throw TypeError("Type '" + info.name + "' has no fitting public constructor");
        const auto& factory = std::any_cast<const std::function<std::unique_ptr<Base>(Args...)>&>(ctor->second);
        return factory(std::move(args)...);
    }

    // The copier of a type registered as copyable as Base, or null.
    template <typename Base>
    static const Copier<Base>* CopierOf(const TypeInfo& info) {
        return std::any_cast<Copier<Base>>(&info.copier);
    }

    void Clear();
    size_t Count() const { return _byName.size(); }
    // Changes with every type added and every Clear, and no two registries
    // share one: what was read of the registry at another generation no longer holds.
    std::uint64_t Generation() const { return _generation; }

private:
    TypeInfo& Add(std::string name, std::type_index type, std::vector<std::type_index> bases);

    template <typename T, typename Base, typename... Args>
    static void AddConstructor(TypeInfo& info) {
        static_assert(std::is_base_of_v<Base, T> || std::is_same_v<Base, T>, "Base must be a base of T");
        std::function<std::unique_ptr<Base>(Args...)> factory = [](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<T>(std::move(args)...);
        };
        info.constructors[typeid(Base)][typeid(std::tuple<Args...>)] = std::move(factory);
    }

    // Searched with a string_view without allocating: data names a type by a
    // long qualified name, and some lookups run every frame.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    std::unordered_map<std::string, std::unique_ptr<TypeInfo>, NameHash, std::equal_to<>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::uint64_t _generation = NextGeneration();
    static std::uint64_t NextGeneration();
};

}  // namespace Engine
