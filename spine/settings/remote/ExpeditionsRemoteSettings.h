/*
 * Stateless getters that forward to the live remote configuration. Nothing is cached, so two calls
 * can give different values if the configuration changes in between; a caller that needs one
 * consistent value should keep the result.
 */
#pragma once

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

// Expedition chest drops and combat-power bases. Values are read from the remote configuration at each call.
class ExpeditionsRemoteSettings {
public:
    // The two bounds are independent keys, passed on as configured without ordering or clamping.
    int ChestDraftsDropMinValue() const { return RemoteConfigSource::Live().expeditionChestDraftsDropMinValue; }
    int ChestDraftsDropMaxValue() const { return RemoteConfigSource::Live().expeditionChestDraftsDropMaxValue; }
    float ChestEquipmentDropChance() const { return RemoteConfigSource::Live().expeditionChestEquipmentDropChance; }
    int EnemyHpBase() const { return RemoteConfigSource::Live().enemyHpBaseForCp; }
    int EnemyDpsBase() const { return RemoteConfigSource::Live().enemyDpsBaseForCp; }
    float CoinsInAppRewardMultiplier() const { return RemoteConfigSource::Live().expeditionCoinsInAppMultiplier; }
    int CoinsAdRewardEnemiesEquivalent() const {
        return RemoteConfigSource::Live().expeditionAdCoinsBonusEnemiesEquivalent;
    }
};

}  // namespace Tundralis
