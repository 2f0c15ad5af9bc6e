#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// Which items of a category a random category reward may give.
enum class ResourceType : std::int32_t {
    Any = 0,
    Craftable = 1,
    NotCraftable = 2,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::ResourceType> {
    static constexpr std::string_view Name = "ResourceType";
    static constexpr Brask::EnumMember<Tundralis::ResourceType> Members[] = {
        {Tundralis::ResourceType::Any, "Any"},
        {Tundralis::ResourceType::Craftable, "Craftable"},
        {Tundralis::ResourceType::NotCraftable, "NotCraftable"},
    };
};
