/*
 * Turns a health into a 0-to-1 progress and draws it as a bar with two fills. The view model
 * recomputes the ratio when the health changes, and the view's subscription passes it to
 * UpdateHealth, which moves the main fill and leaves the secondary one at the old value. Update
 * then drains the secondary fill once the delay set by UpdateHealth has passed.
 */
#include "combat/player/HealthProgressBarView.h"

#include <algorithm>

#include "combat/player/HealthProgressBarViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/character/IHealth.h"
#include "player/gathering/ITwoFillersSlider.h"

namespace Tundralis::Gameplay {

HealthProgressBarViewModel::HealthProgressBarViewModel(IHealth& health) : _health(health) {
    _healthChanged = Engine::Subscription(_health.HealthChanged(), [this](float) { UpdateProgress(); });
    // The property starts at 1, so without this call a wounded target's bar would look full until
    // its next health change.
    UpdateProgress();
}

void HealthProgressBarViewModel::UpdateProgress() {
    const float max = _health.Max();
    // 30 of 40 gives 0.75. A maximum of zero or less gives 0 instead of dividing by it.
    _healthProgress.SetValue(max > 0.0f ? _health.Current() / max : 0.0f);
}

void HealthProgressBarView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_root", _root);
    fields.Reference("_canvasGroup", _canvasGroup);
    fields.Reference("_slider", _slider);
    _secondaryBarUpdateDelay = fields.Float("_secondaryBarUpdateDelay", _secondaryBarUpdateDelay);
    _visualOffset = fields.Float("_visualOffset", _visualOffset);
}

void HealthProgressBarView::SetViews(Engine::CanvasGroup* group, Engine::Component* slider, float visualOffset) {
    _canvasGroup = group;
    _slider = slider;
    _visualOffset = visualOffset;
}

void HealthProgressBarView::Init(std::shared_ptr<IHealthProgressBarViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Tests the member because the parameter has already been moved from.
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->HealthProgress(), this, [this](const float& progress) { UpdateHealth(progress); });
}

void HealthProgressBarView::UpdateHealth(float progress) {
    auto* slider = _sliderCast.Of(_slider.Get());
    if (slider == nullptr) return;
    // Read before SetValue overwrites it. Going from 0.8 to 0.6 leaves the secondary fill at 0.8;
    // after the default 0.1 s delay it needs about 0.4 s to drain. A further hit restarts the
    // delay.
    const float old = slider->Value();
    slider->SetValue(progress);
    slider->SetSecondaryValue(old);
    _nextSecondaryValueUpdateTime = Engine::Time::ScaledTime() + _secondaryBarUpdateDelay;
    // A nearly empty bar is lifted a little so that what is left stays visible.
    if (progress > 0.0f && old < 0.5f) {
        // Both fills get the same offset, which keeps the gap between them. Zero progress is left
        // out, so a bar without health is not lifted.
        slider->SetValue(slider->Value() + _visualOffset);
        slider->SetSecondaryValue(slider->SecondaryValue() + _visualOffset);
    }
}

void HealthProgressBarView::Update() {
    auto* slider = _sliderCast.Of(_slider.Get());
    if (slider == nullptr || Engine::Time::ScaledTime() < _nextSecondaryValueUpdateTime) return;
    // After healing the secondary fill lies below the main one and there is no loss to drain.
    if (slider->SecondaryValue() <= slider->Value()) return;
    slider->SetSecondaryValue(slider->SecondaryValue() - SecondaryBarSpeed * Engine::Time::DeltaTime());
}

std::optional<Engine::Sequence> HealthProgressBarView::PlayShowAnimation() {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) return std::nullopt;
    group->SetAlpha(0.0f);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::PropertyTweens::Alpha(*group, 1.0f, 0.1f));
    sequence.SetTarget(this);
    return sequence;
}

std::optional<Engine::Sequence> HealthProgressBarView::PlayHideAnimation(UI::HideCompletion completion) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // With nothing to fade, the base class takes over the hide and receives the completion.
    if (group == nullptr) return WorldSpaceUIEntity::PlayHideAnimation(completion);
    group->SetAlpha(1.0f);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::PropertyTweens::Alpha(*group, 0.0f, 0.2f));
    // Captured by value, since the sequence finishes long after this function has returned.
    sequence.OnComplete([completion] { completion(); });
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Tundralis::Gameplay
