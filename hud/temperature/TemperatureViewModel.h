#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/temperature/ITemperatureViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class SettingsModel;
}
namespace Tundralis::Gameplay {
class TemperatureSettings;
class UnitModel;
}  // namespace Tundralis::Gameplay

namespace Tundralis::UI {

// Shows the climate's body temperature (always Celsius in the model) in the
// player's unit, tinted and filled by where it sits between the display
// range's cold and hot ends.
class TemperatureViewModel final : public ITemperatureViewModel {
public:
    // The local settings' TemperatureSettings; missing, its defaults.
    TemperatureViewModel(Gameplay::TemperatureModel& temperatureModel, SettingsModel& settingsModel,
                         Gameplay::UnitModel& unitModel);
    ~TemperatureViewModel() override;
    TemperatureViewModel(const TemperatureViewModel&) = delete;
    TemperatureViewModel& operator=(const TemperatureViewModel&) = delete;

    Brask::Reactive::ReactiveProperty<std::string>& TemperatureValue() override { return _temperatureValue; }
    Brask::Reactive::ReactiveProperty<Engine::Color>& PrimaryColor() override { return _primaryColor; }
    Brask::Reactive::ReactiveProperty<Engine::Color>& SecondaryColor() override { return _secondaryColor; }
    Brask::Reactive::ReactiveProperty<float>& FillRatio() override { return _fillRatio; }
    Brask::Reactive::ReactiveProperty<std::string>& TemperatureSymbol() override { return _temperatureSymbol; }
    Gameplay::TemperatureModel& GetModel() override { return _temperatureModel; }
    float Get0DegreeNormalizedPosition() const override { return Ratio(0.0f); }
    void HandleChangeUnitsButtonClick() override;
    bool IsDisposed() const override { return _disposed; }

    // Drops the three subscriptions; a second call does nothing.
    void Dispose() override;

    // Where `celsius` sits between the cold and hot ends, 0..1 (0 when they meet).
    float Ratio(float celsius) const;

private:
    void OnTemperatureChanged(float celsius);
    void OnUnitsChanged();
    void UpdateValueText(float celsius);

    Brask::Reactive::ReactiveProperty<std::string> _temperatureValue;
    Brask::Reactive::ReactiveProperty<Engine::Color> _primaryColor;
    Brask::Reactive::ReactiveProperty<Engine::Color> _secondaryColor;
    Brask::Reactive::ReactiveProperty<float> _fillRatio;
    Brask::Reactive::ReactiveProperty<std::string> _temperatureSymbol;
    Gameplay::TemperatureModel& _temperatureModel;
    std::unique_ptr<Gameplay::TemperatureSettings> _defaultSettings;  // only when the asset is missing
    const Gameplay::TemperatureSettings* _temperatureSettings;
    Gameplay::UnitModel& _unitModel;
    Engine::Subscription _temperatureChanged;
    Engine::Subscription _temperatureStabilized;
    Engine::Subscription _unitsChanged;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
