/*
 * Defines the direction of a resource movement and pairs its values with text names through an
 * EnumTraits specialization.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The analytics kind of a resource movement.
enum class ResourceMovementType : std::int32_t {
    Unknown = 0,
    Outcome = 1,
    Income = 2,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::ResourceMovementType> {
    static constexpr std::string_view Name = "ResourceMovementType";
    // Written by hand, not derived from the enum: a new enumerator needs its own row here or it
    // has no name in this table.
    static constexpr Brask::EnumMember<Tundralis::ResourceMovementType> Members[] = {
        {Tundralis::ResourceMovementType::Unknown, "Unknown"},
        {Tundralis::ResourceMovementType::Outcome, "Outcome"},
        {Tundralis::ResourceMovementType::Income, "Income"},
    };
};
