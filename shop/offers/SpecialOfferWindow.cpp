/*
 * Binds the offer pop-up's texts and buttons to a view model. Init fills the texts once, while the
 * buttons listen only between OnEnable and OnDisable. Clicks go straight on to the view model,
 * which decides what they do.
 */
#include "shop/offers/SpecialOfferWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "shop/offers/ISpecialOfferWindowViewModel.h"

namespace Tundralis {

void SpecialOfferWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_titleText", _titleText);
    fields.Reference("_priceText", _priceText);
    fields.Reference("_buyButton", _buyButton);
    fields.Reference("_closeButton", _closeButton);
}

void SpecialOfferWindow::Init(std::shared_ptr<ISpecialOfferWindowViewModel> viewModel) {
    // The argument is moved from here, so everything below reads the member instead.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ViewBindings::SetText(_titleText.Get(), _viewModel->TitleText());
    ViewBindings::SetText(_priceText.Get(), _viewModel->PriceText());
}

void SpecialOfferWindow::HandleBuyButtonClick() {
    // The button can be listening before Init has supplied a view model, hence the null check.
    if (_viewModel != nullptr) _viewModel->HandleBuyButtonClick();
}

void SpecialOfferWindow::HandleCloseButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
}

void SpecialOfferWindow::OnEnable() {
    Window::OnEnable();
    ViewBindings::Listen(_buyButton, this, &SpecialOfferWindow::HandleBuyButtonClick, true);
    ViewBindings::Listen(_closeButton, this, &SpecialOfferWindow::HandleCloseButtonClick, true);
}

void SpecialOfferWindow::OnDisable() {
    // Takes the same button, target and handler as in OnEnable, so that each listener added there
    // is matched by one removal.
    ViewBindings::Listen(_buyButton, this, &SpecialOfferWindow::HandleBuyButtonClick, false);
    ViewBindings::Listen(_closeButton, this, &SpecialOfferWindow::HandleCloseButtonClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis
