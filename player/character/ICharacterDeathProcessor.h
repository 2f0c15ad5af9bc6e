#pragma once

#include "framework/IDisposable.h"

namespace Tundralis::Gameplay {

class Character;

// Decides how the avatar comes back after its death animation.
class ICharacterDeathProcessor : public Brask::IDisposable {
public:
    virtual void HandleDeath(Character& character) = 0;
    virtual bool ShouldRespawnAtDeathSpot() const = 0;
};

}  // namespace Tundralis::Gameplay
