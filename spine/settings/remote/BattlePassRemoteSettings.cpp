#include "spine/settings/remote/BattlePassRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

RemoteJsonDocument JsonKey(const std::string Config::*key) { return RemoteConfigSource::ParseJsonKey(key); }

}  // namespace

BattlePassRemoteSettings::BattlePassRemoteSettings()
    : _battlePasses(JsonKey(&Config::battlePasses)),
      _resourcesPool(JsonKey(&Config::battlePassResourcesPool)) {}

}  // namespace Tundralis
