#pragma once

#include "framework/SerializableGuid.h"
#include "scavenges/npcmap/NpcMapContext.h"
#include "scavenges/npcmap/NpcMapItemViewModelBase.h"

namespace Tundralis {
class CraftersGroupSettings;
class LootDeliveryContactSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// A crafter group of the map: its NPC's portrait and name and a button per
// crafter of its list that the scene has, by the crafter's kind (trader, big
// crafter, weapon trader, base-level upgrades trader; others get none).
class NpcMapItemViewModel final : public NpcMapItemViewModelBase {
public:
    NpcMapItemViewModel(const NpcMapContext& context, const CraftersGroupSettings& group);
};

// A delivery contact of the map: its portrait and name and one delivery button.
class NpcMapDeliveryItemViewModel final : public NpcMapItemViewModelBase {
public:
    NpcMapDeliveryItemViewModel(const NpcMapContext& context, const LootDeliveryContactSettings& contact);
};

}  // namespace Tundralis::UI
