#pragma once

#include "platform/core/Event.h"

namespace Tundralis {

// A combat model that reports its kills: the player's CharacterCombatModel
// and the dog's DogCompanionCombatModel.
class IEnemyKilledSource {
public:
    virtual ~IEnemyKilledSource() = default;

    virtual Engine::Event<>& OnEnemyKilled() = 0;
};

}  // namespace Tundralis
