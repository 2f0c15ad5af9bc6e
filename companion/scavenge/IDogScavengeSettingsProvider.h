#pragma once

namespace Tundralis::Gameplay::Companion {

// The scene mode's scavenge tuning (expedition or scavenge): the cooldown
// after a dig and how many caches a scene gets. Each answers false when the
// mode has no value.
class IDogScavengeSettingsProvider {
public:
    virtual ~IDogScavengeSettingsProvider() = default;
    virtual bool TryGetScavengeCooldownTime(float& cooldown) = 0;
    virtual bool TryGetScavengeAttemptsCount(int& attempts) = 0;
};

}  // namespace Tundralis::Gameplay::Companion
