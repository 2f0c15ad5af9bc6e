/*
 * Adds the product cell to the shared trade row. Init binds the row first and goes on to the
 * craft, the product and the required cells only when there is a view model.
 */
#include "hud/traders/TraderWindowItemView.h"

#include <utility>

#include "hud/windows/CraftItemView.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void TraderWindowItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_resultingItem", _resultingItem);
    ReadRowFields(fields, "_progressValue");
}

void TraderWindowItemView::Init(std::shared_ptr<ITraderWindowItemViewModel> viewModel,
                                Brask::Reactive::IReactivePropertyObserver& observer) {
    if (!BindRow(std::move(viewModel), observer)) return;
    BindCraft(observer);
    ITraderWindowItemViewModel& row = *ViewModel();
    // Without a product the cell keeps its old content; TraderWindow hides such a row.
    if (CraftItemView* product = _resultingItem.Get(); product != nullptr && row.ResultingItemViewModel() != nullptr)
        product->Init(row.ResultingItemViewModel(), observer);
    DrawRequiredItems(observer, "[TraderWindowItemView] The required item prototype has no FindableCraftItemView");
}

// Null when the cell is missing or has no icon; the shared claim tap then passes a null transform.
Engine::Image* TraderWindowItemView::ProductIcon() const {
    CraftItemView* cell = _resultingItem.Get();
    return cell != nullptr ? cell->Icon() : nullptr;
}

}  // namespace Tundralis::UI
