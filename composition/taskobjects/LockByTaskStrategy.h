/*
 * Names the two effects a lock can have and lists them in a table, through which authored text
 * becomes a value.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// What locking does to an object.
enum class LockByTaskStrategy : std::int32_t {
    // Also what a locker starts with and falls back to when the field is missing.
    Deactivate = 0,
    MakeNotInteractable = 1,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::LockByTaskStrategy> {
    static constexpr std::string_view Name = "LockByTaskStrategy";
    static constexpr Brask::EnumMember<Tundralis::LockByTaskStrategy> Members[] = {
        {Tundralis::LockByTaskStrategy::Deactivate, "Deactivate"},
        {Tundralis::LockByTaskStrategy::MakeNotInteractable, "MakeNotInteractable"},
    };
};
