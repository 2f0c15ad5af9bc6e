/*
 * Copies a delivery contact's display data once, at construction, and passes clicks to the loot
 * source. The source and the models are held by reference, so both must outlive this object.
 */
#include "scavenges/ui/DeliveryMapLocationViewModel.h"

#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/ILootDeliveryContacts.h"
#include "items/catalogue/ItemsSettings.h"

namespace Tundralis {

DeliveryMapLocationViewModel::DeliveryMapLocationViewModel(ILootDeliverable& source, const LootDeliveryContactSettings* contact,
                                                           const ItemsSettings* items, IModelsHolder& models,
                                                           bool isUnlocked)
    : _source(source), _models(models), _isUnlocked(isUnlocked) {
    // Without a contact the title and pictures stay empty, but clicks still work.
    if (contact == nullptr) return;
    _locationIcon = contact->LocationIcon();
    _locationTitle = contact->LocationName();
    if (isUnlocked) _npcIcon = contact->Picture();
    // Ids without item settings are skipped, so there can be fewer sprites than loot ids.
    for (ItemId id : contact->PersistentLootToAcquire())
        if (const ItemSettings* item = items != nullptr ? items->Get(id) : nullptr) _itemsSprites.push_back(item->Icon());
}

void DeliveryMapLocationViewModel::HandleButtonClick() { _source.InvokeDeliverableUI(_models); }

}  // namespace Tundralis
