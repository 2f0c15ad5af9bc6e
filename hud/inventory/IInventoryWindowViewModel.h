#pragma once

#include <map>
#include <memory>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/views/EquipmentSlotViewModel.h"
#include "items/views/IItemListViewModel.h"
#include "items/views/IStatViewModel.h"
#include "items/views/InventoryTabType.h"
#include "items/views/InventoryToolViewModel.h"
#include "items/views/SnowbikeSkinsViewModel.h"
#include "hud/inventory/CharacterViewModel.h"
#include "hud/inventory/DogInventoryViewModel.h"
#include "hud/inventory/SkinsViewModel.h"

namespace Tundralis::UI {

class IResourcesPanelViewModel;

// The full-screen inventory: four tabs, the list of the first two, the slots
// around the preview, the two combat stats, the two tool buttons and the
// currency bar. A child the window does not have is null.
class IInventoryWindowViewModel : public Brask::IDisposable {
public:
    virtual std::shared_ptr<IItemListViewModel> ItemListViewModel() const = 0;
    virtual std::shared_ptr<ISkinsViewModel> SkinsViewModel() const = 0;
    virtual std::shared_ptr<ISnowbikeSkinsViewModel> SnowbikeSkinsViewModel() const = 0;
    virtual std::shared_ptr<ICharacterViewModel> CharacterViewModel() const = 0;
    virtual std::shared_ptr<IDogInventoryViewModel> DogViewModel() const = 0;
    virtual std::shared_ptr<IResourcesPanelViewModel> ResourcesPanelViewModel() const = 0;
    virtual const std::map<EquipmentSlot, std::shared_ptr<IEquipmentSlotViewModel>>& SlotViewsModels() const = 0;
    virtual std::shared_ptr<IInventoryToolViewModel> GatheringToolViewModel() const = 0;
    virtual std::shared_ptr<IInventoryToolViewModel> ShovelViewModel() const = 0;
    virtual std::shared_ptr<IStatViewModel> WPStatViewModel() const = 0;
    virtual std::shared_ptr<IStatViewModel> SLStatViewModel() const = 0;
    virtual Brask::Reactive::IReactiveProperty<InventoryTabType>* SelectedTab() = 0;
    // Whether the dog stands beside the survivor in the preview.
    virtual bool IsDogVisibleInInventory() const = 0;

    virtual void HandleBackButtonClick() = 0;
    virtual void HandleEquipmentTabButtonClick() = 0;
    virtual void HandleResourcesTabButtonClick() = 0;
    virtual void HandleSkinsTabButtonClick() = 0;
    virtual void HandleSnowbikeSkinsTabButtonClick() = 0;
    virtual void HandleShow() = 0;
    virtual void HandleHide() = 0;
};

}  // namespace Tundralis::UI
