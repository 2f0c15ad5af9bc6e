/*
 * Gives the ids of the objects that can wear skins, with a table of their names for code that
 * works through EnumTraits.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The objects that wear skins.
enum class SkinableObjectId : std::int32_t {
    // With None at -1, a zero-initialised id means DogCompanionSkin and not None.
    None = -1,
    DogCompanionSkin = 0,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::SkinableObjectId> {
    static constexpr std::string_view Name = "SkinableObjectId";
    // Written by hand, so a new enumerator needs its own entry here.
    static constexpr Brask::EnumMember<Tundralis::SkinableObjectId> Members[] = {
        {Tundralis::SkinableObjectId::None, "None"},
        {Tundralis::SkinableObjectId::DogCompanionSkin, "DogCompanionSkin"},
    };
};
