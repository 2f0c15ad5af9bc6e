#pragma once

#include <unordered_set>

#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// What player combat and the companion read of the enemy population
// (EnemiesCombatModel implements it).
class IEnemiesCombatModel {
public:
    virtual ~IEnemiesCombatModel() = default;
    // Enemies that hold aggro on the player.
    virtual const std::unordered_set<Enemy*>& Followers() const = 0;
    virtual bool IsFollower(const Enemy& enemy) const = 0;
    // Raised once for each watched enemy that dies.
    virtual Engine::Event<Enemy&>& EnemyDiedEvent() = 0;
    // Whether any enemy is in focus state, after every focus change.
    virtual Engine::Event<bool>& SeekersStateChanged() = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
