#pragma once

namespace Tundralis::Gameplay {

// Switching the player's automatic combat off and on (CharacterCombatModel's
// Enabled), as the ride does while the player is on the vehicle.
class ICharacterCombatSwitch {
public:
    virtual ~ICharacterCombatSwitch() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace Tundralis::Gameplay
