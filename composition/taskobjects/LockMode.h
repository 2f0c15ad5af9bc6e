/*
 * Names the ways a task locker can reach its verdict, each handled by its own branch in
 * TaskDependedObjectsModel::CheckIsUnlocked.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// How a task locker decides the unlock.
enum class LockMode : std::int32_t {
    UseIndex = 0,
    UseTask = 1,
    // Looks at the current task alone, not at how far the story has come.
    UnlockOnTaskOnly = 2,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::LockMode> {
    static constexpr std::string_view Name = "LockMode";
    static constexpr Brask::EnumMember<Tundralis::LockMode> Members[] = {
        {Tundralis::LockMode::UseIndex, "UseIndex"},
        {Tundralis::LockMode::UseTask, "UseTask"},
        {Tundralis::LockMode::UnlockOnTaskOnly, "UnlockOnTaskOnly"},
    };
};
