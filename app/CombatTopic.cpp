/*
 * Prints the player's combat state at each change event, and a line for each enemy killed. Both
 * come from events of the combat model that Listen subscribes to.
 */
#include "app/CombatTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "combat/player/CharacterCombatModel.h"

namespace Tundralis::Host {

template class StateModelTopic<Gameplay::CharacterCombatModel>;

namespace {

// Returns string literals, so the pointer stays valid for any caller.
const char* StateName(Gameplay::CharacterCombatState state) {
    switch (state) {
        case Gameplay::CharacterCombatState::NotInCombat: return "NotInCombat";
        case Gameplay::CharacterCombatState::InCombat: return "InCombat";
        case Gameplay::CharacterCombatState::Shooting: return "Shooting";
        case Gameplay::CharacterCombatState::Melee: return "Melee";
    }
    // Reached only by a value outside the four cases. With no default in the switch, a compiler
    // that warns about unhandled enumerators can point out a newly added state.
    return "Unknown";
}

}  // namespace

void CombatTopic::Listen(Gameplay::CharacterCombatModel& combat, GameStateBase&) {
    Keep(Engine::Subscription(combat.StateChanged(), [this, alive = Alive()](Gameplay::CharacterCombatState state) {
        if (alive) Print(StateName(state));
    }));
    Keep(Engine::Subscription(combat.OnEnemyKilled(), [this, alive = Alive()] {
        if (alive) Print("enemy killed");
    }));
}

}  // namespace Tundralis::Host
