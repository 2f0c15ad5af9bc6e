/*
 * Creates, stores, finds and serialises equipment instances. New items and saved records both pass
 * through Build, which picks the concrete class from the type of the settings, and then through
 * AddItem, which enters the instance into three structures: the owning map by id and GUID, the
 * GUID index and the flat list of raw pointers. Those three must change together. Worn items are
 * kept only as slot to GUID pairs, so equipping depends on the item being held already, and a save
 * must load its items before its equipped text.
 */
#include "items/inventory/EquipmentHolder.h"

#include "framework/Guid.h"
#include "framework/TextFormat.h"
#include "framework/save/CompositeDataKey.h"
#include "items/ItemsLog.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/DogCosmetics.h"
#include "items/inventory/DogSkin.h"
#include "items/inventory/GunFactory.h"
#include "items/inventory/Gun.h"
#include "items/inventory/Outfit.h"
#include "items/inventory/SavedRecords.h"
#include "items/inventory/SniperRifle.h"
#include "items/inventory/SnowbikeSkin.h"
#include "items/inventory/ThermoSuit.h"
#include "items/inventory/ToolSkin.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis {

namespace {

constexpr char ItemDelimiter = ';';
constexpr char PropertyDelimiter = ',';
// The fields of one record: id, GUID, level, power, rarity, new. The count, the writing order in
// CreateItemListSaveString and the indexes in LoadRecord must agree.
constexpr size_t PropertiesCount = 6;

using SavedRecords::SplitBuffer;

std::string NotCastMessage(ItemId id) {
    return Brask::TextFormat::Format("Failed to create new equipment with id {0}: settings were not cast to EquipmentSettings.",
                                     ItemIdText(id));
}

}  // namespace

// Prepares a save key for each equipment id in the catalogue: the prefix, an underscore and the
// numeric id, so id 42 ends in "_42".
EquipmentHolder::EquipmentHolder(const ItemsSettings* itemsSettings, const CombatRemoteSettings* combatSettings)
    : _itemsSettings(itemsSettings), _combatSettings(combatSettings) {
    if (_itemsSettings == nullptr) return;
    for (const EquipmentSettings* settings : _itemsSettings->Equipment()) {
        const ItemId id = settings->Id();
        const std::string key = Brask::TextFormat::Format(
            "{0}_{1}", Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::EquipmentPrefix_),
            static_cast<std::int32_t>(id));
        // The id is listed only when its key was really inserted, so a duplicate in the catalogue
        // does not appear twice in _knownIds.
        if (_equipmentFieldKeysById.insert(id, key).second) _knownIds.push_back(id);
    }
}

// Gives null in three cases that callers treat alike: no catalogue, no settings for the id, or
// settings of another kind, where the dynamic_cast fails.
const EquipmentSettings* EquipmentHolder::EquipmentSettingsOf(ItemId id) const {
    const ItemSettings* settings = _itemsSettings != nullptr ? _itemsSettings->Get(id, false) : nullptr;
    return dynamic_cast<const EquipmentSettings*>(settings);
}

// With loaded set, the saved level is used, and the saved power too for the kinds whose
// constructor takes one. Otherwise both arguments are ignored and replaced by the settings'
// starting values or by 1. Outfits, tool skins and thermo suits are not given a power level at
// all.
std::unique_ptr<Equipment> EquipmentHolder::Build(const EquipmentSettings& settings, std::string guid, Rarity rarity,
                                                  std::int32_t level, std::int32_t powerLevel, bool isNew,
                                                  bool loaded) const {
    // The first kind that matches wins; subclasses match their base.
    if (const auto* gun = dynamic_cast<const GunSettings*>(&settings)) {
        if (!loaded) {
            level = gun->StartingLevel();
            powerLevel = gun->StartingWeaponPower();
        }
        return GunFactory::CreateGunFromSettings(std::move(guid), rarity, *gun, _combatSettings, level, powerLevel, isNew);
    }
    if (const auto* sniper = dynamic_cast<const SniperRifleSettings*>(&settings)) {
        if (!loaded) {
            level = sniper->StartingLevel();
            powerLevel = sniper->StartingSniperLevel();
        }
        return std::make_unique<SniperRifle>(std::move(guid), rarity, *sniper, level, powerLevel, isNew);
    }
    if (const auto* outfit = dynamic_cast<const OutfitSettings*>(&settings))
        return std::make_unique<Outfit>(std::move(guid), rarity, *outfit, loaded ? level : 1, isNew);
    if (const auto* skin = dynamic_cast<const ToolSkinSettings*>(&settings))
        return std::make_unique<ToolSkin>(std::move(guid), rarity, *skin, loaded ? level : 1, isNew);
    if (const auto* cosmetics = dynamic_cast<const DogCosmeticsSettings*>(&settings))
        return std::make_unique<DogCosmetics>(std::move(guid), rarity, *cosmetics, loaded ? level : 1,
                                              loaded ? powerLevel : 1, isNew);
    if (const auto* dog = dynamic_cast<const DogSkinSettings*>(&settings))
        return std::make_unique<DogSkin>(std::move(guid), rarity, *dog, loaded ? level : 1, loaded ? powerLevel : 1,
                                         isNew);
    if (const auto* bike = dynamic_cast<const SnowbikeSkinSettings*>(&settings))
        return std::make_unique<SnowbikeSkin>(std::move(guid), rarity, *bike, loaded ? level : 1,
                                              loaded ? powerLevel : 1, isNew);
    if (const auto* suit = dynamic_cast<const ThermoSuitSettings*>(&settings))
        return std::make_unique<ThermoSuit>(std::move(guid), rarity, *suit, loaded ? level : suit->StartingLevel(),
                                            isNew);
    // Reached when the settings match none of the kinds above. A new settings class needs its own
    // branch, placed before that of any base class it derives from.
    ItemsLog::Error("Unknown EquipmentSettings type: " + Engine::TypeRegistry::Global().NameOf(typeid(settings)));
    return nullptr;
}

Equipment* EquipmentHolder::CreateNewEquipment(ItemId id, bool addToList, bool isNew) {
    const EquipmentSettings* settings = EquipmentSettingsOf(id);
    if (settings == nullptr) {
        ItemsLog::Error(NotCastMessage(id));
        return nullptr;
    }
    // The two zeros are placeholders: with loaded false each branch of Build puts in its own
    // starting values.
    std::unique_ptr<Equipment> item =
        Build(*settings, Brask::Guid::NewGuid().ToString(), Rarity::Common, 0, 0, isNew, false);
    if (item == nullptr) return nullptr;
    // Taken before the move below empties item. The instance itself stays at the same address when
    // its unique_ptr moves, so the pointer remains good.
    Equipment* made = item.get();
    if (addToList) {
        if (!AddItem(id, std::move(item))) return nullptr;
        // Marked here and not in AddItem, so that loading a record does not make its id dirty.
        SetDirty(id, true);
        return made;
    }
    // Not owned: kept only so the caller can read it.
    _displayItems.insert_or_assign(id, std::move(item));
    return made;
}

// Takes ownership in every case: a refused item is destroyed on return. Null is accepted as input
// and refused, which lets LoadRecord pass on the result of Build unchecked.
bool EquipmentHolder::AddItem(ItemId id, std::unique_ptr<Equipment> item) {
    if (item == nullptr) return false;
    // Indexing the GUID comes first because it doubles as the duplicate test, so a refusal leaves
    // the list and the map untouched.
    if (!_idByGuid.emplace(item->Guid(), id).second) {
        ItemsLog::Error("Equipment GUID is already held: " + item->Guid());
        return false;
    }
    _equipmentList.push_back(item.get());
    // Copied because the next line moves the item away while its GUID is still needed as the key.
    std::string guid = item->Guid();
    _equipmentDict[id].insert(guid, std::move(item));
    return true;
}

// Does nothing for an item that is not held, such as a display instance. Removing the last
// instance leaves an empty map under the id, which Get, Has and the save text tell apart from an
// id never held.
void EquipmentHolder::RemoveEquipment(const IEquipment& item) {
    const ItemId id = GetItemIdFromGuid(item.Guid());
    if (id == ItemId::Undefined) return;
    // A copy, since Guid() returns a reference into the instance and item may be the very one
    // destroyed below.
    const std::string guid = item.Guid();
    // Must run before the erase from _equipmentDict: the predicate reads each listed instance, and
    // that erase deletes one of them.
    std::erase_if(_equipmentList, [&guid](const Equipment* held) { return held->Guid() == guid; });
    _idByGuid.erase(guid);
    _equipmentDict[id].erase(guid);
    SetDirty(id, true);
}

ItemId EquipmentHolder::GetItemIdFromGuid(const std::string& guid) const {
    auto it = _idByGuid.find(guid);
    return it == _idByGuid.end() ? ItemId::Undefined : it->second;
}

std::vector<Equipment*> EquipmentHolder::GetAllEquippedItems() const {
    std::vector<Equipment*> equipped;
    for (const auto& [id, byGuid] : _equipmentDict)
        for (const auto& [guid, item] : byGuid)
            if (IsEquippedGuid(guid)) equipped.push_back(item.get());
    return equipped;
}

std::vector<Equipment*> EquipmentHolder::GetAllUnEquippedItems() const {
    std::vector<Equipment*> unequipped;
    for (const auto& [id, byGuid] : _equipmentDict)
        for (const auto& [guid, item] : byGuid)
            if (!IsEquippedGuid(guid)) unequipped.push_back(item.get());
    return unequipped;
}

// Goes from GUID to id and then to the instance within that id, so display instances are not found
// here.
Equipment* EquipmentHolder::GetEquipment(const std::string& guid, bool isNullExpected) const {
    auto id = _idByGuid.find(guid);
    if (id != _idByGuid.end()) {
        auto byGuid = _equipmentDict.find(id->second);
        if (byGuid != _equipmentDict.end()) {
            auto item = byGuid->second.find(guid);
            if (item != byGuid->second.end()) return item->second.get();
        }
    }
    if (!isNullExpected) ItemsLog::Error("Item does not exist with id: " + guid);
    return nullptr;
}

void EquipmentHolder::EquipItem(const std::string& guid) {
    // Passes true to silence the general message, because the more specific one below is logged
    // instead.
    Equipment* item = GetEquipment(guid, true);
    if (item == nullptr) {
        ItemsLog::Error("Could not equip: " + guid);
        return;
    }
    // The slot comes from the item itself, and a GUID already in that slot is replaced.
    _equippedItems.insert_or_assign(item->Slot(), guid);
    SetIsEquippedDirty(true);
}

void EquipmentHolder::UnEquipItem(EquipmentSlot slot) {
    _equippedItems.erase(slot);
    SetIsEquippedDirty(true);
}

bool EquipmentHolder::IsEquippedGuid(const std::string& guid) const {
    for (const auto& [slot, equipped] : _equippedItems)
        if (equipped == guid) return true;
    return false;
}

// May create: the first call for an id never held builds a display instance, and later calls
// return that same one. Once an id has an entry in _equipmentDict, even an empty one, the display
// instances are no longer consulted.
IItem* EquipmentHolder::Get(ItemId id) {
    auto it = _equipmentDict.find(id);
    if (it == _equipmentDict.end()) {
        auto display = _displayItems.find(id);
        if (display != _displayItems.end()) return display->second.get();
        return CreateNewEquipment(id, false, false);
    }
    return it->second.empty() ? nullptr : it->second.begin()->second.get();
}

// After the last instance of an id is removed this returns an empty map, not null, so callers have
// to check for both.
const EquipmentHolder::GuidMap* EquipmentHolder::GetAllEquipmentWithId(ItemId id) const {
    auto it = _equipmentDict.find(id);
    return it == _equipmentDict.end() ? nullptr : &it->second;
}

bool EquipmentHolder::Has(ItemId id) const {
    auto it = _equipmentDict.find(id);
    return it != _equipmentDict.end() && !it->second.empty();
}

// Two instances of id 42 could give "42,A,3,10,0,1;42,B,1,1,2,0", with A and B standing for their
// GUIDs. An id without instances gives empty text. Callers that keep the result must copy it, as
// GetSaveText does.
const std::string& EquipmentHolder::CreateItemListSaveString(ItemId id) const {
    std::string& text = SavedRecords::SharedTextBuilder();
    text.clear();
    auto it = _equipmentDict.find(id);
    if (it == _equipmentDict.end()) return text;
    for (const auto& [guid, item] : it->second) {
        if (!text.empty()) text += ItemDelimiter;
        SavedRecords::AppendInt(text, static_cast<std::int32_t>(id));
        text += PropertyDelimiter;
        text += guid;
        text += PropertyDelimiter;
        SavedRecords::AppendInt(text, item->Level());
        text += PropertyDelimiter;
        SavedRecords::AppendInt(text, item->PowerLevel());
        text += PropertyDelimiter;
        // Stored as a number, so renumbering Rarity would change the meaning of existing saves.
        SavedRecords::AppendInt(text, static_cast<std::int32_t>(item->Rarity()));
        text += PropertyDelimiter;
        text += item->IsNew() ? '1' : '0';
    }
    return text;
}

std::int32_t EquipmentHolder::ParseProperty(std::string_view property) {
    return SavedRecords::ParseProperty(property, "Couldn't parse: ");
}

void EquipmentHolder::LoadItemsFromString(std::string_view data) {
    if (data.empty()) return;
    // Buffer 0 is still being walked while LoadRecord fills buffer 1. Sharing one index would
    // overwrite the list under the loop.
    std::vector<std::string_view>& records = SplitBuffer(0);
    SavedRecords::Split(data, ItemDelimiter, records);
    for (std::string_view record : records) LoadRecord(record);
}

// Handles each record on its own, so a bad one is skipped and the rest still load. Too few fields
// are skipped silently, and fields beyond the sixth are ignored.
void EquipmentHolder::LoadRecord(std::string_view record) {
    std::vector<std::string_view>& fields = SplitBuffer(1);
    SavedRecords::Split(record, PropertyDelimiter, fields);
    if (fields.size() < PropertiesCount) return;
    const auto id = static_cast<ItemId>(ParseProperty(fields[0]));
    if (id == ItemId::Undefined) {
        ItemsLog::Error("Equipment record without an item id skipped: " + std::string(record));
        return;
    }
    const std::string guid(fields[1]);
    if (guid.empty()) {
        ItemsLog::Error("Equipment record without a GUID skipped: " + std::string(record));
        return;
    }
    // A number that cannot be parsed becomes 0 and the record is still loaded.
    const std::int32_t level = ParseProperty(fields[2]);
    const std::int32_t powerLevel = ParseProperty(fields[3]);
    const auto rarity = static_cast<Rarity>(ParseProperty(fields[4]));
    const bool isNew = ParseProperty(fields[5]) == 1;
    const EquipmentSettings* settings = EquipmentSettingsOf(id);
    if (settings == nullptr) {
        ItemsLog::Error(NotCastMessage(id));
        return;
    }
    // If a GUID occurs twice, the first record is kept and AddItem logs and drops the later one.
    AddItem(id, Build(*settings, guid, rarity, level, powerLevel, isNew, true));
}

// Equips through EquipItem, so a GUID that is not held is logged and skipped, and of two GUIDs for
// one slot the later wins. Each successful one also marks the equipped set dirty.
void EquipmentHolder::LoadEquippedFromString(std::string_view list) {
    if (list.empty()) return;
    std::vector<std::string_view> guids;
    SavedRecords::Split(list, EquippedDelimiter, guids);
    for (std::string_view guid : guids) EquipItem(std::string(guid));
}

}  // namespace Tundralis
