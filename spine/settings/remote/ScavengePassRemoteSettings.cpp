#include "spine/settings/remote/ScavengePassRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

RemoteJsonDocument JsonKey(const std::string Config::*key) { return RemoteConfigSource::ParseJsonKey(key); }

}  // namespace

ScavengePassRemoteSettings::ScavengePassRemoteSettings()
    : _scavengePasses(JsonKey(&Config::scavengePasses)),
      _resourcesPool(JsonKey(&Config::battlePassResourcesPool)) {}

}  // namespace Tundralis
