#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The idle-loot generator groups; the numbers are stored in saves and settings.
enum class IdleLootGeneratorGroupId : std::int32_t {
    Water = 0,
    Defense = 1,
    Delivery = 2,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::IdleLootGeneratorGroupId> {
    static constexpr std::string_view Name = "IdleLootGeneratorGroupId";
    static constexpr Brask::EnumMember<Tundralis::IdleLootGeneratorGroupId> Members[] = {
        {Tundralis::IdleLootGeneratorGroupId::Water, "Water"},
        {Tundralis::IdleLootGeneratorGroupId::Defense, "Defense"},
        {Tundralis::IdleLootGeneratorGroupId::Delivery, "Delivery"},
    };
};
