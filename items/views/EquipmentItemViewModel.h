#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/inventory/ResourceMovementType.h"
#include "items/views/IEquipmentItemViewModel.h"
#include "items/views/InventoryItemViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {

class Equipment;
class EquipmentManager;
class IEquipment;

// The cell of one owned equipment piece: no amount, its level as "lv N"
// (rewritten when the piece is upgraded) and, when asked, the "equipped"
// mark, which follows equipping and unequipping in its slot.
class EquipmentItemViewModel : public InventoryItemViewModel, public virtual IEquipmentItemViewModel {
public:
    EquipmentItemViewModel(IEquipment& item, InventoryModel& inventoryModel, const ItemViewSettings& settings,
                           bool shouldShowEquipped, ClickHandler onClick, bool showNew);
    ~EquipmentItemViewModel() override;

    bool IsNpcEquipment() const override { return _isNpcEquipment; }
    // Only the four gun kinds, and never an NPC weapon.
    bool IsLevelVisible() const override;
    const std::string& TargetNpcIcon() const override { return _targetNpcIcon; }
    Brask::Reactive::IReactiveProperty<bool>* ShowEquipped() override { return &_showEquipped; }
    Brask::Reactive::IReactiveProperty<std::string>* Level() override { return &_level; }
    void Dispose() override;

    ItemId EquipmentId() const;
    // Re-reads what the constructor reads (new mark, level, equipped mark), so
    // a kept cell shows what a rebuilt one would.
    void Refresh();
    IEquipment& EquipmentItem() const { return *_equipment; }

private:
    void OnEquipmentModified(IEquipment& equipment);
    void OnEquippedItemsChanged(IEquipment& equipment, const std::string& source);
    void WriteLevel();

    IEquipment* _equipment;
    EquipmentManager* _manager = nullptr;
    bool _shouldShowEquipped;
    bool _isNpcEquipment = false;
    std::string _targetNpcIcon;
    Brask::Reactive::ReactiveProperty<bool> _showEquipped;
    Brask::Reactive::ReactiveProperty<std::string> _level;
    Engine::Subscription _modified;
    Engine::Subscription _equippedChanged;
};

}  // namespace Tundralis
