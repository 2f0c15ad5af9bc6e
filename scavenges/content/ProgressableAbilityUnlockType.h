/*
 * Defines what unlocking an ability can do, with fixed numbers, and a traits table that gives each
 * value its name as text.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// What an ability unlock of a progressable level does.
enum class ProgressableAbilityUnlockType : int {
    None = 0,
    UnlockSniffAbility = 1,
    UnlockDogAttackAbility = 2,
    // RollLoot reads the highest modifier of this kind for the dog bed, and uses it as the percent
    // chance of the rare loot list.
    UpgradeSniffAbility = 3,
    DogAbbilityTriggerInterval = 4,
    DogSpecificEnemyAttackAbility = 5,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::ProgressableAbilityUnlockType> {
    static constexpr std::string_view Name = "ProgressableAbilityUnlockType";
    // Each string repeats its enumerator letter for letter. Renaming or adding a value means
    // changing the enum and this table together.
    static constexpr Brask::EnumMember<Tundralis::ProgressableAbilityUnlockType> Members[] = {
        {Tundralis::ProgressableAbilityUnlockType::None, "None"},
        {Tundralis::ProgressableAbilityUnlockType::UnlockSniffAbility, "UnlockSniffAbility"},
        {Tundralis::ProgressableAbilityUnlockType::UnlockDogAttackAbility, "UnlockDogAttackAbility"},
        {Tundralis::ProgressableAbilityUnlockType::UpgradeSniffAbility, "UpgradeSniffAbility"},
        {Tundralis::ProgressableAbilityUnlockType::DogAbbilityTriggerInterval, "DogAbbilityTriggerInterval"},
        {Tundralis::ProgressableAbilityUnlockType::DogSpecificEnemyAttackAbility, "DogSpecificEnemyAttackAbility"},
    };
};
