/*
 * Binds a price button to its view model: text flows from the reactive property to the label, and
 * clicks flow back to the view model. Init makes the text binding, while enabling and disabling
 * the component start and stop the click listening, so the two may come in either order.
 */
#include "hud/buttons/PriceView.h"

#include <string>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/buttons/IPriceViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

void PriceView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_priceLabel", _priceLabel);
    fields.Reference("_priceIcon", _priceIcon);
    fields.Reference("_button", _button);
}

void PriceView::SetViews(Engine::Image* icon, Engine::Text* label, Brask::UICore::UIButton* button) {
    _priceIcon = Engine::Ref<Engine::Image>(icon);
    _priceLabel = Engine::Ref<Engine::Text>(label);
    _button = Engine::Ref<Brask::UICore::UIButton>(button);
}

void PriceView::Init(IPriceViewModel& viewModel, Brask::Reactive::IReactivePropertyObserver& observer) {
    // On a repeated Init the earlier observer is called through a raw pointer, so it must still
    // exist at this point.
    if (_observer != nullptr) _observer->Unsubscribe(this);
    _observer = &observer;
    _viewModel = &viewModel;
    // The label is looked up on every change, so a text that arrives without a living label is
    // dropped.
    observer.Subscribe(&viewModel.PriceText(), this, [this](const std::string& text) {
        if (Engine::Text* label = _priceLabel.Get()) label->SetText(text);
    });
    // An item without settings keeps the icon the template shows.
    if (Engine::Image* icon = _priceIcon.Get(); icon != nullptr && !viewModel.PriceIcon().empty())
        icon->SetSprite(viewModel.PriceIcon());
}

void PriceView::HandleClick() {
    // A click can arrive before Init has supplied a view model.
    if (_viewModel != nullptr) _viewModel->HandleClick();
}

void PriceView::OnEnable() { _click.Listen(_button.Get(), {this, &PriceView::HandleClick}); }

void PriceView::OnDisable() { _click.Stop(); }

}  // namespace Tundralis::UI
