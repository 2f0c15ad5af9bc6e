/*
 * Coordinates the equipment holder and the gun component holder, adding events and cached combat
 * stats to their plain storage. An equipment change goes to the holder first, then marks the id
 * dirty, which also empties the stat cache and raises StatsChanged, and last raises the specific
 * event. Stats are computed on demand from the items held and stay cached until the next
 * RefreshStats. Gun component equipping follows the same slot pattern but raises no events.
 */
#include "items/inventory/EquipmentManager.h"

#include "framework/TextFormat.h"
#include "items/EnumText.h"
#include "items/ItemsLog.h"
#include "items/inventory/SavedRecords.h"

namespace Tundralis {

namespace {
constexpr const char* EquippedSource = "EquipmentEquipped";
constexpr const char* UnequippedSource = "EquipmentUnequipped";
}  // namespace

// With autoEquip, listeners get EquippedItemsChanged before EquipmentCreated, so the item is
// already worn when its creation is announced.
Equipment* EquipmentManager::CreateNewEquipment(const std::string& source, ItemId id, bool autoEquip) {
    Equipment* item = _equipmentHolder.CreateNewEquipment(id, true, true);
    if (item == nullptr) return nullptr;
    if (!item->IsNpcEquipment() && autoEquip) EquipItem(*item);
    EquipmentCreated.Raise(*item, ResourceMovementType::Income, source);
    // Needed for items that were not equipped, since they too count towards the stats. For an
    // equipped one StatsChanged is raised a second time.
    RefreshStats();
    return item;
}

Equipment* EquipmentManager::CreateDisplayEquipment(ItemId id) { return _equipmentHolder.CreateNewEquipment(id, false, false); }

void EquipmentManager::RemoveEquipment(IEquipment& item) {
    // The check matters because UnEquipItem clears the whole slot: without it, removing a spare
    // gun would take off the one being worn.
    if (IsEquipped(item)) UnEquipItem(item);
    // Destroys the held instance, so item must not be used after this call if it refers to that
    // instance.
    _equipmentHolder.RemoveEquipment(item);
}

// Order matters: SetDirty raises StatsChanged, so its listeners, like those of
// EquippedItemsChanged, already see the new item in the slot.
void EquipmentManager::EquipItem(IEquipment& item) {
    _equipmentHolder.UnEquipItem(item.Slot());
    _equipmentHolder.EquipItem(item.Guid());
    SetDirty(item.Id());
    EquippedItemsChanged.Raise(item, ResourceMovementType::Income, EquippedSource);
}

void EquipmentManager::EquipItem(ItemId itemId) {
    const EquipmentHolder::GuidMap* owned = _equipmentHolder.GetAllEquipmentWithId(itemId);
    // An id whose instances were all removed still has an empty map, and begin() on that must not
    // be dereferenced.
    if (owned == nullptr || owned->empty()) {
        ItemsLog::Error(Brask::TextFormat::Format("Cannot equip item with id {0}. Item not present in the equipment",
                                                  ItemIdText(itemId)));
        return;
    }
    EquipItem(*owned->begin()->second);
}

void EquipmentManager::UnEquipItem(IEquipment& item) {
    _equipmentHolder.UnEquipItem(item.Slot());
    SetDirty(item.Id());
    EquippedItemsChanged.Raise(item, ResourceMovementType::Income, UnequippedSource);
}

bool EquipmentManager::IsEquipped(const IEquipment& item) const { return _equipmentHolder.IsEquippedGuid(item.Guid()); }

void EquipmentManager::SetSeen(IEquipment& item) {
    // Works on the held instance with this GUID, not on the object passed in. An item that is not
    // held is logged and nothing is raised.
    Equipment* instance = _equipmentHolder.GetEquipment(item.Guid(), false);
    if (instance == nullptr) return;
    // Read before SetSeen so that the event source can tell the first viewing from a repeated one.
    const bool wasNew = instance->IsNew();
    instance->SetSeen();
    _equipmentHolder.SetDirty(instance->Id(), true);
    EquipmentModified.Raise(*instance, ResourceMovementType::Income,
                            wasNew ? "EquipmentSeenByUserFirstTime" : "EquipmentSeenByUser");
}

// Items that are not equipment are ignored without a message.
void EquipmentManager::SetSeen(IItem& equipment) {
    if (auto* item = dynamic_cast<IEquipment*>(&equipment)) SetSeen(*item);
}

void EquipmentManager::SetSeenAll() {
    // A copy: a listener may change the list.
    const std::vector<Tundralis::Equipment*> all = _equipmentHolder.GetAllEquipment();
    for (Tundralis::Equipment* item : all)
        if (item->IsNew()) SetSeen(static_cast<IEquipment&>(*item));
}

void EquipmentManager::SetDirty(ItemId id) {
    _equipmentHolder.SetDirty(id, true);
    RefreshStats();
}

void EquipmentManager::SetGunComponentDirty(ItemId id) {
    _gunComponentsHolder.SetDirty(id, true);
    RefreshStats();
}

void EquipmentManager::RefreshStats() {
    // Cleared before the event, so a listener that asks for a stat gets a fresh value and not the
    // cached one.
    _statsDictionary.clear();
    StatsChanged.Raise();
}

std::vector<Tundralis::Equipment*> EquipmentManager::GetAllEquipmentWithId(ItemId itemId) const {
    std::vector<Tundralis::Equipment*> items;
    if (const EquipmentHolder::GuidMap* owned = _equipmentHolder.GetAllEquipmentWithId(itemId))
        for (const auto& [guid, item] : *owned) items.push_back(item.get());
    return items;
}

std::vector<Tundralis::Equipment*> EquipmentManager::GetAllEquipmentForSlot(EquipmentSlot slot) const {
    std::vector<Tundralis::Equipment*> items;
    for (Tundralis::Equipment* item : _equipmentHolder.GetAllEquipment())
        if (item->Slot() == slot) items.push_back(item);
    return items;
}

std::vector<Tundralis::Equipment*> EquipmentManager::GetAllUnEquipedForSlot(EquipmentSlot slot) const {
    std::vector<Tundralis::Equipment*> items;
    for (Tundralis::Equipment* item : _equipmentHolder.GetAllUnEquippedItems())
        if (item->Slot() == slot) items.push_back(item);
    return items;
}

// The set merges duplicates: two guns with id 42 and one component with id 50 give {42, 50}.
std::set<ItemId> EquipmentManager::GetAllEquipmentAndGunComponentItemIds() const {
    std::set<ItemId> ids;
    for (const Tundralis::Equipment* item : _equipmentHolder.GetAllEquipment()) ids.insert(item->Id());
    for (const GunComponent* component : _gunComponentsHolder.GetAllComponents()) ids.insert(component->Id());
    return ids;
}

GunComponent* EquipmentManager::CreateNewGunComponent(const std::string& /*source*/, ItemId id, bool addToInventory) {
    GunComponent* component = _gunComponentsHolder.CreateNewGunComponent(id, addToInventory, true);
    if (component != nullptr && addToInventory) EquipGunComponent(*component);
    return component;
}

void EquipmentManager::EquipGunComponent(IGunComponent& component) {
    // Frees the slot of its current component before the new one goes in.
    _gunComponentsHolder.UnequipComponent(component.Slot());
    _gunComponentsHolder.EquipComponent(component);
    _gunComponentsHolder.SetDirty(component.Id(), true);
}

void EquipmentManager::UnequipGunComponent(IGunComponent& component) {
    _gunComponentsHolder.UnequipComponent(component.Slot());
    _gunComponentsHolder.SetDirty(component.Id(), true);
}

std::vector<GunComponent*> EquipmentManager::GetAllGunComponentsWithId(ItemId itemId) const {
    std::vector<GunComponent*> components;
    if (const GunComponentsHolder::GuidMap* owned = _gunComponentsHolder.GetAllGunComponentsWithId(itemId))
        for (const auto& [guid, component] : *owned) components.push_back(component.get());
    return components;
}

// Fills the cache on first request, which is why _statsDictionary is mutable. An unsupported stat
// is cached as 0 too, so its error is logged once per refresh and not on each call.
int EquipmentManager::GetCombatStatValue(CombatStat stat) const {
    auto it = _statsDictionary.find(stat);
    if (it != _statsDictionary.end()) return it->second;
    const std::int32_t value = CalculateStat(stat);
    _statsDictionary.insert_or_assign(stat, value);
    return value;
}

std::int32_t EquipmentManager::CalculateStat(CombatStat stat) const {
    switch (stat) {
        case CombatStat::SniperLevel: return CalculateSniperLevel();
        case CombatStat::WeaponPower: return CalculateWeaponPower();
        default: break;
    }
    ItemsLog::Error(Brask::TextFormat::Format("Cant calculate {0}", EnumText(stat)));
    return 0;
}

// Counts every owned weapon in the two slots, worn or not: guns of 10 and 15 and a special weapon
// of 20 give 45. The 64-bit sum keeps the additions from overflowing.
std::int32_t EquipmentManager::CalculateWeaponPower() const {
    std::int64_t sum = 0;
    for (const Tundralis::Equipment* item : _equipmentHolder.GetAllEquipment())
        if (item->Slot() == EquipmentSlot::Gun || item->Slot() == EquipmentSlot::SpecialWeapon) sum += item->PowerLevel();
    return SavedRecords::RoundToInt32(static_cast<float>(sum));
}

// Adds all held gun components, equipped or not, to the owned snipers: snipers of 10 and 5 with
// components of 3 and 2 give 20.
std::int32_t EquipmentManager::CalculateSniperLevel() const {
    std::int64_t sum = 0;
    for (const Tundralis::Equipment* item : _equipmentHolder.GetAllEquipment())
        if (item->Slot() == EquipmentSlot::Sniper) sum += item->PowerLevel();
    for (const GunComponent* component : _gunComponentsHolder.GetAllComponents()) sum += component->PowerLevel();
    return static_cast<std::int32_t>(sum);
}

}  // namespace Tundralis
