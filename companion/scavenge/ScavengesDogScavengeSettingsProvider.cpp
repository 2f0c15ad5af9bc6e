/*
 * Answers the cooldown and the attempt count by looking up the scenes model's current scene in two
 * remote per-scene configurations. The section and the scene are both fetched at each call, so one
 * provider can serve successive scenes. Both methods set their out parameter to 0 first and give
 * no value when the section or the scenes model is missing.
 */
#include "companion/scavenge/ScavengesDogScavengeSettingsProvider.h"

#include <nlohmann/json.hpp>

#include "companion/config/DogCompanionScavengeAttemptsConfig.h"
#include "companion/config/DogCompanionScavengeCooldownConfig.h"
#include "platform/core/Random.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/CompanionsRemoteSettings.h"

namespace Tundralis::Gameplay::Companion {

ScavengesDogScavengeSettingsProvider::ScavengesDogScavengeSettingsProvider(IModelsHolder& models)
    : _settingsModel(models.Get<SettingsModel>(true)), _scenesModel(models.Get<ScenesModel>(true)) {}

const CompanionsRemoteSettings* ScavengesDogScavengeSettingsProvider::Remote() const {
    // A directly given section takes precedence, and the settings model is then not consulted.
    if (_remote != nullptr) return _remote;
    return _settingsModel != nullptr && _settingsModel->HasRemote() ? _settingsModel->Remote().Companions() : nullptr;
}

bool ScavengesDogScavengeSettingsProvider::TryGetScavengeCooldownTime(float& cooldown) {
    cooldown = 0.0f;
    const CompanionsRemoteSettings* remote = Remote();
    if (remote == nullptr || _scenesModel == nullptr) return false;
    return remote->DogScavengeCooldownConfig().As<DogCompanionScavengeCooldownConfig>().TryGetCooldownByScene(
        _scenesModel->CurrentScene(), cooldown);
}

bool ScavengesDogScavengeSettingsProvider::TryGetScavengeAttemptsCount(int& attempts) {
    attempts = 0;
    const CompanionsRemoteSettings* remote = Remote();
    if (remote == nullptr || _scenesModel == nullptr) return false;
    CountRange range;
    if (!remote->DogScavengeAttemptsConfig().As<DogCompanionScavengeAttemptsConfig>().TryGetAttemptsByScene(
            _scenesModel->CurrentScene(), range))
        return false;
    // Range excludes its upper end, hence the added 1: 1 to 3 becomes Range(1, 4). Equal ends, or
    // a maximum below the minimum, give the minimum without a roll.
    attempts = range.Max() <= range.Min() ? range.Min() : Engine::Random::Range(range.Min(), range.Max() + 1);
    return true;
}

}  // namespace Tundralis::Gameplay::Companion
