#pragma once

namespace Tundralis::Gameplay {

// One booster's run-time state; not saved, so no cooldown survives a restart.
struct BoosterState {
    bool IsActive = false;
    // Gameplay-clock seconds.
    float CooldownEndTime = 0.0f;

    bool IsOnCooldown(float currentTime) const { return currentTime < CooldownEndTime; }
};

}  // namespace Tundralis::Gameplay
