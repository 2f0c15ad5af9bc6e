/*
 * Names the visual slots and pairs each value with its text in an EnumTraits specialization, so
 * code working from the traits can turn one into the other.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The visual slots of a progressable scene object.
enum class ProgressableComponentType : int {
    // The values are written out, so inserting or moving a line does not renumber the other slots.
    SideCargo = 0,
    TopCargo = 1,
    Hood = 2,
    Rail = 3,
    Seat = 4,
    LeftSki = 5,
    RightSki = 6,
    Windshield = 7,
    Plow = 8,
    BaseBody = 9,
};

}  // namespace Tundralis

// Nothing ties this table to the enum at compile time: a new slot needs an enumerator above and a
// row here.
template <>
struct Brask::EnumTraits<Tundralis::ProgressableComponentType> {
    static constexpr std::string_view Name = "ProgressableComponentType";
    static constexpr Brask::EnumMember<Tundralis::ProgressableComponentType> Members[] = {
        {Tundralis::ProgressableComponentType::SideCargo, "SideCargo"},
        {Tundralis::ProgressableComponentType::TopCargo, "TopCargo"},
        {Tundralis::ProgressableComponentType::Hood, "Hood"},
        {Tundralis::ProgressableComponentType::Rail, "Rail"},
        {Tundralis::ProgressableComponentType::Seat, "Seat"},
        {Tundralis::ProgressableComponentType::LeftSki, "LeftSki"},
        {Tundralis::ProgressableComponentType::RightSki, "RightSki"},
        {Tundralis::ProgressableComponentType::Windshield, "Windshield"},
        {Tundralis::ProgressableComponentType::Plow, "Plow"},
        {Tundralis::ProgressableComponentType::BaseBody, "BaseBody"},
    };
};
