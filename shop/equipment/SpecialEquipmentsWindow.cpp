#include "shop/equipment/SpecialEquipmentsWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "shop/equipment/SpecialEquipmentsRowView.h"
#include "shop/equipment/SpecialEquipmentsWindowViewModel.h"

namespace Tundralis {

void SpecialEquipmentsWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    _rowTemplate = fields.TemplateRef("_rowTemplate");
    fields.Reference("_rowsHolder", _rowsHolder);
    fields.Reference("_closeButton", _closeButton);
}

void SpecialEquipmentsWindow::Init(std::shared_ptr<SpecialEquipmentsWindowViewModel> viewModel) {
    _rowsChanged.Reset();
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel != nullptr) _rowsChanged = Engine::Subscription(_viewModel->RowsChanged(), [this] { DrawRows(); });
    DrawRows();
}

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

void SpecialEquipmentsWindow::HandleCloseButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
}

void SpecialEquipmentsWindow::OnEnable() {
    Window::OnEnable();
    ViewBindings::Listen(_closeButton, this, &SpecialEquipmentsWindow::HandleCloseButtonClick, true);
}

void SpecialEquipmentsWindow::OnDisable() {
    ViewBindings::Listen(_closeButton, this, &SpecialEquipmentsWindow::HandleCloseButtonClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis
