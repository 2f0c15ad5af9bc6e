#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

// A horizontal bar whose value, clamped to [min, max], sets how far its fill
// rectangle reaches (the fill's maximum anchor x is the normalised value).
class Slider final : public Component {
public:
    ENGINE_CLASS(Slider, Component)
    void ReadFields(FieldReader& fields) override;

    float GetValue() const { return _value; }
    // Raises onValueChanged when the clamped value differs from the current one.
    void SetValue(float value);
    float GetMinValue() const { return _minValue; }
    float GetMaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    float GetNormalizedValue() const;
    RectTransform* GetFillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* fill);

    // The new value, whoever set it (a drag or the code).
    Event<float> onValueChanged;

private:
    void UpdateFill();

    Ref<RectTransform> _fillRect;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
};

}  // namespace Engine
