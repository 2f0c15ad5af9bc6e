#include "sdk/core/PellumoSavedSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/UntrustedJson.h"

namespace Pellumo::PellumoSpace {

namespace {

// One member of the record, or null when absent.
const nlohmann::json* SavedSettingsMember(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    return it == record.end() || it->is_null() ? nullptr : &*it;
}

[[noreturn]] void SavedSettingsWrongType(const char* key, const char* type) {
    throw std::runtime_error(std::string(key) + " is not " + type);
}

void ReadSavedText(const nlohmann::json& record, const char* key, std::string& into) {
    const nlohmann::json* value = SavedSettingsMember(record, key);
    if (value == nullptr) return;
    if (!value->is_string()) SavedSettingsWrongType(key, "a text");
    into = value->get<std::string>();
}

// Whole numbers in the int range only: a cast of anything larger is undefined.
void ReadSavedInt(const nlohmann::json& record, const char* key, int& into) {
    const nlohmann::json* value = SavedSettingsMember(record, key);
    if (value == nullptr) return;
    constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() > static_cast<std::uint64_t>(kHigh)) SavedSettingsWrongType(key, "an int");
    } else if (value->is_number()) {
        const double number = value->get<double>();
        if (!std::isfinite(number) || std::trunc(number) != number || number < kLow || number > kHigh)
            SavedSettingsWrongType(key, "an int");
    } else {
        SavedSettingsWrongType(key, "an int");
    }
    into = static_cast<int>(value->get<double>());
}

void ReadSavedFloat(const nlohmann::json& record, const char* key, float& into) {
    const nlohmann::json* value = SavedSettingsMember(record, key);
    if (value == nullptr) return;
    if (!value->is_number()) SavedSettingsWrongType(key, "a number");
    const double number = value->get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        SavedSettingsWrongType(key, "a float");
    into = static_cast<float>(number);
}

void ReadSavedBool(const nlohmann::json& record, const char* key, bool& into) {
    const nlohmann::json* value = SavedSettingsMember(record, key);
    if (value == nullptr) return;
    if (!value->is_boolean()) SavedSettingsWrongType(key, "a bool");
    into = value->get<bool>();
}

}  // namespace

std::optional<PellumoSavedSettings> PellumoSavedSettings::Read(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return std::nullopt;
    nlohmann::json record;
    if (auto failure = Engine::UntrustedJson::Parse(text, record)) throw std::runtime_error(*failure);
    if (record.is_null()) return std::nullopt;
    if (!record.is_object()) throw std::runtime_error("the settings file holds no record");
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
