/*
 * Numbers the places a resource can be kept in and pairs each with its text, which template code
 * finds through EnumTraits. A member added to the enum needs a row in Members too, or its name
 * cannot be matched.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// Where a resource the player holds is kept.
enum class ResourceSourceType : std::int32_t {
    Undefined = -1,
    Safe = 0,
    Pocket = 1,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::ResourceSourceType> {
    static constexpr std::string_view Name = "ResourceSourceType";
    static constexpr Brask::EnumMember<Tundralis::ResourceSourceType> Members[] = {
        {Tundralis::ResourceSourceType::Undefined, "Undefined"},
        {Tundralis::ResourceSourceType::Safe, "Safe"},
        {Tundralis::ResourceSourceType::Pocket, "Pocket"},
    };
};
