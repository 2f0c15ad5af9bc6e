#pragma once

#include <string>
#include <type_traits>

#include "framework/EnumTraits.h"

namespace Tundralis {

// A member's name for messages; the number for a value no member has.
template <Brask::NamedEnum E>
std::string EnumText(E value) {
    const std::string_view name = Brask::EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace Tundralis
