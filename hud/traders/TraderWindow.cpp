/*
 * Binds the trader window to its view model and draws a row view per listed trade. Init registers
 * the view model, subscribes RedrawItems to the list and fills the header; each later list comes
 * through that same subscription and reuses the row views already made.
 */
#include "hud/traders/TraderWindow.h"

#include <utility>

#include "hud/traders/ITraderWindowItemViewModel.h"
#include "hud/traders/TraderWindowItemView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void TraderWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    ReadWindowFields(fields, "_title", "_itemPrototype");
}

void TraderWindow::Init(std::shared_ptr<ITraderWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->ItemsViewModels(), this, [this](const ITraderWindowViewModel::Items& rows) { RedrawItems(rows); });
    // Runs at binding only: a later list redraws the rows, not the title or portrait.
    ShowHeader(*_viewModel);
}

void TraderWindow::RedrawItems(const ITraderWindowViewModel::Items& rows) {
    // Every listed row is bound; one without a product stays hidden.
    DrawRows(
        _items, rows, "[TraderWindow] The row prototype has no TraderWindowItemView",
        [](const ITraderWindowItemViewModel&) { return true; },
        [](const ITraderWindowItemViewModel& row) { return row.ResultingItemViewModel() != nullptr; });
}

}  // namespace Tundralis::UI
