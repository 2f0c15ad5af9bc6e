#pragma once

#include "companion/statemachine/DataContainer.h"

namespace Tundralis::Gameplay {
class CharacterCombatModel;
}

namespace Tundralis::Gameplay::Enemies {
class ICombatTarget;
class IEnemiesCombatModel;
}  // namespace Tundralis::Gameplay::Enemies

namespace Tundralis::Gameplay::Companion {

class Companion;
class DogCompanionCombatModel;

// What the attack state, its tree condition and the dog combat model share.
class AttackStateDataContainer : public SimpleStateMachine::DataContainer<Companion> {
public:
    explicit AttackStateDataContainer(Companion* source) : DataContainer(source) {}

    // Filled by the spawn resolver: the enemies chasing the player and the player's target.
    Enemies::IEnemiesCombatModel* EnemiesCombatModel = nullptr;
    Gameplay::CharacterCombatModel* CharacterCombatModel = nullptr;
    // Filled by the dog combat model when the dog spawns.
    DogCompanionCombatModel* CompanionCombatModel = nullptr;
    float CooldownReduceInPercent = 0.0f;
    // Seconds since the last target was lost (kept by the tree condition).
    float LostTargetForInSec = 0.0f;
    Enemies::ICombatTarget* Target = nullptr;

    bool HasTarget() const { return Target != nullptr; }
};

}  // namespace Tundralis::Gameplay::Companion
