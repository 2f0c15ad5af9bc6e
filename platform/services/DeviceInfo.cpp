#include "platform/services/DeviceInfo.h"

#include <utility>

namespace Engine {

namespace {
struct Values {
    std::string deviceModel = "Headless";
    std::string operatingSystem = "Linux (headless)";
    std::string deviceUniqueIdentifier = "7d3f0c52a9e14b6c8e215f40b9a6c001";
    std::string applicationIdentifier = "com.tundralis.game";
    std::string applicationVersion = "1.0.0";
    std::string absoluteUrl;
    int systemLanguage = DeviceInfo::kLanguageEnglish;
    std::string defaultLocaleLanguage = "en";
};

Values& Current() {
    static Values values;
    return values;
}
}  // namespace

const std::string& DeviceInfo::DeviceModel() { return Current().deviceModel; }
const std::string& DeviceInfo::OperatingSystem() { return Current().operatingSystem; }
const std::string& DeviceInfo::DeviceUniqueIdentifier() { return Current().deviceUniqueIdentifier; }
const std::string& DeviceInfo::ApplicationIdentifier() { return Current().applicationIdentifier; }
const std::string& DeviceInfo::ApplicationVersion() { return Current().applicationVersion; }
const std::string& DeviceInfo::AbsoluteUrl() { return Current().absoluteUrl; }
int DeviceInfo::SystemLanguage() { return Current().systemLanguage; }
const std::string& DeviceInfo::DefaultLocaleLanguage() { return Current().defaultLocaleLanguage; }

void DeviceInfo::SetDeviceModel(std::string value) { Current().deviceModel = std::move(value); }
void DeviceInfo::SetOperatingSystem(std::string value) { Current().operatingSystem = std::move(value); }
void DeviceInfo::SetDeviceUniqueIdentifier(std::string value) { Current().deviceUniqueIdentifier = std::move(value); }
void DeviceInfo::SetApplicationIdentifier(std::string value) { Current().applicationIdentifier = std::move(value); }
void DeviceInfo::SetApplicationVersion(std::string value) { Current().applicationVersion = std::move(value); }
void DeviceInfo::SetAbsoluteUrl(std::string value) { Current().absoluteUrl = std::move(value); }
void DeviceInfo::SetSystemLanguage(int language) { Current().systemLanguage = language; }
void DeviceInfo::SetDefaultLocaleLanguage(std::string value) { Current().defaultLocaleLanguage = std::move(value); }

void DeviceInfo::Reset() { Current() = Values{}; }

}  // namespace Engine
