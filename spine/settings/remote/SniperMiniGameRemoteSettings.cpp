#include "spine/settings/remote/SniperMiniGameRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

RemoteJsonDocument JsonKey(const std::string Config::*key) { return RemoteConfigSource::ParseJsonKey(key); }

}  // namespace

SniperMiniGameRemoteSettings::SniperMiniGameRemoteSettings()
    : _general(JsonKey(&Config::sniperMiniGameRewards)) {}

}  // namespace Tundralis
