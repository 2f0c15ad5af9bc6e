/*
 * Reads the authored background and icon lists, turns them into lookup maps and answers which
 * picture belongs behind an item. ReadFields fills the vectors first and only then the maps, since
 * four of the maps store pointers into those vectors. GetBackground gets a type from
 * GetBackgroundType, then takes the picture from that type's entry or, for equipment components,
 * through GetEquipmentBackgroundData. The lookups find nothing until ReadFields has run.
 */
#include "items/catalogue/ItemBackgroundSettings.h"

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

namespace {

// Adds key -> value; a repeated key is an authoring error naming the list.
template <typename Map, typename Key, typename Value>
void AddUnique(const Engine::FieldReader& fields, std::string_view list, Map& map, Key key, Value value) {
    // emplace leaves an existing entry untouched and returns false in second, which is how a
    // repeat is noticed.
    if (!map.emplace(key, value).second) {
        // A key without a name is reported by its number: a repeated Legendary gives "repeated key
        // Legendary", an unnamed value 42 gives "repeated key 42".
        const std::string_view name = Brask::EnumName(key);
        fields.Fail(list, "repeated key " + (name.empty() ? std::to_string(static_cast<int>(key)) : std::string(name)));
    }
}

}  // namespace

void ItemBackgroundSettings::ReadFields(Engine::FieldReader& fields) {
    // assign resets every element to its defaults and sets the final size at once, so a second
    // read keeps nothing from the first and no element moves while the list is being filled.
    _types.assign(fields.ArraySize("_types"), {});
    for (size_t i = 0; i < _types.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_types", i);
        _types[i]._background = entry.String("_background");
        _types[i]._type = EnumField::Read(entry, "_type", ItemBackgroundType::Common);
    }
    _categories.assign(fields.ArraySize("_categories"), {});
    for (size_t i = 0; i < _categories.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_categories", i);
        _categories[i]._backgroundType = EnumField::Read(entry, "_backgroundType", ItemBackgroundType::Common);
        _categories[i]._itemCategories = EnumField::ReadList<ItemCategory>(entry, "_itemCategories");
    }
    _items.assign(fields.ArraySize("_items"), {});
    for (size_t i = 0; i < _items.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_items", i);
        _items[i]._backgroundType = EnumField::Read(entry, "_backgroundType", ItemBackgroundType::Common);
        _items[i]._items = EnumField::ReadList<ItemId>(entry, "_items");
    }
    _equipment.assign(fields.ArraySize("_equipment"), {});
    for (size_t i = 0; i < _equipment.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_equipment", i);
        _equipment[i]._background = entry.String("_background");
        _equipment[i]._equipmentBackgroundType =
            EnumField::Read(entry, "_equipmentBackgroundType", EquipmentBackgroundType::Default);
    }
    _equipmentTypeIcons.assign(fields.ArraySize("_equipmentTypeIcons"), {});
    for (size_t i = 0; i < _equipmentTypeIcons.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_equipmentTypeIcons", i);
        _equipmentTypeIcons[i]._equipmentType = EnumField::Read(entry, "_equipmentType", EquipmentType::Pistol);
        _equipmentTypeIcons[i]._icon = entry.String("_icon");
    }
    _inventorySlotIcons.assign(fields.ArraySize("_inventorySlotIcons"), {});
    for (size_t i = 0; i < _inventorySlotIcons.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_inventorySlotIcons", i);
        _inventorySlotIcons[i]._slot = EnumField::Read(entry, "_slot", EquipmentSlot::Unset);
        _inventorySlotIcons[i]._icon = entry.String("_icon");
    }
    _gradientBackgroundColor = fields.ColorValue("_gradientBackgroundColor");
    const Engine::FieldReader headers = fields.Child("_workbenchHeaders");
    _workbenchHeaders._engine = headers.String("_engine");
    _workbenchHeaders._electronics = headers.String("_electronics");

    // After a repeated read these maps still point at elements the assigns above replaced, and
    // their old keys would count as repeats, so they are emptied before being filled.
    _typesDict.clear();
    _categoriesDict.clear();
    _itemsDict.clear();
    _equipmentItemsBgDict.clear();
    _equipmentTypeIconsDict.clear();
    _inventorySlotIconsDict.clear();
    // The loop variable has to be a reference: the map keeps the address of the vector's element,
    // and the address of a loop copy would dangle.
    for (const ItemBackgroundTypeData& type : _types) AddUnique(fields, "_types", _typesDict, type._type, &type);
    // An entry listing three categories becomes three map entries with the same type. A category
    // named twice is a repeat whether it stands in two entries or twice in one.
    for (const CategoryBackground& entry : _categories)
        for (ItemCategory category : entry._itemCategories)
            AddUnique(fields, "_categories", _categoriesDict, category, entry._backgroundType);
    for (const ItemBackground& entry : _items)
        for (ItemId id : entry._items) AddUnique(fields, "_items", _itemsDict, id, entry._backgroundType);
    for (const EquipmentItemBackgroundData& data : _equipment)
        AddUnique(fields, "_equipment", _equipmentItemsBgDict, data._equipmentBackgroundType, &data);
    for (const EquipmentTypeIconData& icon : _equipmentTypeIcons)
        AddUnique(fields, "_equipmentTypeIcons", _equipmentTypeIconsDict, icon._equipmentType, &icon);
    for (const InventorySlotIconData& icon : _inventorySlotIcons)
        AddUnique(fields, "_inventorySlotIcons", _inventorySlotIconsDict, icon._slot, &icon);
}

// An item's own entry wins even when it says Common: an item listed as Common in a category listed
// as Unique gets Common.
ItemBackgroundType ItemBackgroundSettings::GetBackgroundType(ItemCategory category, ItemId itemId) const {
    if (auto item = _itemsDict.find(itemId); item != _itemsDict.end()) return item->second;
    if (auto found = _categoriesDict.find(category); found != _categoriesDict.end()) return found->second;
    return ItemBackgroundType::Common;
}

const std::string& ItemBackgroundSettings::GetBackground(ItemId itemId, ItemCategory category,
                                                         EquipmentBackgroundType eqBgType) const {
    // The result is a reference, so the empty string has to outlive the call.
    static const std::string none;
    const ItemBackgroundType type = GetBackgroundType(category, itemId);
    // eqBgType matters only in this branch. A picture authored for EquipmentComponent in _types is
    // not used here.
    if (type == ItemBackgroundType::EquipmentComponent) {
        const EquipmentItemBackgroundData* data = GetEquipmentBackgroundData(eqBgType);
        return data != nullptr ? data->Background() : none;
    }
    // A type without an entry gives the empty string; the picture of Common is not substituted.
    auto found = _typesDict.find(type);
    return found != _typesDict.end() ? found->second->Background() : none;
}

const EquipmentItemBackgroundData* ItemBackgroundSettings::GetEquipmentBackgroundData(
    EquipmentBackgroundType eqBgType) const {
    // The fallback depends on the authored order: when no entry has the requested kind, the one at
    // the front of _equipment is returned.
    if (auto found = _equipmentItemsBgDict.find(eqBgType); found != _equipmentItemsBgDict.end()) return found->second;
    return _equipment.empty() ? nullptr : &_equipment.front();
}

const EquipmentTypeIconData* ItemBackgroundSettings::GetEquipmentTypeIcon(EquipmentType type) const {
    auto found = _equipmentTypeIconsDict.find(type);
    return found != _equipmentTypeIconsDict.end() ? found->second : nullptr;
}

const InventorySlotIconData* ItemBackgroundSettings::GetSlotIcon(EquipmentSlot slot) const {
    auto found = _inventorySlotIconsDict.find(slot);
    return found != _inventorySlotIconsDict.end() ? found->second : nullptr;
}

}  // namespace Tundralis
