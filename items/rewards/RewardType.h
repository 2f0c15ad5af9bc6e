/*
 * Numbers the kinds of reward a definition can be and gives each one a text, so that
 * RewardsFactory can switch on the kind and name it in a log line.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

enum class RewardType : std::int32_t {
    Items = 0,
    RandomItemsOfCategory = 1,
    RandomChanceForItems = 2,
    RandomAmountOfItemsOfCategory = 3,
};

}  // namespace Tundralis

// The texts repeat the enumerator names, so a kind added above needs its own entry here.
template <>
struct Brask::EnumTraits<Tundralis::RewardType> {
    static constexpr std::string_view Name = "RewardType";
    static constexpr Brask::EnumMember<Tundralis::RewardType> Members[] = {
        {Tundralis::RewardType::Items, "Items"},
        {Tundralis::RewardType::RandomItemsOfCategory, "RandomItemsOfCategory"},
        {Tundralis::RewardType::RandomChanceForItems, "RandomChanceForItems"},
        {Tundralis::RewardType::RandomAmountOfItemsOfCategory, "RandomAmountOfItemsOfCategory"},
    };
};
