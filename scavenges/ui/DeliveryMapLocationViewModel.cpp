#include "scavenges/ui/DeliveryMapLocationViewModel.h"

#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/ILootDeliveryContacts.h"
#include "items/catalogue/ItemsSettings.h"

namespace Tundralis {

DeliveryMapLocationViewModel::DeliveryMapLocationViewModel(ILootDeliverable& source, const LootDeliveryContact* contact,
                                                           const ItemsSettings* items, IModelsHolder& models,
                                                           bool isUnlocked)
    : _source(source), _models(models), _isUnlocked(isUnlocked) {
    if (contact == nullptr) return;
    _locationIcon = contact->locationIcon;
    _locationTitle = contact->locationName;
    if (isUnlocked) _npcIcon = contact->picture;
    for (ItemId id : contact->persistentLootToAcquire)
        if (const ItemSettings* item = items != nullptr ? items->Get(id) : nullptr) _itemsSprites.push_back(item->Icon());
}

void DeliveryMapLocationViewModel::HandleButtonClick() { _source.InvokeDeliverableUI(_models); }

}  // namespace Tundralis
