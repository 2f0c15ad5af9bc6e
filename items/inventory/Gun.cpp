/*
 * Works out damage anew on each call, so settings damage 10 under a multiplier of 1.5 gives 15.
 */
#include "items/inventory/Gun.h"

#include "spine/settings/remote/CombatRemoteSettings.h"

namespace Tundralis {

float Gun::GetDamage(Gameplay::GunDamage type) const {
    const float multiplier = _remoteSettings != nullptr ? _remoteSettings->GlobalDamageMultiplier() : 1.0f;
    return _gunSettings.GetDamage(type) * multiplier;
}

}  // namespace Tundralis
