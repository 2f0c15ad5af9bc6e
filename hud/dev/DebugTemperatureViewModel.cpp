/*
 * Turns typed text into a number and, when that succeeds, forces it on the temperature model.
 */
#include "hud/dev/DebugTemperatureViewModel.h"

#include <charconv>
#include <cmath>

#include "world/temperature/TemperatureModel.h"

namespace Tundralis::Debug {

std::optional<float> DebugTemperatureViewModel::ParseTemperature(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so " +36.6 " is cut to "36.6" before
    // parsing.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The end check refuses "12abc" and, as the fixed format reads no exponent, "1e3"; isfinite is
    // needed because from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool DebugTemperatureViewModel::HandleSetTemperatureButtonClick(std::string_view text) {
    const std::optional<float> value = ParseTemperature(text);
    // Tests whether a number is present, not its value, so a typed "0" is still applied.
    if (!value) return false;
    _temperatureModel.ForceUpdateTemperature(*value);
    return true;
}

}  // namespace Tundralis::Debug
