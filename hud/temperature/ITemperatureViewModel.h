#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay {
class TemperatureModel;
}

namespace Tundralis::UI {

// The HUD thermometer's values: the shown number and unit letter, the two
// tints and the fill along the cold-to-hot range.
class ITemperatureViewModel : public Brask::IDisposable {
public:
    // The body temperature settled on its goal.
    Engine::Event<> OnTemperatureStabilize;

    virtual Brask::Reactive::IReactiveProperty<std::string>& TemperatureValue() = 0;
    virtual Brask::Reactive::IReactiveProperty<Engine::Color>& PrimaryColor() = 0;
    virtual Brask::Reactive::IReactiveProperty<Engine::Color>& SecondaryColor() = 0;
    // 0 at the cold end of the range, 1 at the hot end.
    virtual Brask::Reactive::IReactiveProperty<float>& FillRatio() = 0;
    // "C" or "F".
    virtual Brask::Reactive::IReactiveProperty<std::string>& TemperatureSymbol() = 0;
    virtual Gameplay::TemperatureModel& GetModel() = 0;
    // Where 0 degrees sits on the range, 0..1.
    virtual float Get0DegreeNormalizedPosition() const = 0;
    // Switches between Celsius and Fahrenheit.
    virtual void HandleChangeUnitsButtonClick() = 0;
    // After Dispose the model may be gone: whoever still holds this stops reading it.
    virtual bool IsDisposed() const = 0;
};

}  // namespace Tundralis::UI
