/*
 * Turns a Celsius body temperature into display values. A temperature change updates the text,
 * both tints and the fill, while a unit change updates the symbol and the text. The constructor
 * subscribes to both models and then runs the two handlers once, so the properties are filled
 * before a view reads them. Dispose ends the subscriptions, after which the values stay as they
 * were.
 */
#include "hud/temperature/TemperatureViewModel.h"

#include <algorithm>
#include <cmath>

#include "spine/settings/SettingsModel.h"
#include "world/temperature/TemperatureModel.h"
#include "world/temperature/TemperatureSettings.h"
#include "world/temperature/UnitModel.h"

namespace Tundralis::UI {

using Gameplay::TemperatureSettings;
using Gameplay::UnitModel;

TemperatureViewModel::TemperatureViewModel(Gameplay::TemperatureModel& temperatureModel, SettingsModel& settingsModel,
                                           Gameplay::UnitModel& unitModel)
    : _temperatureModel(temperatureModel),
      _temperatureSettings(settingsModel.Local().TemperatureSettings<TemperatureSettings>()),
      _unitModel(unitModel) {
    if (_temperatureSettings == nullptr) {
        // Owned by a member so the raw settings pointer stays valid as long as this object.
        _defaultSettings = std::make_unique<TemperatureSettings>();
        _temperatureSettings = _defaultSettings.get();
    }
    _temperatureChanged =
        Engine::Subscription(_temperatureModel.TemperatureChanged, [this](float celsius) { OnTemperatureChanged(celsius); });
    // Passes the model's event on, so views listen here and not to the model.
    _temperatureStabilized =
        Engine::Subscription(_temperatureModel.OnTemperatureStabilize, [this] { OnTemperatureStabilize.Raise(); });
    _unitsChanged = Engine::Subscription(_unitModel.OnUnitsChanged, [this] { OnUnitsChanged(); });
    OnUnitsChanged();
    OnTemperatureChanged(_temperatureModel.GetTemperature());
}

// The qualified call names this class's Dispose, which is also what a virtual call would reach
// inside a destructor.
TemperatureViewModel::~TemperatureViewModel() { TemperatureViewModel::Dispose(); }

float TemperatureViewModel::Ratio(float celsius) const {
    const TemperatureSettings::DisplayConfiguration& display = _temperatureSettings->DisplayConfig;
    const float cold = display.ValueCold();
    const float hot = display.ValueHot();
    // Equal ends would divide by zero.
    if (cold == hot) return 0.0f;
    const float ratio = (celsius - cold) / (hot - cold);
    // A reading that is no number shows at the cold end rather than poisoning the bar.
    if (std::isnan(ratio)) return 0.0f;
    // With cold -20 and hot 30, 5 degrees gives 25 / 50 = 0.5, and 40 gives 1.2, cut to 1. Clamp
    // would let a NaN through, as comparisons with it are false, hence the test before it.
    return std::clamp(ratio, 0.0f, 1.0f);
}

void TemperatureViewModel::OnTemperatureChanged(float celsius) {
    // One ratio feeds both gradients and the bar, so colour and fill agree.
    const float ratio = Ratio(celsius);
    UpdateValueText(celsius);
    const TemperatureSettings::DisplayConfiguration& display = _temperatureSettings->DisplayConfig;
    _primaryColor.SetValue(
        display.ColorGradientPrimary().Evaluate(ratio));
    _secondaryColor.SetValue(
        display.ColorGradientSecondary().Evaluate(ratio));
    _fillRatio.SetValue(ratio);
}

void TemperatureViewModel::UpdateValueText(float celsius) {
    // The unit model rounds halves to even and puts "+" before positive numbers.
    _temperatureValue.SetValue(_unitModel.FormatTemperature(celsius));
}

// Tints and fill depend on Celsius alone, so a unit switch leaves them untouched.
void TemperatureViewModel::OnUnitsChanged() {
    _temperatureSymbol.SetValue(_unitModel.UnitSymbol());
    UpdateValueText(_temperatureModel.GetTemperature());
}

void TemperatureViewModel::HandleChangeUnitsButtonClick() {
    // A click may still arrive after disposal, when the unit model must no longer be used.
    if (_disposed) return;
    // The text is not changed here; it follows when the unit model raises OnUnitsChanged.
    _unitModel.SetUnits(_unitModel.CurrentUnits() == UnitModel::Unit::Metric ? UnitModel::Unit::Imperial
                                                                              : UnitModel::Unit::Metric);
}

void TemperatureViewModel::Dispose() {
    _disposed = true;
    _temperatureChanged = Engine::Subscription();
    _temperatureStabilized = Engine::Subscription();
    _unitsChanged = Engine::Subscription();
}

}  // namespace Tundralis::UI
