#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay {

// The key of a gun's damage table; only Default is used.
enum class GunDamage : std::int32_t { Default = 0 };

// One authored row of a gun's damage table.
struct GunDamageTypeValuePair {
    GunDamage _damageType = GunDamage::Default;
    float _damageValue = 0.0f;

    GunDamage DamageType() const { return _damageType; }
    float DamageValue() const { return _damageValue; }
};

}  // namespace Tundralis::Gameplay

template <>
struct Brask::EnumTraits<Tundralis::Gameplay::GunDamage> {
    static constexpr std::string_view Name = "GunDamage";
    static constexpr Brask::EnumMember<Tundralis::Gameplay::GunDamage> Members[] = {
        {Tundralis::Gameplay::GunDamage::Default, "Default"},
    };
};
