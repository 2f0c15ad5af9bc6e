/*
 * Puts hit feedback over a target by asking the world-space UI for a view of the wanted type and
 * filling it in. Binding finds the health bar through its owner, so the bar has to be shown first.
 */
#include "combat/player/CombatHitViews.h"

#include <memory>

#include "combat/player/HealthProgressBarView.h"
#include "combat/player/HealthProgressBarViewModel.h"
#include "combat/player/ReceivedDamageView.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"

namespace Tundralis::Gameplay {

CombatHitViews& CombatHitViews::Instance() {
    static CombatHitViews instance;
    return instance;
}

void CombatHitViews::ShowDamageNumber(UI::WorldSpaceUIModel& ui, UI::IWorldSpaceUIOwner& owner, float lifetime,
                                      float damage, bool isCrit) {
    ReceivedDamageView* number = nullptr;
    // The pointer's type tells Show which view is wanted, and Init runs only when one came back.
    if (ui.Show(owner, lifetime, false, number) && number != nullptr) number->Init(damage, isCrit);
}

bool CombatHitViews::ShowEnemyHealthBar(UI::WorldSpaceUIModel& ui, UI::IWorldSpaceUIOwner& owner, float lifetime,
                                        bool unique) {
    EnemyHealthProgressBarView* bar = nullptr;
    return ui.Show(owner, lifetime, unique, bar) && bar != nullptr;
}

void CombatHitViews::BindHealthBar(UI::IWorldSpaceUIOwner& owner, IHealth& health) {
    auto* typed = dynamic_cast<UI::WorldSpaceUIOwner*>(&owner);
    EnemyHealthProgressBarView* bar = typed != nullptr ? typed->GetView<EnemyHealthProgressBarView>() : nullptr;
    // Nothing is bound when the owner is of another type or holds no such bar; otherwise each call
    // makes a new view model.
    if (bar != nullptr) bar->Init(std::make_shared<HealthProgressBarViewModel>(health));
}

}  // namespace Tundralis::Gameplay
