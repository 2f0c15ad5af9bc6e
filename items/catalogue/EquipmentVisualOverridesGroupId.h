#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// A group of slot looks that replace the worn ones (the thermo suit's).
enum class EquipmentVisualOverridesGroupId : std::int32_t {
    ThermoSuit = 0,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::EquipmentVisualOverridesGroupId> {
    static constexpr std::string_view Name = "EquipmentVisualOverridesGroupId";
    static constexpr Brask::EnumMember<Tundralis::EquipmentVisualOverridesGroupId> Members[] = {
        {Tundralis::EquipmentVisualOverridesGroupId::ThermoSuit, "ThermoSuit"},
    };
};
