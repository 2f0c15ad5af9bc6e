#pragma once

#include "hud/ICombatHitViews.h"

namespace Tundralis::Gameplay {

// Shows the damage number (ReceivedDamageView) and the enemy health bar
// (EnemyHealthProgressBarView) over a hit target on the world-space UI
// model's pool. Keeps no state: what is shown lives on the owner and the model.
class CombatHitViews final : public UI::ICombatHitViews {
public:
    static CombatHitViews& Instance();

    void ShowDamageNumber(UI::WorldSpaceUIModel& ui, UI::IWorldSpaceUIOwner& owner, float lifetime, float damage,
                          bool isCrit) override;
    bool ShowEnemyHealthBar(UI::WorldSpaceUIModel& ui, UI::IWorldSpaceUIOwner& owner, float lifetime,
                            bool unique) override;
    void BindHealthBar(UI::IWorldSpaceUIOwner& owner, IHealth& health) override;
};

}  // namespace Tundralis::Gameplay
