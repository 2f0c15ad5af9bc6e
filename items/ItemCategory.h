#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// Decides which class the inventory makes for an id. Equipment, GunComponents
// and BaseLevelUpgrade are instance categories (one object per owned unit);
// every other category is counted (one object per id with an amount).
enum class ItemCategory : std::int32_t {
    Undefined = -1,
    Resource = 0,
    GatheringTool = 2,
    UniqueResource = 4,
    Cloth = 6,
    Equipment = 10,
    GunComponents = 11,
    Draft = 12,
    Currency = 16,
    Token = 18,
    StoryItem = 20,
    Key = 22,
    FlameThrower = 24,
    Shovel = 25,
    Blueprint = 26,
    BaseLevelUpgrade = 27,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::ItemCategory> {
    static constexpr std::string_view Name = "ItemCategory";
    static constexpr Brask::EnumMember<Tundralis::ItemCategory> Members[] = {
        {Tundralis::ItemCategory::Undefined, "Undefined"},
        {Tundralis::ItemCategory::Resource, "Resource"},
        {Tundralis::ItemCategory::GatheringTool, "GatheringTool"},
        {Tundralis::ItemCategory::UniqueResource, "UniqueResource"},
        {Tundralis::ItemCategory::Cloth, "Cloth"},
        {Tundralis::ItemCategory::Equipment, "Equipment"},
        {Tundralis::ItemCategory::GunComponents, "GunComponents"},
        {Tundralis::ItemCategory::Draft, "Draft"},
        {Tundralis::ItemCategory::Currency, "Currency"},
        {Tundralis::ItemCategory::Token, "Token"},
        {Tundralis::ItemCategory::StoryItem, "StoryItem"},
        {Tundralis::ItemCategory::Key, "Key"},
        {Tundralis::ItemCategory::FlameThrower, "FlameThrower"},
        {Tundralis::ItemCategory::Shovel, "Shovel"},
        {Tundralis::ItemCategory::Blueprint, "Blueprint"},
        {Tundralis::ItemCategory::BaseLevelUpgrade, "BaseLevelUpgrade"},
    };
};
