/*
 * Draws the window's rows from its view model and routes each row's buy tap back to that view
 * model by index.
 */
#include "shop/equipment/SpecialEquipmentsWindow.h"

#include <memory>

#include "crafting/views/ViewBindings.h"
#include "platform/core/GameObject.h"
#include "shop/equipment/SpecialEquipmentsRowView.h"
#include "shop/equipment/SpecialEquipmentsWindowViewModel.h"

namespace Tundralis {

void SpecialEquipmentsWindow::DrawRows() {
    // Without a view model the count is 0, so no rows are asked for.
    const size_t count = _viewModel != nullptr ? _viewModel->Rows().size() : 0;
    // The rows outlive a view model the window swaps or drops.
    std::weak_ptr<SpecialEquipmentsWindowViewModel> viewModel = _viewModel;
    ViewBindings::Draw(_rowViews, count, _rowTemplate, _rowsHolder.Get(), MissingRowView,
                       [&](SpecialEquipmentsRowView& view, size_t i) {
                           // The captured index stays valid because the view model builds its row
                           // list once, in its constructor, and later changes just the owned
                           // flags.
                           view.Init(_viewModel->Rows()[i], [viewModel, i](glm::vec3 iconPosition) {
                               if (auto live = viewModel.lock()) live->HandleBuyButtonClick(i, iconPosition);
                           });
                       });
}

}  // namespace Tundralis
