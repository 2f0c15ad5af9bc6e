#pragma once

#include <memory>

#include "items/views/IEquipmentItemViewModel.h"
#include "items/views/InventoryItemViewComponent.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis {

// The equipment cell: the item cell (its own parts, or the authored
// `_inventoryItemView`), the "equipped" panel, the level label and the NPC
// portrait. A view model that is no equipment cell leaves it untouched.
class EquipmentItemView : public InventoryItemViewComponent {
public:
    ENGINE_CLASS(EquipmentItemView, InventoryItemViewComponent)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IInventoryItemViewModel> viewModel, Brask::Reactive::IReactivePropertyRootObserver* observer,
              bool isInteractable, Engine::ScrollRect* scrollRect) override;

    IEquipmentItemViewModel* EquipmentViewModel() const { return _viewModel.get(); }

private:
    Engine::Ref<Engine::GameObject> _equippedPanel;
    Engine::Ref<Engine::Image> _targetNpcIcon;
    Engine::Ref<Engine::GameObject> _levelPanel;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<InventoryItemViewComponent> _inventoryItemView;
    std::shared_ptr<IEquipmentItemViewModel> _viewModel;
};

}  // namespace Tundralis
