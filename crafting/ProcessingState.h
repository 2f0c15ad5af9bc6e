/*
 * Names the three stages of processing work and maps each to its text for the enum helpers.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The state of a workshop or progressable station.
enum class ProcessingState : std::int32_t {
    Idle = 0,
    InProgress = 1,
    Complete = 2,
};

}  // namespace Tundralis

// This table is separate from the enum, so a new state needs an entry here as well.
template <>
struct Brask::EnumTraits<Tundralis::ProcessingState> {
    static constexpr std::string_view Name = "ProcessingState";
    static constexpr Brask::EnumMember<Tundralis::ProcessingState> Members[] = {
        {Tundralis::ProcessingState::Idle, "Idle"},
        {Tundralis::ProcessingState::InProgress, "InProgress"},
        {Tundralis::ProcessingState::Complete, "Complete"},
    };
};
