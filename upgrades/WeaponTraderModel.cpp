/*
 * Keeps the weapon trader's lasting records and the display that follows from them. Recording a
 * trade gives a new weapon its acquire index and reports the workshop to the craft model, whose
 * change event makes this model refresh the weapon objects on show. Seen upgrades, seen snipers
 * and acquire indexes live in the saved data, while the purchases in flight are kept in memory
 * only. Both the craft model and the settings may be null, and the methods that use them check for
 * that.
 */
#include "upgrades/WeaponTraderModel.h"

#include <algorithm>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/EquipmentCraftType.h"
#include "crafting/ItemCraftSettings.h"
#include "crafting/MultiCrafter.h"
#include "items/inventory/IEquipment.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "upgrades/WeaponsVisibilityController.h"

namespace Tundralis {

WeaponTraderModel::WeaponTraderModel(CraftModel* craftModel, const CraftSettings* craftSettings)
    : _craftModel(craftModel), _craftSettings(craftSettings) {
    // Gathered once, so a controller registered after this point is not refreshed by this model.
    for (WeaponsVisibilityController* controller : SceneObjectsRegistry::GetAllConfigurable<WeaponsVisibilityController>())
        _controllers.emplace_back(controller);
    if (_craftModel != nullptr)
        _tradedWorkshopsChanged =
            Engine::Subscription(_craftModel->TradedWorkshopsChanged(), [this] { RefreshWeaponsVisibility(); });
    // Applies the trades that were recorded before the subscription existed.
    RefreshWeaponsVisibility();
}

WeaponTraderModel::~WeaponTraderModel() = default;

void WeaponTraderModel::RefreshWeaponsVisibility() {
    if (_craftModel == nullptr) return;
    for (const auto& ref : _controllers) {
        const WeaponsVisibilityController* controller = ref.Get();
        // The references are looked up anew on each refresh, and a controller that is gone or has
        // no crafter is passed over.
        const MultiCrafter* crafter = controller != nullptr ? controller->Crafter() : nullptr;
        if (crafter == nullptr) continue;
        for (const auto& pair : controller->WorkshopWeaponObjects()) {
            Engine::GameObject* weapon = pair.WeaponObject.Get();
            if (weapon != nullptr)
                weapon->SetActive(!_craftModel->CheckWorkshopTraded(crafter->CrafterId(), pair.WorkshopId));
        }
    }
}

bool WeaponTraderModel::CheckIfMaxLevelReached(const EquipmentItemCraftSettings* craftSettings) {
    // Null settings fail both casts and give false, as does a recipe that is neither kind of
    // upgrade.
    if (const auto* weapon = dynamic_cast<const WeaponUpgradeCraftSettings*>(craftSettings)) return weapon->IsMaxedOut();
    if (const auto* sniper = dynamic_cast<const SniperUpgradeCraftSettings*>(craftSettings)) return sniper->IsMaxedOut();
    return false;
}

std::vector<WorkshopId> WeaponTraderModel::GetUnseenGunUpgrades(const std::vector<WorkshopId>& upgradesWorkshops) const {
    std::vector<WorkshopId> unseen;
    const auto& seen = _data._seenUpgradeWorkshops;
    for (WorkshopId workshop : upgradesWorkshops) {
        // Checked against the saved list only, so a workshop that is unseen and given twice is
        // also returned twice.
        if (std::find(seen.begin(), seen.end(), workshop) != seen.end()) continue;
        const EquipmentItemCraftSettings* settings =
            _craftSettings != nullptr ? _craftSettings->GetEquipmentItem(workshop) : nullptr;
        // A workshop without equipment settings is no gun upgrade to announce.
        if (settings == nullptr || CheckIfMaxLevelReached(settings)) continue;
        if (settings->CraftType() == EquipmentCraftType::SniperUpgrade) continue;
        unseen.push_back(workshop);
    }
    return unseen;
}

void WeaponTraderModel::MarkUpgradesAsSeen(const std::vector<WorkshopId>& ids) {
    auto& seen = _data._seenUpgradeWorkshops;
    for (WorkshopId id : ids)
        if (std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
}

bool WeaponTraderModel::WasEquippedSniperSeen(const IEquipment* sniper) const {
    // No sniper counts as seen, which leaves nothing new to point out.
    if (sniper == nullptr) return true;
    const auto& seen = _data._seenSniperWorkshops;
    return std::find(seen.begin(), seen.end(), sniper->Id()) != seen.end();
}

void WeaponTraderModel::MarkSniperAsSeen(const IEquipment* sniper) {
    if (sniper == nullptr) return;
    auto& seen = _data._seenSniperWorkshops;
    if (std::find(seen.begin(), seen.end(), sniper->Id()) == seen.end()) seen.push_back(sniper->Id());
}

void WeaponTraderModel::RegisterWeaponAcquired(ItemId id) {
    // The first index is kept, so getting a weapon again does not move it in the order.
    if (_data._weaponAcquireRegistry.contains(id)) return;
    // The counter moves on after its value is taken: if it stands at 4, this weapon gets 4 and the
    // next new one 5.
    _data._weaponAcquireRegistry.insert_or_assign(id, _data._nextAcquireIndex++);
}

void WeaponTraderModel::RecordTrade(CrafterId crafter, WorkshopId workshop) {
    if (workshop == WorkshopId::None) return;
    const EquipmentItemCraftSettings* recipe = _craftSettings != nullptr ? _craftSettings->GetEquipmentItem(workshop) : nullptr;
    // Only these two recipe types hand over a new weapon; for others, or without a recipe, the
    // trade is still recorded but no index is used up.
    if (recipe != nullptr &&
        (recipe->CraftType() == EquipmentCraftType::Default || recipe->CraftType() == EquipmentCraftType::SpecialOffer))
        RegisterWeaponAcquired(recipe->ItemId());
    // Once: the window records the same claim again when it still lives.
    if (_craftModel != nullptr && !_craftModel->CheckWorkshopTraded(crafter, workshop))
        _craftModel->AddTradedWorkshop(crafter, workshop);
}

bool WeaponTraderModel::TryBeginPurchase(WorkshopId workshop) {
    // Guards each workshop on its own, so purchases for two different workshops can run side by
    // side.
    if (std::find(_purchasesInFlight.begin(), _purchasesInFlight.end(), workshop) != _purchasesInFlight.end()) return false;
    _purchasesInFlight.push_back(workshop);
    return true;
}

// Has to follow every successful TryBeginPurchase, whatever the outcome, or that workshop stays
// blocked for the life of the model. Ending one that is not running changes nothing.
void WeaponTraderModel::EndPurchase(WorkshopId workshop) {
    _purchasesInFlight.erase(std::remove(_purchasesInFlight.begin(), _purchasesInFlight.end(), workshop),
                             _purchasesInFlight.end());
}

int WeaponTraderModel::GetWeaponAcquireIndex(ItemId id) const {
    int index = -1;
    // Gives -1 for a weapon that was never registered.
    return _data._weaponAcquireRegistry.TryGetValue(id, index) ? index : -1;
}

void WeaponTraderModel::Dispose() { _tradedWorkshopsChanged.Reset(); }

}  // namespace Tundralis
