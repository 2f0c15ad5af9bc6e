/*
 * Numbers the dog breeds and lists their names for code that works through EnumTraits.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The dog's breeds.
enum class SkinId : std::int32_t {
    // Lies below the breeds because 0 is already a real one, so a zeroed SkinId means
    // DogBreed_Belgian, not None.
    None = -1,
    DogBreed_Belgian = 0,
    DogBreed_Labrador = 1,
    DogBreed_Husky = 2,
    DogBreed_Doberman = 3,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::SkinId> {
    static constexpr std::string_view Name = "SkinId";
    // Written by hand beside the enum: a new breed needs a row here too, or it has no name in this
    // table.
    static constexpr Brask::EnumMember<Tundralis::SkinId> Members[] = {
        {Tundralis::SkinId::None, "None"},
        {Tundralis::SkinId::DogBreed_Belgian, "DogBreed_Belgian"},
        {Tundralis::SkinId::DogBreed_Labrador, "DogBreed_Labrador"},
        {Tundralis::SkinId::DogBreed_Husky, "DogBreed_Husky"},
        {Tundralis::SkinId::DogBreed_Doberman, "DogBreed_Doberman"},
    };
};
