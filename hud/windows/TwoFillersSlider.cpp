/*
 * Couples an engine slider with a second fill whose width is set through its anchor. Either
 * reference may be unset: reads then give 0 and writes do nothing.
 */
#include "hud/windows/TwoFillersSlider.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void TwoFillersSlider::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_slider", _slider);
    fields.Reference("_secondaryFillRect", _secondaryFillRect);
}

float TwoFillersSlider::Value() const {
    const Engine::Slider* slider = _slider.Get();
    return slider != nullptr ? slider->GetValue() : 0.0f;
}

void TwoFillersSlider::SetValue(float value) {
    if (Engine::Slider* slider = _slider.Get()) slider->SetValue(value);
}

float TwoFillersSlider::SecondaryValue() const {
    const Engine::RectTransform* fill = _secondaryFillRect.Get();
    return fill != nullptr ? fill->GetAnchorMax().x : 0.0f;
}

void TwoFillersSlider::SetSecondaryValue(float value) {
    Engine::RectTransform* fill = _secondaryFillRect.Get();
    if (fill == nullptr) return;
    glm::vec2 anchorMax = fill->GetAnchorMax();
    // Only x changes, so the fill keeps its authored vertical anchor: 0.4 puts the right anchor at
    // 40% of the parent's width.
    anchorMax.x = value;
    fill->SetAnchorMax(anchorMax);
    // Clears any offset from the anchors, which would shift the fill sideways.
    fill->SetAnchoredPosition(glm::vec2(0.0f));
}

void TwoFillersSlider::OnDisable() { SetSecondaryValue(Value()); }

}  // namespace Tundralis::UI
