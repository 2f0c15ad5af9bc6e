/*
 * Shows the shop's title and current category over a view model that can be swapped while the
 * window is open. Init and RedrawWindow share one path, so a redraw refreshes everything an
 * opening sets. The close button listens only while the window is enabled.
 */
#include "shop/shopwindow/ShopWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "shop/shopwindow/ShopWindowViewModel.h"

namespace Tundralis {

namespace {

const char* ShopWindowCategoryTitle(ShopCategory category) {
    switch (category) {
        case ShopCategory::None: return "";
        case ShopCategory::DogVests: return "DOG VESTS";
        case ShopCategory::DogBreeds: return "DOG BREEDS";
    }
    return "";
}

}  // namespace

void ShopWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_titleText", _titleText);
    fields.Reference("_categoryText", _categoryText);
    fields.Reference("_closeButton", _closeButton);
}

void ShopWindow::Init(std::shared_ptr<ShopWindowViewModel> viewModel, ShopCategory scrollToCategory) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Settled before the texts, because the category text is taken from the result. Asking for
    // DogBreeds in the dog shop shows "DOG BREEDS"; a category not held gives None and an empty
    // text.
    _scrolledTo = _viewModel != nullptr ? _viewModel->CategoryToScrollTo(scrollToCategory) : ShopCategory::None;
    // Without a view model the title is cleared, so no text of an earlier one stays behind.
    ViewBindings::SetText(_titleText.Get(), _viewModel != nullptr ? _viewModel->MainCategory().Title() : std::string());
    ViewBindings::SetText(_categoryText.Get(), ShopWindowCategoryTitle(_scrolledTo));
}

void ShopWindow::RedrawWindow(std::shared_ptr<ShopWindowViewModel> viewModel, ShopCategory scrollToCategory) {
    Init(std::move(viewModel), scrollToCategory);
}

void ShopWindow::HandleCloseButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
}

void ShopWindow::OnEnable() {
    Window::OnEnable();
    ViewBindings::Listen(_closeButton, this, &ShopWindow::HandleCloseButtonClick, true);
}

void ShopWindow::OnDisable() {
    ViewBindings::Listen(_closeButton, this, &ShopWindow::HandleCloseButtonClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis
