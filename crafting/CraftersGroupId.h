/*
 * Numbers the crafter groups and lists their text names; the values key the group table of
 * CraftSettings.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The crafter groups of the NPC map.
enum class CraftersGroupId : std::int32_t {
    // Zero means no group, unlike in CrafterId, and is the value a CraftersGroupSettings starts
    // with.
    None = 0,
    Mechanic = 1,
    BusDriver = 2,
    Rob = 3,
    Ruth = 4,
    Thermosuit = 5,
    Phil = 6,
    Alice = 7,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::CraftersGroupId> {
    static constexpr std::string_view Name = "CraftersGroupId";
    // A new group needs an entry here besides its number above.
    static constexpr Brask::EnumMember<Tundralis::CraftersGroupId> Members[] = {
        {Tundralis::CraftersGroupId::None, "None"},           {Tundralis::CraftersGroupId::Mechanic, "Mechanic"},
        {Tundralis::CraftersGroupId::BusDriver, "BusDriver"}, {Tundralis::CraftersGroupId::Rob, "Rob"},
        {Tundralis::CraftersGroupId::Ruth, "Ruth"},           {Tundralis::CraftersGroupId::Thermosuit, "Thermosuit"},
        {Tundralis::CraftersGroupId::Phil, "Phil"},           {Tundralis::CraftersGroupId::Alice, "Alice"},
    };
};
