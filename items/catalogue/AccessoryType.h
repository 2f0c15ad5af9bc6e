/*
 * Lists where an accessory can be worn and gives each place the text that data may use for it. The
 * numbers can be authored as well, so changing one changes what existing data means.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// Where a dog accessory is worn.
enum class AccessoryType : std::int32_t {
    None = -1,
    DogVest = 0,
    DogCollar = 1,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::AccessoryType> {
    static constexpr std::string_view Name = "AccessoryType";
    static constexpr Brask::EnumMember<Tundralis::AccessoryType> Members[] = {
        {Tundralis::AccessoryType::None, "None"},
        {Tundralis::AccessoryType::DogVest, "DogVest"},
        {Tundralis::AccessoryType::DogCollar, "DogCollar"},
    };
};
