#pragma once

#include "platform/core/Event.h"
#include "player/CharacterCombatState.h"

namespace Tundralis::Gameplay {

// What the avatar's animation hears of the player's automatic combat
// (CharacterCombatModel implements it).
class ICharacterCombatEvents {
public:
    virtual ~ICharacterCombatEvents() = default;
    virtual CharacterCombatState CurrentState() const = 0;
    virtual Engine::Event<CharacterCombatState>& StateChanged() = 0;
    // A shot (true) or its end (false).
    virtual Engine::Event<bool>& OnShot() = 0;
    virtual Engine::Event<bool>& OnAimStateChanged() = 0;
    // The avatar moves fast enough to shoot on the run.
    virtual void SetMotionAboveThreshold(bool above) = 0;
};

}  // namespace Tundralis::Gameplay
