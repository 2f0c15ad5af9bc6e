#include "shop/getmore/GetMoreItemsWindow.h"

#include <memory>

#include "crafting/views/ViewBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "shop/getmore/GetMoreItemsRowView.h"
#include "shop/getmore/GetMoreItemsWindowViewModel.h"

namespace Tundralis {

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
    // The rows keep no view model alive: one the window swaps or drops is not called.
    std::weak_ptr<GetMoreItemsWindowViewModel> viewModel = _viewModel;
    for (const GetMoreItemsRow& row : _viewModel->Rows()) {
        Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*_rowTemplate, parent);
        auto* view = made != nullptr ? made->GetComponent<GetMoreItemsRowView>() : nullptr;
        if (view == nullptr) continue;
        view->Init(row, [viewModel](ItemId item) {
            if (auto live = viewModel.lock()) live->HandleAdButtonClick(item);
        });
        _rowViews.emplace_back(view);
    }
}

}  // namespace Tundralis
