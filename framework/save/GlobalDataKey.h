#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Brask {

// Keys shared by every group: the prefix of each group's version key.
enum class GlobalDataKey : std::int32_t {
    DataVersion_ = 0,
};

template <>
struct EnumTraits<GlobalDataKey> {
    static constexpr std::string_view Name = "GlobalDataKey";
    static constexpr EnumMember<GlobalDataKey> Members[] = {
        {GlobalDataKey::DataVersion_, "DataVersion_"},
    };
};

std::string_view NameOf(GlobalDataKey value);
std::string ToString(GlobalDataKey value);
bool TryParse(std::string_view text, GlobalDataKey& value);

}  // namespace Brask
