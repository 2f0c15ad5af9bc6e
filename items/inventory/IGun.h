#pragma once

#include "items/catalogue/GunDamage.h"

namespace Engine {
class Template;
}

namespace Tundralis {

// What the combat reads of a held gun: its timings, reach, forces, view and damage.
class IGun {
public:
    virtual ~IGun() = default;
    virtual float TimeBeforeFirstShot() const = 0;
    virtual float TimeBetweenShots() const = 0;
    virtual float Range() const = 0;
    virtual float KnockbackForce() const = 0;
    virtual float RangeSqr() const = 0;
    virtual float SoundWaveRange() const = 0;
    virtual const Engine::Template* View() const = 0;
    virtual float GetDamage(Gameplay::GunDamage type) const = 0;
};

}  // namespace Tundralis
