/*
 * Keeps a value inside an ordered range and mirrors its share of that range into the fill
 * rectangle's maximum anchor. SetRange funnels into SetValue, so clamping, storing, redrawing and
 * notifying happen in one place.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldReader.h"

namespace Engine {

void Slider::ReadFields(FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_fillRect", _fillRect);
    _minValue = fields.Float("_minValue", _minValue);
    _maxValue = fields.Float("_maxValue", _maxValue);
    // std::clamp is undefined when the low bound exceeds the high one, so the bounds are ordered
    // first.
    if (_maxValue < _minValue) std::swap(_minValue, _maxValue);
    _value = std::clamp(fields.Float("_value", _value), _minValue, _maxValue);
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    const float clamped = std::clamp(value, _minValue, _maxValue);
    const bool changed = clamped != _value;
    _value = clamped;
    // Done even for an unchanged value, because SetRange may have moved the bounds: 5 fills 0.5 of
    // [0, 10] but 0.25 of [0, 20].
    UpdateFill();
    if (changed) onValueChanged.Raise(_value);
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = std::min(minValue, maxValue);
    _maxValue = std::max(minValue, maxValue);
    SetValue(_value);
}

float Slider::GetNormalizedValue() const {
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0.0f;
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    UpdateFill();
}

void Slider::UpdateFill() {
    RectTransform* fill = _fillRect.Get();
    if (fill == nullptr) return;
    glm::vec2 anchorMax = fill->GetAnchorMax();
    anchorMax.x = GetNormalizedValue();
    fill->SetAnchorMax(anchorMax);
}

}  // namespace Engine
