/*
 * Draws the list model's categories and equipment kinds as sections of a header and a grid of
 * cells. A change of the active categories hides every section and redraws the listed ones; a
 * category update redraws that one. Both paths end in RedrawItems, which matches cells to view
 * models by position. Headers, grids and cells are stored per key and reused, so things leave the
 * screen by being hidden.
 */
#include "items/views/ItemListView.h"

#include <string>
#include <utility>

#include "framework/EnumTraits.h"
#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Tundralis {

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Looks up without inserting, unlike operator[], so a query does not create an empty entry; an
// unknown key gives null.
template <typename Key, typename Value>
Value* Find(const std::map<Key, Engine::Ref<Value>>& map, Key key) {
    const auto it = map.find(key);
    return it != map.end() ? it->second.Get() : nullptr;
}

}  // namespace

void ItemListView::ReadFields(Engine::FieldReader& fields) {
    InventoryListView::ReadFields(fields);
    fields.Reference("_content", _content);
    _gridPrototype = fields.TemplateRef("_gridPrototype");
    _headerPrototype = fields.TemplateRef("_headerPrototype");
    fields.Reference("_noItemsObj", _noItemsObj);
    _inventoryItemViewPrototype = fields.TemplateRef("_inventoryItemViewPrototype");
    _equipmentItemViewPrototype = fields.TemplateRef("_equipmentItemViewPrototype");
}

void ItemListView::Init(std::shared_ptr<IItemListViewModel> viewModel,
                        Brask::Reactive::IReactivePropertyRootObserver& observer, Engine::ScrollRect* scrollRect) {
    _reactivePropertyObserver = &observer;
    _scrollRect = scrollRect;
    // The sections drawn for an earlier model stay in the maps and are reused; its bindings are
    // dropped here.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->ActiveCategories(), this,
                       [this](const std::vector<ItemCategory>& categories) { ActiveCategoriesChanged(categories); });
    observer.Subscribe(_viewModel->CategoryUpdate(), this,
                       [this](const ItemCategory& category) { RedrawItemsForCategory(category); });
}

void ItemListView::ActiveCategoriesChanged(const std::vector<ItemCategory>& categories) {
    ClearViews();
    for (ItemCategory category : categories) RedrawItemsForCategory(category);
}

void ItemListView::RedrawItemsForCategory(ItemCategory category) {
    // Undefined is set in passing before a category update and has nothing to draw.
    if (category == ItemCategory::Undefined || _viewModel == nullptr) return;
    // Shown first and hidden again by the redraw that finds something, so a category without a
    // list leaves it on show.
    SetActive(_noItemsObj.Get(), true);
    if (category == ItemCategory::Equipment) RedrawEquipmentByType();
    else RedrawItemsByCategory(category);
}

void ItemListView::RedrawEquipmentByType() {
    HideCategorySections();
    // Kinds no longer listed keep no section on show.
    HideEquipmentSections();
    bool any = false;
    for (const auto& [type, list] : _viewModel->EquipmentTypeLists()) {
        if (list.empty()) continue;
        any = true;
        // The header is fetched before the grid because both are made as the last child of the
        // content: in this order a new header stands above its grid.
        TextView* header = GetEquipmentHeader(type);
        Engine::Ref<Engine::GameObject>& grid = _equipmentTypeGrids[type];
        // The reference points into the map, so the grid made here is kept for the next redraw; a
        // failed MakeGrid stays null and is tried again then.
        if (grid.Get() == nullptr) grid = MakeGrid();
        RedrawItems(list, _equipmentItemViewPrototype, header, _equipmentTypeViews[type], grid.Get());
    }
    SetActive(_noItemsObj.Get(), !any);
}

void ItemListView::RedrawItemsByCategory(ItemCategory category) {
    // The other categories stay as they are: the categories of one tab are drawn one after
    // another, and hiding them here would leave just the last one.
    HideEquipmentSections();
    const auto found = _viewModel->ItemLists().find(category);
    if (found == _viewModel->ItemLists().end()) return;
    SetActive(_noItemsObj.Get(), false);
    TextView* header = GetInventoryItemHeader(category);
    Engine::Ref<Engine::GameObject>& grid = _inventoryItemGrids[category];
    if (grid.Get() == nullptr) grid = MakeGrid();
    RedrawItems(found->second, _inventoryItemViewPrototype, header, _inventoryItemViews[category], grid.Get());
}

// Works in three steps: reuse the cells that exist, make the missing ones, hide the surplus. With
// 3 cells and 5 view models, cells 0 to 2 are reused and 2 are made; with 5 cells and 2 view
// models, cells 2 to 4 are hidden.
template <typename ViewModels>
void ItemListView::RedrawItems(const ViewModels& viewModels, const Engine::Template* prototype, TextView* header,
                               Cells& cells, Engine::GameObject* grid) {
    SetActive(grid, true);
    auto init = [this](InventoryItemViewComponent& cell, std::shared_ptr<IInventoryItemViewModel> viewModel) {
        cell.Init(std::move(viewModel), _reactivePropertyObserver, true, _scrollRect.Get());
        cell.GetGameObject()->SetActive(true);
    };
    size_t i = 0;
    for (; i < viewModels.size() && i < cells.size(); ++i) {
        // Comparing addresses is enough below: the cell shares ownership of its model, so a new
        // model can't take the same address while the cell holds the old one.
        InventoryItemViewComponent* cell = cells[i].Get();
        if (cell == nullptr) continue;
        // A kept cell model is already bound and follows its item itself.
        if (cell->ViewModel() == viewModels[i].get()) cell->GetGameObject()->SetActive(true);
        else init(*cell, viewModels[i]);
    }
    // Goes on from where the reuse stopped. Without a prototype or a grid no cell is made.
    for (; i < viewModels.size() && prototype != nullptr && grid != nullptr; ++i) {
        Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*prototype, &grid->GetTransform());
        auto* cell = made != nullptr ? made->GetComponent<InventoryItemViewComponent>() : nullptr;
        // A template without the cell component would fail the same way for the items that follow,
        // so the loop ends.
        if (cell == nullptr) break;
        cells.emplace_back(cell);
        init(*cell, viewModels[i]);
    }
    for (size_t k = viewModels.size(); k < cells.size(); ++k)
        if (InventoryItemViewComponent* cell = cells[k].Get()) cell->GetGameObject()->SetActive(false);
    if (header != nullptr) SetActive(header->GetGameObject(), !viewModels.empty());
}

void ItemListView::ClearViews() {
    HideCategorySections();
    HideEquipmentSections();
}

void ItemListView::HideCategorySections() {
    for (auto& [category, grid] : _inventoryItemGrids) SetActive(grid.Get(), false);
    for (auto& [category, header] : _inventoryItemHeaders)
        if (TextView* view = header.Get()) view->GetGameObject()->SetActive(false);
}

void ItemListView::HideEquipmentSections() {
    for (auto& [type, grid] : _equipmentTypeGrids) SetActive(grid.Get(), false);
    for (auto& [type, header] : _equipmentTypeHeaders)
        if (TextView* view = header.Get()) view->GetGameObject()->SetActive(false);
}

TextView* ItemListView::GetInventoryItemHeader(ItemCategory category) {
    const auto name = _viewModel->CategoryNames().find(category);
    // Leaves before the header map is touched: a category without a name, such as Resource in
    // ItemListViewModel, gets no header object at all.
    if (name == _viewModel->CategoryNames().end()) return nullptr;
    Engine::Ref<TextView>& header = _inventoryItemHeaders[category];
    if (header.Get() == nullptr) header = MakeHeader();
    if (TextView* view = header.Get()) view->UpdateText(name->second);
    return header.Get();
}

TextView* ItemListView::GetEquipmentHeader(EquipmentType type) {
    Engine::Ref<TextView>& header = _equipmentTypeHeaders[type];
    if (header.Get() == nullptr) header = MakeHeader();
    TextView* view = header.Get();
    if (view == nullptr) return nullptr;
    // A kind the settings do not name falls back to its enum name rather than going without a
    // title.
    const auto name = _viewModel->EquipmentTypeNames().find(type);
    view->UpdateText(name != _viewModel->EquipmentTypeNames().end() ? name->second
                                                                    : std::string(Brask::EnumName(type)));
    return view;
}

Engine::GameObject* ItemListView::MakeGrid() {
    if (_gridPrototype == nullptr || _content.Get() == nullptr) return nullptr;
    Engine::GameObject* grid = Engine::Runtime::Current().Instantiate(*_gridPrototype, _content.Get()->GetTransform());
    if (grid != nullptr) grid->GetTransform().SetAsLastSibling();
    return grid;
}

TextView* ItemListView::MakeHeader() {
    if (_headerPrototype == nullptr || _content.Get() == nullptr) return nullptr;
    Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*_headerPrototype, _content.Get()->GetTransform());
    if (made == nullptr) return nullptr;
    made->GetTransform().SetAsLastSibling();
    return made->GetComponent<TextView>();
}

TextView* ItemListView::EquipmentHeader(EquipmentType type) const { return Find(_equipmentTypeHeaders, type); }
Engine::GameObject* ItemListView::EquipmentGrid(EquipmentType type) const { return Find(_equipmentTypeGrids, type); }
// Points into the view's own map, so the vector changes with later redraws; null for a kind that
// was never drawn.
const std::vector<Engine::Ref<InventoryItemViewComponent>>* ItemListView::EquipmentCells(EquipmentType type) const {
    const auto it = _equipmentTypeViews.find(type);
    return it != _equipmentTypeViews.end() ? &it->second : nullptr;
}
TextView* ItemListView::CategoryHeader(ItemCategory category) const { return Find(_inventoryItemHeaders, category); }
Engine::GameObject* ItemListView::CategoryGrid(ItemCategory category) const {
    return Find(_inventoryItemGrids, category);
}
const std::vector<Engine::Ref<InventoryItemViewComponent>>* ItemListView::CategoryCells(ItemCategory category) const {
    const auto it = _inventoryItemViews.find(category);
    return it != _inventoryItemViews.end() ? &it->second : nullptr;
}

}  // namespace Tundralis
