/*
 * Keeps one process-wide set of device and application values, which the setters overwrite and the
 * getters read. Both go through the same function-local static, so a value set once is seen by
 * each later caller until Reset. The default-locale query is the one getter that can fail, and
 * only when a failure reason has been stored.
 */
#include "platform/services/DeviceInfo.h"

#include <stdexcept>
#include <utility>

namespace Engine {

namespace {
struct DeviceValues {
    std::string deviceModel = "Headless";
    std::string operatingSystem = "Linux (headless)";
    std::string deviceUniqueIdentifier = "7d3f0c52a9e14b6c8e215f40b9a6c001";
    std::string applicationIdentifier = "com.tundralis.game";
    std::string applicationVersion = "1.0.0";
    std::string absoluteUrl;
    int systemLanguage = DeviceInfo::kLanguageEnglish;
    std::string defaultLocaleLanguage = "en";
    // Empty means the locale query answers; other text becomes the message of the exception it
    // throws.
    std::string defaultLocaleFailure;
};

// The set is built on the first call, so even code that runs during static initialisation finds
// the defaults in place.
DeviceValues& CurrentDeviceValues() {
    static DeviceValues values;
    return values;
}
}  // namespace

// The reference leads into the shared set: a later setter or Reset changes the text behind it, so
// a caller that needs the old value has to copy it.
const std::string& DeviceInfo::DeviceModel() { return CurrentDeviceValues().deviceModel; }
const std::string& DeviceInfo::OperatingSystem() { return CurrentDeviceValues().operatingSystem; }
const std::string& DeviceInfo::DeviceUniqueIdentifier() { return CurrentDeviceValues().deviceUniqueIdentifier; }
const std::string& DeviceInfo::ApplicationIdentifier() { return CurrentDeviceValues().applicationIdentifier; }
const std::string& DeviceInfo::ApplicationVersion() { return CurrentDeviceValues().applicationVersion; }
const std::string& DeviceInfo::AbsoluteUrl() { return CurrentDeviceValues().absoluteUrl; }
int DeviceInfo::SystemLanguage() { return CurrentDeviceValues().systemLanguage; }
const std::string& DeviceInfo::DefaultLocaleLanguage() {
    const DeviceValues& values = CurrentDeviceValues();
    // The failure wins over a stored language, which stays untouched and is returned again once
    // the reason is cleared.
    if (!values.defaultLocaleFailure.empty()) throw std::runtime_error(values.defaultLocaleFailure);
    return values.defaultLocaleLanguage;
}

void DeviceInfo::SetDeviceModel(std::string value) { CurrentDeviceValues().deviceModel = std::move(value); }
void DeviceInfo::SetOperatingSystem(std::string value) { CurrentDeviceValues().operatingSystem = std::move(value); }
void DeviceInfo::SetDeviceUniqueIdentifier(std::string value) { CurrentDeviceValues().deviceUniqueIdentifier = std::move(value); }
void DeviceInfo::SetApplicationIdentifier(std::string value) { CurrentDeviceValues().applicationIdentifier = std::move(value); }
void DeviceInfo::SetApplicationVersion(std::string value) { CurrentDeviceValues().applicationVersion = std::move(value); }
void DeviceInfo::SetAbsoluteUrl(std::string value) { CurrentDeviceValues().absoluteUrl = std::move(value); }
void DeviceInfo::SetSystemLanguage(int language) { CurrentDeviceValues().systemLanguage = language; }
void DeviceInfo::SetDefaultLocaleLanguage(std::string value) { CurrentDeviceValues().defaultLocaleLanguage = std::move(value); }

void DeviceInfo::SetDefaultLocaleFailure(std::string reason) { CurrentDeviceValues().defaultLocaleFailure = std::move(reason); }

// Assigns over the existing object, so references handed out earlier stay valid and now read the
// defaults. A stored locale failure is cleared too.
void DeviceInfo::Reset() { CurrentDeviceValues() = DeviceValues{}; }

}  // namespace Engine
