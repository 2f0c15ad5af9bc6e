/*
 * Tells which tutorial is running, with None while there is none.
 */
#pragma once

#include <cstdint>

namespace Tundralis {

enum class TutorialType : std::int32_t {
    None = 0,
    Input = 1,
};

}  // namespace Tundralis
