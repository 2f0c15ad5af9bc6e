/*
 * Defines which generators exist and which kinds they can be, each with a fixed number and a text
 * name. The trait tables pair names with values, so code can walk them to turn text into a member,
 * as IdleLootClaims::ReadGroup does for groups.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The idle-loot generators of the scenes; the numbers are stored in settings.
enum class IdleLootGeneratorId : std::int32_t {
    // Also the id a generator component has before its fields are read.
    WaterTank = 0,
    DefenseTower = 1,
    DefenseTowerEntrance = 2,
    Huntress = 3,
};

// The kind of a generator, which names it in the idle-loot window.
enum class IdleLootGeneratorType : std::int32_t {
    // These numbers run 0 to 3 like the ids above, but the enums are separate types and do not
    // convert into each other implicitly.
    SnowMelter = 0,
    DefencePostMainRoad = 1,
    DefencePostEntrance = 2,
    ScavengeDelivery = 3,
};

}  // namespace Tundralis

// Stands outside Tundralis because a Brask template cannot be specialized from within an unrelated
// namespace.
template <>
struct Brask::EnumTraits<Tundralis::IdleLootGeneratorId> {
    static constexpr std::string_view Name = "IdleLootGeneratorId";
    // A new enumerator needs a row here too; the compiler does not check it, and a walk over the
    // table would miss it.
    static constexpr Brask::EnumMember<Tundralis::IdleLootGeneratorId> Members[] = {
        {Tundralis::IdleLootGeneratorId::WaterTank, "WaterTank"},
        {Tundralis::IdleLootGeneratorId::DefenseTower, "DefenseTower"},
        {Tundralis::IdleLootGeneratorId::DefenseTowerEntrance, "DefenseTowerEntrance"},
        {Tundralis::IdleLootGeneratorId::Huntress, "Huntress"},
    };
};

template <>
struct Brask::EnumTraits<Tundralis::IdleLootGeneratorType> {
    static constexpr std::string_view Name = "IdleLootGeneratorType";
    // The spelling is "Defence" here but "Defense" in the ids, which matters wherever names are
    // compared exactly.
    static constexpr Brask::EnumMember<Tundralis::IdleLootGeneratorType> Members[] = {
        {Tundralis::IdleLootGeneratorType::SnowMelter, "SnowMelter"},
        {Tundralis::IdleLootGeneratorType::DefencePostMainRoad, "DefencePostMainRoad"},
        {Tundralis::IdleLootGeneratorType::DefencePostEntrance, "DefencePostEntrance"},
        {Tundralis::IdleLootGeneratorType::ScavengeDelivery, "ScavengeDelivery"},
    };
};
