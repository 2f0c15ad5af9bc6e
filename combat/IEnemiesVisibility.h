#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// What player combat and the hordes read of the on-screen test of the live
// enemies (EnemiesVisibilityModel implements it).
class IEnemiesVisibility {
public:
    virtual ~IEnemiesVisibility() = default;
    // The enemy's bounds touch the camera view widened by the entering margin.
    virtual bool IsEnemyVisible(Enemy& enemy) = 0;
    // Whether any enemy is visible, after each single change.
    virtual Engine::Event<bool>& VisibilityChanged() = 0;
    // One enemy entered (true) or left (false) the screen.
    virtual Engine::Event<Enemy&, bool>& EnemyVisibilityChanged() = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
