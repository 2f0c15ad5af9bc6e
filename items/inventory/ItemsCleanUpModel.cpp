/*
 * Answers the scene-completed event by walking the catalogue's unique resources, taking from the
 * inventory whatever amount it holds of each and then resetting that resource's total.
 */
#include "items/inventory/ItemsCleanUpModel.h"

#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

ItemsCleanUpModel::ItemsCleanUpModel(SettingsModel& settingsModel, InventoryModel& inventoryModel,
                                     GlobalProgressModel& globalProgressModel)
    : ItemsCleanUpModel(settingsModel.Local().Items<ItemsSettings>(), inventoryModel,
                        globalProgressModel.SceneCompleted) {}

// The callback captures this, so the object must stay at one address while subscribed. The
// subscription is the last field: it starts once the other fields are set and is destroyed before
// them.
ItemsCleanUpModel::ItemsCleanUpModel(const ItemsSettings* itemsSettings, InventoryModel& inventoryModel,
                                     Engine::Event<>& sceneCompleted)
    : _itemsSettings(itemsSettings),
      _inventoryModel(inventoryModel),
      _sceneCompleted(sceneCompleted, [this]() { OnSceneCompleted(); }) {}

void ItemsCleanUpModel::Dispose() { _sceneCompleted.Reset(); }

void ItemsCleanUpModel::OnSceneCompleted() {
    // Without a catalogue there is no list of unique resources to walk, so the event changes
    // nothing.
    if (_itemsSettings == nullptr) return;
    for (const auto& settings : _itemsSettings->UniqueResources()) {
        const ItemId id = settings->Id();
        const IItem* item = _inventoryModel.Get(id);
        const int amount = item != nullptr ? item->Amount() : 0;
        // An amount of 7 removes 7. A missing item counts as 0 and skips the removal, yet its
        // total is still reset below.
        if (amount > 0) _inventoryModel.Remove(id, amount, SceneCompletionSource);
        _inventoryModel.ResetTotalAmountOfItem(id);
    }
}

}  // namespace Tundralis
