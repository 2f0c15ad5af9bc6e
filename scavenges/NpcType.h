/*
 * Numbers the NPC kinds and pairs each number with its text name through an EnumTraits
 * specialization, for code that handles enums generically.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// Which NPC an NPC settings asset describes.
enum class NpcType : std::int32_t {
    // The values are written out, so moving a line does not renumber the others.
    None = 0,
    Policeman = 1,
    Dean = 2,
    Joe = 3,
    Ruth = 4,
    Pete = 5,
    Survivors = 6,
    Rob = 7,
    Alice = 8,
    Jackie = 9,
    Phil = 10,
    ThermosuitFixer = 11,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::NpcType> {
    static constexpr std::string_view Name = "NpcType";
    // Holds a row for each enumerator above. The compiler does not compare the two lists, so a new
    // NPC needs an entry in both.
    static constexpr Brask::EnumMember<Tundralis::NpcType> Members[] = {
        {Tundralis::NpcType::None, "None"},           {Tundralis::NpcType::Policeman, "Policeman"},
        {Tundralis::NpcType::Dean, "Dean"},           {Tundralis::NpcType::Joe, "Joe"},
        {Tundralis::NpcType::Ruth, "Ruth"},           {Tundralis::NpcType::Pete, "Pete"},
        {Tundralis::NpcType::Survivors, "Survivors"}, {Tundralis::NpcType::Rob, "Rob"},
        {Tundralis::NpcType::Alice, "Alice"},         {Tundralis::NpcType::Jackie, "Jackie"},
        {Tundralis::NpcType::Phil, "Phil"},           {Tundralis::NpcType::ThermosuitFixer, "ThermosuitFixer"},
    };
};
