#include "world/temperature/UnitModel.h"

#include <cmath>
#include <utility>

namespace Tundralis::Gameplay {

UnitModel::UnitModel(UnitData::CountryCodeSource countryCode) : _data(std::move(countryCode)) {}

void UnitModel::SetUnits(Unit units) {
    _data.SetUnits(units);
    OnUnitsChanged.Raise();
}

float UnitModel::ConvertFromCelsius(float celsius) const {
    return CurrentUnits() == Unit::Imperial ? CelsiusToFahrenheit(celsius) : celsius;
}

std::string UnitModel::FormatTemperature(float celsius) const {
    const float shown = std::nearbyint(ConvertFromCelsius(celsius));
    // No number to show (a broken reading): show zero rather than garbage.
    if (!std::isfinite(shown)) return "0";
    // nearbyint keeps the sign of a negative value rounded to zero.
    const long long value = static_cast<long long>(shown);
    std::string text = std::to_string(value);
    if (value >= 1) text.insert(text.begin(), '+');
    return text;
}

const char* UnitModel::UnitSymbol() const { return CurrentUnits() == Unit::Imperial ? "F" : "C"; }

}  // namespace Tundralis::Gameplay
