/*
 * Answers the expedition's cooldown and attempt count from the remote companions section, which
 * both queries fetch through Remote(). The out parameter is written even when the answer is false,
 * and then holds 0.
 */
#include "companion/scavenge/ExpeditionDogScavengeSettingsProvider.h"

#include <nlohmann/json.hpp>

#include "companion/config/DogExpeditionScavengeAttemptsCount.h"
#include "platform/core/Random.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/CompanionsRemoteSettings.h"

namespace Tundralis::Gameplay::Companion {

ExpeditionDogScavengeSettingsProvider::ExpeditionDogScavengeSettingsProvider(IModelsHolder& models)
    : _settingsModel(models.Get<SettingsModel>(true)) {}

const CompanionsRemoteSettings* ExpeditionDogScavengeSettingsProvider::Remote() const {
    // A section given to the constructor wins. Otherwise a missing settings model, or one without
    // remote data, gives null, which both queries treat as no value.
    if (_remote != nullptr) return _remote;
    return _settingsModel != nullptr && _settingsModel->HasRemote() ? _settingsModel->Remote().Companions() : nullptr;
}

bool ExpeditionDogScavengeSettingsProvider::TryGetScavengeCooldownTime(float& cooldown) {
    const CompanionsRemoteSettings* remote = Remote();
    cooldown = remote != nullptr ? remote->DogExpeditionScavengeCooldown() : 0.0f;
    return cooldown != 0.0f;
}

bool ExpeditionDogScavengeSettingsProvider::TryGetScavengeAttemptsCount(int& attempts) {
    attempts = 0;
    const CompanionsRemoteSettings* remote = Remote();
    if (remote == nullptr) return false;
    const CountRange& range = remote->DogExpeditionScavengeAttemptsCount().As<DogExpeditionScavengeAttemptsCount>().Range;
    if (range.IsEmpty()) return false;
    // Range leaves out its upper end, so the added 1 makes the maximum reachable: 2 to 4 becomes
    // Range(2, 5) and yields 2, 3 or 4.
    attempts = range.Max() <= range.Min() ? range.Min() : Engine::Random::Range(range.Min(), range.Max() + 1);
    return true;
}

}  // namespace Tundralis::Gameplay::Companion
