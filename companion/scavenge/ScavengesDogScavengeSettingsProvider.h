#pragma once

#include "companion/scavenge/IDogScavengeSettingsProvider.h"

namespace Tundralis {
class CompanionsRemoteSettings;
class IModelsHolder;
class ScenesModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Companion {

// A scavenge scene's tuning, from the remote per-scene configuration of the
// current scene: none when the configuration lacks the scene.
class ScavengesDogScavengeSettingsProvider final : public IDogScavengeSettingsProvider {
public:
    // The remote sections of the holder's settings model, read at each call, and its scenes model.
    explicit ScavengesDogScavengeSettingsProvider(IModelsHolder& models);
    // Those given directly.
    ScavengesDogScavengeSettingsProvider(const CompanionsRemoteSettings* remote, const ScenesModel* scenes)
        : _scenesModel(scenes), _remote(remote) {}

    bool TryGetScavengeCooldownTime(float& cooldown) override;
    // A whole number from the scene's minimum to its maximum, both included.
    bool TryGetScavengeAttemptsCount(int& attempts) override;

private:
    const CompanionsRemoteSettings* Remote() const;

    SettingsModel* _settingsModel = nullptr;
    const ScenesModel* _scenesModel = nullptr;
    const CompanionsRemoteSettings* _remote = nullptr;
};

}  // namespace Tundralis::Gameplay::Companion
