#pragma once

#include "platform/core/ClassBase.h"
#include "upgrades/stateful/DefaultLootBoxUpgradableBehaviour.h"

namespace Tundralis {

// A loot box spawned in expeditions: when the current adventure chunk gives
// its own loot for the spawn point the box stands on, that loot replaces the
// box's own.
class LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour : public DefaultLootBoxUpgradableBehaviour {
public:
    ENGINE_CLASS(LootBoxUpgradableWithExpeditionSettingsOverrideBehaviour, DefaultLootBoxUpgradableBehaviour)

    void DropLootBoxItems() override;
};

}  // namespace Tundralis
