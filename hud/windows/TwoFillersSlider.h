#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "player/gathering/ITwoFillersSlider.h"

namespace Tundralis::UI {

// A health bar: the slider's fill is the value, a second fill trails it (the
// x of its maximum anchor). Disabled, the second fill catches up at once, so
// a bar shown again has no trail.
class TwoFillersSlider : public Engine::Component, public ITwoFillersSlider {
public:
    ENGINE_CLASS(TwoFillersSlider, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    float Value() const override;
    void SetValue(float value) override;
    float SecondaryValue() const override;
    void SetSecondaryValue(float value) override;

    void SetParts(Engine::Slider* slider, Engine::RectTransform* secondaryFill) {
        _slider = slider;
        _secondaryFillRect = secondaryFill;
    }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::RectTransform> _secondaryFillRect;
};

}  // namespace Tundralis::UI
