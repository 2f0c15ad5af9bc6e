#pragma once

#include "combat/enemies/EnemySounds.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The wolf's sound component: the enemy sounds unchanged, under the name the
// audio side authors on wolves. Everything that looks for an enemy's sound
// component (the theme's body-hit override) finds it.
class WolfSounds : public Enemies::EnemySounds {
public:
    ENGINE_CLASS(WolfSounds, EnemySounds)
};

}  // namespace Tundralis::Gameplay
