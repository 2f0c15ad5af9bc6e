#pragma once

#include <string>

#include "spine/settings/remote/FriendshipableObjectId.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// The companion dog. Values are read from the remote configuration at each call. Its JSON keys are parsed once,
// when the section is built.
class CompanionsRemoteSettings {
public:
    CompanionsRemoteSettings();
    float DogExpeditionScavengeCooldown() const { return RemoteConfigSource::Live().dogExpeditionScavengeCooldown; }
    // "companionsSpawnConfig"
    const RemoteJsonDocument& SpawnConfig() const { return _spawnConfig; }
    // The GUID of the task after which the companion may spawn; empty when none is configured.
    std::string SpawnTaskId(FriendshipableObjectId companion) const;
    // "scavengeAttemptsConfig"
    const RemoteJsonDocument& DogScavengeAttemptsConfig() const { return _dogScavengeAttemptsConfig; }
    // "scavengeCooldownConfig"
    const RemoteJsonDocument& DogScavengeCooldownConfig() const { return _dogScavengeCooldownConfig; }
    // "dogExpeditionScavengeAttemptsConfig"
    const RemoteJsonDocument& DogExpeditionScavengeAttemptsCount() const { return _dogExpeditionScavengeAttemptsCount; }

private:
    RemoteJsonDocument _spawnConfig;
    RemoteJsonDocument _dogScavengeAttemptsConfig;
    RemoteJsonDocument _dogScavengeCooldownConfig;
    RemoteJsonDocument _dogExpeditionScavengeAttemptsCount;
};

}  // namespace Tundralis
