#pragma once

#include "companion/scavenge/IDogScavengeSettingsProvider.h"

namespace Tundralis {
class CompanionsRemoteSettings;
class IModelsHolder;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Companion {

// The expedition's scavenge tuning, from the remote configuration: the
// cooldown (a 0 gives none) and the attempt range (an empty one gives none).
class ExpeditionDogScavengeSettingsProvider final : public IDogScavengeSettingsProvider {
public:
    // The remote sections of the holder's settings model, read at each call.
    explicit ExpeditionDogScavengeSettingsProvider(IModelsHolder& models);
    // Those sections given directly.
    explicit ExpeditionDogScavengeSettingsProvider(const CompanionsRemoteSettings* remote) : _remote(remote) {}

    bool TryGetScavengeCooldownTime(float& cooldown) override;
    // A whole number from the range's minimum to its maximum, both included.
    bool TryGetScavengeAttemptsCount(int& attempts) override;

private:
    const CompanionsRemoteSettings* Remote() const;

    SettingsModel* _settingsModel = nullptr;
    const CompanionsRemoteSettings* _remote = nullptr;
};

}  // namespace Tundralis::Gameplay::Companion
