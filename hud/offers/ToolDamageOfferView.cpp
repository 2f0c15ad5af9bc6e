/*
 * Binds the tool-booster offer's widgets to the view model's reactive values. Init drops the
 * view's earlier subscriptions, registers the new view model and subscribes four handlers, each of
 * which updates its own widgets. Taps go the other way, from the button to the view model, while
 * the component is enabled.
 */
#include "hud/offers/ToolDamageOfferView.h"

#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "hud/offers/IToolDamageOfferViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

void ToolDamageOfferView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_button", _button);
    fields.Reference("_offerState", _offerState);
    fields.Reference("_activeState", _activeState);
    fields.Reference("_timeLeftText", _timeLeftText);
    fields.Reference("_toolIcon", _toolIcon);
}

void ToolDamageOfferView::SetParts(const Parts& parts) {
    _button = parts.button;
    _offerState = parts.offerState;
    _activeState = parts.activeState;
    _timeLeftText = parts.timeLeftText;
    _toolIcon = parts.toolIcon;
}

void ToolDamageOfferView::Init(std::shared_ptr<IToolDamageOfferViewModel> viewModel,
                               Brask::Reactive::IReactivePropertyRootObserver& observer) {
    // The subscriptions are keyed by this view, so those of an earlier Init must go before new
    // ones are added under the same key.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // With no view model the widgets keep what they last showed.
    if (_viewModel == nullptr) return;
    observer.Subscribe(&_viewModel->IsBoosterActive(), this, [this](const bool& active) {
        // The two faces take opposite values: active true hides the offer and shows the countdown,
        // false does the reverse.
        if (Engine::GameObject* offer = _offerState.Get()) offer->SetActive(!active);
        if (Engine::GameObject* running = _activeState.Get()) running->SetActive(active);
    });
    observer.Subscribe(&_viewModel->CanActivate(), this, [this](const bool& can) {
        // This only changes how the button responds; the view model checks its conditions again on
        // a tap.
        if (Brask::UICore::UIButton* button = _button.Get()) button->SetInteractable(can);
    });
    observer.Subscribe(&_viewModel->TimeLeft(), this, [this](const std::string& text) {
        if (Engine::Text* label = _timeLeftText.Get()) label->SetText(text);
    });
    observer.Subscribe(&_viewModel->ToolIcon(), this, [this](const std::string& icon) {
        if (Engine::Image* image = _toolIcon.Get()) image->SetSprite(icon);
    });
}

void ToolDamageOfferView::OnButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

// The button is read at this moment, so SetParts has to come before enabling for its button to be
// heard.
void ToolDamageOfferView::OnEnable() { _click.Listen(_button.Get(), {this, &ToolDamageOfferView::OnButtonClick}); }

void ToolDamageOfferView::OnDisable() { _click.Stop(); }

}  // namespace Tundralis::UI
