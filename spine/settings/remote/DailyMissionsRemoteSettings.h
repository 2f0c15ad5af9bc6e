#pragma once

#include <string>

#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// Daily missions: the unlock and the mission tables. Values are read from the remote configuration at each call.
// Its JSON keys are parsed once, when the section is built.
class DailyMissionsRemoteSettings {
public:
    DailyMissionsRemoteSettings();
    const std::string& TaskToShowDailyMissionsButton() const {
        return RemoteConfigSource::Live().taskIDToShowDailyMissionsButton;
    }
    // "dailyMissions"
    const RemoteJsonDocument& DailyMissions() const { return _dailyMissions; }

private:
    RemoteJsonDocument _dailyMissions;
};

}  // namespace Tundralis
