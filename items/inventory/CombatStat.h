#pragma once

namespace Tundralis {

// The combat stats the equipment gives.
enum class CombatStat : int {
    WeaponPower = 1,
    SniperLevel = 2,
};

}  // namespace Tundralis
