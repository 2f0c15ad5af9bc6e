/*
 * Shows one skin with its name, set, price and the buttons to equip or purchase it. Init
 * subscribes to the values that can change while the window is open and copies the fixed ones
 * once. Clicks go the other way: OnEnable binds the buttons to handlers on the view model, whose
 * new values come back through the subscriptions.
 */
#include "hud/inventory/SkinWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

namespace {

// Lets a layout omit any of the labels: an unresolved reference arrives as null and is ignored.
void SetText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

void SkinWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_name", _name);
    fields.Reference("_headerLabel", _headerLabel);
    fields.Reference("_equipButtonLabel", _equipButtonLabel);
    fields.Reference("_setName", _setName);
    fields.Reference("_purchaseButtonLabel", _purchaseButtonLabel);
    fields.Reference("_icon", _icon);
    fields.Reference("_background", _background);
    fields.Reference("_headerBackground", _headerBackground);
    fields.Reference("_newLabel", _newLabel);
    fields.Reference("_discountLabel", _discountLabel);
    fields.Reference("_equipButton", _equipButton);
    fields.Reference("_purchaseButton", _purchaseButton);
    fields.Reference("_closeButton", _closeButton);
    fields.Reference("_backgroundButton", _backgroundButton);
    // Names of the two header sprites; the subscription to the purchase state in Init picks
    // between them.
    _headerBackgroundPurchaseState = fields.String("_headerBackgroundPurchaseState");
    _headerBackgroundOwnedState = fields.String("_headerBackgroundOwnedState");
}

void SkinWindow::Init(std::shared_ptr<ISkinWindowViewModel> viewModel) {
    // Must come before the subscriptions, which read `_viewModel`. A null view model ends Init
    // here, leaving the texts and images untouched.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    // The callbacks fetch their widget on every change and test it for null, so none of them holds
    // on to a raw pointer.
    Subscribe(_viewModel->HeaderText(), this, [this](const std::string& text) { SetText(_headerLabel.Get(), text); });
    Subscribe(_viewModel->EquipButtonText(), this,
              [this](const std::string& text) { SetText(_equipButtonLabel.Get(), text); });
    Subscribe(_viewModel->IsEquipButtonVisible(), this, [this](const bool& visible) {
        if (auto* button = _equipButton.Get()) button->GetGameObject()->SetActive(visible);
    });
    Subscribe(_viewModel->IsPurchaseButtonVisible(), this, [this](const bool& visible) {
        if (auto* button = _purchaseButton.Get()) button->GetGameObject()->SetActive(visible);
    });
    // Changes only how the equip button looks; whether it is shown is decided by the separate
    // visibility value above.
    Subscribe(_viewModel->IsEquipStateActive(), this, [this](const bool& active) {
        if (auto* button = _equipButton.Get()) button->ToggleVisualState(active);
    });
    // True selects the purchase header, false the owned one. Both cases set a sprite, so the
    // header follows the state in either direction.
    Subscribe(_viewModel->IsPurchaseStateActive(), this, [this](const bool& purchase) {
        if (Engine::Image* header = _headerBackground.Get())
            header->SetSprite(purchase ? _headerBackgroundPurchaseState : _headerBackgroundOwnedState);
    });
    Subscribe(_viewModel->IsNewLabelVisible(), this, [this](const bool& visible) {
        if (Engine::GameObject* label = _newLabel.Get()) label->SetActive(visible);
    });
    // From here on the values are read once. A price or discount that changes later is not shown
    // until Init runs again.
    SetText(_name.Get(), _viewModel->NameText());
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(_viewModel->Icon());
    if (Engine::Image* background = _background.Get()) background->SetSprite(_viewModel->Background());
    SetText(_setName.Get(), _viewModel->SetNameText());
    SetText(_purchaseButtonLabel.Get(), _viewModel->PriceText());
    if (Engine::GameObject* discount = _discountLabel.Get()) discount->SetActive(_viewModel->IsDiscountLabelVisible());
}

void SkinWindow::Bind(Brask::UICore::UIButton* button, void (ISkinWindowViewModel::*handler)()) {
    // Captures the window and not the view model, so a click reaches whichever view model is
    // current and does nothing while there is none.
    Brask::UICore::UIButtonEvent::Action action([this, handler] {
        if (_viewModel != nullptr) (_viewModel.get()->*handler)();
    });
    _bound.emplace_back(button, std::move(action));
}

void SkinWindow::OnEnable() {
    Window::OnEnable();
    // Drops leftover bindings, so that a repeated enable doesn't run a handler twice; for the
    // purchase button that would mean two purchase requests from one click.
    _bound.clear();
    Bind(_equipButton.Get(), &ISkinWindowViewModel::HandleEquipButtonClick);
    Bind(_purchaseButton.Get(), &ISkinWindowViewModel::HandlePurchaseButtonClick);
    Bind(_closeButton.Get(), &ISkinWindowViewModel::HandleCloseButtonClick);
    // A tap on the background closes the window through the same handler as the close button.
    Bind(_backgroundButton.Get(), &ISkinWindowViewModel::HandleCloseButtonClick);
}

void SkinWindow::OnDisable() {
    // Bindings are released before the base class is disabled, the reverse of OnEnable.
    _bound.clear();
    Window::OnDisable();
}

}  // namespace Tundralis::UI
