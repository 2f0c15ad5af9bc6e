#pragma once

#include <concepts>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace Brask {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

// The name table of an enumeration whose names reach text (parsing, saves,
// logs). Specialise at global scope:
//   template <> struct Brask::EnumTraits<Tundralis::Scene> {
//       static constexpr std::string_view Name = "Scene";
//       static constexpr Brask::EnumMember<Tundralis::Scene> Members[] = {{Tundralis::Scene::A, "A"}, ...};
//   };
// Members are listed in declaration order.
template <typename E>
struct EnumTraits;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::Name } -> std::convertible_to<std::string_view>;
    std::begin(EnumTraits<E>::Members);
};

// The member's name, or empty for a number no member has.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : EnumTraits<E>::Members)
        if (member.value == value) return member.name;
    return {};
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    for (const auto& member : EnumTraits<E>::Members)
        if (member.value == value) return true;
    return false;
}

}  // namespace Brask
