#pragma once

namespace Tundralis::Gameplay {

// The player's gun range as zones override it (CharacterCombatModel implements it).
class ICharacterGunRange {
public:
    virtual ~ICharacterGunRange() = default;
    virtual void SetGunRangeOverriden(bool overriden) = 0;
    virtual void OverrideGunRange(float range) = 0;
    // Applies the range in force to the gun now.
    virtual void RefreshGun() = 0;
};

}  // namespace Tundralis::Gameplay
