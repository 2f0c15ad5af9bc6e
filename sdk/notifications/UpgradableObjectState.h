/*
 * Gives the stages of an object's upgrade fixed integer values and pairs each with its text in a
 * trait table.
 */
#pragma once

#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

enum class UpgradableObjectState : int {
    UpgradingNotStarted = 0,
    Upgrading = 1,
    Upgraded = 2,
    MaxLevelReached = 3,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::UpgradableObjectState> {
    static constexpr std::string_view Name = "UpgradableObjectState";
    // The table repeats the enumerators by hand, so one added to the enum has no text until it
    // gets a row here.
    static constexpr Brask::EnumMember<Tundralis::UpgradableObjectState> Members[] = {
        {Tundralis::UpgradableObjectState::UpgradingNotStarted, "UpgradingNotStarted"},
        {Tundralis::UpgradableObjectState::Upgrading, "Upgrading"},
        {Tundralis::UpgradableObjectState::Upgraded, "Upgraded"},
        {Tundralis::UpgradableObjectState::MaxLevelReached, "MaxLevelReached"},
    };
};
