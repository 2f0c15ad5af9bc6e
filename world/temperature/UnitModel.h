#pragma once

#include <string>

#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"
#include "world/temperature/UnitData.h"

namespace Tundralis::Gameplay {

// Whether temperatures are shown in Celsius (metric) or Fahrenheit
// (imperial). Body temperatures stay in Celsius; what shows them converts and
// labels them here. Persistent; the choice is written with the next save of
// all groups.
class UnitModel final : public ModelBase {
public:
    using Unit = TemperatureUnit;

    explicit UnitModel(UnitData::CountryCodeSource countryCode = {});

    // Raised after every SetUnits, also when the unit stays the same.
    Engine::Event<> OnUnitsChanged;

    Unit CurrentUnits() const { return _data.Units(); }
    void SetUnits(Unit units);

    static float CelsiusToFahrenheit(float value) { return value * 1.8f + 32.0f; }

    // A Celsius value in the current unit.
    float ConvertFromCelsius(float celsius) const;
    // The shown number: rounded half to even, "+" before 1 and above.
    std::string FormatTemperature(float celsius) const;
    // "C" or "F".
    const char* UnitSymbol() const;

    ModelDataBase& SaveableData() override { return _data; }

private:
    UnitData _data;
};

}  // namespace Tundralis::Gameplay
