/*
 * Prints the tier name and level of each perk as it is unlocked, from the model's own event.
 */
#include "app/PerksTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "upgrades/perks/Perk.h"
#include "upgrades/perks/PerksModel.h"
#include "upgrades/perks/PerksSettings.h"

namespace Tundralis::Host {

template class StateModelTopic<PerksModel>;

// A model that exists but has not loaded yet does not count as ready.
bool PerksTopic::IsReady(const PerksModel& model) const { return model.IsLoaded(); }

void PerksTopic::Listen(PerksModel& perks, GameStateBase&) {
    Keep(Engine::Subscription(perks.PerkUnlocked, [this, alive = Alive()](const Perk& perk) {
        if (alive) Print(std::string(PerkTierTypeName(perk.Tier)) + " " + std::to_string(perk.Level));
    }));
}

}  // namespace Tundralis::Host
