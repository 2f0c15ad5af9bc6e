/*
 * Turns an item level requirement into a name, icon, level text and met state. The constructor
 * looks up the inventory, the item's settings and the owned item once, and the getters answer from
 * those pointers. Equipment and other items live in different places, so both the constructor and
 * the met check branch on the same flag. Dispose drops the inventory side, after which the
 * requirement counts as not met.
 */
#include "expeditions/ui/ExpeditionUpgradableItemRequirementViewModel.h"

#include "expeditions/ui/ExpeditionCrafterFocus.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "items/IUpgradableItem.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::Gameplay {

namespace {

// This function's name hides the class of the same name in this namespace, which is why the loops
// below spell out Tundralis::Equipment.
const EquipmentManager* Equipment(InventoryModel* inventory) {
    return inventory != nullptr ? dynamic_cast<const EquipmentManager*>(inventory->EquipmentManager()) : nullptr;
}

}  // namespace

ExpeditionUpgradableItemRequirementViewModel::ExpeditionUpgradableItemRequirementViewModel(
    IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement)
    : ExpeditionSceneRequirementViewModel(models, data, requirement) {
    if (models == nullptr || _expeditionRequirement == nullptr) return;
    const ItemId id = _expeditionRequirement->RequirementKey();
    _inventory = UI::FindHolderModel<InventoryModel>(*models);
    if (auto* settings = UI::FindHolderModel<SettingsModel>(*models))
        if (const auto* items = settings->Local().Items<ItemsSettings>()) _item = items->Get(id, true);
    // The item settings are read before this return, so the name and icon work even without an
    // inventory.
    if (_inventory == nullptr) return;
    _isEquipment = _inventory->DoesItemBelongToEquipment(id);
    if (_isEquipment) {
        if (const EquipmentManager* equipment = Equipment(_inventory))
            for (const Tundralis::Equipment* piece : equipment->GetAllEquipment())
                if (piece != nullptr && piece->Id() == id) {
                    // Stays null when the piece has no levels; IsRequirementMet then tests
                    // ownership instead.
                    _upgradableItem = dynamic_cast<const IUpgradableItem*>(piece);
                    break;
                }
    } else {
        _upgradableItem = dynamic_cast<const IUpgradableItem*>(_inventory->Get(id));
    }
}

std::string ExpeditionUpgradableItemRequirementViewModel::RequirementName() const {
    return _item != nullptr ? _item->NameSingular() : std::string();
}

std::string ExpeditionUpgradableItemRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("lvl {0}", _expeditionRequirement != nullptr ? _expeditionRequirement->Value() : 0);
}

std::string ExpeditionUpgradableItemRequirementViewModel::RequirementIcon() const {
    return _item != nullptr ? _item->Icon() : std::string();
}

bool ExpeditionUpgradableItemRequirementViewModel::IsRequirementMet() const {
    if (_expeditionRequirement == nullptr || _inventory == nullptr) return false;
    // The wanted level itself is enough: for a value of 5, level 4 fails and level 5 passes.
    if (_upgradableItem != nullptr) return _upgradableItem->Level() >= _expeditionRequirement->Value();
    const ItemId id = _expeditionRequirement->RequirementKey();
    if (_isEquipment) {
        if (const EquipmentManager* equipment = Equipment(_inventory))
            for (const Tundralis::Equipment* piece : equipment->GetAllEquipment())
                if (piece != nullptr && piece->Id() == id) return true;
        return false;
    }
    // Reached for an item outside equipment that has no level to compare, so owning it meets the
    // requirement.
    return _inventory->Has(id);
}

ICameraFocusable* ExpeditionUpgradableItemRequirementViewModel::SearchTarget() const {
    return CrafterCameraTarget(_expeditionRequirement->GetCrafterId());
}

void ExpeditionUpgradableItemRequirementViewModel::Dispose() {
    // The base part lets go of its item source first. The settings pointer is kept, so the name
    // and icon still answer afterwards.
    ExpeditionSceneRequirementViewModel::Dispose();
    _inventory = nullptr;
    _upgradableItem = nullptr;
}

}  // namespace Tundralis::Gameplay
