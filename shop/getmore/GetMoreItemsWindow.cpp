#include "shop/getmore/GetMoreItemsWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "shop/getmore/GetMoreItemsRowView.h"
#include "shop/getmore/GetMoreItemsWindowViewModel.h"

namespace Tundralis {

void GetMoreItemsWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    _rowTemplate = fields.TemplateRef("_rowTemplate");
    fields.Reference("_rowsHolder", _rowsHolder);
    fields.Reference("_closeButton", _closeButton);
}

void GetMoreItemsWindow::Init(std::shared_ptr<GetMoreItemsWindowViewModel> viewModel) {
    _rowsChanged.Reset();
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel != nullptr) _rowsChanged = Engine::Subscription(_viewModel->RowsChanged(), [this] { DrawRows(); });
    DrawRows();
}

void GetMoreItemsWindow::DrawRows() {
    Engine::RectTransform* holder = _rowsHolder.Get();
    if (holder == nullptr) return;
    Engine::Transform* parent = holder->GetTransform();
    // Destroyed objects go at the end of the frame: taken out of the holder at once.
    for (int i = parent->GetChildCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = parent->GetChild(i)->GetGameObject();
        child->GetTransform().SetParent(nullptr, false);
        Engine::Destroy(child);
    }
    _rowViews.clear();
    if (_viewModel == nullptr || _rowTemplate == nullptr) return;
    GetMoreItemsWindowViewModel* viewModel = _viewModel.get();
    for (const GetMoreItemsRow& row : viewModel->Rows()) {
        Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*_rowTemplate, parent);
        auto* view = made != nullptr ? made->GetComponent<GetMoreItemsRowView>() : nullptr;
        if (view == nullptr) continue;
        view->Init(row, [viewModel](ItemId item) { viewModel->HandleAdButtonClick(item); });
        _rowViews.emplace_back(view);
    }
}

void GetMoreItemsWindow::HandleCloseButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
}

void GetMoreItemsWindow::OnEnable() {
    Window::OnEnable();
    ViewBindings::Listen(_closeButton, this, &GetMoreItemsWindow::HandleCloseButtonClick, true);
}

void GetMoreItemsWindow::OnDisable() {
    ViewBindings::Listen(_closeButton, this, &GetMoreItemsWindow::HandleCloseButtonClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis
