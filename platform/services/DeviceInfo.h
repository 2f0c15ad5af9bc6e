#pragma once

#include <string>

namespace Engine {

// The device and application values a host engine reports (system info and
// application identity). The headless stand-in answers fixed values that the
// host or a test may change; Reset() brings the defaults back.
class DeviceInfo {
public:
    // The engine's system-language numbering (English 10, Unknown 42, Hindi 43).
    static constexpr int kLanguageEnglish = 10;
    static constexpr int kLanguageUnknown = 42;

    static const std::string& DeviceModel();
    static const std::string& OperatingSystem();
    static const std::string& DeviceUniqueIdentifier();
    static const std::string& ApplicationIdentifier();
    static const std::string& ApplicationVersion();
    // The address the application was opened through; "" when none.
    static const std::string& AbsoluteUrl();
    static int SystemLanguage();
    // The default locale's language code ("en", "hi"); "" when unknown.
    // Throws std::runtime_error when the platform cannot be asked.
    static const std::string& DefaultLocaleLanguage();

    static void SetDeviceModel(std::string value);
    static void SetOperatingSystem(std::string value);
    static void SetDeviceUniqueIdentifier(std::string value);
    static void SetApplicationIdentifier(std::string value);
    static void SetApplicationVersion(std::string value);
    static void SetAbsoluteUrl(std::string value);
    static void SetSystemLanguage(int language);
    static void SetDefaultLocaleLanguage(std::string value);
    // A non-empty reason makes the locale query fail with it ("" answers again).
    static void SetDefaultLocaleFailure(std::string reason);

    static void Reset();
};

}  // namespace Engine
