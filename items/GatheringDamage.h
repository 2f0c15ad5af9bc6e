/*
 * Numbers the hit strengths in rising order and pairs each with its text name for generic enum
 * code.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The strength of one gathering hit.
enum class GatheringDamage : std::int32_t {
    Regular = 0,
    Strong = 1,
    UltraStrong = 2,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::GatheringDamage> {
    static constexpr std::string_view Name = "GatheringDamage";
    // Must stay in step with the enum: a strength without a row has no name to look up.
    static constexpr Brask::EnumMember<Tundralis::GatheringDamage> Members[] = {
        {Tundralis::GatheringDamage::Regular, "Regular"},
        {Tundralis::GatheringDamage::Strong, "Strong"},
        {Tundralis::GatheringDamage::UltraStrong, "UltraStrong"},
    };
};
