#pragma once

#include <memory>
#include <vector>

#include "crafting/CrafterId.h"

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
    // A claimed or bought offer: a new weapon takes its acquire index and the workshop counts as traded by the
    // crafter. Recorded here, not by the window, so a purchase the store grants after the window closed counts.
    void RecordTrade(CrafterId crafter, WorkshopId workshop);
    // A special offer's purchase runs from the tap to the store's answer; false while one already runs.
    bool TryBeginPurchase(WorkshopId workshop);
    void EndPurchase(WorkshopId workshop);
    // Expires with the model: a store answer that comes later records nothing.
    std::weak_ptr<const char> Life() const { return _life; }

    // Drops the trade subscription; a second call does nothing.
    void Dispose() override;

private:
    CraftModel* _craftModel;
    const CraftSettings* _craftSettings;
    WeaponTraderModelData _data;
    std::vector<Engine::Ref<WeaponsVisibilityController>> _controllers;
    Engine::Subscription _tradedWorkshopsChanged;
    std::vector<WorkshopId> _purchasesInFlight;
    std::shared_ptr<const char> _life = std::make_shared<const char>('\0');
};

}  // namespace Tundralis
