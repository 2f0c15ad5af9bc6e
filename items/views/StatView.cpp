/*
 * Shows one stat: Init swaps the view model through the observer and subscribes to its value,
 * while label and icon are written directly.
 */
#include "items/views/StatView.h"

#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void StatView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_valueText", _valueText);
    fields.Reference("_typeText", _typeText);
    fields.Reference("_icon", _icon);
}

void StatView::Init(std::shared_ptr<IStatViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer) {
    // Must come before the new subscription, or a reused view could still receive the previous
    // stat's values.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // A null view model ends the updates but leaves the last text and icon on screen.
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->StatValue(), this, [this](const int& value) { SetValue(value); });
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(_viewModel->Icon());
    if (Engine::Text* label = _typeText.Get()) label->SetText(_viewModel->Label());
}

void StatView::SetValue(int value) {
    if (Engine::Text* text = _valueText.Get()) text->SetText(std::to_string(value));
}

void StatView::SetValueColor(const Engine::Color& color) {
    if (Engine::Text* text = _valueText.Get()) text->SetColor(color);
}

// Gives white when no value text is bound, so callers need no null check.
Engine::Color StatView::ValueColor() const {
    const Engine::Text* text = _valueText.Get();
    return text != nullptr ? text->GetColor() : Engine::Color::White();
}

}  // namespace Tundralis
