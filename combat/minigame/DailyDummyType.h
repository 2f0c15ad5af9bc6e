/*
 * Defines four dummy kinds with fixed numbers and pairs them with text names in a trait
 * specialization.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay {

// The kinds of daily-challenge dummy; which of them are survivors is the settings' choice.
enum class DailyDummyType : std::int32_t {
    DefaultStaticDummy = 0,
    DefaultMovableDummy = 1,
    SurvivorStaticDummy = 2,
    SurvivorMovableDummy = 3,
};

}  // namespace Tundralis::Gameplay

// The specialization stands outside the Tundralis namespace because C++ wants it in a namespace
// that encloses the Brask template; here that is the global one.
template <>
struct Brask::EnumTraits<Tundralis::Gameplay::DailyDummyType> {
    static constexpr std::string_view Name = "DailyDummyType";
    static constexpr Brask::EnumMember<Tundralis::Gameplay::DailyDummyType> Members[] = {
        {Tundralis::Gameplay::DailyDummyType::DefaultStaticDummy, "DefaultStaticDummy"},
        {Tundralis::Gameplay::DailyDummyType::DefaultMovableDummy, "DefaultMovableDummy"},
        {Tundralis::Gameplay::DailyDummyType::SurvivorStaticDummy, "SurvivorStaticDummy"},
        {Tundralis::Gameplay::DailyDummyType::SurvivorMovableDummy, "SurvivorMovableDummy"},
    };
};
