// The remote configuration's JSON sections read through TryParse: the
// rate-us tasks, the economy's coefficients and its initial resources, each
// from one part of the input split at NUL and put in the live configuration.
// Any text gives settings (the built-in defaults where it does not read), and
// reading the same sections twice gives the same settings.
#include <cstring>
#include <string>
#include <vector>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "fuzz/support/FuzzSupport.h"
#include "spine/settings/remote/CoefficientRemoteSettings.h"
#include "spine/settings/remote/EconomyRemoteSettings.h"
#include "spine/settings/remote/SupportRemoteSettings.h"

namespace {

struct Read {
    std::vector<int> tasks;
    float coefficients[4];
    std::vector<Tundralis::ResourceSerializable> resources;
};

Read ReadSections() {
    const Tundralis::SupportRemoteSettings support;
    const Tundralis::CoefficientRemoteSettings coefficients;
    const Tundralis::EconomyRemoteSettings economy;
    const Tundralis::Coefficients& c = coefficients.Coefficients();
    return {support.TasksToShowRateUs(),
            {c.CoinCoefficientOne(), c.CoinCoefficientTwo(), c.ResourceCoefficientOne(), c.ResourceCoefficientTwo()},
            economy.InitialResources()};
}

}  // namespace

FUZZ_TARGET(data, size) {
    const std::vector<std::string_view> parts = Fuzz::SplitAtNul(Fuzz::Text(data, size), 3);
    Brask::RemoteGameConfig& live = Brask::PellumoConfig::remoteConfig();
    const Brask::RemoteGameConfig before = live;
    live.tasksToShowRateUs = std::string(parts[0]);
    live.coefficients = parts.size() > 1 ? std::string(parts[1]) : std::string();
    live.initialResources = parts.size() > 2 ? std::string(parts[2]) : std::string();

    const Read once = ReadSections();
    const Read twice = ReadSections();
    Fuzz::Check(once.tasks == twice.tasks && once.resources == twice.resources &&
                    std::memcmp(once.coefficients, twice.coefficients, sizeof once.coefficients) == 0,
                "reading the sections again differs", Fuzz::Text(data, size));
    live = before;
    return 0;
}
