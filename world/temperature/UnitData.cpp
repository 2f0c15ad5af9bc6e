/*
 * Keeps the chosen temperature unit as an integer in the saved data and falls back to the
 * country's usual unit on load.
 */
#include "world/temperature/UnitData.h"

#include <utility>

#include "sdk/core/PellumoInfo.h"

namespace Tundralis::Gameplay {

UnitData::UnitData(CountryCodeSource countryCode) : _countryCode(std::move(countryCode)) {
    // Calling an empty std::function throws, so OnDataLoaded relies on a source being set here.
    if (!_countryCode) _countryCode = [] { return Pellumo::PellumoInfo().countryCode(); };
}

TemperatureUnit UnitData::DefaultUnitsFor(const std::string& countryCode) {
    if (countryCode == "US" || countryCode == "LR" || countryCode == "KY") return TemperatureUnit::Imperial;
    return TemperatureUnit::Metric;
}

// Writes the unit in force even if it came from the country, so a saved default then counts as a
// stored choice.
void UnitData::ProvideUpdates() { AddUpdate(Brask::SimpleDataKey::Units, static_cast<std::int32_t>(_units)); }

void UnitData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // The country is asked on each load, because the fallback also replaces an unknown stored
    // number such as 7.
    const std::int32_t fallback = static_cast<std::int32_t>(DefaultUnitsFor(_countryCode()));
    const std::int32_t stored = data.GetInt(Brask::SimpleDataKey::Units, fallback, false);
    // A number that names no unit is as good as none.
    const bool known = stored == static_cast<std::int32_t>(TemperatureUnit::Metric) ||
                       stored == static_cast<std::int32_t>(TemperatureUnit::Imperial);
    _units = static_cast<TemperatureUnit>(known ? stored : fallback);
}

}  // namespace Tundralis::Gameplay
