// The advert stand-in's settings (settings/AdMediationSettings.json): any
// file gives settings within their bounds or a ContentError naming the file.
#include <filesystem>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "platform/core/ContentError.h"
#include "platform/services/AdMediationStandIn.h"

FUZZ_TARGET(data, size) {
    const std::filesystem::path file = Fuzz::DataFolder() / "AdMediationSettings.json";
    Fuzz::WriteFile(file, Fuzz::Text(data, size));
    try {
        const Engine::AdMediationSettings settings = Engine::AdMediationSettings::Load(file);
        for (const double seconds : {settings.loadSeconds, settings.showSeconds})
            Fuzz::Check(seconds >= 0.0 && seconds <= 86400.0, "a time of the settings is out of bounds",
                        Fuzz::Text(data, size));
    } catch (const Engine::ContentError& error) {
        Fuzz::Check(error.File() == file.string(), "a settings error names another file", error.what());
    }
    return 0;
}
