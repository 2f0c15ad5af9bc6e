#include "spine/settings/remote/DailyMissionsRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

RemoteJsonDocument JsonKey(const std::string Config::*key) { return RemoteConfigSource::ParseJsonKey(key); }

}  // namespace

DailyMissionsRemoteSettings::DailyMissionsRemoteSettings()
    : _dailyMissions(JsonKey(&Config::dailyMissions)) {}

}  // namespace Tundralis
