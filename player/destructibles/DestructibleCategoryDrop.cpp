/*
 * Turns the weapon kinds a player owns into random blueprint drops, one list per authored
 * category. An inventory is first reduced to its equipment kinds, which are then filtered against
 * the related kinds and drawn from to fill the lists. Until a related kind is owned the lists stay
 * empty and each call tries again; once built they are frozen and listeners are told.
 */
#include "player/destructibles/DestructibleCategoryDrop.h"

#include <algorithm>
#include <stdexcept>

#include "items/catalogue/EnumField.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Random.h"

namespace Tundralis::Gameplay {

bool DestructibleCategoryDrop::ContainsCategory(ItemCategory category) const {
    return std::any_of(_categories.begin(), _categories.end(),
                       [category](const CategoryConfig& config) { return config.Category == category; });
}

ItemId DestructibleCategoryDrop::GetBlueprint(EquipmentType type) {
    switch (type) {
        case EquipmentType::Pistol:
        case EquipmentType::Shotgun:
        case EquipmentType::Rifle:
        case EquipmentType::Sniper:
            // Relies on the blueprint ids following PistolBlueprint in the order of the
            // EquipmentType values: a kind with value 2 gives PistolBlueprint + 2. Reordering
            // either enum breaks the mapping.
            return static_cast<ItemId>(static_cast<int>(ItemId::PistolBlueprint) + static_cast<int>(type));
        default: throw std::invalid_argument("type");
    }
}

void DestructibleCategoryDrop::SetConfigs(InventoryModel& inventory) {
    if (!_config.empty()) return;
    auto* manager = dynamic_cast<EquipmentManager*>(inventory.EquipmentManager());
    if (manager == nullptr) return;
    std::vector<EquipmentType> owned;
    for (const Equipment* equipment : manager->GetAllEquipment())
        if (equipment != nullptr) owned.push_back(equipment->EquipmentType());
    BuildConfigs(owned);
}

void DestructibleCategoryDrop::BuildConfigs(const std::vector<EquipmentType>& ownedKinds) {
    if (!_config.empty()) return;
    std::vector<EquipmentType> kinds;
    for (EquipmentType kind : ownedKinds) {
        const bool listed = std::find(_blueprintsRelatedEquipment.begin(), _blueprintsRelatedEquipment.end(), kind) !=
                            _blueprintsRelatedEquipment.end();
        if (listed && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    // Nothing owned yet: the object drops nothing and the next hit tries again.
    if (kinds.empty()) return;
    // The pool is shared by all categories and drawn without putting back. With Pistol and Rifle
    // owned and amounts 2 and 1, the first list gets both in random order and the second gets a
    // random repeat.
    std::vector<EquipmentType> pool = kinds;
    for (const CategoryConfig& category : _categories) {
        std::vector<ItemDropConfig> items;
        for (int i = 0; i < category.Amount; ++i) {
            EquipmentType kind;
            if (!pool.empty()) {
                const int index = Engine::Random::Range(0, static_cast<int>(pool.size()));
                kind = pool[static_cast<size_t>(index)];
                pool.erase(pool.begin() + index);
            } else {
                kind = kinds[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(kinds.size())))];
            }
            items.emplace_back(GetBlueprint(kind), 1);
        }
        // An amount of zero still adds an empty list, which keeps list i matched to category i.
        _config.emplace_back(std::move(items));
    }
    OnConfigSetup.Raise();
}

void DestructibleCategoryDrop::ReadFields(Engine::FieldReader& fields) {
    _categories.clear();
    const size_t count = fields.ArraySize("_categories");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_categories", i);
        _categories.push_back({EnumField::Read(entry, "Category", ItemCategory::Undefined), entry.Int("Amount")});
    }
    // Without this field the default kinds stay in force.
    if (fields.Has("_blueprintsRelatedEquipment"))
        _blueprintsRelatedEquipment = EnumField::ReadList<EquipmentType>(fields, "_blueprintsRelatedEquipment");
}

}  // namespace Tundralis::Gameplay
