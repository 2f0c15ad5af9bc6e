/*
 * Reads the saved settings text into a struct, strictly: the first member of the wrong type ends
 * the read with an exception. The typed readers share one pattern, in which a missing member
 * leaves the default, a wrong one throws, and a good one is stored.
 */
#include "sdk/core/PellumoSavedSettings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "sdk/core/SdkAnswerJson.h"

namespace Pellumo::PellumoSpace {

namespace {

// Being noreturn, it lets the readers go straight on after a failed check without an else. A bad
// level gives the message "level is not an int".
[[noreturn]] void SavedSettingsWrongType(const char* key, const char* type) {
    throw std::runtime_error(std::string(key) + " is not " + type);
}

void ReadSavedText(const nlohmann::json& record, const char* key, std::string& into) {
    const nlohmann::json* value = SdkAnswerJson::Member(record, key);
    if (value == nullptr) return;
    if (!value->is_string()) SavedSettingsWrongType(key, "a text");
    into = value->get<std::string>();
}

// Whole numbers in the int range only: a cast of anything larger is undefined.
void ReadSavedInt(const nlohmann::json& record, const char* key, int& into) {
    const nlohmann::json* value = SdkAnswerJson::Member(record, key);
    if (value == nullptr) return;
    // A double holds every int exactly, so both limits are precise in the comparisons below.
    constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() > static_cast<std::uint64_t>(kHigh)) SavedSettingsWrongType(key, "an int");
    } else if (value->is_number()) {
        const double number = value->get<double>();
        // 3.0 is accepted as 3, while 3.5 is refused. Negative integers take this branch too.
        if (!std::isfinite(number) || std::trunc(number) != number || number < kLow || number > kHigh)
            SavedSettingsWrongType(key, "an int");
    } else {
        SavedSettingsWrongType(key, "an int");
    }
    // Every path that gets here has passed the range check, so the conversion is exact and the
    // cast is defined.
    into = static_cast<int>(value->get<double>());
}

void ReadSavedFloat(const nlohmann::json& record, const char* key, float& into) {
    const nlohmann::json* value = SdkAnswerJson::Member(record, key);
    if (value == nullptr) return;
    if (!value->is_number()) SavedSettingsWrongType(key, "a number");
    const double number = value->get<double>();
    // A value such as 1e39 would not fit a float and is refused before the cast.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        SavedSettingsWrongType(key, "a float");
    into = static_cast<float>(number);
}

void ReadSavedBool(const nlohmann::json& record, const char* key, bool& into) {
    const nlohmann::json* value = SdkAnswerJson::Member(record, key);
    if (value == nullptr) return;
    // Only real booleans pass; 1 or "true" throws.
    if (!value->is_boolean()) SavedSettingsWrongType(key, "a bool");
    into = value->get<bool>();
}

}  // namespace

std::optional<PellumoSavedSettings> PellumoSavedSettings::Read(std::string_view text) {
    nlohmann::json record;
    if (!SdkAnswerJson::ReadRecord(text, record)) return std::nullopt;
    // Filled locally and returned at the end, so a throw from any reader hands the caller no
    // half-read settings.
    PellumoSavedSettings settings;
    ReadSavedText(record, "deviceId", settings.deviceId);
    ReadSavedText(record, "source", settings.source);
    ReadSavedText(record, "campaign", settings.campaign);
    ReadSavedText(record, "creative", settings.creative);
    ReadSavedText(record, "tracker", settings.tracker);
    ReadSavedText(record, "externalDeviceId", settings.externalDeviceId);
    ReadSavedText(record, "sourceAppId", settings.sourceAppId);
    ReadSavedFloat(record, "offlineTime", settings.offlineTime);
    ReadSavedInt(record, "level", settings.level);
    ReadSavedInt(record, "stage", settings.stage);
    ReadSavedBool(record, "trackingPopupShown", settings.trackingPopupShown);
    ReadSavedBool(record, "registeredSKAD", settings.registeredSKAD);
    ReadSavedBool(record, "noads", settings.noads);
    return settings;
}

}  // namespace Pellumo::PellumoSpace
