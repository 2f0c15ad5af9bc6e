#include "spine/settings/remote/DailyDealsRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

RemoteJsonDocument JsonKey(const std::string Config::*key) { return RemoteConfigSource::ParseJsonKey(key); }

}  // namespace

DailyDealsRemoteSettings::DailyDealsRemoteSettings()
    : _dailyDeals(JsonKey(&Config::DailyDeals)) {}

}  // namespace Tundralis
