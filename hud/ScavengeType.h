#pragma once

#include <cstdint>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The kinds of scavenge location a hub scene can lead to.
enum class ScavengeType : std::int32_t {
    None = 0,
    Park = 1,
    Diner = 2,
    Military = 3,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::ScavengeType> {
    static constexpr std::string_view Name = "ScavengeType";
    static constexpr Brask::EnumMember<Tundralis::ScavengeType> Members[] = {
        {Tundralis::ScavengeType::None, "None"},
        {Tundralis::ScavengeType::Park, "Park"},
        {Tundralis::ScavengeType::Diner, "Diner"},
        {Tundralis::ScavengeType::Military, "Military"},
    };
};
