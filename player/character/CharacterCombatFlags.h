/*
 * Holds two independent permission bits, one for the player and one for the enemies, with a bit
 * test and a table of their names.
 */
#pragma once

#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis::Gameplay {

// Who may attack whom: the player's automatic combat and the enemies.
enum class CharacterCombatFlags : int { NoOneCanAttack = 0, PlayerCanAttack = 1, EnemyCanAttack = 2, BothCanAttack = 3 };

// True when the two values share a bit: 3 & 1 is 1, so BothCanAttack includes PlayerCanAttack.
// NoOneCanAttack as the flag is never matched, and BothCanAttack as the flag is matched by either
// bit alone.
constexpr bool HasFlag(CharacterCombatFlags value, CharacterCombatFlags flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

}  // namespace Tundralis::Gameplay

template <>
struct Brask::EnumTraits<Tundralis::Gameplay::CharacterCombatFlags> {
    using E = Tundralis::Gameplay::CharacterCombatFlags;
    static constexpr std::string_view Name = "CharacterCombatFlags";
    static constexpr Brask::EnumMember<E> Members[] = {{E::NoOneCanAttack, "NoOneCanAttack"},
                                                       {E::PlayerCanAttack, "PlayerCanAttack"},
                                                       {E::EnemyCanAttack, "EnemyCanAttack"},
                                                       {E::BothCanAttack, "BothCanAttack"}};
};
