#pragma once

#include <type_traits>

// Declares a class's direct base once, in its public section, so the type
// registry walks the chain itself:
//     class ThermoSuitSettings : public SpecialEquipmentItemSettings {
//     public:
//         ENGINE_CLASS(ThermoSuitSettings, SpecialEquipmentItemSettings)
//     };
#define ENGINE_CLASS(Self, Parent) \
    using ThisClass = Self;        \
    using Super = Parent;

namespace Engine {

// True when T declares its own base (not one inherited from its parent).
template <typename T>
concept DeclaresOwnBase = requires {
    typename T::ThisClass;
    typename T::Super;
} && std::is_same_v<typename T::ThisClass, T>;

// True when T sees a parent's declaration but has none of its own.
template <typename T>
concept InheritsBaseDeclaration = requires { typename T::ThisClass; } && !DeclaresOwnBase<T>;

// Calls visit(std::type_identity<Base>{}) for each declared base, nearest first.
template <typename T, typename Visit>
constexpr void ForEachDeclaredBase(Visit&& visit) {
    if constexpr (DeclaresOwnBase<T>) {
        using Base = typename T::Super;
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "ENGINE_CLASS names no base of the class");
        visit(std::type_identity<Base>{});
        ForEachDeclaredBase<Base>(visit);
    }
}

}  // namespace Engine
