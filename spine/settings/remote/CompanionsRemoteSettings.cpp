#include "spine/settings/remote/CompanionsRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

RemoteJsonDocument JsonKey(const std::string Config::*key) { return RemoteConfigSource::ParseJsonKey(key); }

}  // namespace

CompanionsRemoteSettings::CompanionsRemoteSettings()
    : _spawnConfig(JsonKey(&Config::companionsSpawnConfig)),
      _dogScavengeAttemptsConfig(JsonKey(&Config::scavengeAttemptsConfig)),
      _dogScavengeCooldownConfig(JsonKey(&Config::scavengeCooldownConfig)),
      _dogExpeditionScavengeAttemptsCount(JsonKey(&Config::dogExpeditionScavengeAttemptsConfig)) {}

}  // namespace Tundralis
