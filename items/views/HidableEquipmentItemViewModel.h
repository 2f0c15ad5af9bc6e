#pragma once

#include <functional>

#include "items/views/EquipmentItemViewModel.h"

namespace Tundralis {

// A skin cell of the skins tab: missing (not owned), with the get label when
// it can be had, the discount label on a buyable outfit or tool skin (never a
// backpack). A cell that is not interactable opens the battle pass instead.
class IHidableEquipmentItemViewModel : public virtual IEquipmentItemViewModel {
public:
    virtual bool IsMissingStateActive() const = 0;
    virtual bool IsGetStateActive() const = 0;
    virtual bool IsDiscountLabelVisible() const = 0;
};

class HidableEquipmentItemViewModel final : public EquipmentItemViewModel, public IHidableEquipmentItemViewModel {
public:
    HidableEquipmentItemViewModel(IEquipment& item, InventoryModel& inventoryModel, const ItemViewSettings& settings,
                                  bool shouldShowEquipped, bool isMissingStateActive, bool isInteractable,
                                  ClickHandler onClick, bool showNew, std::function<void()> showBattlePass);

    bool IsMissingStateActive() const override { return _isMissingStateActive; }
    bool IsGetStateActive() const override { return _isInteractable; }
    bool IsDiscountLabelVisible() const override { return _isDiscountLabelVisible; }
    void HandleClick() override;

private:
    bool _isMissingStateActive;
    bool _isInteractable;
    bool _isDiscountLabelVisible;
    std::function<void()> _showBattlePass;
};

}  // namespace Tundralis
