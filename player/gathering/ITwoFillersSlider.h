#pragma once

namespace Tundralis::UI {

// A bar with a primary filler and a trailing secondary one (TwoFillersSlider).
class ITwoFillersSlider {
public:
    virtual ~ITwoFillersSlider() = default;
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    virtual float SecondaryValue() const = 0;
    virtual void SetSecondaryValue(float value) = 0;
};

}  // namespace Tundralis::UI
