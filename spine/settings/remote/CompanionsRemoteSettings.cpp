/*
 * Parses four companion documents at construction and searches the spawn one on demand. The search
 * checks each JSON type before reading it, so a misshapen document or entry leads to an empty
 * result or a skipped entry, not an exception.
 */
#include "spine/settings/remote/CompanionsRemoteSettings.h"

#include <nlohmann/json.hpp>

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

CompanionsRemoteSettings::CompanionsRemoteSettings()
    : _spawnConfig(RemoteConfigSource::ParseJsonKey(&Config::companionsSpawnConfig)),
      _dogScavengeAttemptsConfig(RemoteConfigSource::ParseJsonKey(&Config::scavengeAttemptsConfig)),
      _dogScavengeCooldownConfig(RemoteConfigSource::ParseJsonKey(&Config::scavengeCooldownConfig)),
      _dogExpeditionScavengeAttemptsCount(RemoteConfigSource::ParseJsonKey(&Config::dogExpeditionScavengeAttemptsConfig)) {}

std::string CompanionsRemoteSettings::SpawnTaskId(FriendshipableObjectId companion) const {
    const nlohmann::json& document = _spawnConfig.Json();
    if (!document.is_object()) return {};
    const auto configs = document.find("_spawnConfigs");
    if (configs == document.end() || !configs->is_array()) return {};
    // The id is written by name or by number.
    for (const nlohmann::json& entry : *configs) {
        // A bad entry is passed over without ending the search, so later entries can still match.
        if (!entry.is_object()) continue;
        const auto id = entry.find("Id");
        const auto task = entry.find("TaskID");
        if (id == entry.end() || task == entry.end() || !task->is_string()) continue;
        // Text must match exactly, including letter case. For a companion whose enum value is 2,
        // an Id of 2 matches but 2.0 does not, as it is not an integer in JSON. The first match
        // wins.
        const bool matches = (id->is_string() && id->get<std::string>() == FriendshipableObjectIdText(companion)) ||
                             (id->is_number_integer() && id->get<long long>() == static_cast<int>(companion));
        if (matches) return task->get<std::string>();
    }
    return {};
}

}  // namespace Tundralis
