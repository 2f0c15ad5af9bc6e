/*
 * Repeats the names and numbers of LockMode as a separate type, so a value of one does not pass
 * for the other without a cast.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// How a task locker decides the unlock.
enum class LockModeType : std::int32_t {
    UseIndex = 0,
    UseTask = 1,
    UnlockOnTaskOnly = 2,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::LockModeType> {
    static constexpr std::string_view Name = "LockModeType";
    // A new enumerator needs a row here to be found by name.
    static constexpr Brask::EnumMember<Tundralis::LockModeType> Members[] = {
        {Tundralis::LockModeType::UseIndex, "UseIndex"},
        {Tundralis::LockModeType::UseTask, "UseTask"},
        {Tundralis::LockModeType::UnlockOnTaskOnly, "UnlockOnTaskOnly"},
    };
};
