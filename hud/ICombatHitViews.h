#pragma once

namespace Tundralis::Gameplay {
class IHealth;
}

namespace Tundralis::UI {

class IWorldSpaceUIOwner;
class WorldSpaceUIModel;

// The damage numbers and enemy health bars over hit targets are combat's
// views, which the world-space UI model cannot name: combat shows them on
// the model's pool through this.
class ICombatHitViews {
public:
    virtual ~ICombatHitViews() = default;
    // A new damage number (not unique) showing `damage`, crit-styled when `isCrit`.
    virtual void ShowDamageNumber(WorldSpaceUIModel& ui, IWorldSpaceUIOwner& owner, float lifetime, float damage,
                                  bool isCrit) = 0;
    // The owner's enemy health bar; true only when a new bar was taken from the pool.
    virtual bool ShowEnemyHealthBar(WorldSpaceUIModel& ui, IWorldSpaceUIOwner& owner, float lifetime, bool unique) = 0;
    // Binds the bar the owner shows now, if any, to `health`.
    virtual void BindHealthBar(IWorldSpaceUIOwner& owner, Gameplay::IHealth& health) = 0;
};

// Combat registers its views once at start-up; every world-space UI model
// made after that shows them. Null until then (nothing shows for hits).
void RegisterCombatHitViews(ICombatHitViews* views);
ICombatHitViews* RegisteredCombatHitViews();

}  // namespace Tundralis::UI
