#include "shop/equipment/SpecialEquipmentsWindow.h"

#include <memory>

#include "crafting/views/ViewBindings.h"
#include "platform/core/GameObject.h"
#include "shop/equipment/SpecialEquipmentsRowView.h"
#include "shop/equipment/SpecialEquipmentsWindowViewModel.h"

namespace Tundralis {

void SpecialEquipmentsWindow::DrawRows() {
    const size_t count = _viewModel != nullptr ? _viewModel->Rows().size() : 0;
    ViewBindings::Grow(_rowViews, count, _rowTemplate, _rowsHolder.Get(), MissingRowView);
    // The rows outlive a view model the window swaps or drops.
    std::weak_ptr<SpecialEquipmentsWindowViewModel> viewModel = _viewModel;
    for (size_t i = 0; i < _rowViews.size(); ++i) {
        SpecialEquipmentsRowView* view = _rowViews[i].Get();
        if (view == nullptr) continue;
        const bool shown = i < count;
        view->GetGameObject()->SetActive(shown);
        if (shown)
            view->Init(_viewModel->Rows()[i], [viewModel, i](glm::vec3 iconPosition) {
                if (auto live = viewModel.lock()) live->HandleBuyButtonClick(i, iconPosition);
            });
    }
}

}  // namespace Tundralis
