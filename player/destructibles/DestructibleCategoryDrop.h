#pragma once

#include <vector>

#include "items/ItemCategory.h"
#include "items/ItemId.h"
#include "items/inventory/EquipmentType.h"
#include "platform/core/ClassBase.h"
#include "player/destructibles/DestructibleDropBase.h"

namespace Tundralis::Gameplay {

// Drops weapon blueprints for the weapon kinds the player owns: one list per
// category record, each of `Amount` blueprints. The lists are built on the
// first hit at which the player owns a listed kind and never change after;
// across all lists every owned kind comes once before any kind repeats.
class DestructibleCategoryDrop : public DestructibleDropBase {
public:
    ENGINE_CLASS(DestructibleCategoryDrop, DestructibleDropBase)

    struct CategoryConfig {
        ItemCategory Category = ItemCategory::Undefined;
        int Amount = 0;
    };

    const std::vector<ItemsDropConfig>& Config() const override { return _config; }
    const std::vector<CategoryConfig>& Categories() const { return _categories; }
    bool ContainsCategory(ItemCategory category) const;
    // PistolBlueprint and on by kind; a kind without a blueprint throws std::invalid_argument("type").
    static ItemId GetBlueprint(EquipmentType type);

    // The owned kinds of the inventory's equipment, then BuildConfigs.
    void SetConfigs(InventoryModel& inventory) override;
    // Builds the lists once from the owned kinds (in the order met, repeats
    // and unlisted kinds ignored); nothing owned leaves them empty.
    void BuildConfigs(const std::vector<EquipmentType>& ownedKinds);

    // Test and content seams.
    void SetCategories(std::vector<CategoryConfig> categories) { _categories = std::move(categories); }
    void SetBlueprintsRelatedEquipment(std::vector<EquipmentType> kinds) { _blueprintsRelatedEquipment = std::move(kinds); }

    // `_categories`: [{"Category": "Blueprint", "Amount": 2}], `_blueprintsRelatedEquipment`: ["Pistol", ...].
    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::vector<CategoryConfig> _categories;
    std::vector<ItemsDropConfig> _config;
    std::vector<EquipmentType> _blueprintsRelatedEquipment{EquipmentType::Pistol, EquipmentType::Rifle,
                                                           EquipmentType::Shotgun, EquipmentType::Sniper};
};

}  // namespace Tundralis::Gameplay
