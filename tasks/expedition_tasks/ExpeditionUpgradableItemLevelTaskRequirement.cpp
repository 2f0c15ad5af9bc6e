/*
 * Shows and checks a line that asks for an upgradable item at a given level. The constructor reads
 * the item id, takes the icon from the item settings and records whether the item is equipment and
 * whether an upgradable piece is held. CheckCompletion uses those two records to choose between
 * comparing levels and merely asking for possession, but reads the inventory afresh each time.
 */
#include "tasks/expedition_tasks/ExpeditionUpgradableItemLevelTaskRequirement.h"

#include "framework/TextFormat.h"
#include "items/IItem.h"
#include "items/IUpgradableItem.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// The first held piece of an equipment item, else the held item itself, as an upgradable item.
const IUpgradableItem* FindUpgradable(const InventoryModel* inventory, ItemId id, bool isEquipment) {
    if (inventory == nullptr) return nullptr;
    if (isEquipment) {
        const auto* equipment = dynamic_cast<const EquipmentManager*>(inventory->EquipmentManager());
        if (equipment == nullptr) return nullptr;
        // The list's order decides, not the level: with upgradable pieces at levels 2 and 5 in
        // that order, the one at 2 is returned. Pieces that are not upgradable are passed over.
        for (const auto* piece : equipment->GetAllEquipmentWithId(id))
            if (const auto* upgradable = dynamic_cast<const IUpgradableItem*>(piece)) return upgradable;
        return nullptr;
    }
    // Has is asked first, so Get, reached through a const_cast on the model, runs only for an item
    // that is held.
    if (!inventory->Has(id)) return nullptr;
    return dynamic_cast<const IUpgradableItem*>(const_cast<InventoryModel*>(inventory)->Get(id));
}

}  // namespace

ExpeditionUpgradableItemLevelTaskRequirement::ExpeditionUpgradableItemLevelTaskRequirement(
    IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement, const RequirementOwner&)
    : ExpeditionItemTaskRequirement(models, requirement),
      _inventoryModel(ModelsHolderExtensions::Find<InventoryModel>(models)) {
    const auto* level = LevelRequirement();
    // Leaves the item id undefined and the icon untouched; CheckCompletion then answers false at
    // its own null check.
    if (level == nullptr) return;
    _upgradableItemId = level->RequirementKey();
    const auto* settings = ModelsHolderExtensions::Find<SettingsModel>(models);
    const auto* items = settings != nullptr ? settings->Local().Items<ItemsSettings>() : nullptr;
    if (const ItemSettings* item = items != nullptr ? items->Get(_upgradableItemId) : nullptr) _icon = item->Icon();
    // Must be set before the lookup below, which uses it to choose between the equipment pieces
    // and the plain inventory.
    _isUpgradableEquipment = _inventoryModel != nullptr && _inventoryModel->DoesItemBelongToEquipment(_upgradableItemId);
    _upgradableItem = FindUpgradable(_inventoryModel, _upgradableItemId, _isUpgradableEquipment);
}

const Expeditions::IRequirementWithValue<ItemId>* ExpeditionUpgradableItemLevelTaskRequirement::LevelRequirement() const {
    return RequirementAs<Expeditions::IRequirementWithValue<ItemId>>();
}

std::string ExpeditionUpgradableItemLevelTaskRequirement::Description() const {
    const auto* level = LevelRequirement();
    return level != nullptr ? Brask::TextFormat::Format("lvl {0}", level->Value()) : std::string();
}

bool ExpeditionUpgradableItemLevelTaskRequirement::CheckCompletion() const {
    const auto* level = LevelRequirement();
    if (level == nullptr || _inventoryModel == nullptr) return false;
    // The stored pointer is only tested for null, never followed: it tells whether a piece was
    // held when the line was made. For a required level of 3, a piece held then at level 1 must
    // reach 3, and losing it makes the line unmet; an item first obtained later meets the line at
    // level 1.
    if (_upgradableItem != nullptr) {
        // Asked again rather than kept: a sold or replaced piece must not be read.
        const IUpgradableItem* piece = FindUpgradable(_inventoryModel, _upgradableItemId, _isUpgradableEquipment);
        return piece != nullptr && piece->Level() >= level->Value();
    }
    if (_isUpgradableEquipment) {
        // Equipment is looked for among the equipment manager's pieces, as in FindUpgradable, and
        // one piece of any level is enough.
        const auto* equipment = dynamic_cast<const EquipmentManager*>(_inventoryModel->EquipmentManager());
        return equipment != nullptr && !equipment->GetAllEquipmentWithId(_upgradableItemId).empty();
    }
    return _inventoryModel->Has(_upgradableItemId);
}

void ExpeditionUpgradableItemLevelTaskRequirement::Dispose() {
    ExpeditionItemTaskRequirement::Dispose();
    _inventoryModel = nullptr;
    _upgradableItem = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
