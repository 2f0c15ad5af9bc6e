#pragma once

namespace Tundralis::Gameplay {

// The combat-range ring under the player (CombatRangeIndicator implements it,
// on the avatar's range-indicator object).
class ICombatRangeIndicator {
public:
    virtual ~ICombatRangeIndicator() = default;
    // Whether the ring's object is active now.
    virtual bool IsActive() const = 0;
    virtual void Show(bool show) = 0;
    virtual void SetRange(float radius) = 0;
    virtual void SetEnemyInRange(bool inRange) = 0;
};

}  // namespace Tundralis::Gameplay
