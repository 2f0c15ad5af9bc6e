#pragma once

#include <string>
#include <utility>

namespace Tundralis::Gameplay {
class IHealth;
class InflammableDamageView;
class InflammableHealthProgressBarView;
}  // namespace Tundralis::Gameplay

namespace Tundralis::UI {

class IWorldSpaceUIOwner;

// The world-space elements gathering feedback shows over an owner
// (WorldSpaceUIModel.Show<T> and the owner's HasView<T> / GetView<T>).
// A unique element already shown is reused and only lives longer.
class IGatheringFeedbackViews {
public:
    virtual ~IGatheringFeedbackViews() = default;
    // A new damage number (ReceivedDamageView), not unique.
    virtual void ShowDamageNumber(IWorldSpaceUIOwner& owner, float lifetime, float damage, bool isCrit) = 0;
    // The health bar (HealthProgressBarView), unique; a new bar is bound to `health`.
    virtual void ShowHealthBar(IWorldSpaceUIOwner& owner, float lifetime, Gameplay::IHealth& health) = 0;
    // The low-level sign (LowLevelView), unique; a new sign shows the level and the icon.
    virtual void ShowLowLevelSign(IWorldSpaceUIOwner& owner, float lifetime, int level, const std::string& icon) = 0;
    // A new flamethrower damage number, not unique; null when the pool has none.
    virtual Gameplay::InflammableDamageView* ShowInflammableDamage(IWorldSpaceUIOwner& owner, float lifetime) = 0;
    // The fuel and health bar the owner shows now, or null.
    virtual Gameplay::InflammableHealthProgressBarView* GetInflammableBar(IWorldSpaceUIOwner& owner) = 0;
    // The fuel and health bar, unique: the element (null when the pool has none) and whether it is new.
    virtual std::pair<Gameplay::InflammableHealthProgressBarView*, bool> ShowInflammableBar(IWorldSpaceUIOwner& owner,
                                                                                           float lifetime) = 0;
};

}  // namespace Tundralis::UI
