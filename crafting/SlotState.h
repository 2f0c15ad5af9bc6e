#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// Where a big crafter's queued craft stands; NotActive answers for no slot and is never stored.
enum class SlotState : std::int32_t {
    Pending = 0,
    InProgress = 1,
    Completed = 2,
    NotActive = 3,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::SlotState> {
    static constexpr std::string_view Name = "SlotState";
    static constexpr Brask::EnumMember<Tundralis::SlotState> Members[] = {
        {Tundralis::SlotState::Pending, "Pending"},
        {Tundralis::SlotState::InProgress, "InProgress"},
        {Tundralis::SlotState::Completed, "Completed"},
        {Tundralis::SlotState::NotActive, "NotActive"},
    };
};
