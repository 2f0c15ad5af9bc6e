/*
 * Shows a defended object's icon, health text and two-layer health bar from a view model. Init
 * subscribes the three elements to its properties; a new health ratio moves the main fill at once
 * and parks the second fill at the old value. Update then drains that second fill frame by frame
 * once the delay is over.
 */
#include "hud/gameplay/DefenseObjectView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/gameplay/IDefenseObjectViewModel.h"
#include "hud/windows/TwoFillersSlider.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"

namespace Tundralis::UI {

void DefenseObjectView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_icon", _icon);
    fields.Reference("_healthSlider", _healthSlider);
    fields.Reference("_healthLabel", _healthLabel);
}

void DefenseObjectView::SetViews(Engine::Image* icon, TwoFillersSlider* healthSlider, Engine::Text* healthLabel) {
    _icon = icon;
    _healthSlider = healthSlider;
    _healthLabel = healthLabel;
}

void DefenseObjectView::Init(std::shared_ptr<IDefenseObjectViewModel> viewModel,
                             Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The registration above has filled _viewModel; a null one leaves the panel unbound.
    if (_viewModel == nullptr) return;
    observer.Subscribe(&_viewModel->Icon(), this, [this](const std::string& sprite) {
        if (Engine::Image* icon = _icon.Get()) icon->SetSprite(sprite);
    });
    observer.Subscribe(&_viewModel->HealthBarFillRatio(), this, [this](float ratio) { UpdateHealth(ratio); });
    observer.Subscribe(&_viewModel->HealthLabelText(), this, [this](const std::string& text) {
        if (Engine::Text* label = _healthLabel.Get()) label->SetText(text);
    });
}

void DefenseObjectView::UpdateHealth(float value) {
    TwoFillersSlider* slider = _healthSlider.Get();
    if (slider == nullptr) return;
    // Read before the bar is overwritten. On a drop from 0.8 to 0.6 the trail stands at 0.8, waits
    // 0.1 s, then closes the 0.2 gap in 0.4 s. Another change restarts the wait.
    const float previous = slider->Value();
    slider->SetValue(value);
    slider->SetSecondaryValue(previous);
    _nextSliderSecondaryBarUpdateTime = Engine::Time::ScaledTime() + SliderSecondaryBarDelay;
}

void DefenseObjectView::Update() {
    TwoFillersSlider* slider = _healthSlider.Get();
    if (slider == nullptr || Engine::Time::ScaledTime() < _nextSliderSecondaryBarUpdateTime) return;
    const float value = slider->Value();
    const float trail = slider->SecondaryValue();
    // After a rise from 0.6 to 0.8 the trail is at 0.6, under the main fill, and stays there.
    if (trail <= value) return;
    // Never below the health: the trail stops where the bar is.
    slider->SetSecondaryValue(std::max(value, trail - Engine::Time::DeltaTime() * SliderSecondaryBarSpeed));
}

}  // namespace Tundralis::UI
