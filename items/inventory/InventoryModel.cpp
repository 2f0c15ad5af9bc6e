/*
 * Wraps the item data with change events, seen marks and the grant of starting items. A change
 * reads the counted amount, lets _data apply it, then reads the amount again to announce the
 * difference. Equipment and global stats belong to optional managers in _parts, so the code here
 * allows for either being null. After a load, OnDataLoaded hands out the starting items if the
 * save has not had them, then has the stats recomputed.
 */
#include "items/inventory/InventoryModel.h"

#include "items/IEquipmentCreator.h"
#include "items/catalogue/ItemIdHelper.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/EconomyRemoteSettings.h"

namespace Tundralis {

InventoryModel::InventoryModel(SettingsModel& settingsModel, InventoryModelParts parts)
    : InventoryModel(
          settingsModel.Local().Items<ItemsSettings>(),
          [&settingsModel]() -> const std::vector<ResourceSerializable>* {
              // Runs when the grant asks for the list, not at construction, so remote settings
              // that arrive in between still count. The captured settingsModel must still exist at
              // that time.
              if (!settingsModel.HasRemote()) return nullptr;
              const EconomyRemoteSettings* economy = settingsModel.Remote().Economy();
              return economy != nullptr ? &economy->InitialResources() : nullptr;
          },
          std::move(parts)) {}

// Members are built in declaration order, and _parts stands before _data, so _data is handed a
// reference to parts that are already filled.
InventoryModel::InventoryModel(const ItemsSettings* itemsSettings, InitialResourcesSource initialResources,
                               InventoryModelParts parts)
    : _parts(std::move(parts)), _initialResources(std::move(initialResources)), _data(itemsSettings, _parts) {}

IItem* InventoryModel::AddItem(ItemId id, int amount, const std::string& source) {
    // Read before the change, as the old amount is gone afterwards: holding 3 and adding -5 leaves
    // 0, and the event carries -3.
    const int before = GetAmount(id);
    IItem* touched = _data.Add(id, amount);
    // An item that could not be made changed nothing, so nothing is announced.
    if (touched == nullptr) return touched;
    // A counted amount saturates and stops at 0, so the event carries what it
    // really moved by; an instance kind announces the amount asked for.
    const bool counted = _data.FindCounted(id) != nullptr;
    ItemChanged.Raise(id, counted ? GetAmount(id) - before : amount, source);
    return touched;
}

void InventoryModel::Remove(ItemId id, int amount, const std::string& source) {
    // An id without a counted item reads 0 both times, so its event carries a delta of 0.
    const int before = GetAmount(id);
    _data.Remove(id, amount);
    // What was really taken: never more than was held.
    ItemChanged.Raise(id, GetAmount(id) - before, source);
}

void InventoryModel::Remove(const ItemTypeAmountPair& data, const std::string& source) {
    Remove(data.Id(), data.Amount(), source);
}

int InventoryModel::GetAmount(ItemId id) const {
    const Item* item = _data.FindCounted(id);
    return item != nullptr ? item->Amount() : 0;
}

bool InventoryModel::TryGet(ItemId id, IItem*& item) {
    item = nullptr;
    // Has comes first so that a missing item gives a quiet false, where Get would log an error.
    if (!Has(id)) return false;
    item = Get(id);
    return true;
}

bool InventoryModel::HasEnough(ItemId itemId, int expectedAmount) {
    const IItem* item = Get(itemId);
    return item != nullptr && item->Amount() >= expectedAmount;
}

const std::vector<IItem*>* InventoryModel::GetItemsOfCategory(ItemCategory category) const {
    auto it = _data.CommonItemsByCategory().find(category);
    return it == _data.CommonItemsByCategory().end() ? nullptr : &it->second;
}

void InventoryModel::SetSeen(IItem& item) {
    // Other kinds are looked up by id, so the inventory's own object is marked even if the caller
    // passed another one. Equipment goes on as the object itself, since several pieces can share
    // an id.
    if (item.Category() != ItemCategory::Equipment) {
        if (IItem* own = Get(item.Id())) own->SetSeen();
        return;
    }
    if (EquipmentManager() != nullptr) EquipmentManager()->SetSeen(item);
}

void InventoryModel::SetSeenAll() {
    if (EquipmentManager() != nullptr) EquipmentManager()->SetSeenAll();
    const ItemsSettings* settings = _data.Settings();
    if (settings == nullptr) return;
    for (ItemId id : ItemIdHelper::GetAllCommonItemIds(settings->AllDictionary()))
        if (IItem* item = Get(id)) SetSeen(*item);
}

std::vector<IItem*> InventoryModel::ExistingItems() const {
    std::vector<IItem*> items;
    for (const auto& [id, item] : _data.CommonItems())
        if (item->Amount() > 0) items.push_back(item.get());
    return items;
}

std::vector<IItem*> InventoryModel::AllItems() const {
    std::vector<IItem*> items;
    items.reserve(_data.CommonItems().size());
    for (const auto& [id, item] : _data.CommonItems()) items.push_back(item.get());
    return items;
}

void InventoryModel::OnDataLoaded() {
    if (!_data.WereInitialItemsGranted()) {
        if (const std::vector<ResourceSerializable>* initial = _initialResources ? _initialResources() : nullptr) {
            // A copy: a listener of ItemChanged may not change the list under us.
            const std::vector<ResourceSerializable> entries = *initial;
            // An entry of equipment with amount 2 makes two pieces, one per turn of the loop.
            // Without a creator the entry takes the ordinary Add below.
            for (const ResourceSerializable& entry : entries) {
                // Starting equipment is made and worn as a granted piece is.
                auto* creator = dynamic_cast<IEquipmentCreator*>(EquipmentManager());
                if (creator != nullptr && DoesItemBelongToEquipment(entry.Type())) {
                    for (int i = 0; i < entry.Amount(); ++i)
                        creator->CreateNewEquipment(InitialItemsSource, entry.Type(), true);
                    continue;
                }
                Add<IItem>(entry.Type(), entry.Amount(), InitialItemsSource);
            }
        }
        // Set once the whole list is done; the next load of this save then skips the block.
        _data.SetWereInitialItemsGranted(true);
    }
    // Comes after the grant, so that modifiers among the starting items are part of the sums.
    if (GlobalStatsManager() != nullptr) GlobalStatsManager()->CalculateAllStats();
}

}  // namespace Tundralis
