#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/views/AliveToken.h"
#include "items/views/IEquipmentItemViewModel.h"
#include "items/views/ItemViewSettings.h"
#include "items/views/OverrideEquipmentViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {

class EquipmentManager;
class IEquipment;
class IItem;
class InventoryModel;

// One slot around the character preview: what is worn in it, or the fixed
// picture while the character's look of that slot is overridden.
class IEquipmentSlotViewModel : public Brask::IDisposable {
public:
    virtual const std::string& Icon() const = 0;
    virtual bool IsOverridden() const = 0;
    virtual const IOverrideEquipmentViewModel* OverrideEquipmentViewModel() const = 0;
    // Null while the slot is empty.
    virtual Brask::Reactive::IReactiveProperty<std::shared_ptr<IEquipmentItemViewModel>>* EquipmentViewModel() = 0;
};

// Decides once, when built, whether the slot is overridden; an overridden
// slot does not follow equipping. A tap on the worn piece marks it seen and
// hands it to the details opener.
class EquipmentSlotViewModel final : public IEquipmentSlotViewModel {
public:
    using DetailsOpener = std::function<void(IEquipment&)>;

    EquipmentSlotViewModel(EquipmentSlot slot, InventoryModel& inventoryModel, const ItemViewSettings& settings,
                           const EquipmentVisualOverridesGroupSettings* overridesGroup, DetailsOpener openDetails);
    ~EquipmentSlotViewModel() override;

    const std::string& Icon() const override { return _icon; }
    bool IsOverridden() const override { return _overrideEquipmentViewModel != nullptr; }
    const IOverrideEquipmentViewModel* OverrideEquipmentViewModel() const override {
        return _overrideEquipmentViewModel.get();
    }
    Brask::Reactive::IReactiveProperty<std::shared_ptr<IEquipmentItemViewModel>>* EquipmentViewModel() override {
        return &_equipmentViewModel;
    }
    void Dispose() override;

    EquipmentSlot Slot() const { return _slot; }

private:
    void UpdateEquipped(IEquipment* equipped);
    void OnEquippedItemsChanged();
    void HandleEquipmentClick(IItem& item);

    InventoryModel* _inventoryModel;
    EquipmentManager* _manager;
    ItemViewSettings _settings;
    DetailsOpener _openDetails;
    IEquipment* _item = nullptr;
    EquipmentSlot _slot;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<IEquipmentItemViewModel>> _equipmentViewModel;
    std::unique_ptr<Tundralis::OverrideEquipmentViewModel> _overrideEquipmentViewModel;
    std::string _icon;
    AliveToken _alive;
    Engine::Subscription _equippedChanged;
};

}  // namespace Tundralis
