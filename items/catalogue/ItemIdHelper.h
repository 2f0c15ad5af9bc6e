#pragma once

#include <set>
#include <vector>

#include "items/ItemId.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/EquipmentSlot.h"

namespace Tundralis {

class DraftSettings;

// Id sets derived from the catalogue, each in ascending id order. The common
// and equipment sets are built on the first call and then kept, whatever
// dictionary a later call passes (they survive a whole-game reload), until a
// catalogue is rebuilt: ItemsSettings::Rebuild calls ResetCachedIds.
class ItemIdHelper {
public:
    using IdSet = std::set<ItemId>;

    // Counted ids: every category except Equipment, GunComponents and BaseLevelUpgrade.
    static const IdSet& GetAllCommonItemIds(const ItemsSettings::Dictionary& items);
    static const IdSet& GetAllEquipmentIds(const ItemsSettings::Dictionary& items);
    // Built anew on every call.
    static IdSet GetAllGunComponentIds(const ItemsSettings::Dictionary& items);

    static bool IsObsolete(ItemId id);
    static IdSet& ObsoleteIds();

    // The first draft of the slot; DraftTop, with "Draft id for slot could
    // not be found" logged, when none.
    static ItemId GetDraftIdForSlot(EquipmentSlot slot, const std::vector<const DraftSettings*>& drafts);
    static ItemId GetDraftIdForSlot(EquipmentSlot slot, const ItemsSettings::List<DraftSettings>& drafts);

    static void ResetCachedIds();
};

}  // namespace Tundralis
