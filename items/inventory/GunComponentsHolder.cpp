/*
 * Owns the gun components in a map from id to GUID to component, with two indexes beside it: GUID
 * to id, and a flat list of raw pointers in adding order. AddComponent and RemoveComponent keep
 * all three in step. The equipped map stores GUIDs, which are resolved at each read. Components
 * have to be loaded before the equipped list, which keeps only GUIDs already held, and the initial
 * ones are filled in after the components, since only missing ids are created. Loading marks
 * nothing dirty.
 */
#include "items/inventory/GunComponentsHolder.h"

#include <algorithm>

#include "framework/Guid.h"
#include "framework/TextFormat.h"
#include "items/ItemsLog.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/SavedRecords.h"
#include "items/inventory/SniperComponent.h"

namespace Tundralis {

namespace {

constexpr char GunComponentDelimiter = ';';
constexpr char GunPropertyDelimiter = ',';
// An exact count: unlike the global stat modifiers, a record with extra fields is dropped too.
constexpr size_t GunPropertiesCount = 5;

using SavedRecords::SplitBuffer;

}  // namespace

GunComponentsHolder::GunComponentsHolder(const ItemsSettings* itemsSettings) : _itemsSettings(itemsSettings) {}

// With useStartingLevel the level argument is ignored and the settings supply it; loading passes
// false to keep the saved level. Returns null when the id has no settings or they belong to
// another item kind.
std::unique_ptr<GunComponent> GunComponentsHolder::Build(ItemId id, std::string guid, std::int32_t level,
                                                         std::int32_t powerLevel, bool isNew,
                                                         bool useStartingLevel) const {
    const ItemSettings* settings = _itemsSettings != nullptr ? _itemsSettings->Get(id, !useStartingLevel) : nullptr;
    // Tried before the general case, which would otherwise take any sniper settings derived from
    // GunComponentSettings and build a plain GunComponent.
    if (const auto* sniper = dynamic_cast<const SniperComponentSettings*>(settings))
        return std::make_unique<SniperComponent>(std::move(guid), *sniper,
                                                 useStartingLevel ? sniper->StartingLevel() : level, powerLevel, isNew);
    if (const auto* component = dynamic_cast<const GunComponentSettings*>(settings))
        return std::make_unique<GunComponent>(std::move(guid), *component,
                                              useStartingLevel ? component->StartingLevel() : level, powerLevel, isNew);
    return nullptr;
}

GunComponent* GunComponentsHolder::CreateNewGunComponent(ItemId id, bool addToList, bool isNew) {
    std::unique_ptr<GunComponent> component = Build(id, Brask::Guid::NewGuid().ToString(), 0, 0, isNew, true);
    if (component == nullptr) return nullptr;
    // The raw pointer stays good after the moves below, because moving a unique_ptr does not move
    // the component itself.
    GunComponent* made = component.get();
    if (!addToList) {
        // Not owned: kept only so the caller can read it.
        _unowned = std::move(component);
        return made;
    }
    // A refused component has already been destroyed by AddComponent, so made must not be returned
    // here.
    if (!AddComponent(std::move(component))) return nullptr;
    // Marked here and not in AddComponent, which loading also uses and which must leave the id
    // unmarked.
    SetDirty(id, true);
    return made;
}

bool GunComponentsHolder::AddComponent(std::unique_ptr<GunComponent> component) {
    if (component == nullptr) return false;
    const ItemId id = component->Id();
    // The insertion is also the duplicate check. It comes before the other two containers are
    // touched, so a refusal leaves the holder as it was.
    if (!_idByGuid.emplace(component->Guid(), id).second) {
        ItemsLog::Error("Gun component GUID is already held: " + component->Guid());
        return false;
    }
    _gunComponentsList.push_back(component.get());
    // Copied because the component is given away in the same call that needs its GUID as the key.
    std::string guid = component->Guid();
    _componentDict[id].insert(guid, std::move(component));
    return true;
}

void GunComponentsHolder::RemoveComponent(const std::string& guid) {
    auto id = _idByGuid.find(guid);
    if (id == _idByGuid.end()) return;
    // Copied out before the erase below invalidates the iterator; the last steps still need the
    // id.
    const ItemId itemId = id->second;
    _idByGuid.erase(id);
    // Has to run before the component map lets go of the component: the list holds raw pointers
    // and the test reads the GUID through each of them.
    std::erase_if(_gunComponentsList, [&guid](const GunComponent* held) { return held->Guid() == guid; });
    for (auto it = _equippedItems.begin(); it != _equippedItems.end();) {
        if (it->second == guid) {
            // Continues from the iterator erase returns, since the erased one is no longer valid.
            it = _equippedItems.erase(it);
            SetIsEquippedDirty(true);
        } else {
            ++it;
        }
    }
    _componentDict[itemId].erase(guid);
    // Without the mark the old record stays in the save and comes back on load.
    SetDirty(itemId, true);
}

// Goes from GUID to id and then into that id's own map, so callers need not know the id. Uses find
// at both steps, so a lookup never adds an entry.
GunComponent* GunComponentsHolder::GetComponent(const std::string& guid) const {
    auto id = _idByGuid.find(guid);
    if (id == _idByGuid.end()) return nullptr;
    auto byGuid = _componentDict.find(id->second);
    if (byGuid == _componentDict.end()) return nullptr;
    auto it = byGuid->second.find(guid);
    return it == byGuid->second.end() ? nullptr : it->second.get();
}

GunComponent* GunComponentsHolder::GetEquippedComponent(GunComponentSlot slot) const {
    auto it = _equippedItems.find(slot);
    return it == _equippedItems.end() ? nullptr : GetComponent(it->second);
}

// Replaces whatever the slot held. Only the GUID is stored, so one the holder does not own reads
// back as null from GetEquippedComponent.
void GunComponentsHolder::EquipComponent(const IGunComponent& component) {
    _equippedItems.insert_or_assign(component.Slot(), component.Guid());
    SetIsEquippedDirty(true);
}

void GunComponentsHolder::UnequipComponent(GunComponentSlot slot) {
    // Unequipping an empty slot changes nothing and so causes no save.
    if (_equippedItems.erase(slot)) SetIsEquippedDirty(true);
}

std::vector<GunComponent*> GunComponentsHolder::GetAllEquippedComponents() const {
    std::vector<GunComponent*> equipped;
    for (const auto& [slot, guid] : _equippedItems)
        if (GunComponent* component = GetComponent(guid)) equipped.push_back(component);
    return equipped;
}

// Null for an id never added, but an empty map for one whose components were all removed, so
// callers have to handle both.
const GunComponentsHolder::GuidMap* GunComponentsHolder::GetAllGunComponentsWithId(ItemId id) const {
    auto it = _componentDict.find(id);
    return it == _componentDict.end() ? nullptr : &it->second;
}

IItem* GunComponentsHolder::Get(ItemId id) const {
    auto it = _componentDict.find(id);
    // The empty test guards begin(): removing the last component of an id leaves its empty map
    // behind.
    return it == _componentDict.end() || it->second.empty() ? nullptr : it->second.begin()->second.get();
}

bool GunComponentsHolder::Has(ItemId id) const { return Get(id) != nullptr; }

// Field order has to match LoadRecord. An id numbered 7 with a new component of GUID g1, level 2
// and power 30 gives "7,g1,2,30,1". An id without components gives an empty text.
const std::string& GunComponentsHolder::CreateComponentsSaveString(ItemId id) const {
    std::string& text = SavedRecords::SharedTextBuilder();
    text.clear();
    auto it = _componentDict.find(id);
    if (it == _componentDict.end()) return text;
    for (const auto& [guid, component] : it->second) {
        if (!text.empty()) text += GunComponentDelimiter;
        SavedRecords::AppendInt(text, static_cast<std::int32_t>(id));
        text += GunPropertyDelimiter;
        text += guid;
        text += GunPropertyDelimiter;
        SavedRecords::AppendInt(text, component->Level());
        text += GunPropertyDelimiter;
        SavedRecords::AppendInt(text, component->PowerLevel());
        text += GunPropertyDelimiter;
        text += component->IsNew() ? '1' : '0';
    }
    return text;
}

std::int32_t GunComponentsHolder::ParseProperty(std::string_view property) {
    return SavedRecords::ParseProperty(property, "Failed to parse: ");
}

void GunComponentsHolder::LoadComponentsFromString(std::string_view data) {
    if (data.empty()) return;
    // Buffer 0 is still being walked while LoadRecord splits each record into buffer 1; with a
    // single buffer the first record would overwrite the list.
    std::vector<std::string_view>& records = SplitBuffer(0);
    SavedRecords::Split(data, GunComponentDelimiter, records);
    for (std::string_view record : records) LoadRecord(record);
}

// A number that cannot be parsed becomes 0 and the record is still used, so a damaged level loads
// as level 0. Only a wrong field count, an empty GUID, an id without component settings or a GUID
// already held drops the record.
void GunComponentsHolder::LoadRecord(std::string_view record) {
    std::vector<std::string_view>& fields = SplitBuffer(1);
    SavedRecords::Split(record, GunPropertyDelimiter, fields);
    if (fields.size() != GunPropertiesCount) return;
    const auto id = static_cast<ItemId>(ParseProperty(fields[0]));
    std::string guid(fields[1]);
    const std::int32_t level = ParseProperty(fields[2]);
    const std::int32_t powerLevel = ParseProperty(fields[3]);
    const bool isNew = ParseProperty(fields[4]) == 1;
    // The GUID is the key of every lookup and of the equipped list, so a component without one
    // could not be told apart from others.
    if (guid.empty()) {
        ItemsLog::Error("Gun component record without a GUID skipped: " + std::string(record));
        return;
    }
    std::unique_ptr<GunComponent> component = Build(id, std::move(guid), level, powerLevel, isNew, false);
    if (component == nullptr) {
        ItemsLog::Error(Brask::TextFormat::Format("Unknown component type for ItemId: {0}", ItemIdText(id)));
        return;
    }
    // When two records share a GUID the first one stays and AddComponent logs the second.
    AddComponent(std::move(component));
}

// GUIDs that no held component has are passed over silently.
void GunComponentsHolder::LoadEquippedFromString(std::string_view list) {
    if (list.empty()) return;
    std::vector<std::string_view> guids;
    SavedRecords::Split(list, EquippedDelimiter, guids);
    for (std::string_view guid : guids)
        if (GunComponent* component = GetComponent(std::string(guid))) {
            // The slot comes from the component, not from the text, so of two GUIDs for the same
            // slot the later one wins. Written directly instead of through EquipComponent, which
            // would mark the set dirty.
            _equippedItems.insert_or_assign(component->Slot(), component->Guid());
        }
}

// Creates only the ids with no component at all, so calling it again adds nothing for those
// already present. The ones it makes are not flagged new, but their ids are marked dirty.
void GunComponentsHolder::EnsureInitialGunComponents() {
    for (ItemId id : InitialGunComponents)
        if (!Has(id)) CreateNewGunComponent(id, true, false);
}

}  // namespace Tundralis
