/*
 * Defines the two numeric states of the huntress and gives each a name table through
 * Brask::EnumTraits. One enum follows her animations, the other follows the progress of a scavenge
 * event.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// What the huntress is doing as her animations report it.
enum class HuntressState : std::int32_t {
    // None sits below zero, so a zero-initialised value reads as Working, unlike
    // HuntressScavengeState, where zero is None.
    None = -1,
    Working = 0,
    Attention = 1,
    OnScavenge = 2,
};

// How far one scavenge event of hers has gone; saved as its number.
enum class HuntressScavengeState : std::int32_t {
    // Keep these numbers fixed: a save holding 3 must still read as Finished.
    None = 0,
    Preparation = 1,
    InProgress = 2,
    Finished = 3,
    Claimed = 4,
    Completed = 5,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::HuntressState> {
    static constexpr std::string_view Name = "HuntressState";
    // The rows are written by hand, so a new enumerator needs its own row here.
    static constexpr Brask::EnumMember<Tundralis::HuntressState> Members[] = {
        {Tundralis::HuntressState::None, "None"},
        {Tundralis::HuntressState::Working, "Working"},
        {Tundralis::HuntressState::Attention, "Attention"},
        {Tundralis::HuntressState::OnScavenge, "OnScavenge"},
    };
};

template <>
struct Brask::EnumTraits<Tundralis::HuntressScavengeState> {
    static constexpr std::string_view Name = "HuntressScavengeState";
    static constexpr Brask::EnumMember<Tundralis::HuntressScavengeState> Members[] = {
        {Tundralis::HuntressScavengeState::None, "None"},
        {Tundralis::HuntressScavengeState::Preparation, "Preparation"},
        {Tundralis::HuntressScavengeState::InProgress, "InProgress"},
        {Tundralis::HuntressScavengeState::Finished, "Finished"},
        {Tundralis::HuntressScavengeState::Claimed, "Claimed"},
        {Tundralis::HuntressScavengeState::Completed, "Completed"},
    };
};
