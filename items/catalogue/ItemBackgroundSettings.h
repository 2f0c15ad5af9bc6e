/*
 * Holds the data behind item backgrounds and slot icons: small structs that mirror the authored
 * entries, and the settings class that owns lists of them and indexes those lists by enum key. The
 * lists are the owners; the maps beside them are derived during ReadFields and are never authored
 * themselves. Callers get references or pointers into this storage, which stay valid only until
 * the object is read again or destroyed.
 */
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/EnumTraits.h"
#include "items/ItemCategory.h"
#include "items/ItemId.h"
#include "items/catalogue/EquipmentBackgroundType.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/EquipmentType.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"

namespace Tundralis {

// EquipmentComponent is the value GetBackground treats apart: its picture is chosen by equipment
// kind instead of by this type.
enum class ItemBackgroundType : std::int32_t {
    Common = 0,
    Unique = 1,
    Legendary = 2,
    EquipmentComponent = 3,
    Blueprint = 4,
    RareResource = 5,
    ScavPassToken = 6,
    BaseLevelUpgrade = 7,
};

// Pictures are asset addresses.
struct ItemBackgroundData {
    // Empty until it is read, and also what a caller sees when the authored entry has an empty
    // address.
    std::string _background;
    const std::string& Background() const { return _background; }
};

struct ItemBackgroundTypeData : ItemBackgroundData {
    ItemBackgroundType _type = ItemBackgroundType::Common;
};

struct EquipmentItemBackgroundData : ItemBackgroundData {
    EquipmentBackgroundType _equipmentBackgroundType = EquipmentBackgroundType::Default;
};

// Gives one background type to many categories. ReadFields flattens it into one map entry per
// category, so a category may appear only once across the whole list.
struct CategoryBackground {
    ItemBackgroundType _backgroundType = ItemBackgroundType::Common;
    std::vector<ItemCategory> _itemCategories;
};

// The same shape for single items. These entries take precedence over the category entries in
// GetBackgroundType.
struct ItemBackground {
    ItemBackgroundType _backgroundType = ItemBackgroundType::Common;
    std::vector<ItemId> _items;
};

struct EquipmentTypeIconData {
    EquipmentType _equipmentType = EquipmentType::Pistol;
    std::string _icon;
};

// An entry left at Unset is still indexed under Unset, so two such entries count as a repeated
// key.
struct InventorySlotIconData {
    EquipmentSlot _slot = EquipmentSlot::Unset;
    std::string _icon;
};

struct WorkbenchHeaderBackgrounds {
    std::string _engine;
    std::string _electronics;
};

// The background picture behind an item's icon, by item, category or
// equipment kind; a settings asset of the local settings collection.
class ItemBackgroundSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ItemBackgroundSettings, ScriptableObject)
    // A key repeated within one list fails the read.
    void ReadFields(Engine::FieldReader& fields) override;

    // The item's own entry, else its category's, else Common.
    ItemBackgroundType GetBackgroundType(ItemCategory category, ItemId itemId) const;
    // Equipment components take the picture of their equipment kind; empty
    // when the resolved type has no picture.
    const std::string& GetBackground(ItemId itemId, ItemCategory category, EquipmentBackgroundType eqBgType) const;
    // The entry of that kind, else the first one; null when there is none.
    const EquipmentItemBackgroundData* GetEquipmentBackgroundData(EquipmentBackgroundType eqBgType) const;

    const std::vector<ItemBackgroundTypeData>& Types() const { return _types; }
    // The map holds exact matches only; the fallback to the first entry is applied by
    // GetEquipmentBackgroundData, so a direct find can miss where that method returns an entry.
    const std::unordered_map<EquipmentBackgroundType, const EquipmentItemBackgroundData*>& EquipmentItemsBgDict() const {
        return _equipmentItemsBgDict;
    }
    // The entry of that equipment type or slot; null when there is none.
    const EquipmentTypeIconData* GetEquipmentTypeIcon(EquipmentType type) const;
    const InventorySlotIconData* GetSlotIcon(EquipmentSlot slot) const;

    const std::unordered_map<EquipmentType, const EquipmentTypeIconData*>& EquipmentTypeIconsDict() const {
        return _equipmentTypeIconsDict;
    }
    const std::unordered_map<EquipmentSlot, const InventorySlotIconData*>& InventorySlotIconsDict() const {
        return _inventorySlotIconsDict;
    }
    const Engine::Color& GradientBackgroundColor() const { return _gradientBackgroundColor; }
    const WorkbenchHeaderBackgrounds& WorkbenchHeaders() const { return _workbenchHeaders; }

private:
    // Nothing may add to, remove from or reassign the lists of pictures and icons after the maps
    // are built without rebuilding the maps, because a vector that reallocates leaves their
    // pointers dangling.
    std::vector<ItemBackgroundTypeData> _types;
    std::vector<CategoryBackground> _categories;
    std::vector<ItemBackground> _items;
    std::vector<EquipmentItemBackgroundData> _equipment;
    std::vector<EquipmentTypeIconData> _equipmentTypeIcons;
    std::vector<InventorySlotIconData> _inventorySlotIcons;
    // White holds only until ReadFields assigns the colour it reads.
    Engine::Color _gradientBackgroundColor = Engine::Color::White();
    WorkbenchHeaderBackgrounds _workbenchHeaders;

    // Maps whose entries carry a picture or icon point into the lists above. The category and item
    // maps copy the type instead, because one list entry spreads over many keys.
    std::unordered_map<ItemBackgroundType, const ItemBackgroundTypeData*> _typesDict;
    std::unordered_map<ItemCategory, ItemBackgroundType> _categoriesDict;
    std::unordered_map<ItemId, ItemBackgroundType> _itemsDict;
    std::unordered_map<EquipmentBackgroundType, const EquipmentItemBackgroundData*> _equipmentItemsBgDict;
    std::unordered_map<EquipmentType, const EquipmentTypeIconData*> _equipmentTypeIconsDict;
    std::unordered_map<EquipmentSlot, const InventorySlotIconData*> _inventorySlotIconsDict;
};

}  // namespace Tundralis

// The specialisation stands outside Tundralis because a template of Brask can't be specialised
// inside an unrelated namespace. Keep Members in step with the enum: an enumerator without a row
// here has no name in this table.
template <>
struct Brask::EnumTraits<Tundralis::ItemBackgroundType> {
    static constexpr std::string_view Name = "ItemBackgroundType";
    static constexpr Brask::EnumMember<Tundralis::ItemBackgroundType> Members[] = {
        {Tundralis::ItemBackgroundType::Common, "Common"},
        {Tundralis::ItemBackgroundType::Unique, "Unique"},
        {Tundralis::ItemBackgroundType::Legendary, "Legendary"},
        {Tundralis::ItemBackgroundType::EquipmentComponent, "EquipmentComponent"},
        {Tundralis::ItemBackgroundType::Blueprint, "Blueprint"},
        {Tundralis::ItemBackgroundType::RareResource, "RareResource"},
        {Tundralis::ItemBackgroundType::ScavPassToken, "ScavPassToken"},
        {Tundralis::ItemBackgroundType::BaseLevelUpgrade, "BaseLevelUpgrade"},
    };
};
