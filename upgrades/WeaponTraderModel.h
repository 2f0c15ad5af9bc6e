#pragma once

#include <vector>

#include "crafting/WorkshopId.h"
#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "tasks/kinds/IWeaponAcquireOrder.h"
#include "upgrades/WeaponTraderModelData.h"

namespace Tundralis {

class CraftModel;
class CraftSettings;
class EquipmentItemCraftSettings;
class IEquipment;
class WeaponsVisibilityController;

// What the weapon trader's window and the combat-stat story task need beyond
// the craft records: the display's weapon models (hidden once their workshop
// was traded), the upgrade workshops and snipers already seen, and the order
// in which weapons were first acquired (group 43, written by the save-all).
class WeaponTraderModel final : public ModelBase, public IWeaponAcquireOrder, public Brask::IDisposable {
public:
    // Collects the scene's registered controllers and hides the traded weapons at once.
    WeaponTraderModel(CraftModel* craftModel, const CraftSettings* craftSettings);
    ~WeaponTraderModel() override;

    WeaponTraderModelData& SaveableData() override { return _data; }
    const WeaponTraderModelData& Data() const { return _data; }

    // Each weapon object is active exactly while its crafter has not traded its workshop.
    void RefreshWeaponsVisibility();
    // Only weapon or sniper upgrades that are maxed out.
    static bool CheckIfMaxLevelReached(const EquipmentItemCraftSettings* craftSettings);
    // In input order: not seen, not maxed out, no sniper upgrade.
    std::vector<WorkshopId> GetUnseenGunUpgrades(const std::vector<WorkshopId>& upgradesWorkshops) const;
    void MarkUpgradesAsSeen(const std::vector<WorkshopId>& ids);
    // True without a sniper.
    bool WasEquippedSniperSeen(const IEquipment* sniper) const;
    void MarkSniperAsSeen(const IEquipment* sniper);
    // The next index, unless the weapon already has one.
    void RegisterWeaponAcquired(ItemId id);
    int GetWeaponAcquireIndex(ItemId id) const override;

    // Drops the trade subscription; a second call does nothing.
    void Dispose() override;

private:
    CraftModel* _craftModel;
    const CraftSettings* _craftSettings;
    WeaponTraderModelData _data;
    std::vector<Engine::Ref<WeaponsVisibilityController>> _controllers;
    Engine::Subscription _tradedWorkshopsChanged;
};

}  // namespace Tundralis
