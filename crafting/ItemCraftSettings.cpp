/*
 * Fills recipes from authored fields, with one ReadFields for each class that has fields of its
 * own. Each override first calls its direct parent's by qualified name, so one body reads the
 * shared product, workshop, duration and requirements, and a subclass adds just its own values.
 * ReadRequirements builds the ingredient list for the base step, and CraftRequirements::Split
 * sorts such a list by when its items are spent.
 */
#include "crafting/ItemCraftSettings.h"

#include "crafting/CraftFields.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

namespace {

// Keeps the authored order and leaves repeated ids as separate entries, without adding up their
// counts; an array size of 0 gives an empty list.
std::vector<ItemCraftRequirement> ReadRequirements(const Engine::FieldReader& fields) {
    const Engine::FieldReader requirements = fields.Child("_requirements");
    std::vector<ItemCraftRequirement> items;
    const size_t count = requirements.ArraySize("_items");
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = requirements.Element("_items", i);
        ItemCraftRequirement requirement;
        requirement.Id = CraftFields::Read(entry, "_id", ItemId::Undefined);
        requirement.Amount = entry.Int("_count");
        requirement.SpendOnClaim = entry.Bool("_spendOnClaim");
        items.push_back(requirement);
    }
    return items;
}

}  // namespace

void ItemCraftSettings::ReadFields(const Engine::FieldReader& fields) {
    _itemId = CraftFields::Read(fields, "_itemId", Tundralis::ItemId::Undefined);
    _workshopId = CraftFields::Read(fields, "_workshopId", Tundralis::WorkshopId::None);
    _duration = fields.Float("_duration");
    // Replaces the whole requirements object, so a second read leaves no ingredient of the first.
    _requirements = CraftRequirements(ReadRequirements(fields));
}

void BigCrafterItemCraftSettings::ReadFields(const Engine::FieldReader& fields) {
    ItemCraftSettings::ReadFields(fields);
    _itemAmountToCraft = fields.Int("_itemAmountToCraft");
}

void EquipmentItemCraftSettings::ReadFields(const Engine::FieldReader& fields) {
    ItemCraftSettings::ReadFields(fields);
    _craftType = CraftFields::Read(fields, "_craftType", EquipmentCraftType::Default);
}

void SpecialEquipmentCraftSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentItemCraftSettings::ReadFields(fields);
    _storeProductName = static_cast<Tundralis::StoreProductName>(fields.Int("_storeProductName"));
    // Without this, reading twice into the same object would append: two authored bonus items
    // would become four.
    _bonusItems.clear();
    const size_t count = fields.ArraySize("_bonusItems");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_bonusItems", i);
        _bonusItems.emplace_back(CraftFields::Read(entry, "_id", ItemId::Undefined), entry.Int("_amount"));
    }
}

void WeaponUpgradeCraftSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentItemCraftSettings::ReadFields(fields);
    // The 10 repeats the member's initialiser in the header, so keep both in step.
    _weaponPowerGain = fields.Int("_weaponPowerGain", 10);
    _isMaxedOut = fields.Bool("_isMaxedOut");
}

void SniperUpgradeCraftSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentItemCraftSettings::ReadFields(fields);
    _sniperLevelGain = fields.Int("_sniperLevelGain", 1);
    _isMaxedOut = fields.Bool("_isMaxedOut");
}

void UpgradableItemCraftSettings::ReadFields(const Engine::FieldReader& fields) {
    ItemCraftSettings::ReadFields(fields);
    _isMaxedOut = fields.Bool("_isMaxedOut");
}

void GlobalStatModificatorItemCraftSettings::ReadFields(const Engine::FieldReader& fields) {
    UpgradableItemCraftSettings::ReadFields(fields);
    _statGain = fields.Int("_statGain");
}

// Both lists are emptied first, so running it again adds no duplicates, and _items itself stays as
// it was. Order is kept within each list: entries A, B (SpendOnClaim) and C give A, C as instantly
// required and B for the claim.
void CraftRequirements::Split() {
    _instantlyRequiredItems.clear();
    _itemsToSpendOnClaim.clear();
    for (const ItemCraftRequirement& item : _items)
        (item.SpendOnClaim ? _itemsToSpendOnClaim : _instantlyRequiredItems).push_back(item);
}

}  // namespace Tundralis
