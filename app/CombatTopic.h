#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis::Gameplay {
class CharacterCombatModel;
}

namespace Tundralis::Host {

// "combat": each state change of the player's combat and each enemy it kills.
class CombatTopic : public StateModelTopic<Gameplay::CharacterCombatModel> {
private:
    void Listen(Gameplay::CharacterCombatModel& combat, GameStateBase& state) override;
};

}  // namespace Tundralis::Host
