#pragma once

#include <string>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// What kind of thing a progressable is; NPCs claim without the upgrade effect.
enum class ProgressableCategory : int {
    None = 0,
    General = 1,
    NPC = 2,
    Companion = 3,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::ProgressableCategory> {
    static constexpr std::string_view Name = "ProgressableCategory";
    static constexpr Brask::EnumMember<Tundralis::ProgressableCategory> Members[] = {
        {Tundralis::ProgressableCategory::None, "None"},
        {Tundralis::ProgressableCategory::General, "General"},
        {Tundralis::ProgressableCategory::NPC, "NPC"},
        {Tundralis::ProgressableCategory::Companion, "Companion"},
    };
};
