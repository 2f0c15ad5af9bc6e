#pragma once

namespace Tundralis::Gameplay {
class IHealth;
}

namespace Tundralis::UI {

class IWorldSpaceUIOwner;

// The enemy-style health bar over a world-space UI owner
// (WorldSpaceUIModel.Show<EnemyHealthProgressBarView>).
class IEnemyHealthBars {
public:
    virtual ~IEnemyHealthBars() = default;
    // Shows the bar for `lifetime` seconds; with `unique` a bar already shown
    // is reused and only gets its lifetime renewed. True when a new bar was made.
    virtual bool ShowEnemyHealthBar(IWorldSpaceUIOwner& owner, float lifetime, bool unique) = 0;
    // Binds the owner's bar to `health` (HealthProgressBarViewModel).
    virtual void BindHealthBar(IWorldSpaceUIOwner& owner, Gameplay::IHealth& health) = 0;
};

}  // namespace Tundralis::UI
