/*
 * Fills a title and a set of item cells from a view model, with one fixed cell for a single item
 * and template-made cells for more. ReadFields has to bind the references before Init can draw
 * into them. Init may run repeatedly: drawing in one form hides the cells of the other.
 */
#include "upgrades/windows/ApplyItemsView.h"

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "upgrades/windows/IApplyItemsViewModel.h"
#include "upgrades/windows/ItemView.h"

namespace Tundralis {

using namespace ViewBindings;

void ApplyItemsView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_titleLabel", _titleLabel);
    fields.Reference("_itemsHolder", _itemsHolder);
    fields.Reference("_singleItemView", _singleItemView);
    _manyItemsViewPrototype = fields.TemplateRef("_manyItemsViewPrototype");
}

void ApplyItemsView::Init(const std::shared_ptr<IApplyItemsViewModel>& viewModel,
                          Brask::Reactive::IReactivePropertyObserver& observer) {
    // A null view model leaves the title and the cells as they were.
    if (viewModel == nullptr) return;
    SetText(_titleLabel.Get(), viewModel->Title());
    const auto& cells = viewModel->ItemsViewModels();
    if (cells.empty()) return;
    if (cells.size() == 1) {
        for (const auto& made : _itemViewsInstances)
            if (ItemView* view = made.Get()) view->GetGameObject()->SetActive(false);
        if (ItemView* single = _singleItemView.Get()) {
            single->Init(cells.front(), observer);
            single->GetGameObject()->SetActive(true);
        }
        return;
    }
    if (ItemView* single = _singleItemView.Get()) single->GetGameObject()->SetActive(false);
    // The callback pairs the view at index i with cells[i], so the cells follow the view model's
    // order.
    Draw(_itemViewsInstances, cells.size(), _manyItemsViewPrototype, _itemsHolder.Get(),
         "[ApplyItemsView] The cell template has no ItemView",
         [&](ItemView& view, size_t i) { view.Init(cells[i], observer); });
}

}  // namespace Tundralis
