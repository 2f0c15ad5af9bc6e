#pragma once

#include <map>
#include <memory>
#include <vector>

#include "items/ItemCategory.h"
#include "items/inventory/EquipmentType.h"
#include "items/views/IItemListViewModel.h"
#include "items/views/InventoryItemViewComponent.h"
#include "items/views/InventoryListView.h"
#include "items/views/TextView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"

namespace Brask::Reactive {
class IReactivePropertyRootObserver;
}
namespace Engine {
class RectTransform;
class Template;
}  // namespace Engine

namespace Tundralis {

// Draws the item list in sections: a header and a grid per category or
// equipment kind, made on first need as the last children of the content
// and kept (with their cells) for the life of the pooled window. A rebuild
// re-initialises the cells it has, makes only the missing ones and hides the
// surplus.
class ItemListView : public InventoryListView {
public:
    ENGINE_CLASS(ItemListView, InventoryListView)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IItemListViewModel> viewModel, Brask::Reactive::IReactivePropertyRootObserver& observer,
              Engine::ScrollRect* scrollRect);

    // What is drawn, for the window's checks.
    TextView* EquipmentHeader(EquipmentType type) const;
    Engine::GameObject* EquipmentGrid(EquipmentType type) const;
    const std::vector<Engine::Ref<InventoryItemViewComponent>>* EquipmentCells(EquipmentType type) const;
    TextView* CategoryHeader(ItemCategory category) const;
    Engine::GameObject* CategoryGrid(ItemCategory category) const;
    const std::vector<Engine::Ref<InventoryItemViewComponent>>* CategoryCells(ItemCategory category) const;
    Engine::GameObject* NoItemsObject() const { return _noItemsObj.Get(); }

private:
    using Cells = std::vector<Engine::Ref<InventoryItemViewComponent>>;

    void ActiveCategoriesChanged(const std::vector<ItemCategory>& categories);
    void RedrawItemsForCategory(ItemCategory category);
    void RedrawEquipmentByType();
    void RedrawItemsByCategory(ItemCategory category);
    template <typename ViewModels>
    void RedrawItems(const ViewModels& viewModels, const Engine::Template* prototype, TextView* header, Cells& cells,
                     Engine::GameObject* grid);
    void ClearViews();
    void HideCategorySections();
    void HideEquipmentSections();
    TextView* GetInventoryItemHeader(ItemCategory category);
    TextView* GetEquipmentHeader(EquipmentType type);
    Engine::GameObject* MakeGrid();
    TextView* MakeHeader();

    Engine::Ref<Engine::RectTransform> _content;
    const Engine::Template* _gridPrototype = nullptr;
    const Engine::Template* _headerPrototype = nullptr;
    Engine::Ref<Engine::GameObject> _noItemsObj;
    const Engine::Template* _inventoryItemViewPrototype = nullptr;
    const Engine::Template* _equipmentItemViewPrototype = nullptr;

    std::map<ItemCategory, Cells> _inventoryItemViews;
    std::map<ItemCategory, Engine::Ref<Engine::GameObject>> _inventoryItemGrids;
    std::map<ItemCategory, Engine::Ref<TextView>> _inventoryItemHeaders;
    std::map<EquipmentType, Cells> _equipmentTypeViews;
    std::map<EquipmentType, Engine::Ref<Engine::GameObject>> _equipmentTypeGrids;
    std::map<EquipmentType, Engine::Ref<TextView>> _equipmentTypeHeaders;
    std::shared_ptr<IItemListViewModel> _viewModel;
    Brask::Reactive::IReactivePropertyRootObserver* _reactivePropertyObserver = nullptr;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
};

}  // namespace Tundralis
