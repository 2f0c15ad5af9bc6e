#pragma once

#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// The daily deals. Its JSON keys are parsed once, when the section is built.
class DailyDealsRemoteSettings {
public:
    DailyDealsRemoteSettings();
    // "DailyDeals"
    const RemoteJsonDocument& DailyDeals() const { return _dailyDeals; }

private:
    RemoteJsonDocument _dailyDeals;
};

}  // namespace Tundralis
