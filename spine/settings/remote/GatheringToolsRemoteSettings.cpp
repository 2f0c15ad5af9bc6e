#include "spine/settings/remote/GatheringToolsRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

RemoteJsonDocument JsonKey(const std::string Config::*key) { return RemoteConfigSource::ParseJsonKey(key); }

}  // namespace

GatheringToolsRemoteSettings::GatheringToolsRemoteSettings()
    : _gatheringToolUpgradeTimes(JsonKey(&Config::gatheringToolUpgradeTimes)) {}

}  // namespace Tundralis
